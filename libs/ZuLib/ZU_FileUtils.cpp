#include "ZU_FileUtils.h"

#include "ZU_Errors.h"
#include "ZU_Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

bool FileExists(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == PathDelimiter || folder.back() == '/')
        return folder + name;
    return folder + PathDelimiter + name;
}

std::string ExpandFileName(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

void AppendLineToFile(const std::string& aFilename, const std::string& line)
{
    ZU_CHECK(!aFilename.empty(), "AppendLineToFile: aFilename is empty!");
    std::FILE* file = std::fopen(aFilename.c_str(), "ab");
    if (file == nullptr)
        throw EInOutError(aFilename + ": " + std::strerror(errno));
    const std::string record = line + "\r\n";
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        throw EInOutError(aFilename + ": " + std::strerror(written ? errno : writeErrno));
}

void WriteToLog(const std::string& line)
{
    AppendLineToFile(ApplicationFolder() + "Log.txt", line);
}

std::string ReadFileBytes(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw EInOutError(path + ": " + std::strerror(EISDIR));
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw EInOutError(path + ": " + std::strerror(errno ? errno : ENOENT));
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    if (stream.bad())
        throw EInOutError(path + ": I/O error");
    return buffer.str();
}

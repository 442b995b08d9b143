// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_FileUtils.h"

#include "ZU_Errors.h"
#include "ZU_Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

// Finds, reads and appends files, and feeds the log. Log lines go to the innermost living
// TLogBatch, or straight to AppendLinesToFile when there is none; a batch hands its lines on when
// it ends, to the batch around it or to the file. Reading and appending raise EInOutError, while
// the log swallows the exception.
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
    // On failure the path comes back unchanged. Normalizing works on the text alone: in /home,
    // "a/../b" becomes "/home/b" without a look at the disk.
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

void AppendLineToFile(const std::string& aFilename, const std::string& line)
{
    ZU_CHECK(!aFilename.empty(), "AppendLineToFile: aFilename is empty!");
    // Binary mode keeps the CR LF as written; text mode on Windows would expand its LF once more.
    std::FILE* file = std::fopen(aFilename.c_str(), "ab");
    if (file == nullptr)
        throw EInOutError(aFilename + ": " + std::strerror(errno));
    const std::string record = line + "\r\n";
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    // Kept before fclose, which can overwrite errno. The close counts too, because buffered bytes
    // may reach the disk only then.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        throw EInOutError(aFilename + ": " + std::strerror(written ? errno : writeErrno));
}

void AppendLinesToFile(const std::string& aFilename, const std::vector<std::string>& lines)
{
    ZU_CHECK(!aFilename.empty(), "AppendLineToFile: aFilename is empty!");
    std::string records;
    for (const std::string& line : lines)
        records.append(line).append("\r\n");
    std::FILE* file = std::fopen(aFilename.c_str(), "ab");
    if (file == nullptr)
        throw EInOutError(aFilename + ": " + std::strerror(errno));
    const bool written = std::fwrite(records.data(), 1, records.size(), file) == records.size();
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        throw EInOutError(aFilename + ": " + std::strerror(written ? errno : writeErrno));
}

namespace {

// Holds the innermost batch, null when there is none. Batches form a chain through FOuter, so they
// must end in the reverse order of their creation.
TLogBatch*& CurrentLogBatch()
{
    static TLogBatch* batch = nullptr;
    return batch;
}

} // namespace

TLogBatch::TLogBatch() : FOuter(CurrentLogBatch())
{
    CurrentLogBatch() = this;
}

TLogBatch::~TLogBatch()
{
    // The outer batch must be current again before the lines are written, or WriteLinesToLog would
    // add them back to this one.
    CurrentLogBatch() = FOuter;
    WriteLinesToLog(FLines);
}

void WriteToLog(const std::string& line)
{
    WriteLinesToLog({line});
}

void WriteLinesToLog(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    if (TLogBatch* batch = CurrentLogBatch()) {
        batch->Add(lines);
        return;
    }
    // This also runs from the destructor of TLogBatch, where an escaping exception would end the
    // program.
    try {
        AppendLinesToFile(SettingsFolder() + "Log.txt", lines);
    } catch (const std::exception&) {
        // Logging is best effort: a log that cannot be written stops nothing.
    }
}

std::string ReadFileBytes(const std::string& path)
{
    std::error_code error;
    // Checked first because fopen can succeed on a folder, and the failure would show only while
    // reading.
    if (std::filesystem::is_directory(path, error))
        throw EInOutError(path + ": " + std::strerror(EISDIR));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        throw EInOutError(path + ": " + std::strerror(errno));
    std::string content;
    // The size is only a first guess that saves reallocations. If it is unknown, content stays
    // empty and the loop below reads everything.
    const auto size = std::filesystem::file_size(path, error);
    if (!error)
        content.resize(static_cast<size_t>(size));
    size_t filled = std::fread(content.data(), 1, content.size(), file);
    content.resize(filled);
    // The size can change while reading; read on until the end.
    char chunk[65536];
    while (size_t got = std::fread(chunk, 1, sizeof chunk, file))
        content.append(chunk, got);
    // Must be asked before fclose, after which the stream may not be used.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        throw EInOutError(path + ": " + std::strerror(EIO));
    return content;
}

#include "ZU_IniUtils.h"

#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_StringUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

TIniFile::TReplaceHook& ReplaceHook()
{
    static TIniFile::TReplaceHook hook;
    return hook;
}

std::string Unquote(std::string value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.front() == value.back())
        return value.substr(1, value.size() - 2);
    return value;
}

[[noreturn]] void RaiseWriteError(const std::string& fileName, int error)
{
    throw EInOutError(fileName + ": " + std::strerror(error));
}

} // namespace

TIniFile::TIniFile(std::string fileName) : FFileName(std::move(fileName))
{
    if (FileExists(FFileName))
        Parse(ReadFileBytes(FFileName));
    Index();
}

void TIniFile::Parse(const std::string& content)
{
    size_t start = 0;
    while (start < content.size()) {
        const size_t newline = content.find('\n', start);
        if (newline == std::string::npos) {
            FLines.push_back({content.substr(start), ""});
            break;
        }
        const bool crlf = newline > start && content[newline - 1] == '\r';
        const size_t textEnd = crlf ? newline - 1 : newline;
        FLines.push_back({content.substr(start, textEnd - start), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
}

void TIniFile::Index()
{
    FSections.clear();
    TSection* current = nullptr;
    for (size_t i = 0; i < FLines.size(); ++i) {
        const std::string text = Trim(FLines[i].Text);
        if (text.empty())
            continue;
        if (text.front() == '[') {
            const size_t close = text.find(']');
            const std::string name =
                Trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            FSections.push_back({name, i, i, {}});
            current = &FSections.back();
            continue;
        }
        if (current == nullptr)
            continue;
        current->LastContentLine = i;
        if (text.front() == ';')
            continue;
        const size_t equals = text.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = Trim(text.substr(0, equals));
        if (!key.empty())
            current->Keys.push_back({key, Unquote(Trim(text.substr(equals + 1))), i});
    }
}

const TIniFile::TSection* TIniFile::FindSection(const std::string& section) const
{
    for (const TSection& candidate : FSections)
        if (SameText(candidate.Name, section))
            return &candidate;
    return nullptr;
}

const TIniFile::TKey* TIniFile::FindKey(const std::string& section, const std::string& key) const
{
    const TSection* found = FindSection(section);
    if (found == nullptr)
        return nullptr;
    for (const TKey& candidate : found->Keys)
        if (SameText(candidate.Name, key))
            return &candidate;
    return nullptr;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    const TKey* found = FindKey(section, key);
    return found ? found->Value : defaultValue;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const
{
    const TKey* found = FindKey(section, key);
    return found ? StrToIntDef(found->Value, defaultValue) : defaultValue;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::vector<std::string> TIniFile::ReadSections() const
{
    std::vector<std::string> names;
    for (const TSection& section : FSections)
        if (FindSection(section.Name) == &section)
            names.push_back(section.Name);
    return names;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const
{
    std::vector<std::string> names;
    if (const TSection* found = FindSection(section))
        for (const TKey& key : found->Keys)
            if (FindKey(section, key.Name) == &key)
                names.push_back(key.Name);
    return names;
}

bool TIniFile::SectionExists(const std::string& section) const
{
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const
{
    return FindKey(section, key) != nullptr;
}

std::string TIniFile::NewLineEnding() const
{
    if (!FLines.empty() && !FLines.front().Ending.empty())
        return FLines.front().Ending;
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    std::vector<TLine> previous = FLines;
    if (const TKey* found = FindKey(section, key)) {
        FLines[found->LineIndex].Text = found->Name + "=" + value;
    } else {
        const std::string ending = NewLineEnding();
        size_t insertAt = FLines.size();
        std::vector<TLine> added;
        if (const TSection* existing = FindSection(section)) {
            insertAt = existing->LastContentLine + 1;
        } else {
            added.push_back({"[" + section + "]", ending});
        }
        added.push_back({key + "=" + value, ending});
        // The line before the new ones must end, or they would join it.
        if (insertAt > 0 && FLines[insertAt - 1].Ending.empty())
            FLines[insertAt - 1].Ending = ending;
        if (insertAt == FLines.size() && insertAt > 0 && previous.back().Ending.empty())
            added.back().Ending.clear();
        FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(insertAt), added.begin(), added.end());
    }
    try {
        Save();
    } catch (...) {
        FLines = std::move(previous);
        Index();
        throw;
    }
    Index();
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::Save() const
{
    std::string content;
    for (const TLine& line : FLines)
        content += line.Text + line.Ending;

    const std::string temporary = FFileName + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        RaiseWriteError(FFileName, errno);
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    ok = ok && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const int error = errno;
    ok = (std::fclose(file) == 0) && ok;
    std::error_code ignored;
    if (!ok) {
        std::filesystem::remove(temporary, ignored);
        RaiseWriteError(FFileName, error ? error : EIO);
    }
    if (FileExists(FFileName)) {
        const auto permissions = std::filesystem::status(FFileName, ignored).permissions();
        std::filesystem::permissions(temporary, permissions, ignored);
    }
    try {
        if (ReplaceHook())
            ReplaceHook()(temporary);
    } catch (...) {
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, FFileName, renameError);
    if (renameError) {
        std::filesystem::remove(temporary, ignored);
        throw EInOutError(FFileName + ": " + renameError.message());
    }
}

void TIniFile::SetBeforeReplaceHook(TReplaceHook hook)
{
    ReplaceHook() = std::move(hook);
}

std::string AppIniFileName(const std::string& exeName, bool executablesHaveExtension)
{
    const size_t slash = exeName.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : exeName.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? exeName : exeName.substr(slash + 1);
    if (!executablesHaveExtension)
        return folder + name + ".ini";
    ZU_CHECK(name.find('.') != std::string::npos, "Application.ExeName does not contain \".\"");
    return folder + name.substr(0, name.size() < 4 ? 0 : name.size() - 4) + ".ini";
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_IniUtils.h"

#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_StringUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Keeps an ini file as its raw text plus tables of positions in it, so a write can replace or
// insert single lines and leave the rest alone. Parse builds the tables and sorts each section's
// keys for the binary search in FindKey, which reads and writes share. WriteValues applies its
// values one by one, parsing after each so that the next sees the result, and saves once. Save
// replaces the file through a temporary one or rewrites it in place. Section names are views into
// FContent, so each change of that text must be followed by Parse.
TIniFile::TReplaceHook& ReplaceHook()
{
    static TIniFile::TReplaceHook hook;
    return hook;
}

TIniFile::TWriteFault& WriteFault()
{
    static TIniFile::TWriteFault fault;
    return fault;
}

int InjectedError(TIniFile::TWriteStep step)
{
    return WriteFault() ? WriteFault()(step) : 0;
}

// A fixed set of characters, unlike isspace, does not depend on the locale.
bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

std::string_view TrimView(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view UnquoteView(std::string_view value)
{
    // Two characters are required so that a lone quote is not taken for both ends. One pair is
    // removed, and blanks inside it stay because trimming came before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.front() == value.back())
        return value.substr(1, value.size() - 2);
    return value;
}

// Folds A to Z only; bytes of UTF-8 sequences pass unchanged, so accented letters are compared
// exactly.
char LowerChar(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Case-insensitive order of names.
int CompareText(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Compared as unsigned, so the order does not depend on whether char is signed.
        const auto x = static_cast<unsigned char>(LowerChar(a[i]));
        const auto y = static_cast<unsigned char>(LowerChar(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With an equal beginning the shorter name comes first: "Key" before "Key2".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

[[noreturn]] void RaiseWriteError(const std::string& fileName, int error)
{
    throw EInOutError(fileName + ": " + std::strerror(error));
}

// The file a path names, through any symlinks; the path itself when it is not a link.
std::string ResolveLinks(const std::string& path)
{
    std::filesystem::path current = path;
    // The limit ends a cycle of links, which is then reported as ELOOP.
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        // A path that does not exist is no link either and is returned, so a dangling link leads
        // to creating its target.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error)))
            return current.string();
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error)
            return current.string();
        // A relative target counts from the folder of the link: /etc/a.ini pointing to
        // ../data/b.ini gives /etc/../data/b.ini.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    RaiseWriteError(path, ELOOP);
}

// pwrite may take fewer bytes than offered, so the loop moves on by what was written. An
// interrupted call is repeated; a result of zero counts as failure and cannot loop forever.
bool WriteAll(int descriptor, const char* data, size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(descriptor, data, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
        offset += written;
    }
    return true;
}

mode_t CreationMode()
{
    // The mask can be read only by setting it, so the second call puts it back at once. A mask of
    // 022 gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

// Names that TNameEqual takes as equal must hash alike, hence the folding of each byte before it
// is mixed in.
size_t TIniFile::TNameHash::operator()(std::string_view name) const
{
    size_t hash = 14695981039346656037ull;
    for (const char ch : name)
        hash = (hash ^ static_cast<unsigned char>(LowerChar(ch))) * 1099511628211ull;
    return hash;
}

bool TIniFile::TNameEqual::operator()(std::string_view a, std::string_view b) const
{
    return SameText(a, b);
}

TIniFile::TIniFile(std::string fileName) : FFileName(std::move(fileName))
{
    if (FileExists(FFileName))
        FContent = ReadFileBytes(FFileName);
    Parse();
}

// The view points into FContent and is valid only until that text changes.
std::string_view TIniFile::LineText(size_t line) const
{
    return std::string_view(FContent).substr(FLines[line].Start, FLines[line].Length);
}

std::string_view TIniFile::KeyName(const TKey& key) const
{
    return LineText(key.Line).substr(key.NameStart, key.NameLength);
}

std::string_view TIniFile::KeyValue(const TKey& key) const
{
    return LineText(key.Line).substr(key.ValueStart, key.ValueLength);
}

void TIniFile::Parse()
{
    FLines.clear();
    FKeys.clear();
    FKeyOrder.clear();
    FSections.clear();
    FSectionIndex.clear();
    const std::string_view content = FContent;
    // Skipping the mark lets a header on the first line still begin with '['.
    FBodyStart = content.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    for (size_t start = FBodyStart; start < content.size();) {
        size_t end = content.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = content.size();
        // Line lengths and the positions inside a line are stored in 32 bits.
        if (end - start > UINT32_MAX)
            throw EInOutError(FFileName + ": " + std::strerror(EFBIG));
        uint8_t ending = end < content.size() ? 1 : 0;
        // In "a\r\nb" the line ends at 1 with an ending of 2, so the next starts at 3; a lone CR
        // keeps the ending of 1.
        if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n')
            ending = 2;
        FLines.push_back({start, static_cast<uint32_t>(end - start), ending});
        start = end + ending;
    }

    TSection* current = nullptr;
    for (size_t i = 0; i < FLines.size(); ++i) {
        const std::string_view line = LineText(i);
        const std::string_view text = TrimView(line);
        if (text.empty())
            continue;
        if (text.front() == '[') {
            const size_t close = text.find(']');
            // Without a closing bracket the rest of the line is the name: "[Main" and "[Main]"
            // both give Main.
            const std::string_view name =
                TrimView(text.substr(1, close == std::string_view::npos ? close : close - 1));
            // emplace leaves an existing entry alone, so the index keeps leading to the first
            // section of a name. A repeated one still gets its own record, and its keys stay apart
            // from those of the first.
            FSectionIndex.emplace(name, FSections.size());
            FSections.push_back({name, i, i, FKeys.size(), 0});
            // Taken again after each push_back, which may move the sections in memory.
            current = &FSections.back();
            continue;
        }
        // Lines before the first header belong to no section; they stay in the text but are never
        // found.
        if (current == nullptr)
            continue;
        // Comments and lines without '=' count as content too, so new keys go below them but above
        // trailing blank lines.
        current->LastContentLine = i;
        if (text.front() == ';')
            continue;
        // The first '=' splits the line: "a=b=c" has the name a and the value b=c. A semicolon
        // further along is part of the value.
        const size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view name = TrimView(text.substr(0, equals));
        if (name.empty())
            continue;
        const std::string_view value = UnquoteView(TrimView(text.substr(equals + 1)));
        // Both parts are views into the line, so the pointer difference is their offset. In `  Key
        // = "v"` the name starts at 2 and the value at 9, inside the quotes.
        const auto offset = [&](std::string_view part) {
            return static_cast<uint32_t>(part.data() - line.data());
        };
        FKeys.push_back({static_cast<uint32_t>(i), offset(name), static_cast<uint32_t>(name.size()),
                         offset(value), static_cast<uint32_t>(value.size())});
        ++current->KeyCount;
    }

    FKeyOrder.resize(FKeys.size());
    for (size_t k = 0; k < FKeys.size(); ++k)
        FKeyOrder[k] = static_cast<uint32_t>(k);
    for (const TSection& section : FSections) {
        const auto first = FKeyOrder.begin() + static_cast<std::ptrdiff_t>(section.FirstKey);
        // Keys of one section lie together in FKeys, so each range is sorted alone. Stability
        // keeps equal names in file order, which makes the first occurrence win in FindKey.
        std::stable_sort(
            first, first + static_cast<std::ptrdiff_t>(section.KeyCount),
            [this](uint32_t a, uint32_t b) { return CompareText(KeyName(FKeys[a]), KeyName(FKeys[b])) < 0; });
    }
}

const TIniFile::TSection* TIniFile::FindSection(std::string_view section) const
{
    const auto found = FSectionIndex.find(section);
    return found == FSectionIndex.end() ? nullptr : &FSections[found->second];
}

const TIniFile::TKey* TIniFile::FindKey(std::string_view section, std::string_view key) const
{
    const TSection* found = FindSection(section);
    if (found == nullptr)
        return nullptr;
    const auto first = FKeyOrder.begin() + static_cast<std::ptrdiff_t>(found->FirstKey);
    const auto last = first + static_cast<std::ptrdiff_t>(found->KeyCount);
    const auto candidate = std::lower_bound(first, last, key, [this](uint32_t index, std::string_view name) {
        return CompareText(KeyName(FKeys[index]), name) < 0;
    });
    // lower_bound gives the first key not below the name, which may be a later name, so equality
    // is still tested.
    if (candidate == last || CompareText(KeyName(FKeys[*candidate]), key) != 0)
        return nullptr;
    return &FKeys[*candidate];
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    const TKey* found = FindKey(section, key);
    return found ? std::string(KeyValue(*found)) : defaultValue;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const
{
    const TKey* found = FindKey(section, key);
    return found ? StrToIntDef(KeyValue(*found), defaultValue) : defaultValue;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const
{
    // The default travels as 1 or 0, so text that is no integer yields it, while "2" reads as
    // true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::vector<std::string> TIniFile::ReadSections() const
{
    std::vector<std::string> names;
    for (const TSection& section : FSections)
        if (FindSection(section.Name) == &section)
            names.emplace_back(section.Name);
    return names;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const
{
    std::vector<std::string> names;
    // Walks FKeys rather than the sorted FKeyOrder to get file order; the address test keeps only
    // the first key of each name.
    if (const TSection* found = FindSection(section))
        for (size_t k = found->FirstKey; k < found->FirstKey + found->KeyCount; ++k)
            if (FindKey(section, KeyName(FKeys[k])) == &FKeys[k])
                names.emplace_back(KeyName(FKeys[k]));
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
    // New lines take the ending of the first line, so a CR LF file stays one on each platform. An
    // empty file, or one with a single open line, gets the platform's.
    if (!FLines.empty() && FLines.front().EndingLength > 0)
        return std::string(FContent, FLines.front().Start + FLines.front().Length,
                           FLines.front().EndingLength);
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

std::string TIniFile::Applied(const TIniValue& value) const
{
    std::string content;
    content.reserve(FContent.size() + value.Section.size() + value.Key.size() + value.Value.size() + 8);
    if (const TKey* found = FindKey(value.Section, value.Key)) {
        const TLine& line = FLines[found->Line];
        content.append(FContent, 0, line.Start);
        // The whole line is rewritten but keeps the name as spelled in the file: `  Key = "old"`
        // becomes `Key=new`. Copying resumes at the old line end, which is thereby kept.
        content.append(KeyName(*found)).append("=").append(value.Value);
        content.append(FContent, line.Start + line.Length);
    } else {
        const std::string ending = NewLineEnding();
        const TSection* existing = FindSection(value.Section);
        const size_t insertAt = existing ? existing->LastContentLine + 1 : FLines.size();
        const size_t splitAt = insertAt < FLines.size() ? FLines[insertAt].Start : FContent.size();
        content.append(FContent, 0, splitAt);
        // The line before the new ones must end, or they would join it.
        const bool previousOpen = insertAt > 0 && FLines[insertAt - 1].EndingLength == 0;
        if (previousOpen)
            content += ending;
        if (existing == nullptr)
            content.append("[").append(value.Section).append("]").append(ending);
        content.append(value.Key).append("=").append(value.Value);
        // A file that ended without a line end still does.
        if (!(previousOpen && insertAt == FLines.size()))
            content += ending;
        content.append(FContent, splitAt);
    }
    return content;
}

void TIniFile::WriteValues(const std::vector<TIniValue>& values)
{
    // The old text is kept (not copied) until the file is written.
    std::string previous;
    bool changed = false;
    try {
        for (const TIniValue& value : values) {
            std::string content = Applied(value);
            // Applied has already read FContent, so it can be moved away now. Only the first round
            // does this; later rounds hold intermediate texts that must not become the one to go
            // back to.
            if (!changed)
                previous = std::move(FContent);
            changed = true;
            FContent = std::move(content);
            Parse();
        }
        Save(FContent);
    } catch (...) {
        if (changed) {
            // The tables describe the newest text, so they are rebuilt once the old one is back;
            // the object then matches the file again.
            FContent = std::move(previous);
            Parse();
        }
        throw;
    }
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    WriteValues({{section, key, value}});
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::Save(const std::string& content) const
{
    // Renaming onto a symlink would replace the link itself, so its target is looked up first.
    const std::string target = ResolveLinks(FFileName);
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (exists) {
        if (!S_ISREG(status.st_mode))
            throw EInOutError(FFileName + ": not a regular file");
        // Also for a user whom the system would let write: a read-only file stays as it is.
        if (::access(target.c_str(), W_OK) != 0 || (status.st_mode & 0222) == 0)
            RaiseWriteError(FFileName, EACCES);
    }
    const std::filesystem::path targetPath(target);
    // A bare file name has no parent path and means the current directory.
    const std::string folder = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";

    // A hard link must stay one; a folder that takes no new file leaves only the file itself.
    bool inPlace = exists && status.st_nlink > 1;
    std::string temporary;
    int descriptor = -1;
    if (!inPlace) {
        // It lies in the target's folder because rename works only within one file system. For
        // /cfg/a.ini the pattern is /cfg/.a.ini.XXXXXX, whose X's mkostemp replaces.
        temporary = folder + "/." + targetPath.filename().string() + ".XXXXXX";
        const int injected = InjectedError(wsCreateTemporary);
        // An injected fault sets errno as a failed call would, so the code below treats both
        // alike.
        descriptor = injected ? (errno = injected, -1) : ::mkostemp(temporary.data(), O_CLOEXEC);
        if (descriptor < 0) {
            const int error = errno;
            // Without an existing file there is nothing to rewrite in place, so the failure is
            // final.
            if (!exists)
                RaiseWriteError(FFileName, error);
            inPlace = true;
        }
    }

    if (inPlace) {
        // Opened without O_TRUNC, so the old bytes remain until they are overwritten.
        descriptor = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0)
            RaiseWriteError(FFileName, errno);
        // The new size is reserved first, so that a full disk fails before a byte changes.
        int error = InjectedError(wsWrite);
        // Only a growing file needs more space. File systems that cannot reserve it are tolerated,
        // and a lack of room then shows in the write itself.
        if (error == 0 && content.size() > static_cast<size_t>(status.st_size)) {
            error = ::posix_fallocate(descriptor, 0, static_cast<off_t>(content.size()));
            if (error == EOPNOTSUPP || error == EINVAL)
                error = 0;
        }
        if (error == 0 && !WriteAll(descriptor, content.data(), content.size(), 0))
            error = errno ? errno : EIO;
        // Cuts off the old tail when the text shrank: from 100 bytes to 80, the last 20 would
        // otherwise remain.
        if (error == 0 && ::ftruncate(descriptor, static_cast<off_t>(content.size())) != 0)
            error = errno;
        if (error == 0 && ::fsync(descriptor) != 0)
            error = errno;
        // Closed even after an error, but the first error is the one reported.
        if (::close(descriptor) != 0 && error == 0)
            error = errno;
        if (error != 0)
            RaiseWriteError(FFileName, error);
        return;
    }

    int error = 0;
    if (const int injected = InjectedError(wsWrite)) {
        // As a full disk would: part of the file is written.
        WriteAll(descriptor, content.data(), content.size() / 2, 0);
        error = injected;
    } else if (!WriteAll(descriptor, content.data(), content.size(), 0)) {
        error = errno ? errno : EIO;
    }
    // mkostemp creates the file for its owner alone, so the old mode, or the usual one for a new
    // file, has to be set.
    if (error == 0 && ::fchmod(descriptor, exists ? (status.st_mode & 07777) : CreationMode()) != 0)
        error = errno;
    if (error == 0 && exists && (status.st_uid != ::geteuid() || status.st_gid != ::getegid())) {
        // Only where the system allows it: another user's file keeps its owner when we are root.
        [[maybe_unused]] const int ignored = ::fchown(descriptor, status.st_uid, status.st_gid);
    }
    // The data must be on disk before the rename, or a crash could leave the name on an incomplete
    // file.
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        RaiseWriteError(FFileName, error);
    }
    // The hook may throw; the temporary file is then removed and the target is still untouched.
    try {
        if (ReplaceHook())
            ReplaceHook()(temporary);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename swaps the file in one step: a reader finds the old text or the new one, never a
    // mixture.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        RaiseWriteError(FFileName, error);
    }
    // Syncing the folder makes the rename itself last through a crash. The file is already
    // replaced here, so a failure is not reported.
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
}

void TIniFile::SetBeforeReplaceHook(TReplaceHook hook)
{
    ReplaceHook() = std::move(hook);
}

void TIniFile::SetWriteFault(TWriteFault fault)
{
    WriteFault() = std::move(fault);
}

std::string AppIniFileName(const std::string& exeName, bool executablesHaveExtension)
{
    const size_t slash = exeName.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : exeName.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? exeName : exeName.substr(slash + 1);
    if (!executablesHaveExtension)
        return folder + name + ".ini";
    // Only the name is searched, so a dot in a folder does not count.
    ZU_CHECK(name.find('.') != std::string::npos, "Application.ExeName does not contain \".\"");
    // "App.exe" becomes "App.ini". The size is tested first because the unsigned subtraction would
    // wrap for names under four characters.
    return folder + name.substr(0, name.size() < 4 ? 0 : name.size() - 4) + ".ini";
}

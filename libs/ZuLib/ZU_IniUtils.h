// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One value to write: section, key and value.
struct TIniValue {
    std::string Section;
    std::string Key;
    std::string Value;
};

// An ini file with the semantics of Windows profile files: section and key names match without
// regard to case, blanks around keys and values are trimmed, a value enclosed in a matching pair of
// quotes loses them, and the first occurrence of a section or key wins. Lines end in CR LF, LF or a
// lone CR; a UTF-8 byte order mark at the start is skipped. A missing file reads as empty. Every
// write goes to disk at once, changes only the lines of its keys and keeps every other byte.
// A symlink is followed and its target written. The target is replaced atomically by a temporary
// file created exclusively beside it, with the target's mode and, where allowed, its owner; a file
// with several hard links, or in a folder where no file can be created, is rewritten in place after
// its new size has been reserved. A file without write permission is not written. Failures raise
// EInOutError and leave the file and the object as they were.
class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // Decimal, or hexadecimal after "0x" or "$"; anything else gives the default.
    int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
    // An integer; non-zero is true.
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    // Written as "1" or "0".
    void WriteBool(const std::string& section, const std::string& key, bool value);
    // Several values in one write of the file.
    void WriteValues(const std::vector<TIniValue>& values);

    // Section names in file order, each once.
    std::vector<std::string> ReadSections() const;
    // Key names of a section in file order, each once.
    std::vector<std::string> ReadSection(const std::string& section) const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;

    // Called with the temporary file's path after it is written and before it replaces the file.
    using TReplaceHook = std::function<void(const std::string& temporaryFile)>;
    static void SetBeforeReplaceHook(TReplaceHook hook);
    // Tests: an error number to fail a step of writing with (0 lets it run).
    enum TWriteStep { wsCreateTemporary, wsWrite };
    using TWriteFault = std::function<int(TWriteStep step)>;
    static void SetWriteFault(TWriteFault fault);

private:
    struct TLine {
        size_t Start;
        uint32_t Length;      // without its line end
        uint8_t EndingLength; // 2 for CR LF, 1 for LF or CR, 0 for a last line without one
    };
    struct TKey {
        uint32_t Line;
        uint32_t NameStart, NameLength;   // inside the line
        uint32_t ValueStart, ValueLength; // inside the line, trimmed and unquoted
    };
    struct TSection {
        std::string_view Name; // inside the content
        size_t HeaderLine;
        size_t LastContentLine;    // the last non-blank line of the section
        size_t FirstKey, KeyCount; // its keys in FKeys
    };

    void Parse();
    std::string_view LineText(size_t line) const;
    std::string_view KeyName(const TKey& key) const;
    std::string_view KeyValue(const TKey& key) const;
    const TSection* FindSection(std::string_view section) const;
    const TKey* FindKey(std::string_view section, std::string_view key) const;
    std::string NewLineEnding() const;
    // The content with the value written.
    std::string Applied(const TIniValue& value) const;
    void Save(const std::string& content) const;

    std::string FFileName;
    std::string FContent;
    size_t FBodyStart = 0; // after a byte order mark
    std::vector<TLine> FLines;
    std::vector<TKey> FKeys;
    std::vector<uint32_t> FKeyOrder; // per section, its keys ordered by name, then file order
    std::vector<TSection> FSections;
    // Names match without regard to case.
    struct TNameHash {
        size_t operator()(std::string_view name) const;
    };
    struct TNameEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_map<std::string_view, size_t, TNameHash, TNameEqual> FSectionIndex; // to the first section
};

// The settings file name for an executable: with extensions, the last four characters of the
// name replaced by ".ini" (a name without a dot fails); without, ".ini" appended.
std::string AppIniFileName(const std::string& exeName, bool executablesHaveExtension);

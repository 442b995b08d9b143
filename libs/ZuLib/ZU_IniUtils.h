#pragma once

#include <functional>
#include <string>
#include <vector>

// An ini file with the semantics of Windows profile files: section and key names match without
// regard to case, blanks around keys and values are trimmed, a value enclosed in a matching pair of
// quotes loses them, and the first occurrence of a section or key wins. A missing file reads as
// empty. Every write goes to disk at once, changes only the line of its key and keeps every other
// byte; the file is replaced atomically (temporary file, then rename).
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

    // Section names in file order, each once.
    std::vector<std::string> ReadSections() const;
    // Key names of a section in file order, each once.
    std::vector<std::string> ReadSection(const std::string& section) const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;

    // Called with the temporary file's path after it is written and before it replaces the file.
    using TReplaceHook = std::function<void(const std::string& temporaryFile)>;
    static void SetBeforeReplaceHook(TReplaceHook hook);

private:
    struct TLine {
        std::string Text;   // without its line end
        std::string Ending; // "\r\n", "\n" or "" for a last line without one
    };
    struct TKey {
        std::string Name;
        std::string Value;
        size_t LineIndex;
    };
    struct TSection {
        std::string Name;
        size_t HeaderLine;
        size_t LastContentLine; // the last non-blank line of the section
        std::vector<TKey> Keys;
    };

    void Parse(const std::string& content);
    void Index();
    void Save() const;
    const TSection* FindSection(const std::string& section) const;
    const TKey* FindKey(const std::string& section, const std::string& key) const;
    std::string NewLineEnding() const;

    std::string FFileName;
    std::vector<TLine> FLines;
    std::vector<TSection> FSections;
};

// The settings file name for an executable: with extensions, the last four characters of the
// name replaced by ".ini" (a name without a dot fails); without, ".ini" appended.
std::string AppIniFileName(const std::string& exeName, bool executablesHaveExtension);

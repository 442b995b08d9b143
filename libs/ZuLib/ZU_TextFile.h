#pragma once

#include <memory>
#include <string>
#include <string_view>

// A text file read line by line from one buffer. Lines end in CR LF or LF; reading past the end
// gives empty lines. The returned views stay valid as long as the buffer, which a holder can keep
// beyond the file object through Buffer().
class TTextFile {
public:
    // Reads the whole file; EInOutError when it cannot be opened or read.
    explicit TTextFile(const std::string& fileName);
    // A text held in memory, read the same way.
    static TTextFile FromText(std::string text);

    std::string_view ReadLine();
    bool Eof() const { return FPosition >= FText->size(); }
    // Bytes not read yet.
    size_t Remaining() const { return FText->size() - FPosition; }
    const std::shared_ptr<const std::string>& Buffer() const { return FText; }
    // 1-based number of the line that the last ReadLine returned (0 before the first).
    int LineNumber() const { return FLineNumber; }

private:
    TTextFile() = default;

    std::shared_ptr<const std::string> FText;
    size_t FPosition = 0;
    int FLineNumber = 0;
};

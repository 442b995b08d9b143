// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

// A text file read line by line from one buffer (a copy of the file's bytes, or a text held by the
// object). Lines end in CR LF, LF or a lone CR; reading past the end gives empty lines. The returned views
// stay valid as long as the buffer, which a holder can keep beyond the file object through Buffer().
class TTextFile {
public:
    // Reads the whole regular file; EInOutError with the platform's description when it cannot, or
    // "not a regular file" for a pipe, a device or the like.
    explicit TTextFile(const std::string& fileName);
    // A text held in memory, read the same way.
    static TTextFile FromText(std::string text);

    std::string_view ReadLine();
    bool Eof() const { return FPosition >= FText.size(); }
    // The whole text, and the offset of the next line in it.
    std::string_view Text() const { return FText; }
    size_t Offset() const { return FPosition; }
    // Bytes not read yet.
    size_t Remaining() const { return FText.size() - FPosition; }
    // Goes on reading at offset (the start of a line), as if lineNumber lines had been read.
    void Seek(size_t offset, int lineNumber)
    {
        FPosition = offset;
        FLineNumber = lineNumber;
    }
    // Keeps the bytes that the lines point into alive.
    const std::shared_ptr<const void>& Buffer() const { return FBuffer; }
    // 1-based number of the line that the last ReadLine returned (0 before the first).
    int LineNumber() const { return FLineNumber; }

private:
    TTextFile() = default;

    std::shared_ptr<const void> FBuffer;
    std::string_view FText;
    size_t FPosition = 0;
    int FLineNumber = 0;
};

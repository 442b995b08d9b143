#include "ZU_TextFile.h"

#include "ZU_FileUtils.h"

TTextFile::TTextFile(const std::string& fileName)
    : FText(ReadFileBytes(fileName))
{
}

TTextFile TTextFile::FromText(std::string text)
{
    TTextFile file;
    file.FText = std::move(text);
    return file;
}

std::string_view TTextFile::ReadLine()
{
    ++FLineNumber;
    if (FPosition >= FText.size())
        return {};
    const size_t newline = FText.find('\n', FPosition);
    const size_t end = newline == std::string::npos ? FText.size() : newline;
    std::string_view line(FText.data() + FPosition, end - FPosition);
    FPosition = newline == std::string::npos ? FText.size() : newline + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

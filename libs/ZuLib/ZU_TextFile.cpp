#include "ZU_TextFile.h"

#include "ZU_FileUtils.h"

TTextFile::TTextFile(const std::string& fileName)
    : FText(std::make_shared<const std::string>(ReadFileBytes(fileName)))
{
}

TTextFile TTextFile::FromText(std::string text)
{
    TTextFile file;
    file.FText = std::make_shared<const std::string>(std::move(text));
    return file;
}

std::string_view TTextFile::ReadLine()
{
    ++FLineNumber;
    const std::string& text = *FText;
    if (FPosition >= text.size())
        return {};
    const size_t newline = text.find('\n', FPosition);
    const size_t end = newline == std::string::npos ? text.size() : newline;
    std::string_view line(text.data() + FPosition, end - FPosition);
    FPosition = newline == std::string::npos ? text.size() : newline + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

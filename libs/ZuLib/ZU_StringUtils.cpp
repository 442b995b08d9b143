#include "ZU_StringUtils.h"

#include "ZU_Errors.h"

#include <charconv>
#include <cstdint>

void SplitString(const std::string& text, std::vector<std::string>& list, const std::string& separator)
{
    list.clear();
    if (text.empty())
        return;
    if (separator.empty()) {
        list.push_back(text);
        return;
    }
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        list.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    list.push_back(text.substr(start));
}

std::string LastChars(const std::string& text, size_t count)
{
    return count >= text.size() ? text : text.substr(text.size() - count);
}

std::string InsertCharAt(const std::string& text, char ch, size_t position)
{
    std::string result = text;
    result.insert(std::min(position, result.size()), 1, ch);
    return result;
}

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

char LowerChar(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

std::optional<int> ParseDigits(std::string_view digits, bool negative, int base)
{
    if (digits.empty())
        return std::nullopt;
    // Parse into a wider type so that the negative limit is reachable.
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::pair<std::string_view, bool> SplitSign(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return {text, negative};
}

} // namespace

std::string Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string LowerCase(std::string_view text)
{
    std::string result(text);
    for (char& ch : result)
        ch = LowerChar(ch);
    return result;
}

bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != LowerChar(b[i]))
            return false;
    return true;
}

std::optional<int> TryStrToInt(std::string_view text)
{
    auto [rest, negative] = SplitSign(text);
    if (!rest.empty() && rest.front() == '$')
        return ParseDigits(rest.substr(1), negative, 16);
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        return ParseDigits(rest.substr(2), negative, 16);
    return ParseDigits(rest, negative, 10);
}

int StrToIntDef(std::string_view text, int defaultValue)
{
    return TryStrToInt(text).value_or(defaultValue);
}

int StrToInt(std::string_view text)
{
    const auto value = TryStrToInt(text);
    if (!value)
        throw EConvertError(std::string(text));
    return *value;
}

std::optional<int> TryDecimalToInt(std::string_view text)
{
    auto [rest, negative] = SplitSign(text);
    return ParseDigits(rest, negative, 10);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_StringUtils.h"

#include "ZU_Errors.h"

#include <charconv>
#include <cstdint>

// Splits, trims, compares and parses byte strings, and converts text between Windows-1250 and
// UTF-8. The number functions share SplitSign and ParseDigits and differ in the prefixes they
// accept and in how they report failure. The conversions go through code points, with Cp1250High
// serving both directions. Letter case is handled for ASCII only, so other letters must match byte
// for byte.
void SplitString(const std::string& text, std::vector<std::string>& list, const std::string& separator)
{
    // The list is emptied before text is read, so text must not be one of its items. Empty text
    // gives an empty list, not one empty item.
    list.clear();
    if (text.empty())
        return;
    // An empty separator would be found at start without moving it, and the loop below would never
    // end.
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
    // The rest after the last separator is added even when empty: "a,,b," split at "," gives "a",
    // "", "b" and "".
    list.push_back(text.substr(start));
}

std::string LastChars(const std::string& text, size_t count)
{
    // Comparing first keeps the subtraction from wrapping when count exceeds the length.
    return count >= text.size() ? text : text.substr(text.size() - count);
}

std::string InsertCharAt(const std::string& text, char ch, size_t position)
{
    std::string result = text;
    // insert throws for a position past the end; the minimum turns such a position into an append.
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
    // from_chars stops at the first character it can't use, so the end test rejects "12x". It also
    // reads a minus of its own: after SplitSign took one from "--5", the value is -5 and is
    // refused here.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0)
        return std::nullopt;
    if (negative)
        value = -value;
    // Checked after the sign is applied, so "-2147483648" passes and "2147483648" doesn't.
    // Hexadecimal isn't wrapped either: "$FFFFFFFF" gives nothing, not -1.
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::pair<std::string_view, bool> SplitSign(std::string_view text)
{
    bool negative = false;
    // Takes off one sign at most. A lone "-" leaves no digits, which ParseDigits refuses.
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
    // Different lengths can't match, and the loop relies on equal sizes when it indexes b.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != LowerChar(b[i]))
            return false;
    return true;
}

std::optional<int> TryStrToInt(std::string_view text)
{
    // The sign comes before the prefix: "-$1F" gives -31. Blanks aren't skipped, so callers trim
    // first where needed.
    auto [rest, negative] = SplitSign(text);
    if (!rest.empty() && rest.front() == '$')
        return ParseDigits(rest.substr(1), negative, 16);
    // Needs at least one character after the prefix. A bare "0x" falls through to decimal and
    // fails at the "x".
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
    // Throws where StrToIntDef would return its default; the exception carries the text that
    // failed.
    if (!value)
        throw EConvertError(std::string(text));
    return *value;
}

std::optional<int> TryDecimalToInt(std::string_view text)
{
    // Hexadecimal prefixes aren't recognized here: "$10" gives nothing, while TryStrToInt makes 16
    // of it.
    auto [rest, negative] = SplitSign(text);
    return ParseDigits(rest, negative, 10);
}

namespace {

// Code points of the bytes 0x80 to 0xFF.
constexpr char32_t Cp1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

} // namespace

char32_t Cp1250ToUnicode(unsigned char byte)
{
    // The lower half equals ASCII and needs no table. Byte 0x8A reads entry 10, which is 0x0160.
    return byte < 0x80 ? byte : Cp1250High[byte - 0x80];
}

std::string Cp1250ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    // The cast to unsigned char matters where char is signed: a negative value would otherwise
    // become a huge code point.
    for (const char ch : text)
        AppendUtf8(out, Cp1250ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The lead byte holds the top bits and each following byte six more: 0x0141 becomes 0xC5
        // 0x81.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string Utf8ToCodePoints(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 110 is 6, 1110 is 14 and 11110 is 30. A
        // continuation byte, 10xxxxxx, can't start a sequence and gets 0.
        const int length = byte < 0x80         ? 1
                           : (byte >> 5) == 6  ? 2
                           : (byte >> 4) == 14 ? 3
                           : (byte >> 3) == 30 ? 4
                                               : 0;
        char32_t cp = length == 1   ? byte
                      : length == 2 ? (byte & 0x1F)
                      : length == 3 ? (byte & 0x0F)
                                    : (byte & 0x07);
        // Tested before the loop reads ahead, so a sequence cut off by the end of the text isn't
        // read past it.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        result += valid ? cp : U'\uFFFD';
        // After a bad sequence only one byte is skipped, so valid text behind it survives: 0xE2
        // 0x41 gives U+FFFD and then "A".
        i += valid ? static_cast<size_t>(length) : 1;
    }
    return result;
}

namespace {

// The Windows-1250 byte of a code point, or nothing where the code page has none.
std::optional<char> Cp1250Byte(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<char>(cp);
    // Searches the decoding table backwards, so the two directions can't disagree: 0x0141 is entry
    // 35, hence byte 0xA3.
    for (int b = 0; b < 128; ++b)
        if (Cp1250High[b] == cp)
            return static_cast<char>(0x80 + b);
    return std::nullopt;
}

} // namespace

std::string Utf8ToCp1250(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Each code point gives one byte. U+FFFD isn't in the table, so malformed UTF-8 also ends up
    // as "?".
    for (const char32_t cp : Utf8ToCodePoints(text))
        out += Cp1250Byte(cp).value_or('?');
    return out;
}

std::optional<std::string> TryUtf8ToCp1250(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : Utf8ToCodePoints(text)) {
        const std::optional<char> byte = Cp1250Byte(cp);
        // One character without a byte discards the whole result, where Utf8ToCp1250 would write
        // "?". Empty text still succeeds, with an empty string.
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

std::string QuoteForMessage(std::string_view text, size_t maxLength)
{
    // The limit counts bytes of the input before escaping, so the result can be longer: "ab", a
    // tab and "cd" with a limit of 3 give "ab\x09...".
    const bool cut = text.size() > maxLength;
    if (cut)
        text = text.substr(0, maxLength);
    std::string out;
    out.reserve(text.size() + 8);
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would compare as below 0x20 and be escaped. As
        // unsigned they pass unchanged, which keeps UTF-8 letters readable.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            static const char digits[] = "0123456789ABCDEF";
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        } else {
            out += ch;
        }
    }
    if (cut)
        out += "...";
    return out;
}

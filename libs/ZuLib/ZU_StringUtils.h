// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splits text at every separator; empty items are kept and nothing is trimmed. An empty text gives
// no items, a text without the separator one item.
void SplitString(const std::string& text, std::vector<std::string>& list, const std::string& separator);

// The last count characters of text, or all of it when it is shorter.
std::string LastChars(const std::string& text, size_t count);

// text with ch inserted before position (0 <= position <= length; larger positions append).
std::string InsertCharAt(const std::string& text, char ch, size_t position);

std::string Trim(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// Integer conversion as the settings and data files write integers: an optional sign, then decimal
// digits, or hexadecimal digits after "$" or "0x". Nothing else, no blanks, no overflow.
std::optional<int> TryStrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int defaultValue);
// Strict form: anything that is not an integer raises EConvertError.
int StrToInt(std::string_view text);
// Windows-1250 text (the Bosnian letters) to UTF-8 and back. Bytes that Windows-1250 leaves
// undefined map to the code points of the same value, so every byte survives a round trip;
// characters that Windows-1250 cannot hold become "?".
std::string Cp1250ToUtf8(std::string_view text);
std::string Utf8ToCp1250(std::string_view text);
// UTF-8 encoding and decoding; malformed bytes decode to U+FFFD each.
void AppendUtf8(std::string& out, char32_t codePoint);
std::u32string Utf8ToCodePoints(std::string_view text);
// The Unicode code point of one Windows-1250 byte.
char32_t Cp1250ToUnicode(unsigned char byte);

// Text quoted in a message: at most maxLength bytes of it, "..." where it is cut, control characters
// as "\xHH".
std::string QuoteForMessage(std::string_view text, size_t maxLength = 200);

// Utf8ToCp1250 that gives nothing when a character is not a Windows-1250 character (or the text is
// not UTF-8).
std::optional<std::string> TryUtf8ToCp1250(std::string_view text);

// Decimal digits only, with an optional sign.
std::optional<int> TryDecimalToInt(std::string_view text);

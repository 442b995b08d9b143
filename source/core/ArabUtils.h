// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArabLetterData.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// A colour as red, green and blue; the windows turn it into their own colour type.
struct TRgb {
    uint8_t Red, Green, Blue;
    bool operator==(const TRgb&) const = default;
};

// The id characters of the listed letters, in order.
std::string LettersToId(std::initializer_list<TArabLetterEnum> letters);

// Letters before the first space letter; each laam-alif ligature counts as two.
int FirstWordLetterCount(std::string_view id);

// Ordering weight of a dictionary entry: 500 for word type 4 ("S"), plus its first word's letters.
int EntrySortWeight(int wordType, std::string_view id);

// Marker colour of a word type.
TRgb WordTypeColor(int wordType);

// Only the letter ids of the text, in order.
std::string StripToLetters(std::string_view id);

// Deletes the second vowel of the first pair of adjacent vowel ids; false when there is none.
bool RemoveDoubleVowel(std::string& id);

// True and the vowel's enum when ch is a vowel id; otherwise false and vowel untouched.
bool VowelIdToEnum(char ch, TArabVowelEnum& vowel);

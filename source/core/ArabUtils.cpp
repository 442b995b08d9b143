// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabUtils.h"

#include "ArabAlphabet.h"
#include "ZU_Errors.h"

#include <array>

std::string LettersToId(std::initializer_list<TArabLetterEnum> letters)
{
    std::string id;
    for (const TArabLetterEnum letter : letters)
        id += LetterRow(letter).IdChar;
    return id;
}

namespace {

// What each id character adds to a first word: 1 per letter, 2 per laam-alif ligature, nothing for
// vowels and other characters; the space letter ends the word.
constexpr int8_t EndsWord = -1;

std::array<int8_t, 256> BuildLetterCounts()
{
    std::array<int8_t, 256> counts{};
    for (int letter = 0; letter < ArabLetterCount; ++letter) {
        const auto id = static_cast<unsigned char>(LetterRow(letter).IdChar);
        counts[id] = letter == alSpace                                        ? EndsWord
                     : letter >= alLaamAlif && letter <= alLaamAlifDoubleAlif ? 2
                                                                              : 1;
    }
    return counts;
}

} // namespace

// Counts as the items of ParseId would: every letter id is one item, everything else is skipped.
int FirstWordLetterCount(std::string_view id)
{
    static const std::array<int8_t, 256> counts = BuildLetterCounts();
    int count = 0;
    for (const char ch : id) {
        const int8_t add = counts[static_cast<unsigned char>(ch)];
        if (add == EndsWord)
            break;
        count += add;
    }
    return count;
}

int EntrySortWeight(int wordType, std::string_view id)
{
    ZU_CHECK(wordType >= 0 && wordType <= 5, "Illegal wordtype encountered!");
    return (wordType == 4 ? 500 : 0) + FirstWordLetterCount(id);
}

TRgb WordTypeColor(int wordType)
{
    static constexpr std::array<TRgb, 6> Colors = {{
        {0, 0, 255},     // N
        {255, 0, 0},     // V
        {255, 255, 0},   // P
        {255, 255, 255}, // A
        {0, 128, 0},     // S
        {0, 255, 0},     // T
    }};
    ZU_CHECK(wordType >= 0 && wordType <= 5, "Illegal wordtype encountered!");
    return Colors[static_cast<size_t>(wordType)];
}

std::string StripToLetters(std::string_view id)
{
    const TArabAlphabet& alphabet = GetArabAlphabet();
    std::string letters;
    for (const char ch : id)
        if (alphabet.FindLetterById(ch) != nullptr)
            letters += ch;
    return letters;
}

bool RemoveDoubleVowel(std::string& id)
{
    const TArabAlphabet& alphabet = GetArabAlphabet();
    for (size_t i = 1; i < id.size(); ++i)
        if (alphabet.FindVowelById(id[i - 1]) != nullptr && alphabet.FindVowelById(id[i]) != nullptr) {
            id.erase(i, 1);
            return true;
        }
    return false;
}

bool VowelIdToEnum(char ch, TArabVowelEnum& vowel)
{
    const TArabVowel* found = GetArabAlphabet().FindVowelById(ch);
    if (found == nullptr)
        return false;
    vowel = found->FEnum;
    return true;
}

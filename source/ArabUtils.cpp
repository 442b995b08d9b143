/*
 * Helpers on id text, where each char is looked up as a letter or a vowel, plus sort weights and
 * colours by word type. The functions that look up ids go through GetArabAlphabet, so
 * CreateArabAlphabet must have run first.
 */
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

// Counts as the items of ParseId would: every letter id is one item, everything else is skipped.
int FirstWordLetterCount(std::string_view id)
{
    const TArabAlphabet& alphabet = GetArabAlphabet();
    int count = 0;
    for (const char ch : id) {
        const TArabLetter* letter = alphabet.FindLetterById(ch);
        if (letter == nullptr)
            continue;
        // Only the first word counts; an id that starts with a space gives 0.
        if (letter->FEnum == alSpace)
            break;
        // This range test relies on the enum keeping the laam-alif forms contiguous; each counts
        // as two letters.
        count += letter->FEnum >= alLaamAlif && letter->FEnum <= alLaamAlifDoubleAlif ? 2 : 1;
    }
    return count;
}

int EntrySortWeight(int wordType, std::string_view id)
{
    ZU_CHECK(wordType >= 0 && wordType <= 5, "Illegal wordtype encountered!");
    // Type 4 with three letters weighs 503, any other type 3, so type 4 sorts higher while counts
    // stay below 500.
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
    // Must precede the lookup, since the array index is unchecked.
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
            // Drops the second vowel of the first adjacent pair and stops, so three vowels in a
            // row take two calls to reduce to one.
            id.erase(i, 1);
            return true;
        }
    return false;
}

bool VowelIdToEnum(char ch, TArabVowelEnum& vowel)
{
    const TArabVowel* found = GetArabAlphabet().FindVowelById(ch);
    // On false, vowel keeps the caller's value.
    if (found == nullptr)
        return false;
    vowel = found->FEnum;
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabLetterData.h"

#include "ZU_Errors.h"

namespace {

// Static tables describe the Arabic letters and vowel marks, and a letter or vowel object takes
// its properties from them. The object's enum value is the row index: the fill functions pass it
// to a range-checked row lookup and copy the row's fields into the object. Row order must
// therefore match the enums, which the compiler does not check.
constexpr bool Y = true;
constexpr bool N = false;

// Forms: isolated, initial, final, medial.
constexpr std::array<TLetterRow, ArabLetterCount> Letters = {{
    {"alif", 'a', 'A', Y, N, {0, 0, 1, 0}},
    {"alif hamsa top", 'E', 'A', Y, N, {104, 0, 105, 0}},
    {"alif hamsa bottom", 'N', 'A', Y, N, {117, 0, 118, 0}},
    {"alif double", 'F', 'A', Y, N, {106, 0, 107, 0}},
    {"baa", 'b', 'B', Y, Y, {2, 4, 3, 5}},
    {"taa", 'c', 'C', Y, Y, {6, 8, 7, 9}},
    {"thaa", 'd', 'D', Y, Y, {10, 12, 11, 13}},
    {"jiim", 'e', 'E', Y, Y, {14, 16, 15, 17}},
    {"Haa", 'f', 'F', Y, Y, {18, 20, 19, 21}},
    {"khaaf", 'g', 'G', Y, Y, {22, 24, 23, 25}},
    {"daal", 'h', 'H', Y, N, {26, 0, 27, 0}},
    {"dhaal", 'i', 'I', Y, N, {28, 0, 29, 0}},
    {"raa", 'j', 'J', Y, N, {30, 0, 31, 0}},
    {"zayn", 'k', 'K', Y, N, {32, 0, 33, 0}},
    {"siin", 'l', 'L', Y, Y, {34, 36, 35, 37}},
    {"shiin", 'm', 'M', Y, Y, {38, 40, 39, 41}},
    {"sad", 'n', 'N', Y, Y, {42, 44, 43, 45}},
    {"dad", 'o', 'O', Y, Y, {46, 48, 47, 49}},
    {"Taa", 'p', 'P', Y, Y, {50, 52, 51, 53}},
    {"THaa", 'q', 'Q', Y, Y, {54, 56, 55, 57}},
    {"ayn", 'r', 'R', Y, Y, {58, 60, 59, 61}},
    {"ghayn", 's', 'S', Y, Y, {62, 64, 63, 65}},
    {"faa", 't', 'T', Y, Y, {66, 68, 67, 69}},
    {"qaaf", 'u', 'U', Y, Y, {70, 72, 71, 73}},
    {"kaaf", 'v', 'V', Y, Y, {74, 76, 75, 77}},
    {"laam", 'w', 'X', Y, Y, {78, 80, 79, 81}},
    {"laam alif", 'D', 'W', Y, N, {102, 0, 103, 0}},
    {"laam alif hamsa top", '0', 'W', Y, N, {122, 0, 123, 0}},
    {"laam alif hamsa bottom", '1', 'W', Y, N, {124, 0, 125, 0}},
    {"laam alif double alif", '2', 'W', Y, N, {126, 0, 127, 0}},
    {"miim", 'x', 'Y', Y, Y, {82, 84, 83, 85}},
    {"nuun", 'y', 'Z', Y, Y, {86, 88, 87, 89}},
    {"haa", 'A', 'a', Y, Y, {92, 94, 93, 95}},
    {"waa", 'z', 'b', Y, N, {90, 0, 91, 0}},
    {"waa hamsa", 'J', 'A', Y, N, {120, 0, 121, 0}},
    {"yaa dots", 'B', 'c', Y, Y, {96, 98, 97, 99}},
    {"yaa no dots", 'L', 'c', Y, Y, {115, 98, 116, 99}},
    {"yaa hamsa", 'K', 'c', Y, Y, {119, 112, 111, 113}},
    {"taa marbuta", 'C', 'd', Y, N, {100, 0, 101, 0}},
    {"hamsa", 'G', 'A', N, N, {108, 0, 0, 0}},
    {"left bracket", 'H', '(', N, N, {109, 0, 0, 0}},
    {"right bracket", 'I', ')', N, N, {110, 0, 0, 0}},
    {"space", '_', ' ', N, N, {114, 0, 0, 0}},
    {"dash", '-', ' ', N, N, {128, 0, 0, 0}},
    {"slash", '/', ' ', N, N, {129, 0, 0, 0}},
    {"period", '.', ' ', N, N, {130, 0, 0, 0}},
}};

// Glyph numbers do not follow row order: the shadda in row 7 has 200, while row 0 has 201. A row
// too few would still compile, leaving a zeroed element at the end.
constexpr std::array<TVowelRow, ArabVowelCount> Vowels = {{
    {"a vowel", 'P', 201},
    {"i vowel", 'Q', 202},
    {"u vowel", 'R', 203},
    {"a vowel shadda", 'T', 204},
    {"i vowel shadda", 'U', 205},
    {"u vowel shadda", 'V', 206},
    {"sukuun", 'S', 207},
    {"shadda", 'W', 200},
    {"nunation a", 'X', 208},
    {"nunation i", 'Y', 209},
    {"nunation u", 'Z', 210},
}};

} // namespace

const TLetterRow& LetterRow(int letter)
{
    // Valid indexes run from 0 to ArabLetterCount - 1. Testing for negatives first matters because
    // the cast below would turn -1 into a huge index.
    if (letter < 0 || letter >= ArabLetterCount)
        ZU_FAIL("Undefined ArabLetterEnum!");
    return Letters[static_cast<size_t>(letter)];
}

const TVowelRow& VowelRow(int vowel)
{
    if (vowel < 0 || vowel >= ArabVowelCount)
        ZU_FAIL("Undefined ArabVowelEnum!");
    return Vowels[static_cast<size_t>(vowel)];
}

// FEnum must be set beforehand, as it selects the row.
void FillLetter(TArabLetter& letter)
{
    const TLetterRow& row = LetterRow(letter.FEnum);
    letter.FName = row.Name;
    letter.FIdChar = row.IdChar;
    letter.FSortChar = row.SortChar;
    letter.FJoinsPrevious = row.JoinsPrevious;
    letter.FJoinsNext = row.JoinsNext;
    // Letters that do not join the next one hold 0 as initial and medial form, but 0 is also the
    // isolated form of alif, {0, 0, 1, 0}. A 0 therefore means a missing form only when read with
    // the join flags.
    letter.FForms = row.Forms;
}

void FillVowel(TArabVowel& vowel)
{
    const TVowelRow& row = VowelRow(vowel.FEnum);
    vowel.FName = row.Name;
    vowel.FIdChar = row.IdChar;
    vowel.FGlyph = row.Glyph;
}

// Meant for the plain short vowels: avI gives avIShadda, but every value other than avI and avU
// gives avAShadda, even avIShadda itself.
TArabVowelEnum WithShadda(TArabVowelEnum vowel)
{
    switch (vowel) {
    case avI:
        return avIShadda;
    case avU:
        return avUShadda;
    default:
        return avAShadda;
    }
}

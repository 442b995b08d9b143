// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The built-in catalogue of Arabic letters, ligatures, signs and vowel signs. Everything here is a
// constant of the program: the order, names, id characters, sort characters, joining and glyph numbers.

enum TArabLetterEnum : uint8_t {
    alAlif,
    alAlifHamsaTop,
    alAlifHamsaBottom,
    alAlifDouble,
    alBaa,
    alTaa,
    alThaa,
    alJiim,
    alHHaa,
    alKhaa,
    alDaal,
    alDhaal,
    alRaa,
    alZayn,
    alSiin,
    alShiin,
    alSad,
    alDad,
    alTTaa,
    alTHaa,
    alAyn,
    alGhayn,
    alFaa,
    alQaaf,
    alKaaf,
    alLaam,
    alLaamAlif,
    alLaamAlifHamsaTop,
    alLaamAlifHamsaBottom,
    alLaamAlifDoubleAlif,
    alMiim,
    alNuun,
    alHaa,
    alWaa,
    alWaaHamsa,
    alYaaDots,
    alYaaNoDots,
    alYaaHamsa,
    alTaaMarbuta,
    alHamsa,
    alLeftBracket,
    alRightBracket,
    alSpace,
    alDash,
    alSlash,
    alPeriod,
};
inline constexpr int ArabLetterCount = 46;

enum TArabVowelEnum : uint8_t {
    avA,
    avI,
    avU,
    avAShadda,
    avIShadda,
    avUShadda,
    avSukuun,
    avShadda,
    avNunationA,
    avNunationI,
    avNunationU,
};
inline constexpr int ArabVowelCount = 11;

// The positional shape of a letter; the index into its four glyph slots.
enum TLetterForm : uint8_t { lfIsolated, lfInitial, lfFinal, lfMedial };

class TArabLetter {
public:
    TArabLetterEnum FEnum = alAlif;
    std::string FName;
    char FIdChar = 0;
    bool FJoinsPrevious = false;
    bool FJoinsNext = false;
    // Glyph numbers from the catalogue; the alphabet replaces them by font character codes.
    std::array<int32_t, 4> FForms{};
    char FInputChar = 0;
    char FSortChar = 0;
};

class TArabVowel {
public:
    TArabVowelEnum FEnum = avA;
    // Glyph number from the catalogue; the alphabet replaces it by a font character code.
    int32_t FGlyph = 0;
    std::string FName;
    char FIdChar = 0;
    char FInputChar = 0;
};

// Fill a letter or vowel from the catalogue row of its FEnum; FInputChar is left alone.
void FillLetter(TArabLetter& letter);
void FillVowel(TArabVowel& vowel);

// The vowel with shadda: i gives i with shadda, u gives u with shadda, anything else a with shadda.
TArabVowelEnum WithShadda(TArabVowelEnum vowel);

// The catalogue rows, for code that needs the constants without an alphabet.
struct TLetterRow {
    const char* Name;
    char IdChar;
    char SortChar;
    bool JoinsPrevious;
    bool JoinsNext;
    std::array<int32_t, 4> Forms; // isolated, initial, final, medial; 0 where the shape is missing
};
struct TVowelRow {
    const char* Name;
    char IdChar;
    int32_t Glyph;
};
const TLetterRow& LetterRow(int letter);
const TVowelRow& VowelRow(int vowel);

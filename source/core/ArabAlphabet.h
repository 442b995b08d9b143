// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArabLetterData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TIniFile;
class TTextFile;

// A letter with the vowel it carries, if any; both belong to the alphabet.
class TVoweledLetter {
public:
    const TArabVowel* FVowel = nullptr;
    const TArabLetter* FBaseLetter = nullptr;
};

// Voweled letters in reading order. Held by value so that parsing reuses its storage.
class TVoweledString {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const TVoweledLetter& Items(int index) const;
    void Clear() { FItems.clear(); }
    void Add(const TVoweledLetter& item) { FItems.push_back(item); }
    // Font text by the joining rule, in visual order (last letter first).
    std::string ToFont() const;
    void AppendFont(std::string& out) const;

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<TVoweledLetter> FItems;
};

// Every letter and vowel with its typed key and font codes. Created once at start-up from the
// alphabet file and the font description file, then only read.
class TArabAlphabet {
public:
    TArabAlphabet();

    // Reads the typed keys, then the font description file named by the settings, then validates.
    void LoadFromIni(const TIniFile& alphabetIni);
    void LoadFromIni(const TIniFile& alphabetIni, const std::string& fontIniFile);
    // Fails on the first clash of id characters or typed keys.
    void Validate() const;

    const TArabLetter& Letters(TArabLetterEnum letter) const { return FArabLetters[letter]; }
    const TArabVowel& Vowels(TArabVowelEnum vowel) const { return FArabVowels[vowel]; }

    // The last letter or vowel that matches, or null. Answered from tables built from the same
    // fields, which give the same result as a scan.
    const TArabLetter* FindLetterById(char id) const { return Lookup(FLetterById, id, FArabLetters); }
    const TArabLetter* FindLetterByInputChar(char key) const
    {
        return Lookup(FLetterByInput, key, FArabLetters);
    }
    const TArabVowel* FindVowelById(char id) const { return Lookup(FVowelById, id, FArabVowels); }
    const TArabVowel* FindVowelByInputChar(char key) const { return Lookup(FVowelByInput, key, FArabVowels); }

    const std::string& FontName() const { return FFontName; }

    // Fills the calling thread's work string with the voweled letters of the id text.
    const TVoweledString& ParseId(std::string_view id);
    std::string IdToFont(std::string_view id);
    void AppendFont(std::string_view id, std::string& out);
    std::string IdToSortKey(std::string_view id) const;
    void AppendSortKey(std::string_view id, std::string& out) const;
    // Writes the sort key to out (room for id.size() bytes) and returns its length.
    size_t WriteSortKey(std::string_view id, char* out) const;

private:
    using TTable = std::array<int8_t, 256>;

    template <class T, size_t Size>
    static const T* Lookup(const TTable& table, char ch, const std::array<T, Size>& items)
    {
        const int index = table[static_cast<unsigned char>(ch)];
        return index < 0 ? nullptr : &items[static_cast<size_t>(index)];
    }
    void BuildTables();

    std::array<TArabLetter, ArabLetterCount> FArabLetters;
    std::array<TArabVowel, ArabVowelCount> FArabVowels;
    std::string FFontName;

    TTable FLetterById{};
    // The sort character of the letter with the id, -1 for an id that is no letter: one look per
    // byte for the keys of a large dictionary.
    std::array<int16_t, 256> FSortCharById{};
    TTable FLetterByInput{};
    TTable FVowelById{};
    TTable FVowelByInput{};
};

extern std::unique_ptr<TArabAlphabet> GL_Alphabet;

// Creates the alphabet in GL_Alphabet and loads it (the font description file from the settings,
// or the one given).
void CreateArabAlphabet(const TIniFile& alphabetIni);
void CreateArabAlphabet(const TIniFile& alphabetIni, const std::string& fontIniFile);
// The alphabet; fails "ArabAlphabet not created yet!" before CreateArabAlphabet.
TArabAlphabet& GetArabAlphabet();

// Arabic text as every stem, entry and example holds it: the id text with its sort key and font
// text. Each derived form is computed once, on first use, and kept (sorting and searching need only
// the sort key, drawing the font text); id text read from a dictionary
// file stays in that file's buffer (SetIdView), so a large dictionary holds no copies.
class TArabString {
public:
    TArabString() = default;
    ~TArabString() { ReleaseData(); }
    TArabString(TArabString&& other) noexcept;
    TArabString& operator=(TArabString&& other) noexcept;

    // Stores a copy of the id text.
    void SetId(std::string_view id);
    // Refers to id text kept elsewhere, which must outlive this string.
    void SetIdView(std::string_view id);
    // After SetIdView: takes the id text's sort key (IdToSortKey of it) from storage kept elsewhere,
    // which must outlive this string.
    void SetSortKeyView(std::string_view sortKey);
    // Reads one line as the id text (a view into the file's buffer); a line holding a blank is also
    // written to the log.
    void LoadFromText(TTextFile& file);

    std::string_view Id() const { return {FIdText, FIdLength}; }
    std::string_view SortKey() const;
    std::string_view Font() const;

private:
    void Derive(bool withFont) const;
    void ReleaseData() const;

    // Kept small: a large dictionary holds two million of these.
    mutable const char* FIdText = "";
    // An owned id text (when the string owns it), then the sort key, then the font text; or only
    // a sort key kept elsewhere (FOwnsData false).
    mutable char* FData = nullptr;
    uint32_t FIdLength = 0;
    mutable uint32_t FSortKeyLength = 0;
    mutable uint32_t FFontLength = 0;
    mutable bool FHasSortKey = false;
    mutable bool FHasFont = false;
    bool FOwnsId = false;
    mutable bool FOwnsData = false;
};

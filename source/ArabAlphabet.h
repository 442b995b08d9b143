#pragma once

#include "ArabLetterData.h"

#include <array>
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

    // Fills the work string with the voweled letters of the id text.
    const TVoweledString& ParseId(std::string_view id);
    std::string IdToFont(std::string_view id);
    void AppendFont(std::string_view id, std::string& out);
    std::string IdToSortKey(std::string_view id) const;
    void AppendSortKey(std::string_view id, std::string& out) const;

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
    TVoweledString FWorkString;
    std::string FFontName;

    TTable FLetterById{};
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

// Arabic text as TArabString holds it: the id text with its sort key and font text.
class TArabString {
public:
    void SetId(std::string id);
    // Reads one line as the id text; a line holding a blank is also written to the log.
    void LoadFromText(TTextFile& file);
    const std::string& Id() const { return FId; }
    const std::string& SortKey() const { return FSortKey; }
    const std::string& Font() const { return FFont; }

private:
    std::string FId;
    std::string FSortKey;
    std::string FFont;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabAlphabet.h"

#include "ArabSettings.h"
#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_TextFile.h"

#include <algorithm>

// Turns Arabic id text, one byte per letter or vowel, into a sort key and into glyph codes for
// drawing. The alphabet takes its typed keys and glyph codes from ini files and answers lookups
// from byte-indexed tables rebuilt after each change of its fields. Drawing goes through ParseId,
// which pairs letters with vowels in a per-thread work string, and then through the joining rule
// in TVoweledString. TArabString caches both forms beside its id text and reaches the alphabet
// through this global, so CreateArabAlphabet has to run before a string derives its first form.
std::unique_ptr<TArabAlphabet> GL_Alphabet;

const TVoweledLetter& TVoweledString::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(index);
    return FItems[static_cast<size_t>(index)];
}

void TVoweledString::AppendFont(std::string& out) const
{
    // Built from the right: the last letter comes first, each vowel just before its letter.
    const size_t count = FItems.size();
    for (size_t k = count; k-- > 0;) {
        const TVoweledLetter& item = FItems[k];
        const TArabLetter& letter = *item.FBaseLetter;
        // A join needs both neighbours to allow it. With three letters that join on both sides, k
        // = 2 takes the final form, k = 1 the medial and k = 0 the initial, and they are written
        // in that order.
        const bool joinsPrevious = k > 0 && FItems[k - 1].FBaseLetter->FJoinsNext && letter.FJoinsPrevious;
        const bool joinsNext =
            k + 1 < count && letter.FJoinsNext && FItems[k + 1].FBaseLetter->FJoinsPrevious;
        const TLetterForm form =
            joinsPrevious ? (joinsNext ? lfMedial : lfFinal) : (joinsNext ? lfInitial : lfIsolated);
        if (item.FVowel != nullptr)
            out += static_cast<char>(item.FVowel->FGlyph & 0xFF);
        out += static_cast<char>(letter.FForms[form] & 0xFF);
    }
}

std::string TVoweledString::ToFont() const
{
    std::string result;
    // A letter gives one byte and its vowel at most one more.
    result.reserve(FItems.size() * 2);
    AppendFont(result);
    return result;
}

TArabAlphabet::TArabAlphabet()
{
    for (int i = 0; i < ArabLetterCount; ++i) {
        // The element is all that FillLetter receives, so its enumeration value has to be there
        // first.
        FArabLetters[static_cast<size_t>(i)].FEnum = static_cast<TArabLetterEnum>(i);
        FillLetter(FArabLetters[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < ArabVowelCount; ++i) {
        FArabVowels[static_cast<size_t>(i)].FEnum = static_cast<TArabVowelEnum>(i);
        FillVowel(FArabVowels[static_cast<size_t>(i)]);
    }
    // Lookups work from here on with the built-in keys; LoadFromIni builds the tables again once
    // it has replaced them.
    BuildTables();
}

void TArabAlphabet::BuildTables()
{
    // Cleared on each build: otherwise a key replaced by LoadFromIni would still find its old
    // letter or vowel.
    FLetterById.fill(-1);
    FLetterByInput.fill(-1);
    FVowelById.fill(-1);
    FVowelByInput.fill(-1);
    // Later entries overwrite earlier ones: the last match wins, as in a scan.
    for (int i = 0; i < ArabLetterCount; ++i) {
        const TArabLetter& letter = FArabLetters[static_cast<size_t>(i)];
        FLetterById[static_cast<unsigned char>(letter.FIdChar)] = static_cast<int8_t>(i);
        FLetterByInput[static_cast<unsigned char>(letter.FInputChar)] = static_cast<int8_t>(i);
    }
    // Has to follow the loop above, because FindLetterById reads the table filled there.
    for (size_t id = 0; id < FSortCharById.size(); ++id) {
        const TArabLetter* letter = FindLetterById(static_cast<char>(id));
        // The unsigned cast keeps high sort characters apart from the -1 mark: 0xE1 is stored as
        // 225, where a signed char would give -31 and pass for no letter.
        FSortCharById[id] = letter ? static_cast<unsigned char>(letter->FSortChar) : int16_t{-1};
    }
    for (int i = 0; i < ArabVowelCount; ++i) {
        const TArabVowel& vowel = FArabVowels[static_cast<size_t>(i)];
        FVowelById[static_cast<unsigned char>(vowel.FIdChar)] = static_cast<int8_t>(i);
        FVowelByInput[static_cast<unsigned char>(vowel.FInputChar)] = static_cast<int8_t>(i);
    }
}

namespace {

char ReadInputChar(const TIniFile& ini, const std::string& section)
{
    // A missing entry reads as "a", so two missing entries get the same key and Validate reports
    // the clash.
    const std::string value = ini.ReadString(section, "InputChar", "a");
    // An entry that is present but empty bypasses the default, and front() of an empty string is
    // undefined.
    if (value.empty())
        throw ERangeError("InputChar of section [" + section + "] is empty: a key is needed");
    return value.front();
}

} // namespace

void TArabAlphabet::LoadFromIni(const TIniFile& alphabetIni)
{
    LoadFromIni(alphabetIni, GetSettings().FontIniFile());
}

void TArabAlphabet::LoadFromIni(const TIniFile& alphabetIni, const std::string& fontIniFile)
{
    // The section name ends in the enumeration value as a number: "letter0", "letter1" and so on,
    // and "Vowel0" for the first vowel.
    for (TArabLetter& letter : FArabLetters)
        letter.FInputChar = ReadInputChar(alphabetIni, "letter" + std::to_string(letter.FEnum));
    for (TArabVowel& vowel : FArabVowels)
        vowel.FInputChar = ReadInputChar(alphabetIni, "Vowel" + std::to_string(vowel.FEnum));

    const TIniFile fontIni(fontIniFile);
    FFontName = fontIni.ReadString("general", "FontName", "Arabic web");
    // A glyph numbered 17 is looked up as "id17"; one without an entry becomes 32, a blank.
    const auto code = [&](int glyph) {
        return fontIni.ReadInteger("IdToAscii", "id" + std::to_string(glyph), 32);
    };
    // Each slot is both the number looked up and the place for the code found, so a load needs a
    // freshly constructed alphabet, as CreateArabAlphabet provides. A second pass would look up
    // codes as if they were glyph numbers.
    for (TArabLetter& letter : FArabLetters)
        for (int32_t& slot : letter.FForms)
            slot = code(slot);
    for (TArabVowel& vowel : FArabVowels)
        vowel.FGlyph = code(vowel.FGlyph);

    // The typed keys have changed since the constructor built the tables. Validate compares the
    // fields themselves, because a table keeps just the last of two clashing entries.
    BuildTables();
    Validate();
}

// Pairs are checked in three rounds: letters with earlier letters, letters with vowels, vowels with
// earlier vowels, each in enumeration order; the later entry of a pair is named first. Checking all
// letter pairs first is what makes a file without sections report its first two letters.
void TArabAlphabet::Validate() const
{
    // The id is tested before the key, so a pair that clashes in both is reported for its id.
    const auto check = [](const std::string& prefix, char idA, char idB, char keyA, char keyB) {
        if (idA == idB)
            ZU_FAIL(prefix + "contain same IdCharacter = " + std::string(1, idA));
        if (keyA == keyB)
            ZU_FAIL(prefix + "contain same InputCharacter = " + std::string(1, keyA));
    };
    for (int i = 0; i < ArabLetterCount; ++i) {
        const TArabLetter& letter = FArabLetters[static_cast<size_t>(i)];
        for (int j = 0; j < i; ++j) {
            const TArabLetter& earlier = FArabLetters[static_cast<size_t>(j)];
            check("Two letters (" + letter.FName + " and " + earlier.FName + ") ", letter.FIdChar,
                  earlier.FIdChar, letter.FInputChar, earlier.FInputChar);
        }
    }
    // Letters and vowels share one set of characters: ParseId would take a shared id after a
    // letter both as that letter's vowel and as a letter of its own.
    for (const TArabLetter& letter : FArabLetters)
        for (const TArabVowel& vowel : FArabVowels)
            check("A letter and a vowel (" + letter.FName + " and " + vowel.FName + ") ", letter.FIdChar,
                  vowel.FIdChar, letter.FInputChar, vowel.FInputChar);
    for (int k = 0; k < ArabVowelCount; ++k) {
        const TArabVowel& vowel = FArabVowels[static_cast<size_t>(k)];
        for (int m = 0; m < k; ++m) {
            const TArabVowel& earlier = FArabVowels[static_cast<size_t>(m)];
            check("Two vowels (" + vowel.FName + " and " + earlier.FName + ") ", vowel.FIdChar,
                  earlier.FIdChar, vowel.FInputChar, earlier.FInputChar);
        }
    }
}

// Pairs each letter with the vowel directly after it. The result is the thread's work string, so
// the next call on the same thread overwrites it; use it up or copy it before then.
const TVoweledString& TArabAlphabet::ParseId(std::string_view id)
{
    // One per thread: conversions may run on several threads at once.
    static thread_local TVoweledString workString;
    workString.Clear();
    for (size_t i = 0; i < id.size(); ++i) {
        const TArabLetter* letter = FindLetterById(id[i]);
        if (letter == nullptr)
            continue; // a vowel without its letter, a blank or anything else
        // The index does not skip the vowel: the next round finds no letter for it and passes on.
        // Of a letter followed by two vowels, the second vowel is therefore dropped.
        const TArabVowel* vowel = i + 1 < id.size() ? FindVowelById(id[i + 1]) : nullptr;
        workString.Add({vowel, letter});
    }
    return workString;
}

void TArabAlphabet::AppendFont(std::string_view id, std::string& out)
{
    ParseId(id).AppendFont(out);
}

std::string TArabAlphabet::IdToFont(std::string_view id)
{
    std::string result;
    result.reserve(id.size());
    AppendFont(id, result);
    return result;
}

// Vowels and other non-letters add nothing, so texts that differ just in their vowels get equal
// keys.
void TArabAlphabet::AppendSortKey(std::string_view id, std::string& out) const
{
    for (const char ch : id)
        if (const TArabLetter* letter = FindLetterById(ch))
            out += letter->FSortChar;
}

size_t TArabAlphabet::WriteSortKey(std::string_view id, char* out) const
{
    // Each byte written, kept only after a letter: never past the bytes read so far.
    char* next = out;
    for (const char ch : id) {
        const int16_t sortChar = FSortCharById[static_cast<unsigned char>(ch)];
        *next = static_cast<char>(sortChar);
        // For letter, vowel, letter the vowel's byte lands at position 1, next stays there, the
        // second letter overwrites it, and the length returned is 2.
        next += sortChar >= 0 ? 1 : 0;
    }
    return static_cast<size_t>(next - out);
}

std::string TArabAlphabet::IdToSortKey(std::string_view id) const
{
    std::string result;
    result.reserve(id.size());
    AppendSortKey(id, result);
    return result;
}

void CreateArabAlphabet(const TIniFile& alphabetIni)
{
    CreateArabAlphabet(alphabetIni, GetSettings().FontIniFile());
}

void CreateArabAlphabet(const TIniFile& alphabetIni, const std::string& fontIniFile)
{
    // Replacing an earlier alphabet destroys it, along with the letters and vowels that pointers
    // from its lookups refer to.
    GL_Alphabet = std::make_unique<TArabAlphabet>();
    GL_Alphabet->LoadFromIni(alphabetIni, fontIniFile);
}

TArabAlphabet& GetArabAlphabet()
{
    ZU_CHECK(GL_Alphabet != nullptr, "ArabAlphabet not created yet!");
    return *GL_Alphabet;
}

// The member defaults are in place before the assignment runs, so its ReleaseData finds no block
// to free.
TArabString::TArabString(TArabString&& other) noexcept
{
    *this = std::move(other);
}

TArabString& TArabString::operator=(TArabString&& other) noexcept
{
    if (this == &other)
        return *this;
    ReleaseData();
    // The block itself stays where it is on the heap, so an id pointer into it remains valid in
    // the new owner.
    FIdText = other.FIdText;
    FData = other.FData;
    FIdLength = other.FIdLength;
    FSortKeyLength = other.FSortKeyLength;
    FFontLength = other.FFontLength;
    FHasSortKey = other.FHasSortKey;
    FHasFont = other.FHasFont;
    FOwnsId = other.FOwnsId;
    FOwnsData = other.FOwnsData;
    // The source becomes an empty string that owns nothing, so the block is freed once and Id()
    // still has valid text to point at.
    other.FIdText = "";
    other.FData = nullptr;
    other.FIdLength = other.FSortKeyLength = other.FFontLength = 0;
    other.FHasSortKey = other.FHasFont = other.FOwnsId = other.FOwnsData = false;
    return *this;
}

// Leaves the lengths, the form flags and FIdText as they were. An owned id lies in the freed
// block, so the caller has to set FIdText anew.
void TArabString::ReleaseData() const
{
    if (FOwnsData)
        delete[] FData;
    FData = nullptr;
    FOwnsData = false;
}

void TArabString::SetId(std::string_view id)
{
    // Copied before the old block goes, so the id may be a view of this string's own text, and a
    // failed allocation leaves the string unchanged.
    auto data = std::make_unique<char[]>(id.size() + 1);
    std::copy(id.begin(), id.end(), data.get());
    ReleaseData();
    FData = data.release();
    FOwnsData = true;
    FIdText = FData;
    FIdLength = static_cast<uint32_t>(id.size());
    FOwnsId = true;
    FHasSortKey = false;
    FHasFont = false;
}

void TArabString::SetIdView(std::string_view id)
{
    ReleaseData();
    FIdText = id.data();
    FIdLength = static_cast<uint32_t>(id.size());
    FOwnsId = false;
    FHasSortKey = false;
    FHasFont = false;
}

void TArabString::SetSortKeyView(std::string_view sortKey)
{
    if (FOwnsId)
        return; // the owned id shares the block with its forms
    // ReleaseData also leaves FOwnsData false, which keeps the foreign storage set next from ever
    // being deleted here.
    ReleaseData();
    FData = const_cast<char*>(sortKey.data()); // never written through: only owned blocks are
    FSortKeyLength = static_cast<uint32_t>(sortKey.size());
    FHasSortKey = true;
    FHasFont = false;
}

// The block holds the owned id text, the sort key once asked for, then the font text once asked for;
// adding a form copies what is there into a new block.
void TArabString::Derive(bool withFont) const
{
    // The font text is made together with the key or after it, so FHasFont implies FHasSortKey. A
    // new block ends earlier views into an owned one: take SortKey() again after the first Font().
    if (FHasSortKey && (FHasFont || !withFont))
        return;
    static thread_local std::string derived;
    derived.clear();
    TArabAlphabet& alphabet = GetArabAlphabet();
    const std::string_view id = Id();
    // An id kept elsewhere takes no room in the block. An owned id of 5 bytes with a key of 3 puts
    // the key at offset 5 and the font text at 8.
    const size_t idLength = FOwnsId ? id.size() : 0;
    if (FHasSortKey)
        derived.append(FData + idLength, FSortKeyLength);
    else
        alphabet.AppendSortKey(id, derived);
    const size_t sortKeyLength = derived.size();
    if (withFont)
        alphabet.AppendFont(id, derived);
    // Filled before ReleaseData, because an owned id is read from the old block.
    auto data = std::make_unique<char[]>(idLength + derived.size() + 1);
    std::copy_n(id.data(), idLength, data.get());
    std::copy(derived.begin(), derived.end(), data.get() + idLength);
    ReleaseData();
    FData = data.release();
    FOwnsData = true;
    // The owned id has moved with the block; a viewed id keeps pointing at its outside storage.
    if (FOwnsId)
        FIdText = FData;
    FSortKeyLength = static_cast<uint32_t>(sortKeyLength);
    FFontLength = static_cast<uint32_t>(derived.size() - sortKeyLength);
    FHasSortKey = true;
    FHasFont = withFont;
}

std::string_view TArabString::SortKey() const
{
    Derive(false);
    return {FData + (FOwnsId ? FIdLength : 0), FSortKeyLength};
}

std::string_view TArabString::Font() const
{
    Derive(true);
    return {FData + (FOwnsId ? FIdLength : 0) + FSortKeyLength, FFontLength};
}

void TArabString::LoadFromText(TTextFile& file)
{
    const std::string_view line = file.ReadLine();
    SetIdView(line);
    // The blank is reported and nothing more: the id keeps it and loading goes on.
    if (line.find(' ') != std::string_view::npos)
        WriteToLog(std::string(line));
}

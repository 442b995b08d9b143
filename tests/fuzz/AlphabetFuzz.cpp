// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabet and font description readers: the input serves as both files. A loaded alphabet's
// lookup tables answer what a scan of its letters and vowels answers, and its conversions agree
// with its letters.
#include "ArabAlphabet.h"
#include "FuzzSupport.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzFolder();
    return 0;
}

namespace {

template <class T, size_t Size, class TField>
const T* LastMatch(const std::array<T, Size>& items, char ch, TField field)
{
    const T* found = nullptr;
    for (const T& item : items)
        if (item.*field == ch)
            found = &item;
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string file = WriteFuzzFile("alphabet.ini", reinterpret_cast<const char*>(data), size);
    TArabAlphabet alphabet;
    try {
        alphabet.LoadFromIni(TIniFile(file), file);
    } catch (const EZUError&) {
        return 0;
    }
    std::array<TArabLetter, ArabLetterCount> letters;
    std::array<TArabVowel, ArabVowelCount> vowels;
    for (int i = 0; i < ArabLetterCount; ++i)
        letters[static_cast<size_t>(i)] = alphabet.Letters(static_cast<TArabLetterEnum>(i));
    for (int i = 0; i < ArabVowelCount; ++i)
        vowels[static_cast<size_t>(i)] = alphabet.Vowels(static_cast<TArabVowelEnum>(i));
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        const auto same = [](const auto* a, const auto* b) {
            return (a == nullptr) == (b == nullptr) && (!a || a->FEnum == b->FEnum);
        };
        FUZZ_REQUIRE(same(alphabet.FindLetterById(ch), LastMatch(letters, ch, &TArabLetter::FIdChar)));
        FUZZ_REQUIRE(
            same(alphabet.FindLetterByInputChar(ch), LastMatch(letters, ch, &TArabLetter::FInputChar)));
        FUZZ_REQUIRE(same(alphabet.FindVowelById(ch), LastMatch(vowels, ch, &TArabVowel::FIdChar)));
        FUZZ_REQUIRE(same(alphabet.FindVowelByInputChar(ch), LastMatch(vowels, ch, &TArabVowel::FInputChar)));
    }
    // Every letter alone, and with every vowel: one font code each, the sort character as sort key.
    for (const TArabLetter& letter : letters) {
        const std::string id(1, letter.FIdChar);
        FUZZ_REQUIRE(alphabet.IdToFont(id) ==
                     std::string(1, static_cast<char>(letter.FForms[lfIsolated] & 0xFF)));
        FUZZ_REQUIRE(alphabet.IdToSortKey(id) == std::string(1, letter.FSortChar));
        for (const TArabVowel& vowel : vowels) {
            const std::string font = alphabet.IdToFont(id + vowel.FIdChar);
            FUZZ_REQUIRE(font.size() == 2 && font[0] == static_cast<char>(vowel.FGlyph & 0xFF));
        }
    }
    FUZZ_REQUIRE(!alphabet.FontName().empty() || size > 0);
    return 0;
}

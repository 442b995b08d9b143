// SPDX-License-Identifier: GPL-3.0-or-later
// ParseId, IdToFont and IdToSortKey of the real alphabet, and the Arabic string that caches them:
// the parsed letters are the text's letter ids, the font text has one code per letter and vowel,
// the sort key one byte per letter, and both split where the text splits.
#include "ArabAlphabet.h"
#include "FuzzSupport.h"
#include "ZU_IniUtils.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzFolder();
    CreateArabAlphabet(TIniFile(ARAB_DATA_DIR "/alphabet.ini"), ARAB_DATA_DIR "/ArabFont.ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TArabAlphabet& alphabet = GetArabAlphabet();
    const std::string id(reinterpret_cast<const char*>(data), size);

    size_t letters = 0, vowels = 0;
    std::string sortKey;
    for (size_t i = 0; i < id.size(); ++i)
        if (const TArabLetter* letter = alphabet.FindLetterById(id[i])) {
            ++letters;
            sortKey += letter->FSortChar;
            vowels += i + 1 < id.size() && alphabet.FindVowelById(id[i + 1]) != nullptr;
        }
    const TVoweledString& parsed = alphabet.ParseId(id);
    FUZZ_REQUIRE(static_cast<size_t>(parsed.Count()) == letters);
    const std::string font = alphabet.IdToFont(id);
    FUZZ_REQUIRE(font.size() == letters + vowels);
    FUZZ_REQUIRE(alphabet.IdToSortKey(id) == sortKey);

    // The sort key splits with the text; the font text splits between words (a space letter
    // joins neither side).
    const size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    FUZZ_REQUIRE(alphabet.IdToSortKey(id.substr(0, cut)) + alphabet.IdToSortKey(id.substr(cut)) == sortKey);
    const std::string spaced = id.substr(0, cut) + "_" + id.substr(cut);
    if (id.find_first_of("PQRSTUVWXYZ") == std::string::npos)
        FUZZ_REQUIRE(alphabet.IdToFont(spaced) == alphabet.IdToFont(id.substr(cut)) + alphabet.IdToFont("_") +
                                                      alphabet.IdToFont(id.substr(0, cut)));

    TArabString owned, viewed;
    owned.SetId(id);
    viewed.SetIdView(id);
    FUZZ_REQUIRE(owned.SortKey() == sortKey && viewed.SortKey() == sortKey);
    FUZZ_REQUIRE(owned.Font() == font && viewed.Font() == font);
    FUZZ_REQUIRE(owned.Id() == id && owned.SortKey() == sortKey);
    return 0;
}

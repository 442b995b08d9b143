// SPDX-License-Identifier: GPL-3.0-or-later
// The Unicode conversions: id text that ParseId keeps whole (each letter with at most one vowel)
// comes back unchanged from IdToUnicode and UnicodeToId; any bytes read as Unicode give id text that
// converts to the same Unicode again.
#include "ArabLetterData.h"
#include "ArabUnicode.h"
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each byte chooses a letter, and one vowel or none.
    std::string id;
    for (size_t i = 0; i < size; ++i) {
        id += LetterRow(data[i] % ArabLetterCount).IdChar;
        const int vowel = (data[i] / ArabLetterCount) % (ArabVowelCount + 1);
        if (vowel < ArabVowelCount)
            id += VowelRow(vowel).IdChar;
    }
    FUZZ_REQUIRE(UnicodeToId(IdToUnicode(id)) == id);

    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string fromText = UnicodeToId(text);
    const std::string unicode = IdToUnicode(fromText);
    FUZZ_REQUIRE(IdToUnicode(UnicodeToId(unicode)) == unicode);
    return 0;
}

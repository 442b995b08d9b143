// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary reader: any bytes give a dictionary or an error of ours, never a crash, a hang or an
// unbounded allocation; the file reader and the text reader agree, and what was read is usable.
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "FuzzSupport.h"
#include "ZU_Errors.h"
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

namespace {

struct TResult {
    int Stems = 0, Entries = 0, Examples = 0, ErrorLine = 0;
    std::string SaveDate, Error;
    bool operator==(const TResult&) const = default;
};

template <class TLoad> TResult Load(TArabDictionary& dictionary, TLoad load)
{
    TResult result;
    try {
        load();
    } catch (const EZUError& error) {
        result.Error = error.what();
    }
    result.Stems = dictionary.StemCount();
    result.Entries = dictionary.TotalEntryCount();
    result.Examples = dictionary.TotalExampleCount();
    result.ErrorLine = dictionary.ErrorLine();
    result.SaveDate = dictionary.SaveDate();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TArabDictionary fromText;
    const TResult textResult = Load(fromText, [&] { fromText.LoadFromString(text); });
    const std::string file = WriteFuzzFile("dictionary.txt", text.data(), text.size());
    TArabDictionary fromFile;
    const TResult fileResult = Load(fromFile, [&] { fromFile.LoadFromFile(file); });
    FUZZ_REQUIRE(textResult == fileResult);
    // Every item holds at least two lines of the file.
    FUZZ_REQUIRE(static_cast<size_t>(textResult.Stems + textResult.Entries + textResult.Examples) <=
                 size / 2 + 1);
    // Error messages stay short, whatever the line they quote.
    FUZZ_REQUIRE(textResult.Error.size() < 1024);

    fromFile.Sort();
    for (const TADStem* stem : fromFile.StemList())
        for (const TADEntry* entry : stem->EntryList()) {
            FUZZ_REQUIRE(entry->Arab().Font().size() <= 2 * entry->Arab().Id().size());
            FUZZ_REQUIRE(entry->Stem() == stem);
            FUZZ_REQUIRE(entry->WordType() < WordTypeCount);
        }
    return 0;
}

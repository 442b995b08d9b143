// libFuzzer target for the dictionary reader: any bytes must give a dictionary or an error of ours,
// never a crash, a hang, a leak or an unbounded allocation.
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"
#include "ZU_Platform.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Lines with blanks go to Log.txt beside the "executable": keep it out of the tree.
    const auto folder = std::filesystem::temp_directory_path() / "arab-fuzz";
    std::filesystem::create_directories(folder);
    SetApplicationExeName((folder / "Arab").string());
    CreateArabAlphabet(TIniFile(ARAB_DATA_DIR "/alphabet.ini"), ARAB_DATA_DIR "/ArabFont.ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TArabDictionary dictionary;
    try {
        dictionary.LoadFromString(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const EZUError&) {
        // A bad file is reported; what was read completely stays and must be usable.
    }
    dictionary.Sort();
    for (const TADStem* stem : dictionary.StemList())
        for (const TADEntry* entry : stem->EntryList())
            if (entry->Arab().Font().size() > 2 * entry->Arab().Id().size())
                __builtin_trap();
    return 0;
}

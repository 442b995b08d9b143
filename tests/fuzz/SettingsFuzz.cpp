// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader on any settings file (the files it names are the real data files): it loads or
// fails with an error of ours; counts stay within what the file holds and the label count within
// its bounds.
#include "ArabSettings.h"
#include "FuzzSupport.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"
#include "ZU_Platform.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzFolder();
    SetFontInstaller([](const std::string&) { return true; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input comes first, so its keys win over the working ones after it.
    std::string text(reinterpret_cast<const char*>(data), size);
    text += "\n[general]\nAlphabetIniFile=" ARAB_DATA_DIR "/alphabet.ini\nFontPath=" ARAB_DATA_DIR
            "/fonts\nDictionaryFile=" ARAB_DATA_DIR "/dictionary.txt\n[fonts]\n0=" ARAB_DATA_DIR
            "/ArabFont.ini\n";
    const std::string file = WriteFuzzFile("Arab.ini", text.data(), text.size());
    TArabSettings settings;
    try {
        settings.LoadFromIni(TIniFile(file));
    } catch (const EZUError&) {
        return 0;
    }
    FUZZ_REQUIRE(settings.SoundThemeCount() <= static_cast<int>(TIniFile(file).ReadSections().size()));
    FUZZ_REQUIRE(settings.EntryLabelCount() >= 1 && settings.EntryLabelCount() <= 1000);
    return 0;
}

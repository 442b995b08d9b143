// SPDX-License-Identifier: GPL-3.0-or-later
// The ini class: read a file, write one value, read it back: that value changed and nothing else,
// in the object and in the file written.
#include "FuzzSupport.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"
#include "ZU_StringUtils.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzFolder();
    return 0;
}

namespace {

// Every section with every key and value, as the reads answer them.
using TSnapshot = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

TSnapshot Snapshot(const TIniFile& ini)
{
    TSnapshot snapshot;
    for (const std::string& section : ini.ReadSections()) {
        snapshot.push_back({section, {}});
        for (const std::string& key : ini.ReadSection(section))
            snapshot.back().second.push_back({key, ini.ReadString(section, key, "<none>")});
    }
    return snapshot;
}

// The snapshot with the value set as a write must set it.
void Apply(TSnapshot& snapshot, const std::string& section, const std::string& key, const std::string& value)
{
    for (auto& [name, keys] : snapshot) {
        if (!SameText(name, section))
            continue;
        for (auto& [keyName, keyValue] : keys)
            if (SameText(keyName, key)) {
                keyValue = value;
                return;
            }
        keys.push_back({key, value});
        return;
    }
    snapshot.push_back({section, {{key, value}}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const std::string file = WriteFuzzFile("settings.ini", reinterpret_cast<const char*>(data) + 3, size - 3);
    TIniFile ini(file);
    TSnapshot expected = Snapshot(ini);

    // An existing key, a new key of an existing section, or a new section.
    std::string section = "s" + std::to_string(data[1] % 4), key = "k" + std::to_string(data[2] % 4);
    if (!expected.empty() && data[0] % 3 != 2) {
        const auto& chosen = expected[data[1] % expected.size()];
        section = chosen.first;
        if (data[0] % 3 == 0 && !chosen.second.empty())
            key = chosen.second[data[2] % chosen.second.size()].first;
    }
    static const char* const values[] = {"", "1", "new value", "x=y", "0x10", "a;b"};
    const std::string value = values[data[0] % 6];

    ini.WriteString(section, key, value);
    Apply(expected, section, key, value);
    FUZZ_REQUIRE(ini.ReadString(section, key, "<none>") == value);
    FUZZ_REQUIRE(Snapshot(ini) == expected);
    FUZZ_REQUIRE(Snapshot(TIniFile(file)) == expected);
    return 0;
}

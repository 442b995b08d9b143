// SPDX-License-Identifier: GPL-3.0-or-later
// The wave header reader: a length only for a file that begins as a wave file, and never negative.
#include "FuzzSupport.h"
#include "ZU_MediaUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string file = WriteFuzzFile("sound.wav", reinterpret_cast<const char*>(data), size);
    const std::optional<int> length = WavDurationMs(file);
    if (length) {
        FUZZ_REQUIRE(*length >= 0);
        FUZZ_REQUIRE(size >= 12 && std::memcmp(data, "RIFF", 4) == 0 &&
                     std::memcmp(data + 8, "WAVE", 4) == 0);
    }
    return 0;
}

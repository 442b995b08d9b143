// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_MediaUtils.h"

#include "ZU_Platform.h"

#include <cstdint>
#include <fstream>
#include <limits>

// Hands wave files to the installed player and works out their playing time by reading the file
// directly. PlayWav tests the player before calling it, since calling an empty std::function
// throws, and so returns false when none is installed. WavDurationMs doesn't use the player: it
// walks the RIFF chunks, keeps the byte rate from "fmt " and divides the size of "data" by it.
bool PlayWav(const std::string& fileName, bool wait)
{
    const TWavPlayer& player = WavPlayer();
    return player && player(fileName, wait);
}

namespace {

uint32_t LittleEndian32(const unsigned char* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

} // namespace

std::optional<int> WavDurationMs(const std::string& fileName)
{
    std::ifstream stream(fileName, std::ios::binary);
    unsigned char header[12];
    if (!stream.read(reinterpret_cast<char*>(header), sizeof header))
        return std::nullopt;
    if (std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
        return std::nullopt;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    // Each chunk starts with a four-byte id and a four-byte size. Running out of chunks before
    // "data" ends in nullopt.
    while (stream.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const std::string id(reinterpret_cast<char*>(chunk), 4);
        const uint32_t size = LittleEndian32(chunk + 4);
        if (id == "fmt ") {
            unsigned char format[16];
            if (size < sizeof format || !stream.read(reinterpret_cast<char*>(format), sizeof format))
                return std::nullopt;
            byteRate = LittleEndian32(format + 8);
            // Chunks are padded to an even length: a size of 17 leaves 1 unread byte plus 1 of
            // padding to skip.
            stream.seekg(static_cast<std::streamoff>(size - sizeof format + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            // Zero means that no usable "fmt " chunk came before the data; the division below
            // needs a rate.
            if (byteRate == 0)
                return std::nullopt;
            // Widened first, because size * 1000 overflows 32 bits from about 4.3 MB. 176400 bytes
            // at 88200 per second give 2000.
            const uint64_t milliseconds = static_cast<uint64_t>(size) * 1000 / byteRate;
            if (milliseconds > static_cast<uint64_t>(std::numeric_limits<int>::max()))
                return std::nullopt;
            return static_cast<int>(milliseconds);
        } else {
            stream.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

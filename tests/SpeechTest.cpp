// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_ESpeak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Checks the speech synthesis with real sound and reads the returned bytes as a wave file. The
// first test takes the numbers of the 44-byte header apart with LittleEndian, compares them with
// the size of the whole wave, then judges length and loudness from the samples. The second asks
// for an unknown voice and expects no bytes and an error that names it.
uint32_t LittleEndian(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    // Starts at the highest byte, which comes last: 44 AC 00 00 gives 0xAC44, 44100.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

} // namespace

// A real synthesis of a short word with eSpeak NG's Arabic voice (installed by tools/install-deps.sh).
TEST(ESpeak, AShortArabicWordGivesAWaveOfSpeech)
{
    std::string error;
    const std::string wave = SynthesizeWithESpeak("\u0643\u064E\u062A\u064E\u0628\u064E", "ar", error); // كَتَبَ
    if (wave.empty() && error.find("voice") != std::string::npos)
        GTEST_SKIP() << error << " (install espeak-ng-data)";
    ASSERT_FALSE(wave.empty()) << error;

    ASSERT_GT(wave.size(), 44u);
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(wave, 20, 2), 1u); // PCM
    EXPECT_EQ(LittleEndian(wave, 22, 2), 1u); // mono
    EXPECT_EQ(LittleEndian(wave, 34, 2), 16u);
    const uint32_t rate = LittleEndian(wave, 24, 4);
    const uint32_t dataBytes = LittleEndian(wave, 40, 4);
    EXPECT_EQ(dataBytes, wave.size() - 44);
    EXPECT_EQ(LittleEndian(wave, 4, 4), wave.size() - 8);

    // Three syllables: a few tenths of a second, not silence.
    const double seconds = static_cast<double>(dataBytes) / 2 / rate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 3.0);
    int peak = 0;
    // The cast to int16_t brings back the sign, so FF FF counts as -1 and not 65535; int then has
    // room for the absolute value of -32768.
    for (size_t at = 44; at + 1 < wave.size(); at += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(LittleEndian(wave, at, 2)))));
    EXPECT_GT(peak, 1000);
}

TEST(ESpeak, AMissingVoiceIsAnErrorWithoutSound)
{
    std::string error;
    EXPECT_TRUE(SynthesizeWithESpeak("\u0643\u064E\u062A\u064E\u0628\u064E", "no-such-voice", error).empty());
    EXPECT_NE(error.find("no-such-voice"), std::string::npos) << error;
}

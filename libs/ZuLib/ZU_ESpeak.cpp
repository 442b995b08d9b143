// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_ESpeak.h"

#include "ZU_Platform.h"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace {

// Turns text into a WAVE file held in a string, using eSpeak NG. The library hands its samples to
// a callback that has no link to the caller, so this pointer leads them to the running call's
// vector. One mutex covers a whole call, since the pointer and the library's state are shared.
std::vector<int16_t>* GSamples = nullptr; // where the callback puts the samples of the running call

int CollectSamples(short* samples, int count, espeak_EVENT*)
{
    if (GSamples != nullptr && samples != nullptr && count > 0)
        GSamples->insert(GSamples->end(), samples, samples + count);
    return 0; // go on
}

// Low byte first on any host: 0x1234 in 2 bytes gives 34 12.
void AppendLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string WaveFile(const std::vector<int16_t>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36.
    AppendLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    AppendLittleEndian(out, 16, 4);
    AppendLittleEndian(out, 1, 2); // PCM
    AppendLittleEndian(out, 1, 2); // mono
    AppendLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second: at 22050 samples of 2 bytes, 44100.
    AppendLittleEndian(out, static_cast<uint32_t>(sampleRate) * 2, 4);
    AppendLittleEndian(out, 2, 2);
    AppendLittleEndian(out, 16, 2);
    out += "data";
    AppendLittleEndian(out, dataBytes, 4);
    for (const int16_t sample : samples)
        AppendLittleEndian(out, static_cast<uint16_t>(sample), 2);
    return out;
}

} // namespace

std::string SynthesizeWithESpeak(const std::string& text, const std::string& voice, std::string& error)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // Runs once per process; a failure is kept too, and later calls report it again.
    static const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (sampleRate <= 0) {
        error = "eSpeak NG could not be initialised (espeak-ng-data missing?)";
        return {};
    }
    espeak_SetSynthCallback(CollectSamples);
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
        error = "eSpeak NG has no voice \"" + voice + "\"";
        return {};
    }
    std::vector<int16_t> samples;
    GSamples = &samples;
    const espeak_ERROR result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    // Waits for the synthesis to end before the pointer to the local vector is dropped.
    espeak_Synchronize();
    GSamples = nullptr;
    if (result != EE_OK || samples.empty()) {
        error = "eSpeak NG synthesized nothing for the text";
        return {};
    }
    return WaveFile(samples, sampleRate);
}

void InstallESpeakSynthesizer()
{
    SetSpeechSynthesizer(
        [](const std::string& text, std::string& error) { return SynthesizeWithESpeak(text, "ar", error); });
}

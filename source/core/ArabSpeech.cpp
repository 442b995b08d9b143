// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabSpeech.h"

#include "ArabSettings.h"
#include "ArabUnicode.h"
#include "ZU_FileUtils.h"
#include "ZU_MediaUtils.h"
#include "ZU_Platform.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The wave file of the last speech. Each speech gets a new file (the player may keep a sound by its
// name), created exclusively in the temporary folder; the one before is removed.
class TSpeechFile {
public:
    // The one instance is a static in SpeakArabic, so this removes the last speech file at normal
    // program exit.
    ~TSpeechFile() { Remove(); }

    bool Write(const std::string& wave)
    {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "arab-speech-XXXXXX.wav").string();
        // The 4 is the length of ".wav". The call replaces the X characters in place, so pattern
        // then holds the real file name.
        const int descriptor = mkstemps(pattern.data(), 4);
        if (descriptor < 0)
            return false;
        const bool written = write(descriptor, wave.data(), wave.size()) == static_cast<ssize_t>(wave.size());
        close(descriptor);
        // The old file goes only after the new one exists. The new path is kept even after a short
        // write, so that the incomplete file is removed later as well.
        Remove();
        FPath = pattern;
        return written;
    }
    const std::string& Path() const { return FPath; }

private:
    void Remove()
    {
        if (!FPath.empty())
            std::remove(FPath.c_str());
        FPath.clear();
    }
    std::string FPath;
};

} // namespace

std::string SynthesizeArabic(const std::string& text, std::string& error)
{
    const TSpeechSynthesizer& synthesizer = SpeechSynthesizer();
    if (!synthesizer) {
        error = "no speech synthesizer";
        return {};
    }
    // One byte of 0x80 or more marks the whole text as Unicode, and it is then passed on
    // unconverted.
    const bool unicode =
        std::any_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
    return synthesizer(unicode ? text : IdToUnicode(text), error);
}

bool SpeakArabic(std::string_view idText)
{
    if (!GetSettings().SoundOn() || idText.empty())
        return false;
    static bool problemLogged = false;
    std::string error;
    const TSpeechSynthesizer& synthesizer = SpeechSynthesizer();
    const std::string wave = synthesizer ? synthesizer(IdToUnicode(idText), error) : std::string();
    // Static because playback is asynchronous: the file has to outlive this call.
    static TSpeechFile file;
    if (!wave.empty() && file.Write(wave))
        return PlayWav(file.Path(), false);
    if (wave.empty() && error.empty())
        error = synthesizer ? "nothing synthesized" : "no speech synthesizer";
    if (!problemLogged) {
        // Set before logging, so that a log that throws is not tried again at each speech.
        problemLogged = true;
        try {
            // An error still empty here means that there was a wave but Write failed.
            WriteToLog("Speech: " + (error.empty() ? "the speech could not be written to a file" : error));
        } catch (const std::exception&) {
            // Logging is best effort.
        }
    }
    return false;
}

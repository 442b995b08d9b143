// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Speech with eSpeak NG, synthesized in memory. The library is initialised at the first use and
// serves one caller at a time.

// The wave file (16-bit mono PCM) of the UTF-8 text spoken with the voice; empty with the reason in
// error when the library or the voice is missing or nothing was synthesized.
std::string SynthesizeWithESpeak(const std::string& text, const std::string& voice, std::string& error);

// Installs eSpeak NG with its Arabic voice as the process's speech synthesizer.
void InstallESpeakSynthesizer();

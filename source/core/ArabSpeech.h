// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Speaks the Arabic of the id text: converted to Unicode, synthesized by the process's speech
// synthesizer and played asynchronously by the wave player, so that the sound switch and the
// one-sound-at-a-time rule hold as for every other sound. Returns whether a sound was handed to the
// player. A synthesizer that fails is a problem logged once per run, never an error.
bool SpeakArabic(std::string_view idText);

// The wave file of the speech of the text (id text or Unicode Arabic); empty with the reason in error.
std::string SynthesizeArabic(const std::string& text, std::string& error);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Id text as Unicode Arabic, UTF-8 in normalisation form NFC: letters as Arabic letters (laam-alif
// as laam and its alif), vowels as combining marks. Vowels that font text would drop are dropped.
// This is the text handed to other programs; font text can only be drawn with our font.
std::string IdToUnicode(std::string_view id);

// The inverse: Unicode Arabic (UTF-8) to id text; what it cannot map is skipped. Laam followed by
// an alif form becomes the ligature letter, shadda with a short vowel the shadda vowel.
std::string UnicodeToId(std::string_view text);

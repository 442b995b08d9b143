// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// An integer r with low <= r < high; low itself when low = high. high < low fails "RandomInt args".
int RandomInt(int low, int high);

// The text of the about box: four lines joined by line feed + carriage return.
std::string AboutMessageText(const std::string& appVersion, const std::string& appDate);

inline constexpr int ZuLibVersion = 138;
inline constexpr const char* ZuLibDate = "29-10-2002";

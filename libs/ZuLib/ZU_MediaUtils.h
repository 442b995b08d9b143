// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Asks the platform's wave player to play the file, asynchronously unless wait is set; returns
// whether the player accepted the request.
bool PlayWav(const std::string& fileName, bool wait);

// Length of a PCM wave file in milliseconds, from its header; nothing when it is not a wave file.
std::optional<int> WavDurationMs(const std::string& fileName);

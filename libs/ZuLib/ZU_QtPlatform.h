// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Installs the Qt implementations of the platform functions (wave player, font installation,
// document opener).
// Needs a QGuiApplication.
void InstallQtPlatform();

// The Qt wave player: one shared player, so a new sound replaces the one playing. Waiting play
// runs a local event loop without user input until the sound ends, never longer than its length
// plus a short margin (and never longer than half a minute). A file that is not a wave file by its
// header is not handed to Qt: false, and one log line per file.
bool QtPlayWav(const std::string& fileName, bool wait);
// The file the shared player was last given, and whether it is playing now.
std::string QtPlayerSource();
bool QtPlayerIsPlaying();
// Whether the shared player is still reading its file (on Qt's own thread).
bool QtPlayerIsLoading();

// QFontDatabase::addApplicationFont; false when no font was added.
bool QtAddFont(const std::string& fontFile);

// QDesktopServices::openUrl of the local file: the desktop's "open" action.
bool QtOpenDocument(const std::string& fileName);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// What the program takes from its platform, behind functions of our own. The core only sees these;
// the Qt layer (ZU_QtPlatform) installs the real wave player and font installer, and tests install
// recorders or point the executable at a temporary folder.

// Full path of the running executable.
std::string ApplicationExeName();
// The executable's path from the system's link to it: without the " (deleted)" that the link gains
// when the file was replaced while running (unless a file has that very name).
std::string ExeNameFromLink(const std::string& linkText);
// The folder of the running executable, ending in a path separator.
std::string ApplicationFolder();
// Makes ApplicationExeName answer the given path (tests; an empty path restores the real one).
void SetApplicationExeName(const std::string& fullPath);

// The folder of the settings file and Log.txt, ending in a path separator: the executable's folder,
// unless a per-user folder was chosen (an installed program without a settings file beside it).
std::string SettingsFolder();
// Chooses the settings folder (an empty folder restores the executable's).
void SetSettingsFolder(const std::string& folder);

// True on platforms whose executables carry an extension (Windows).
bool ExecutablesHaveExtension();

using TWavPlayer = std::function<bool(const std::string& fileName, bool wait)>;
// Installs the wave player and returns the one it replaces. Without one, nothing plays.
TWavPlayer SetWavPlayer(TWavPlayer player);
const TWavPlayer& WavPlayer();

using TFontInstaller = std::function<bool(const std::string& fontFile)>;
// Installs the font installer and returns the one it replaces. Without one, no font is added.
TFontInstaller SetFontInstaller(TFontInstaller installer);
// Makes the font file usable by its face name for this process; false if no font was added.
bool AddFontResource(const std::string& fontFile);

using TDocumentOpener = std::function<bool(const std::string& fileName)>;
// Installs the document opener and returns the one it replaces. Without one, nothing opens.
TDocumentOpener SetDocumentOpener(TDocumentOpener opener);
// Asks the desktop to open the file with the program associated with its type; true when the
// request was accepted. Directory and parameters are passed on as empty by every caller.
bool OpenWithAssociatedProgram(const std::string& fileName, const std::string& directory = "",
                               const std::string& parameters = "");

// Speech: Unicode text (UTF-8) to the bytes of a wave file; an empty result means nothing could be
// synthesized, with the reason in error. Without a synthesizer, nothing is spoken.
using TSpeechSynthesizer = std::function<std::string(const std::string& text, std::string& error)>;
// Installs the synthesizer and returns the one it replaces.
TSpeechSynthesizer SetSpeechSynthesizer(TSpeechSynthesizer synthesizer);
const TSpeechSynthesizer& SpeechSynthesizer();

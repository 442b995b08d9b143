// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

class TIniFile;

// One sound theme: a folder beside the executable and the file of each event, as full paths.
class TSoundTheme {
public:
    // Reads "RelativePath" and the event keys of the section and builds the full paths.
    void LoadFromIni(const TIniFile& ini, const std::string& section);

    const std::string& RelativePath() const { return FRelativePath; }
    const std::string& Click() const { return FClick; }
    const std::string& Exit() const { return FExit; }
    const std::string& Start() const { return FStart; }
    // The beginning of the random sounds' names: followed by 0..3 and ".wav".
    const std::string& Random() const { return FRandom; }
    const std::string& SearchBad() const { return FSearchBad; }
    const std::string& SearchOk() const { return FSearchOk; }
    const std::string& Error() const { return FError; }

    std::string RandomFile(int number) const { return FRandom + std::to_string(number) + ".wav"; }

private:
    std::string FRelativePath;
    std::string FClick;
    std::string FExit;
    std::string FStart;
    std::string FRandom;
    std::string FSearchBad;
    std::string FSearchOk;
    std::string FError;
};

// Where the files are and how the user wants the program to behave; read from the settings file
// beside the executable.
class TArabSettings {
public:
    // Fills the settings from the open settings file; the first failing check stops the load.
    void LoadFromIni(const TIniFile& ini);
    // Writes "CurrentThemeIndex", "SoundOn" and "LastEntryCount" in one write; nothing else changes.
    void SaveToIni(TIniFile& ini) const;

    const TSoundTheme& CurrentSoundTheme() const;
    const TSoundTheme& SoundThemes(int index) const;
    int SoundThemeCount() const { return static_cast<int>(FSoundThemes.size()); }
    void NextSoundTheme();

    const std::string& AlphabetIniFile() const { return FAlphabetIniFile; }
    const std::string& FontIniFile() const { return FFontIniFile; }
    const std::string& ConjugationIniFile() const { return FConjugationIniFile; }
    const std::string& ReadMeFile() const { return FReadMeFile; }
    const std::string& HelpFile() const { return FHelpFile; }
    bool SoundOn() const { return FSoundOn; }
    int CurrentThemeIndex() const { return FCurrentThemeIndex; }
    const std::string& DictionaryFile() const { return FDictionaryFile; }
    int LastEntryCount() const { return FLastEntryCount; }
    void SetLastEntryCount(int count) { FLastEntryCount = count; }
    int EntryLabelCount() const { return FEntryLabelCount; }
    // The search window's "bez kvačica i velikih slova": translations compared folded.
    bool FoldedSearch() const { return FFoldedSearch; }
    void SetFoldedSearch(bool folded) { FFoldedSearch = folded; }
    // The size of the main window's Arabic text, in percent of the design's (MinZoomPercent to
    // MaxZoomPercent).
    int ZoomPercent() const { return FZoomPercent; }
    // Kept inside the limits.
    void SetZoomPercent(int percent);
    static constexpr int MinZoomPercent = 50;
    static constexpr int MaxZoomPercent = 300;

private:
    std::string FAlphabetIniFile;
    std::string FFontIniFile;
    std::string FConjugationIniFile;
    std::string FReadMeFile;
    std::string FHelpFile;
    bool FSoundOn = false;
    std::vector<std::unique_ptr<TSoundTheme>> FSoundThemes;
    int FCurrentThemeIndex = 0;
    std::string FDictionaryFile;
    int FLastEntryCount = 0;
    int FEntryLabelCount = 0;
    bool FFoldedSearch = false;
    int FZoomPercent = 100;
};

extern std::unique_ptr<TArabSettings> GL_Settings;

// Creates the empty settings object in GL_Settings.
void CreateSettings();
// The settings object; fails "GL_Settings = nil" before CreateSettings.
TArabSettings& GetSettings();
// The settings file (beside the executable, or in the per-user folder UseInstalledSettings chose),
// opened; the caller owns it.
std::unique_ptr<TIniFile> GetAppIniFile();
std::string AppSettingsFileName();

// An installed program has no settings file beside its executable: it then uses userFolder (created
// when missing) for the settings file and Log.txt, and creates the settings file there from the
// installed template at the first start. Where besideFile exists (a build or portable folder), or no
// template is installed, nothing changes. Returns the settings file in use.
std::string UseInstalledSettings(const std::string& besideFile, const std::string& userFolder);
// The per-user folder of the settings by the XDG rules ($XDG_CONFIG_HOME, else ~/.config, then Arab),
// the folder Qt's configuration location gives the program; empty without a home folder.
std::string XdgSettingsFolder();
// The installed settings template, relative to the executable's folder.
std::string InstalledSettingsTemplate();

// Plays the file unless sound is off or no file exists there; waits for its end when asked.
void PlaySoundFile(const std::string& fileName, bool wait);

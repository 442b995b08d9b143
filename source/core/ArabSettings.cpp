// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabSettings.h"

#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_MediaUtils.h"
#include "ZU_Platform.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>

// Keeps the program's settings in one global object, writes back the values that change while it
// runs, and decides which folder the settings file lives in. CreateSettings has to run before
// GetSettings, and the new object holds only defaults until LoadFromIni fills it.
// UseInstalledSettings chooses the settings folder on which AppSettingsFileName and GetAppIniFile
// depend, so it belongs before the file is opened. PlaySoundFile asks the same global object
// whether sound is on.
std::unique_ptr<TArabSettings> GL_Settings;

namespace {

const std::string General = "general";
// LoadFromIni clamps EntryLabelCount to this range, both ends included: 0 becomes 1 and 5000
// becomes 1000.
constexpr int MinEntryLabelCount = 1;
constexpr int MaxEntryLabelCount = 1000;

} // namespace

void TSoundTheme::LoadFromIni(const TIniFile& ini, const std::string& section)
{
    FRelativePath = ini.ReadString(section, "RelativePath", "");
    // eventPath appends the file name by plain concatenation, so the folder has to end with a
    // separator here.
    const std::string folder = JoinPath(JoinPath(ApplicationFolder(), FRelativePath), "");
    // A key absent from the section gives the bare folder path, not an empty string.
    const auto eventPath = [&](const char* key) { return folder + ini.ReadString(section, key, ""); };
    FStart = eventPath("Start");
    FClick = eventPath("Click");
    FSearchOk = eventPath("SearchOk");
    FSearchBad = eventPath("SearchBad");
    FError = eventPath("Error");
    FExit = eventPath("Exit");
    FRandom = eventPath("Random");
}

// The alphabet, font and dictionary files are required; a missing conjugation or readme file is
// only logged, and the help file is not tested. Fill each object once, because the sound themes
// are appended to those already in the list.
void TArabSettings::LoadFromIni(const TIniFile& ini)
{
    FAlphabetIniFile = ExpandFileName(ini.ReadString(General, "AlphabetIniFile", ""));
    ZU_CHECK(FileExists(FAlphabetIniFile), "AlphabetIniFile not found: " + FAlphabetIniFile);

    FConjugationIniFile = ExpandFileName(ini.ReadString(General, "ConjugationIniFile", ""));
    if (!FileExists(FConjugationIniFile))
        WriteToLog("ConjugationIniFile (as specified in Arab.ini) not found: " + FConjugationIniFile);

    FReadMeFile = ExpandFileName(ini.ReadString(General, "ReadMeFile", "<no readme file>"));
    FHelpFile = ExpandFileName(ini.ReadString(General, "HelpFile", "<no help file>"));
    if (!FileExists(FReadMeFile))
        WriteToLog("ReadMeFile (as specified in Arab.ini) not found: " + FReadMeFile);

    const std::string fontFolder = ExpandFileName(ini.ReadString(General, "FontPath", "<no font path>"));
    // The number selects a key of the "fonts" section: font=3 reads the key "3", whose value is
    // the path of that font's own ini file.
    const int fontNumber = ini.ReadInteger(General, "font", 0);
    FFontIniFile = ExpandFileName(ini.ReadString("fonts", std::to_string(fontNumber), "<noname>"));
    ZU_CHECK(FileExists(FFontIniFile), "FontIniFile not found: " + FFontIniFile);

    const std::string fontFileName =
        TIniFile(FFontIniFile).ReadString(General, "fontfilename", "<no font file name>");
    // An empty folder is the current one; the message names the full path.
    const std::string fontFile =
        ExpandFileName(JoinPath(fontFolder.empty() ? "." : fontFolder, fontFileName));
    ZU_CHECK(FileExists(fontFile), "FontFile not found: " + fontFile);
    // The font is registered after the existence check, so a missing file and a refused font give
    // different messages.
    ZU_CHECK(AddFontResource(fontFile), "Failed to add font resource: " + fontFile);

    FDictionaryFile = ExpandFileName(ini.ReadString(General, "DictionaryFile", ""));
    ZU_CHECK(FileExists(FDictionaryFile), "DictionaryFile not found: " + FDictionaryFile);

    FCurrentThemeIndex = ini.ReadInteger(General, "CurrentThemeIndex", 0);
    FSoundOn = ini.ReadBool(General, "SoundOn", false);
    FLastEntryCount = ini.ReadInteger(General, "LastEntryCount", 0);
    FFoldedSearch = ini.ReadBool(General, "FoldedSearch", false);
    // Goes through the setter so that a value in the file obeys the limits too: 1000 becomes 300.
    SetZoomPercent(ini.ReadInteger(General, "ZoomPercent", 100));
    FEntryLabelCount = ini.ReadInteger(General, "EntryLabelCount", 25);
    if (FEntryLabelCount < MinEntryLabelCount || FEntryLabelCount > MaxEntryLabelCount) {
        const int clamped = std::clamp(FEntryLabelCount, MinEntryLabelCount, MaxEntryLabelCount);
        // Logged before the assignment below, while the member still holds the value from the
        // file.
        WriteToLog("EntryLabelCount " + std::to_string(FEntryLabelCount) + " is outside " +
                   std::to_string(MinEntryLabelCount) + " to " + std::to_string(MaxEntryLabelCount) +
                   ", using " + std::to_string(clamped));
        FEntryLabelCount = clamped;
    }

    // Themes past the file's section count could only be empty; the bound keeps an absurd count from
    // allocating without end.
    const int themeCount = static_cast<int>(std::min<long long>(
        ini.ReadInteger(General, "soundthemecount", 0), static_cast<long long>(ini.ReadSections().size())));
    // Sections are numbered from 0, so a count of 2 reads soundtheme0 and soundtheme1. A count of
    // 1000 in a file with 12 sections makes 12 rounds, and a negative count makes none.
    for (int i = 0; i < themeCount; ++i) {
        auto theme = std::make_unique<TSoundTheme>();
        theme->LoadFromIni(ini, "soundtheme" + std::to_string(i));
        FSoundThemes.push_back(std::move(theme));
    }
}

// An optional key is written when its value differs from the default or the key already exists.
// The second test matters when the user returns to the default: without it an old zoom of 150
// would stay in the file and come back at the next start.
void TArabSettings::SaveToIni(TIniFile& ini) const
{
    std::vector<TIniValue> values = {{General, "CurrentThemeIndex", std::to_string(FCurrentThemeIndex)},
                                     {General, "SoundOn", FSoundOn ? "1" : "0"},
                                     {General, "LastEntryCount", std::to_string(FLastEntryCount)}};
    // A file that never had the search option keeps its lines until the option is first used.
    if (FFoldedSearch || ini.ValueExists(General, "FoldedSearch"))
        values.push_back({General, "FoldedSearch", FFoldedSearch ? "1" : "0"});
    // Likewise the zoom, until it is first changed.
    if (FZoomPercent != 100 || ini.ValueExists(General, "ZoomPercent"))
        values.push_back({General, "ZoomPercent", std::to_string(FZoomPercent)});
    ini.WriteValues(values);
}

void TArabSettings::SetZoomPercent(int percent)
{
    FZoomPercent = std::clamp(percent, MinZoomPercent, MaxZoomPercent);
}

const TSoundTheme& TArabSettings::SoundThemes(int index) const
{
    if (index < 0 || index >= SoundThemeCount())
        throw EListError(index);
    // Each theme is held by its own pointer, so the reference stays valid even if the list grows,
    // for as long as the settings object lives.
    return *FSoundThemes[static_cast<size_t>(index)];
}

const TSoundTheme& TArabSettings::CurrentSoundTheme() const
{
    // Throws EListError when no theme is loaded or the index read from the file is past the last
    // theme.
    return SoundThemes(FCurrentThemeIndex);
}

// Steps in a circle: with three themes, 2 becomes 3 and then 0. Only memory changes; SaveToIni
// makes the choice last.
void TArabSettings::NextSoundTheme()
{
    ++FCurrentThemeIndex;
    if (FCurrentThemeIndex >= SoundThemeCount())
        FCurrentThemeIndex = 0;
}

void CreateSettings()
{
    // A second call destroys the earlier object, and references obtained from GetSettings die with
    // it.
    GL_Settings = std::make_unique<TArabSettings>();
}

TArabSettings& GetSettings()
{
    ZU_CHECK(GL_Settings != nullptr, "GL_Settings = nil");
    return *GL_Settings;
}

std::string AppSettingsFileName()
{
    const std::string beside = AppIniFileName(ApplicationExeName(), ExecutablesHaveExtension());
    // Only the file name is kept from the path beside the executable. It is appended without a
    // separator, so SettingsFolder has to supply one.
    return SettingsFolder() + std::filesystem::path(beside).filename().string();
}

std::unique_ptr<TIniFile> GetAppIniFile()
{
    return std::make_unique<TIniFile>(AppSettingsFileName());
}

std::string InstalledSettingsTemplate()
{
#ifdef ARAB_SETTINGS_TEMPLATE
    return ApplicationFolder() + ARAB_SETTINGS_TEMPLATE;
#else
    // Without a template in the build the result is empty, which UseInstalledSettings takes as
    // nothing installed.
    return {};
#endif
}

std::string UseInstalledSettings(const std::string& beside, const std::string& userFolder)
{
    // Reset first, so that the early returns leave no folder from a previous call in force.
    SetSettingsFolder("");
    const std::string templateFile = InstalledSettingsTemplate();
    if (FileExists(beside) || userFolder.empty() || templateFile.empty() || !FileExists(templateFile))
        return beside;
    namespace fs = std::filesystem;
    std::error_code error;
    // The error_code forms report failure without throwing. A folder that could not be created
    // shows up at the end, when the user's file does not exist.
    fs::create_directories(userFolder, error);
    const fs::path userFile = fs::path(userFolder) / fs::path(beside).filename();
    // An existing user file is left as it is, so the user's choices survive and a newer template
    // does not overwrite them.
    if (!fs::exists(userFile, error)) {
        try {
            // The template names the data folder by a placeholder: the installed tree may have moved.
            std::string text = ReadFileBytes(templateFile);
            const std::string placeholder = "%ARAB_DATA%";
            // The template's own folder is the data folder; lexically_normal resolves ".." in the
            // text alone, so /opt/bin/../share becomes /opt/share.
            const std::string dataFolder = fs::path(templateFile).parent_path().lexically_normal().string();
            for (size_t at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder, at + dataFolder.size()))
                text.replace(at, placeholder.size(), dataFolder);
            // Written beside and renamed, so that a failed first start leaves no half-written file.
            const fs::path partial = fs::path(userFile).concat(".new");
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out << text;
            // Closed before the test, because buffered data may fail to reach the disk only at
            // this point.
            out.close();
            if (out)
                fs::rename(partial, userFile, error);
            // After a successful rename there is nothing left to remove; after a failed write this
            // clears the partial file.
            fs::remove(partial, error);
        } catch (const std::exception&) {
            // Unreadable template: the message about the missing settings file follows.
        }
    }
    if (!fs::exists(userFile, error))
        return beside; // the usual message about the missing settings file follows
    // The folder is switched only once the file is known to exist there.
    SetSettingsFolder(userFolder);
    return userFile.string();
}

std::string XdgSettingsFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path counts; an unset, empty or relative value falls through to HOME.
    // XDG_CONFIG_HOME=/cfg gives /cfg/Arab.
    if (config != nullptr && config[0] == '/')
        return JoinPath(config, "Arab");
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return {};
    return JoinPath(JoinPath(home, ".config"), "Arab");
}

void PlaySoundFile(const std::string& fileName, bool wait)
{
    if (!GetSettings().SoundOn())
        return;
    // A missing file is passed over in silence, so a theme need not provide a sound for each
    // event.
    if (!FileExists(fileName))
        return;
    PlayWav(fileName, wait);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ArabSettings.h"
#include "ArabSpeech.h"
#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_Platform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The absolute form that a bare name gets when it is resolved against the current folder, as the
// expected messages below show it.
std::string Cwd(const std::string& name)
{
    return (fs::current_path() / name).string();
}

} // namespace

// A complete set of files in the executable's folder, with a settings file that names them by
// absolute paths, and a font installer and wave player that only record what they were asked.
class SettingsTest : public TAppFolderTest {
protected:
    SettingsTest()
    {
        FFolder.Write("data/alphabet.ini", "[letter0]\nInputChar=a\n");
        FFolder.Write("data/rules.ini", "[general]\n");
        FFolder.Write("data/readme.txt", "read me");
        // Names only the font file; its folder comes from FontPath, and the load joins the two to
        // data/fonts/Arabic.ttf.
        FFolder.Write("data/font.ini", "[general]\nfontfilename=Arabic.ttf\n");
        FFolder.Write("data/fonts/Arabic.ttf", "not really a font");
        FFolder.Write("data/dictionary.txt", "01-01-2026\r\n0\r\n");
        FFolder.Write("sounds/one/click.wav", "RIFF");
        // A folder with the name of a sound, for the test that only real files are played.
        fs::create_directories(FFolder.File("sounds/one/folder.wav"));
        // The result is read at the time of the call, so a test can still make the installation
        // fail by changing FFontInstalls before it loads.
        SetFontInstaller([this](const std::string& file) {
            FInstalledFonts.push_back(file);
            return FFontInstalls;
        });
        SetWavPlayer([this](const std::string& file, bool wait) {
            FPlayed.emplace_back(file, wait);
            return true;
        });
        CreateSettings();
    }

    ~SettingsTest() override
    {
        // Both functions hold a pointer to this fixture, so they must be gone before it is.
        SetFontInstaller(nullptr);
        SetWavPlayer(nullptr);
        GL_Settings.reset();
    }

    std::string Data(const std::string& name) const { return FFolder.File("data/" + name); }

    // The settings file of the executable; lines can be replaced by key or dropped.
    std::string General(const std::vector<std::pair<std::string, std::string>>& changes = {}) const
    {
        // The defaults describe a load that succeeds. help.html is named although the fixture does
        // not create it.
        std::vector<std::pair<std::string, std::string>> keys = {
            {"AlphabetIniFile", Data("alphabet.ini")},
            {"ConjugationIniFile", Data("rules.ini")},
            {"ReadMeFile", Data("readme.txt")},
            {"HelpFile", Data("help.html")},
            {"FontPath", Data("fonts")},
            {"font", "0"},
            {"DictionaryFile", Data("dictionary.txt")},
            {"CurrentThemeIndex", "1"},
            {"SoundOn", "1"},
            {"LastEntryCount", "17"},
            {"soundthemecount", "2"},
        };
        // A known key gets the new value in its place; an unknown one, such as ZoomPercent, is
        // added at the end of the section.
        for (const auto& [key, value] : changes) {
            bool found = false;
            for (auto& entry : keys)
                if (entry.first == key) {
                    entry.second = value;
                    found = true;
                }
            if (!found)
                keys.emplace_back(key, value);
        }
        std::string text = "[general]\n";
        // The value "<drop>" leaves the key out altogether, while an empty value still writes
        // "key=". The load treats the two differently, as the FontPath tests show.
        for (const auto& [key, value] : keys)
            if (value != "<drop>")
                text += key + "=" + value + "\n";
        // Entries 0 and 1 exist, so font=2 is the first index without a file.
        text += "[fonts]\n0=" + Data("font.ini") + "\n1=" + Data("font.ini") + "\n";
        // The theme sections end the text, so a test can append a section of its own, such as
        // [soundtheme2].
        text += "[soundtheme0]\nRelativePath=sounds/one\nClick=click.wav\nRandom=bird\n";
        text += "[soundtheme1]\nRelativePath=sounds/two\nStart=start.wav\nExit=bye.wav\n";
        return text;
    }

    // Loads into the settings object that exists already and returns a reference to it. A test
    // that loads a second time calls CreateSettings first, so that no value is left over from the
    // earlier load.
    TArabSettings& Load(const std::string& settingsText)
    {
        FFolder.Write("Arab.ini", settingsText);
        GetSettings().LoadFromIni(*GetAppIniFile());
        return GetSettings();
    }

    std::vector<std::string> FInstalledFonts;
    bool FFontInstalls = true;
    // The calls in their order, each with its wait flag.
    std::vector<std::pair<std::string, bool>> FPlayed;
};

TEST_F(SettingsTest, LoadsEveryFieldFromTheFileBesideTheExecutable)
{
    const TArabSettings& settings = Load(General());
    EXPECT_EQ(settings.AlphabetIniFile(), Data("alphabet.ini"));
    EXPECT_EQ(settings.ConjugationIniFile(), Data("rules.ini"));
    EXPECT_EQ(settings.ReadMeFile(), Data("readme.txt"));
    EXPECT_EQ(settings.HelpFile(), Data("help.html")); // not tested for existence
    EXPECT_EQ(settings.FontIniFile(), Data("font.ini"));
    EXPECT_EQ(settings.DictionaryFile(), Data("dictionary.txt"));
    EXPECT_EQ(FInstalledFonts, std::vector<std::string>{Data("fonts/Arabic.ttf")});
    EXPECT_EQ(settings.CurrentThemeIndex(), 1);
    EXPECT_TRUE(settings.SoundOn());
    EXPECT_EQ(settings.LastEntryCount(), 17);
    // The file has no such key, so this is the default.
    EXPECT_EQ(settings.EntryLabelCount(), 25);
    EXPECT_EQ(settings.SoundThemeCount(), 2);
    // A complete load logs nothing, not even about the help file, which does not exist.
    EXPECT_FALSE(fs::exists(FFolder.File("Log.txt")));
}

// One row of the table below: the changes that break a complete settings file at one step, and the
// error text that must result.
struct TFailingLoad {
    std::string name;
    std::vector<std::pair<std::string, std::string>> changes;
    std::string message; // the path is appended by the test
    std::string path;
};

TEST_F(SettingsTest, EachFailingStepStopsTheLoadWithItsMessage)
{
    // The rows follow the order of the load. A missing alphabet key gives an empty path, while a
    // missing font entry or font path gives a placeholder name, which is then resolved against the
    // current folder like any relative path.
    const std::vector<TFailingLoad> cases = {
        {"no alphabet", {{"AlphabetIniFile", "<drop>"}}, "AlphabetIniFile not found: ", ""},
        {"alphabet is a folder",
         {{"AlphabetIniFile", Data("fonts")}},
         "AlphabetIniFile not found: ",
         Data("fonts")},
        {"font entry 2 of two", {{"font", "2"}}, "FontIniFile not found: ", Cwd("<noname>")},
        {"no font path",
         {{"FontPath", "<drop>"}},
         "FontFile not found: ",
         Cwd("<no font path>") + "/Arabic.ttf"},
        {"missing dictionary",
         {{"DictionaryFile", Data("none.txt")}},
         "DictionaryFile not found: ",
         Data("none.txt")},
    };
    for (const TFailingLoad& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Without new settings, values from the row before could hide a field that was wrongly set
        // or left unset.
        CreateSettings();
        EXPECT_CHECK_FAILS(Load(General(testCase.changes)), testCase.message + testCase.path, "ArabSettings");
        // The later fields keep their initial values.
        EXPECT_EQ(GetSettings().DictionaryFile(),
                  testCase.message.starts_with("Dictionary") ? Data("none.txt") : "");
        // The file asks for 2 themes and sound on, and a finished load would give 25 labels: these
        // initial values show that the load got no further.
        EXPECT_EQ(GetSettings().SoundThemeCount(), 0);
        EXPECT_FALSE(GetSettings().SoundOn());
        EXPECT_EQ(GetSettings().EntryLabelCount(), 0);
    }
}

TEST_F(SettingsTest, AFontThatCannotBeAddedStopsTheLoad)
{
    FFontInstalls = false;
    EXPECT_CHECK_FAILS(Load(General()), "Failed to add font resource: " + Data("fonts/Arabic.ttf"),
                       "ArabSettings");
    // The font settings file was accepted before its font was installed, so its path stays; the
    // dictionary comes later and is not reached.
    EXPECT_EQ(GetSettings().FontIniFile(), Data("font.ini"));
    EXPECT_EQ(GetSettings().DictionaryFile(), "");
}

TEST_F(SettingsTest, MissingRulesAndReadMeAreOnlyLogged)
{
    const TArabSettings& settings =
        Load(General({{"ConjugationIniFile", "<drop>"}, {"ReadMeFile", "<drop>"}}));
    // The rules have no placeholder, so their line ends with an empty path; the read-me file has
    // one, shown as a full path.
    EXPECT_EQ(FFolder.Read("Log.txt"), "ConjugationIniFile (as specified in Arab.ini) not found: \r\n"
                                       "ReadMeFile (as specified in Arab.ini) not found: " +
                                           Cwd("<no readme file>") + "\r\n");
    EXPECT_EQ(settings.ConjugationIniFile(), "");
    // The dictionary is read after both of them, so the load went on.
    EXPECT_EQ(settings.DictionaryFile(), Data("dictionary.txt"));
}

TEST_F(SettingsTest, RelativePathsResolveAgainstTheCurrentFolder)
{
    const fs::path previous = fs::current_path();
    fs::current_path(FFolder.File("data"));
    // Only the alphabet is relative; the other paths stay absolute and do not depend on the folder
    // change.
    const std::string settingsText = General({{"AlphabetIniFile", "alphabet.ini"}});
    Load(settingsText);
    const std::string alphabet = GetSettings().AlphabetIniFile();
    // The current folder belongs to the whole process and other tests build their expected paths
    // from it, so it is put back before the check.
    fs::current_path(previous);
    EXPECT_EQ(alphabet, Data("alphabet.ini"));
}

TEST_F(SettingsTest, ThemesBuildFullPathsBesideTheExecutable)
{
    // The count has to be raised together with the new section, since the default text announces
    // two themes.
    const TArabSettings& settings =
        Load(General({{"soundthemecount", "3"}}) + "[soundtheme2]\nRelativePath=three\nSearchOk=ok.wav\n");
    ASSERT_EQ(settings.SoundThemeCount(), 3);
    const TSoundTheme& one = settings.SoundThemes(0);
    EXPECT_EQ(one.RelativePath(), "sounds/one");
    EXPECT_EQ(one.Click(), FFolder.File("sounds/one/click.wav"));
    EXPECT_EQ(one.Start(), FFolder.File("sounds/one/")); // a missing key names the folder
    // The number and the extension are added to the Random value: "bird" and 3 give bird3.wav.
    EXPECT_EQ(one.RandomFile(3), FFolder.File("sounds/one/bird3.wav"));
    // The folder sounds/two does not exist; paths are built without looking at the disk.
    EXPECT_EQ(settings.SoundThemes(1).Exit(), FFolder.File("sounds/two/bye.wav"));
    EXPECT_EQ(settings.SoundThemes(2).SearchOk(), FFolder.File("three/ok.wav"));

    TArabSettings& mutableSettings = GetSettings();
    EXPECT_EQ(&mutableSettings.CurrentSoundTheme(), &settings.SoundThemes(1));
    // With three themes the index goes from the loaded 1 to 2 and then wraps to 0; the two steps
    // after that lead to 2, and the last wraps again.
    mutableSettings.NextSoundTheme();
    mutableSettings.NextSoundTheme();
    EXPECT_EQ(settings.CurrentThemeIndex(), 0);
    mutableSettings.NextSoundTheme();
    mutableSettings.NextSoundTheme();
    EXPECT_EQ(settings.CurrentThemeIndex(), 2);
    mutableSettings.NextSoundTheme();
    EXPECT_EQ(settings.CurrentThemeIndex(), 0);
}

TEST_F(SettingsTest, CurrentThemeOutsideTheListIsAnIndexErrorAlsoWithSoundOff)
{
    // The load accepts 5 although there are only two themes; the error comes when the current
    // theme is asked for.
    Load(General({{"CurrentThemeIndex", "5"}, {"SoundOn", "0"}}));
    EXPECT_THROW_MSG(GetSettings().CurrentSoundTheme(), EListError, "List index out of bounds (5)");
    GetSettings().NextSoundTheme(); // brings the index back into range
    EXPECT_EQ(GetSettings().CurrentThemeIndex(), 0);
    // New settings have no themes before a load, so even index 0 is outside the list.
    CreateSettings();
    EXPECT_THROW_MSG(GetSettings().CurrentSoundTheme(), EListError, "List index out of bounds (0)");
}

TEST_F(SettingsTest, SavingWritesTheThreeKeysAndNothingElse)
{
    // "yes" does not count as true, so sound is off and saving writes 0. The comment at the end
    // shows whether other text survives.
    const std::string original = General({{"SoundOn", "yes"}}) + "; trailing comment\n";
    Load(original);
    EXPECT_FALSE(GetSettings().SoundOn());
    // From 1 this wraps to 0, as there are two themes.
    GetSettings().NextSoundTheme();
    GetSettings().SetLastEntryCount(1234);
    GetSettings().SaveToIni(*GetAppIniFile());
    std::string expected = original;
    // The numbers are the lengths of the texts replaced: 19, 11 and 17 characters. The new text
    // may be longer, because each search runs on the string already changed.
    expected.replace(expected.find("CurrentThemeIndex=1"), 19, "CurrentThemeIndex=0");
    expected.replace(expected.find("SoundOn=yes"), 11, "SoundOn=0");
    expected.replace(expected.find("LastEntryCount=17"), 17, "LastEntryCount=1234");
    // Comparing the whole file also proves that the order of the keys is kept and that no optional
    // key is added.
    EXPECT_EQ(FFolder.Read("Arab.ini"), expected);
}

TEST_F(SettingsTest, TheSearchOptionIsWrittenWithTheKeysOnceUsed)
{
    Load(General());
    EXPECT_FALSE(GetSettings().FoldedSearch());
    GetSettings().SetFoldedSearch(true);
    GetSettings().SaveToIni(*GetAppIniFile());
    // The fallback is false, so true can only come from the file.
    EXPECT_TRUE(TIniFile(FFolder.File("Arab.ini")).ReadBool("general", "FoldedSearch", false));

    CreateSettings();
    // Writes the saved text back unchanged and reads it into new settings, as a later start would.
    Load(FFolder.Read("Arab.ini"));
    EXPECT_TRUE(GetSettings().FoldedSearch());
    GetSettings().SetFoldedSearch(false); // switched off again: the key stays, with the new value
    GetSettings().SaveToIni(*GetAppIniFile());
    const TIniFile written(FFolder.File("Arab.ini"));
    EXPECT_TRUE(written.ValueExists("general", "FoldedSearch"));
    // The fallback is now true, so that a missing key could not pass for the written false.
    EXPECT_FALSE(written.ReadBool("general", "FoldedSearch", true));
}

TEST_F(SettingsTest, TheZoomIsReadWithinItsLimitsAndWrittenOnceItDiffersOrTheFileHasIt)
{
    // A missing or unreadable value gives 100; a number outside 50 to 300 moves to the nearer
    // limit, so 301 gives 300 and -100 gives 50.
    const struct {
        const char* value;
        int zoom;
    } cases[] = {{"<drop>", 100}, {"170", 170}, {"301", 300}, {"49", 50}, {"-100", 50}, {"x", 100}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        CreateSettings();
        EXPECT_EQ(Load(General({{"ZoomPercent", row.value}})).ZoomPercent(), row.zoom);
    }

    // Untouched, a file without the key gets none.
    CreateSettings();
    const std::string original = General();
    Load(original);
    GetSettings().SaveToIni(*GetAppIniFile());
    EXPECT_EQ(FFolder.Read("Arab.ini").find("ZoomPercent"), std::string::npos);
    // The setter has the same limits as the load, so 300 is also what gets saved.
    GetSettings().SetZoomPercent(400);
    EXPECT_EQ(GetSettings().ZoomPercent(), 300);
    GetSettings().SaveToIni(*GetAppIniFile());
    // The fallback 0 lies outside the limits and would show that the key is missing.
    EXPECT_EQ(TIniFile(FFolder.File("Arab.ini")).ReadInteger("general", "ZoomPercent", 0), 300);
    // Back at 100 %: the key stays, with the new value.
    GetSettings().SetZoomPercent(100);
    GetSettings().SaveToIni(*GetAppIniFile());
    EXPECT_EQ(TIniFile(FFolder.File("Arab.ini")).ReadInteger("general", "ZoomPercent", 0), 100);
}

TEST_F(SettingsTest, PlaySoundFilePlaysOnlyExistingFilesWithSoundOn)
{
    Load(General());
    // This reference points into the current settings, so it is not used after CreateSettings
    // below.
    const TSoundTheme& theme = GetSettings().SoundThemes(0);
    PlaySoundFile(theme.Click(), false);
    PlaySoundFile(theme.Start(), false);                         // the theme folder: no file
    PlaySoundFile(FFolder.File("sounds/one/folder.wav"), false); // a folder
    PlaySoundFile(FFolder.File("sounds/one/missing.wav"), true);
    PlaySoundFile(theme.Click(), true);
    // Of the five calls only the two for an existing file reach the player, each with its own wait
    // flag.
    EXPECT_EQ(FPlayed,
              (std::vector<std::pair<std::string, bool>>{{theme.Click(), false}, {theme.Click(), true}}));

    CreateSettings();
    Load(General({{"SoundOn", "0"}}));
    // Forgets the earlier sounds, so that an empty list means the last call was silent.
    FPlayed.clear();
    PlaySoundFile(GetSettings().SoundThemes(0).Click(), true);
    EXPECT_TRUE(FPlayed.empty());
}

TEST_F(SettingsTest, SpeechGoesFromTheSynthesizerToTheWavePlayerWithSoundOn)
{
    std::vector<std::string> spoken;
    // Stands in for a real voice: it records the text it is given and returns bytes that can be
    // recognised in the played file.
    const TSpeechSynthesizer earlier = SetSpeechSynthesizer([&spoken](const std::string& text, std::string&) {
        spoken.push_back(text);
        return std::string("RIFF....WAVE");
    });
    Load(General());

    EXPECT_TRUE(SpeakArabic("vPcPbP"));
    // The program's letter codes are turned into Unicode before they are spoken: v, c and b become
    // kaf, ta and ba, and each P becomes the vowel sign fatha.
    EXPECT_EQ(spoken, std::vector<std::string>{"\u0643\u064E\u062A\u064E\u0628\u064E"}); // كَتَبَ
    // An assertion, because the lines below read the first element.
    ASSERT_EQ(FPlayed.size(), 1u);
    EXPECT_FALSE(FPlayed[0].second); // never waits
    // The player gets a file name, not the sound itself, so the synthesizer's bytes must already
    // be in that file.
    std::ifstream wave(FPlayed[0].first, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(wave), {}), "RIFF....WAVE");

    // Each speech gets a file of its own; the one before is gone.
    EXPECT_TRUE(SpeakArabic("vcb"));
    ASSERT_EQ(FPlayed.size(), 2u);
    EXPECT_NE(FPlayed[1].first, FPlayed[0].first);
    EXPECT_FALSE(fs::exists(FPlayed[0].first));

    CreateSettings();
    Load(General({{"SoundOn", "0"}}));
    EXPECT_FALSE(SpeakArabic("vPcPbP"));
    // With sound off the synthesizer is not even asked: both counts stay at the two earlier
    // speeches.
    EXPECT_EQ(spoken.size(), 2u);
    EXPECT_EQ(FPlayed.size(), 2u);
    SetSpeechSynthesizer(earlier);
}

TEST_F(SettingsTest, AFailingSynthesizerIsLoggedOnceAndNothingPlays)
{
    // The synthesizer reports its failure through the error text and returns no sound.
    const TSpeechSynthesizer earlier = SetSpeechSynthesizer([](const std::string&, std::string& error) {
        error = "no voice \"ar\"";
        return std::string();
    });
    Load(General());
    EXPECT_FALSE(SpeakArabic("vPcPbP"));
    EXPECT_FALSE(SpeakArabic("vPcPbP"));
    EXPECT_TRUE(FPlayed.empty());
    EXPECT_EQ(FFolder.Read("Log.txt"), "Speech: no voice \"ar\"\r\n"); // once per run
    SetSpeechSynthesizer(earlier);
}

TEST_F(SettingsTest, SettingsMustBeCreatedFirst)
{
    // The fixture has already created the settings, so they must be dropped to test this state.
    GL_Settings.reset();
    EXPECT_CHECK_FAILS(GetSettings(), "GL_Settings = nil", "ArabSettings");
    // The sound file exists, so the failure comes from the missing settings alone.
    EXPECT_CHECK_FAILS(PlaySoundFile(FFolder.File("sounds/one/click.wav"), false), "GL_Settings = nil",
                       "ArabSettings");
}

TEST_F(SettingsTest, TheSettingsFileIsTheExecutablesNameWithIni)
{
    EXPECT_EQ(GetAppIniFile()->FileName(), FExeName + ".ini");
}

// An installed tree: the executable in bin/, the settings template in share/arab/, no settings file
// beside the executable.
class InstalledSettingsTest : public ::testing::Test {
protected:
    InstalledSettingsTest()
    {
        // Comes before the question for the template's path, which belongs to the installed tree
        // around this executable.
        SetApplicationExeName(FFolder.File("bin/Arab"));
        FFolder.Write("bin/Arab", "");
        // Normalised so that its folder, as text, equals the path that replaces %ARAB_DATA% in the
        // tests below.
        FTemplate = fs::path(InstalledSettingsTemplate()).lexically_normal().string();
        fs::create_directories(fs::path(FTemplate).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the template is
        // complete on disk before a test reads it.
        std::ofstream(FTemplate) << "[general]\nDictionaryFile=%ARAB_DATA%/dictionary.txt\n"
                                    "HelpFile=%ARAB_DATA%/help/Arab-help.html\n";
    }
    ~InstalledSettingsTest() override
    {
        // Both values outlive the fixture and name paths in its folder, so they are cleared for
        // later tests.
        SetSettingsFolder("");
        SetApplicationExeName("");
    }

    // The fixture only names this file; a test that wants it to exist writes it.
    std::string Beside() const { return FFolder.File("bin/Arab.ini"); }

    TTempFolder FFolder;
    std::string FTemplate;
};

TEST_F(InstalledSettingsTest, FirstStartMakesThePerUserFileFromTheTemplate)
{
    // Nothing has created this folder yet, so the first start has to make it as well.
    const std::string user = FFolder.File("home/.config/Arab");
    const std::string data = fs::path(FTemplate).parent_path().string();

    EXPECT_EQ(UseInstalledSettings(Beside(), user), user + "/Arab.ini");

    EXPECT_EQ(AppSettingsFileName(), user + "/Arab.ini");
    EXPECT_EQ(TIniFile(user + "/Arab.ini").ReadString("general", "DictionaryFile", ""),
              data + "/dictionary.txt");
    EXPECT_EQ(TIniFile(user + "/Arab.ini").ReadString("general", "HelpFile", ""),
              data + "/help/Arab-help.html");
    // The log follows the settings into the user's folder instead of staying beside the
    // executable.
    WriteToLog("logged");
    EXPECT_EQ(FFolder.Read("home/.config/Arab/Log.txt"), "logged\r\n");

    // Later starts keep what the program wrote there.
    GetAppIniFile()->WriteInteger("general", "CurrentThemeIndex", 2);
    UseInstalledSettings(Beside(), user);
    EXPECT_EQ(TIniFile(user + "/Arab.ini").ReadInteger("general", "CurrentThemeIndex", 0), 2);
}

TEST_F(InstalledSettingsTest, ASettingsFileBesideTheExecutableWins)
{
    FFolder.Write("bin/Arab.ini", "[general]\n");
    EXPECT_EQ(UseInstalledSettings(Beside(), FFolder.File("home/.config/Arab")), Beside());
    EXPECT_EQ(AppSettingsFileName(), Beside());
    // The template is there and a user folder is given, yet no copy is made when the file beside
    // the executable exists.
    EXPECT_FALSE(fs::exists(FFolder.File("home/.config/Arab/Arab.ini")));
}

TEST_F(InstalledSettingsTest, WithoutTemplateOrUserFolderTheFileBesideStays)
{
    // Each condition is tested alone: first the template exists without a user folder, then a user
    // folder is given without the template.
    EXPECT_EQ(UseInstalledSettings(Beside(), ""), Beside());
    fs::remove(FTemplate);
    EXPECT_EQ(UseInstalledSettings(Beside(), FFolder.File("home/.config/Arab")), Beside());
    EXPECT_EQ(AppSettingsFileName(), Beside());
}

TEST_F(SettingsTest, AThemeCountBeyondTheFilesSectionsCreatesNoEmptyThemes)
{
    // The largest 32-bit count. The file has four sections, general, fonts and two themes, which
    // explains the limit of 4 below.
    const TArabSettings& settings = Load(General({{"soundthemecount", "2147483647"}}));
    // Past the two theme sections only as many as the file has sections.
    EXPECT_LE(settings.SoundThemeCount(), 4);
    EXPECT_EQ(settings.SoundThemes(0).Click(), FFolder.File("sounds/one/click.wav"));
}

TEST_F(SettingsTest, AnEntryLabelCountOutsideItsRangeIsClampedAndLogged)
{
    // The rows stand on both sides of each limit: 1000 and 1 are accepted silently, 1001 and 0 are
    // moved by one and logged.
    const struct {
        const char* Value;
        int Count;
        bool Logged;
    } cases[] = {
        {"1000000", 1000, true}, {"1001", 1000, true}, {"1000", 1000, false},
        {"1", 1, false},         {"0", 1, true},       {"-2147483648", 1, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Value);
        // Removes the line of the row before, so that each row is compared with its own log only.
        fs::remove(FFolder.File("Log.txt"));
        CreateSettings();
        EXPECT_EQ(Load(General({{"EntryLabelCount", test.Value}})).EntryLabelCount(), test.Count);
        // The line quotes the value as it stood in the file, followed by the one used: for 0 it
        // ends in "using 1".
        const std::string logLine = "EntryLabelCount " + std::string(test.Value) +
                                    " is outside 1 to 1000, using " + std::to_string(test.Count) + "\r\n";
        EXPECT_EQ(fs::exists(FFolder.File("Log.txt")) ? FFolder.Read("Log.txt") : "",
                  test.Logged ? logLine : "");
    }
}

TEST_F(SettingsTest, AnEmptyFontPathNamesTheFullPathOfTheFont)
{
    // The key is present but empty, so the placeholder for a missing path is not used; the bare
    // font name is resolved against the current folder.
    EXPECT_CHECK_FAILS(Load(General({{"FontPath", ""}})),
                       "FontFile not found: " + (fs::current_path() / "Arabic.ttf").string(), "ArabSettings");
}

TEST_F(SettingsTest, TheSettingsFileOfAReplacedExecutableIsStillItsOwn)
{
    // Linux adds " (deleted)" to the link of a running program whose file was replaced or removed.
    // No file has this full name here, so the ending is cut off.
    EXPECT_EQ(ExeNameFromLink("/opt/arab/Arab (deleted)"), "/opt/arab/Arab");
    EXPECT_EQ(ExeNameFromLink("/opt/arab/Arab"), "/opt/arab/Arab");
    EXPECT_EQ(AppIniFileName(ExeNameFromLink("/opt/arab/Arab (deleted)"), false), "/opt/arab/Arab.ini");
    // A file that is really called so keeps its name.
    const std::string odd = FFolder.Write("Odd (deleted)", "");
    EXPECT_EQ(ExeNameFromLink(odd), odd);
}

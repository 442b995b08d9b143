#include "QtTestSupport.h"

#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ArabSettings.h"
#include "ArabUtils.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_Platform.h"
#include "ZU_QtPlatform.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

// The bundled data set through the real code: the settings file that the build writes, with the
// sound themes beside it.
class DataSetTest : public TAppFolderTest {
protected:
    DataSetTest()
    {
        InstallQtPlatform();
        SetWavPlayer(nullptr);
        fs::copy_file(ARAB_APP_DIR "/Arab.ini", FFolder.File("Arab.ini"));
        fs::create_directory_symlink(ARAB_APP_DIR "/sounds", FFolder.File("sounds"));
        CreateSettings();
        GetSettings().LoadFromIni(*GetAppIniFile());
    }
    ~DataSetTest() override
    {
        GL_Alphabet.reset();
        GL_Settings.reset();
    }
};

TEST_F(DataSetTest, SettingsNameEveryFile)
{
    const TArabSettings& settings = GetSettings();
    EXPECT_TRUE(FileExists(settings.AlphabetIniFile()));
    EXPECT_TRUE(FileExists(settings.FontIniFile()));
    EXPECT_TRUE(FileExists(settings.DictionaryFile()));
    EXPECT_TRUE(FileExists(settings.HelpFile()));
    EXPECT_TRUE(FileExists(settings.ReadMeFile()));
    EXPECT_TRUE(settings.SoundOn());
    EXPECT_EQ(settings.EntryLabelCount(), 25);
    EXPECT_GE(settings.SoundThemeCount(), 3);
}

TEST_F(DataSetTest, EveryThemeHasEveryFile)
{
    const TArabSettings& settings = GetSettings();
    for (int i = 0; i < settings.SoundThemeCount(); ++i) {
        const TSoundTheme& theme = settings.SoundThemes(i);
        SCOPED_TRACE(theme.RelativePath());
        for (const std::string& file :
             {theme.Start(), theme.Click(), theme.SearchOk(), theme.SearchBad(), theme.Error(), theme.Exit(),
              theme.RandomFile(0), theme.RandomFile(1), theme.RandomFile(2), theme.RandomFile(3)})
            EXPECT_TRUE(FileExists(file)) << file;
    }
}

TEST_F(DataSetTest, EveryFontCodeIsDistinctAndDrawnByTheFont)
{
    CreateArabAlphabet(TIniFile(GetSettings().AlphabetIniFile()));
    const TArabAlphabet& alphabet = GetArabAlphabet();
    const TIniFile fontIni(GetSettings().FontIniFile());
    const std::string fontFile =
        JoinPath(std::string(ARAB_DATA_DIR) + "/fonts", fontIni.ReadString("general", "fontfilename", ""));
    const QRawFont font(QString::fromStdString(fontFile), 24);
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(font.familyName().toStdString(), alphabet.FontName());
    EXPECT_TRUE(QFontDatabase::families().contains(QString::fromStdString(alphabet.FontName())));

    std::set<int> codes;
    const std::vector<std::string> glyphKeys = fontIni.ReadSection("IdToAscii");
    for (const std::string& key : glyphKeys) {
        const int code = fontIni.ReadInteger("IdToAscii", key, -1);
        EXPECT_TRUE(codes.insert(code).second) << key << " repeats code " << code;
        EXPECT_TRUE(font.supportsCharacter(QChar(static_cast<char16_t>(0xF000 + code)))) << key;
    }
    EXPECT_EQ(glyphKeys.size(), 142u);
    EXPECT_TRUE(font.supportsCharacter(QChar(static_cast<char16_t>(0xF000 + 32))));
}

TEST_F(DataSetTest, TheDictionaryLoadsAndHoldsOnlyLetterAndVowelIds)
{
    CreateArabAlphabet(TIniFile(GetSettings().AlphabetIniFile()));
    const TArabAlphabet& alphabet = GetArabAlphabet();
    TArabDictionary dictionary;
    dictionary.LoadFromFile(GetSettings().DictionaryFile());
    dictionary.Sort();
    EXPECT_GE(dictionary.StemCount(), 300);
    EXPECT_GE(dictionary.TotalEntryCount(), 1500);
    const auto checkIds = [&](std::string_view id) {
        for (const char ch : id)
            if (!alphabet.FindLetterById(ch) && !alphabet.FindVowelById(ch))
                return false;
        return true;
    };
    int examples = 0;
    int largestStem = 0;
    std::set<TWordType> types;
    for (const TADStem* stem : dictionary.StemList()) {
        EXPECT_TRUE(checkIds(stem->Arab().Id())) << stem->Arab().Id();
        EXPECT_EQ(StripToLetters(stem->Arab().Id()), stem->Arab().Id()) << "a stem without vowels";
        largestStem = std::max(largestStem, stem->EntryCount());
        for (const TADEntry* entry : stem->EntryList()) {
            EXPECT_TRUE(checkIds(entry->Arab().Id())) << entry->Arab().Id();
            types.insert(entry->WordType());
            examples += entry->ExampleCount();
            for (const TADEntryExample* example : entry->ExampleList())
                EXPECT_TRUE(checkIds(example->Arab().Id())) << example->Arab().Id();
        }
    }
    EXPECT_GE(examples, 400);
    EXPECT_GT(largestStem, 25);
    EXPECT_EQ(types.size(), 6u);
}

// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

// The bundled data set through the real code: the settings file that the build writes, with the
// sound themes beside it.
class DataSetTest : public TAppFolderTest {
protected:
    // Order matters here: the settings object has to exist before LoadFromIni can fill it. The
    // filesystem calls are the throwing overloads, so a missing source file ends the fixture's
    // construction with an exception instead of leaving a test to run on half a data set.
    DataSetTest()
    {
        InstallQtPlatform();
        SetWavPlayer(nullptr);
        // The settings are a real copy, so a write to this file stays in the test folder, while
        // the sounds are only linked and reads go through to the bundled files themselves.
        fs::copy_file(ARAB_APP_DIR "/Arab.ini", FFolder.File("Arab.ini"));
        fs::create_directory_symlink(ARAB_APP_DIR "/sounds", FFolder.File("sounds"));
        CreateSettings();
        GetSettings().LoadFromIni(*GetAppIniFile());
    }
    // The alphabet and the settings are globals that outlive a fixture object, so they are dropped
    // here and the next test builds its own. This body runs before the base class's destructor.
    // Resetting the alphabet is harmless in tests that never create one.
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
    // The label count is exact, so adding or removing a label in the settings means changing this
    // number, while the theme count is a lower bound and themes may be added freely.
    EXPECT_EQ(settings.EntryLabelCount(), 25);
    EXPECT_GE(settings.SoundThemeCount(), 3);
}

// For each theme the six event sounds and the random files 0 to 3 are looked up on disk. The trace
// puts the theme's path into a failure message, since the loop runs the same check for all of
// them.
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
    // The font is read straight from the file, apart from the fonts known to the application. That
    // allows two separate checks below: the family name inside the file equals the alphabet's font
    // name, and that name is also registered with QFontDatabase. The size of 24 has no bearing on
    // which characters are supported.
    const QRawFont font(QString::fromStdString(fontFile), 24);
    // An assertion rather than an expectation, because the glyph checks below would say nothing
    // useful about a font that did not load.
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(font.familyName().toStdString(), alphabet.FontName());
    EXPECT_TRUE(QFontDatabase::families().contains(QString::fromStdString(alphabet.FontName())));

    std::set<int> codes;
    const std::vector<std::string> glyphKeys = fontIni.ReadSection("IdToAscii");
    for (const std::string& key : glyphKeys) {
        // A key without a readable number gives -1. That leads to a lookup at 0xEFFF, below the
        // range used for glyphs, and a second such key is reported as a repeat.
        const int code = fontIni.ReadInteger("IdToAscii", key, -1);
        EXPECT_TRUE(codes.insert(code).second) << key << " repeats code " << code;
        // The font's glyphs are looked up in the Unicode private use area at 0xF000 plus the code,
        // so code 65 is expected at 0xF041.
        EXPECT_TRUE(font.supportsCharacter(QChar(static_cast<char16_t>(0xF000 + code)))) << key;
    }
    // The exact count also guards the loop above, which would pass without checking anything if
    // the section were missing or empty.
    EXPECT_EQ(glyphKeys.size(), 142u);
    // The space, code 32, has to be present at 0xF020 whatever keys the section lists.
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
    // Every character of an id text must be known to the alphabet as a letter or a vowel. No
    // character is exempt, so the '_' between the words of an expression must be found there too.
    // An empty text passes.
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
        // Stripping must change nothing, so any vowel mark in a stem's id makes the two texts
        // differ.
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
    // Counts the distinct word types in use across all entries, so it fails both when one of the
    // six is no longer used and when a seventh appears.
    EXPECT_EQ(types.size(), 6u);
}

namespace {

// The Arabic of the entry in the test messages: the stem's id text, then the entry's.
std::string Where(const TADEntry* entry)
{
    return std::string(entry->Stem()->Arab().Id()) + ": " + std::string(entry->Arab().Id());
}

// Plurals are recognised only by the marker "(mn.)" anywhere in the translation, not by the Arabic
// form.
bool IsPlural(const TADEntry* entry)
{
    return entry->Translation().find("(mn.)") != std::string_view::npos;
}

// The length is compared first because the subtraction would wrap around for a text shorter than
// the ending, and substr would then throw.
bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The singulars a sound plural is formed from, as id text: feminine ones first (the -aat plural of
// a noun in -a), then masculine ones. A plural of another form gives none.
void SoundPluralSingulars(std::string_view plural, std::vector<std::string>& feminine,
                          std::vector<std::string>& masculine)
{
    const TArabAlphabet& alphabet = GetArabAlphabet();
    // fatha or shadda + fatha, alif, taa, dammatan: ...aatun
    for (const char vowel : {'P', 'T'}) {
        const std::string end = std::string(1, vowel) + "acZ";
        if (!EndsWith(plural, end))
            continue;
        // What remains is the word without its four-character ending: a plural "xyPacZ" leaves
        // "xy", which gives the feminine candidate "xyPCZ" and the masculine "xyZ". With 'T' in
        // place of 'P' they are "xyTCZ" and "xyW", so the doubling is kept.
        const std::string stem(plural.substr(0, plural.size() - end.size()));
        feminine.push_back(stem + vowel + "CZ");
        // ghurfatun -> ghurufaatun: the vowel before the stem's last letter is a sukuun in the singular
        if (vowel == 'P' && stem.size() >= 3 && alphabet.FindVowelById(stem[stem.size() - 2]) &&
            alphabet.FindLetterById(stem[stem.size() - 3]))
            feminine.push_back(stem.substr(0, stem.size() - 2) + "S" + stem.back() + "PCZ");
        masculine.push_back(stem + (vowel == 'T' ? "W" : "Z"));
    }
    // damma, waw, nuun, fatha: ...uuna; after a doubled yaa the nisba ...iyyuuna
    if (EndsWith(plural, "RzyP"))
        masculine.push_back(std::string(plural.substr(0, plural.size() - 4)) + "Z");
    if (EndsWith(plural, "VzyP"))
        masculine.push_back(std::string(plural.substr(0, plural.size() - 4)) + "W");
}

// The article's faults in an Arabic text: "al" before a laam-alif without kasra (hamzat al-wasl), or
// before a laam-alif madda without sukuun; the same after the preposition li, where the article
// loses its alif.
std::vector<std::string> ArticleFaults(std::string_view id)
{
    const TArabAlphabet& alphabet = GetArabAlphabet();
    std::vector<std::string> faults;
    // Indexes count from the start of the whole text, not of the word. Looking one place past a
    // word therefore yields the '_' after it, or '\0' at the end of the text, instead of reading
    // out of bounds.
    const auto markAt = [&](size_t index) { return index < id.size() ? id[index] : '\0'; };
    for (size_t start = 0; start < id.size();) {
        size_t end = id.find('_', start);
        if (end == std::string_view::npos)
            end = id.size();
        const std::string_view word = id.substr(start, end - start);
        // wa, fa, bi, ka, a (question) before the article
        size_t i = 0;
        // Each prefix takes two characters, a letter and its vowel, and several may follow one
        // another. A letter with a sukuun ends the run, as it belongs to the word itself. Since i
        // grows only while i + 1 is inside the word, it never passes the word's size and the
        // substr below cannot throw.
        while (i + 1 < word.size() && std::string_view("ztbvE").find(word[i]) != std::string_view::npos &&
               alphabet.FindVowelById(word[i + 1]) && word[i + 1] != 'S')
            i += 2;
        const bool withAlif = markAt(start + i) == 'a';
        const bool afterLi = word.substr(i).starts_with("wQ");
        if (withAlif || afterLi) {
            // The ligature follows one character after an article with alif and two after "wQ". In
            // "zPaDS" the prefix "zP" moves i to 2, 'a' is found there, the ligature 'D' is at 3
            // and its mark 'S' at 4, which is reported as a fault.
            const size_t ligature = start + i + (withAlif ? 1 : 2);
            const char mark = markAt(ligature + 1);
            // A laam-alif with a fatha or damma is no article but a word of its own (wakaalaatun).
            if (markAt(ligature) == 'D' && (!alphabet.FindVowelById(mark) || mark == 'S'))
                faults.push_back(std::string(word) + ": the laam needs a kasra before hamzat al-wasl");
            if (markAt(ligature) == '2' && mark != 'S')
                faults.push_back(std::string(word) + ": the laam needs a sukuun before alif madda");
        }
        // Skips the '_'. After the last word this lands beyond the size, which ends the loop.
        start = end + 1;
    }
    return faults;
}

} // namespace

// Candidate singulars are built from the spelling of each plural and searched for among the
// entries of the same stem. A plural with no match there is passed over without a failure.
TEST_F(DataSetTest, APluralHasTheWordTypeOfItsSingular)
{
    // SoundPluralSingulars reads the global alphabet, so it has to be created before the loop.
    CreateArabAlphabet(TIniFile(GetSettings().AlphabetIniFile()));
    TArabDictionary dictionary;
    dictionary.LoadFromFile(GetSettings().DictionaryFile());
    int pairs = 0;
    for (const TADStem* stem : dictionary.StemList()) {
        for (const TADEntry* plural : stem->EntryList()) {
            if (!IsPlural(plural))
                continue;
            std::vector<std::string> feminine, masculine;
            SoundPluralSingulars(plural->Arab().Id(), feminine, masculine);
            // Feminine candidates are tried first, and the masculine ones count only when no
            // feminine singular is listed, because the loop stops at the first group with a match.
            for (const std::vector<std::string>* forms : {&feminine, &masculine}) {
                std::set<TWordType> types;
                for (const TADEntry* singular : stem->EntryList())
                    if (!IsPlural(singular) &&
                        std::find(forms->begin(), forms->end(), singular->Arab().Id()) != forms->end())
                        types.insert(singular->WordType());
                if (types.empty())
                    continue;
                ++pairs;
                // Several singulars may match with different word types; agreeing with one of them
                // is enough. The message names just the first type in the set.
                EXPECT_TRUE(types.contains(plural->WordType()))
                    << Where(plural) << " is " << WordTypeCode(plural->WordType()) << ", its singular "
                    << WordTypeCode(*types.begin());
                break;
            }
        }
    }
    // Without this minimum the test would also pass if no plural were ever matched to a singular.
    EXPECT_GE(pairs, 10);
}

TEST_F(DataSetTest, TheArticleIsSpelledAlikeBeforeHamzatAlWaslAndAlifMadda)
{
    CreateArabAlphabet(TIniFile(GetSettings().AlphabetIniFile()));
    TArabDictionary dictionary;
    dictionary.LoadFromFile(GetSettings().DictionaryFile());
    for (const TADStem* stem : dictionary.StemList())
        for (const TADEntry* entry : stem->EntryList()) {
            for (const std::string& fault : ArticleFaults(entry->Arab().Id()))
                ADD_FAILURE() << Where(entry) << ": " << fault;
            for (const TADEntryExample* example : entry->ExampleList())
                for (const std::string& fault : ArticleFaults(example->Arab().Id()))
                    ADD_FAILURE() << Where(entry) << ", example " << example->Arab().Id() << ": " << fault;
        }
}

// Expressions are grouped by their letters alone, so two listings that differ only in vowels still
// meet in one group, and the difference is then reported.
TEST_F(DataSetTest, AnExpressionUnderTwoRootsIsTheSameInBoth)
{
    CreateArabAlphabet(TIniFile(GetSettings().AlphabetIniFile()));
    TArabDictionary dictionary;
    dictionary.LoadFromFile(GetSettings().DictionaryFile());
    // expressions by their letters
    std::map<std::string, std::vector<const TADEntry*>> expressions;
    for (const TADStem* stem : dictionary.StemList())
        for (const TADEntry* entry : stem->EntryList())
            if (entry->WordType() == wtS || entry->Arab().Id().find('_') != std::string::npos)
                expressions[StripToLetters(entry->Arab().Id())].push_back(entry);
    // Counts listings, not expressions: one found under three stems adds two.
    int crossListed = 0;
    for (const auto& [letters, entries] : expressions) {
        // The first listing serves as the reference for its group. Groups are created by
        // push_back, so none is empty. Listings under the reference's own stem are skipped, and a
        // group kept to a single stem is never compared.
        const TADEntry* first = entries.front();
        for (const TADEntry* other : entries) {
            if (other->Stem() == first->Stem())
                continue;
            ++crossListed;
            SCOPED_TRACE(Where(first) + " and " + Where(other));
            EXPECT_EQ(other->Arab().Id(), first->Arab().Id());
            EXPECT_EQ(other->Translation(), first->Translation());
            // An entry can join a group merely by having a '_' in its id, so the type still has to
            // be checked on both sides.
            EXPECT_EQ(other->WordType(), wtS);
            EXPECT_EQ(first->WordType(), wtS);
        }
    }
    EXPECT_GE(crossListed, 10);
}

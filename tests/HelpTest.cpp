// The written help document against the alphabet file and the windows' own captions and keys.
#include "ArabAlphabet.h"
#include "ArabUnicode.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string HelpFolder = ARAB_DATA_DIR "/help";
const std::string Tatweel = "\u0640";
const std::string Baa = "\u0628";

std::string Unescape(std::string text)
{
    static const std::vector<std::pair<std::string, std::string>> entities = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, entity.size(), character);
    return text;
}

std::string StripTags(const std::string& html)
{
    return std::regex_replace(html, std::regex("<[^>]*>"), "");
}

std::string CollapseBlanks(const std::string& text)
{
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// The help's two language sections, Bosnian first.
std::pair<std::string, std::string> Sections()
{
    const std::string page = ReadFileBytes(HelpFolder + "/Arab-help.html");
    const size_t english = page.find("<section class=\"language\" id=\"en\"");
    EXPECT_NE(english, std::string::npos);
    return {CollapseBlanks(page.substr(0, english)), CollapseBlanks(page.substr(english))};
}

// What each key types by the alphabet file: the letter, or the vowel sign on the given bearer.
struct TExpected {
    std::string Key;
    std::string Name;
    std::string Shown;
};

std::vector<TExpected> ExpectedKeys(const std::string& vowelBearer)
{
    CreateArabAlphabet(TIniFile(ARAB_DATA_DIR "/alphabet.ini"), ARAB_DATA_DIR "/ArabFont.ini");
    const TArabAlphabet& alphabet = GetArabAlphabet();
    std::vector<TExpected> keys;
    for (int i = 0; i < ArabLetterCount; ++i) {
        const TArabLetter& letter = alphabet.Letters(static_cast<TArabLetterEnum>(i));
        keys.push_back(
            {std::string(1, letter.FInputChar), letter.FName, IdToUnicode(std::string(1, letter.FIdChar))});
    }
    const std::string baaId(1, alphabet.Letters(static_cast<TArabLetterEnum>(4)).FIdChar);
    for (int i = 0; i < ArabVowelCount; ++i) {
        const TArabVowel& vowel = alphabet.Vowels(static_cast<TArabVowelEnum>(i));
        const std::string onBaa = IdToUnicode(baaId + vowel.FIdChar);
        EXPECT_EQ(onBaa.rfind(Baa, 0), 0U) << vowel.FName;
        keys.push_back(
            {std::string(1, vowel.FInputChar), vowel.FName, vowelBearer + onBaa.substr(Baa.size())});
    }
    return keys;
}

class HelpTest : public ::testing::Test {
protected:
    ~HelpTest() override { GL_Alphabet.reset(); }
};

} // namespace

TEST_F(HelpTest, KeyTablesAgreeWithTheAlphabet)
{
    const std::vector<TExpected> expected = ExpectedKeys(Baa);
    const auto [bosnian, english] = Sections();
    const std::regex row(
        R"re(<tr><td class="key"><kbd>([^<]*)</kbd></td><td class="letter(?: vowel)?">(.*?)</td>)re");
    for (const auto& [language, section, spaceKey] :
         {std::tuple{"bs", bosnian, "razmak"}, std::tuple{"en", english, "Space"}}) {
        SCOPED_TRACE(language);
        std::map<std::string, std::vector<std::string>> shown;
        for (auto it = std::sregex_iterator(section.begin(), section.end(), row);
             it != std::sregex_iterator(); ++it) {
            std::string key = Unescape((*it)[1]);
            if (key == spaceKey)
                key = " ";
            shown[key].push_back(Unescape(StripTags((*it)[2])));
        }
        EXPECT_EQ(shown.size(), expected.size());
        for (const TExpected& key : expected) {
            SCOPED_TRACE(key.Name);
            ASSERT_EQ(shown[key.Key].size(), 1U) << "key " << key.Key;
            EXPECT_EQ(shown[key.Key].front(), key.Key == " " ? "" : key.Shown);
        }
    }
}

TEST_F(HelpTest, KeyboardChartAgreesWithTheAlphabet)
{
    const std::vector<TExpected> expected = ExpectedKeys(Tatweel);
    const std::string chart = ReadFileBytes(HelpFolder + "/keyboard.svg");
    EXPECT_NE(ReadFileBytes(HelpFolder + "/Arab-help.html").find("src=\"keyboard.svg\""), std::string::npos);

    // Every key cap: the character of each slot, and the Arabic drawn in it.
    struct TCap {
        std::map<std::string, std::string> Typed;
        std::map<std::string, std::string> Arabic;
    };
    std::vector<TCap> caps;
    const std::regex group(R"re(<g class="key"([^>]*)>([\s\S]*?)</g>)re");
    const std::regex attribute(R"re(data-(\w+)="([^"]*)")re");
    const std::regex text(R"re(<text class="ar (\w+)"[^>]*>([^<]*)</text>)re");
    for (auto g = std::sregex_iterator(chart.begin(), chart.end(), group); g != std::sregex_iterator(); ++g) {
        TCap cap;
        const std::string attributes = (*g)[1];
        const std::string body = (*g)[2];
        for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
             a != std::sregex_iterator(); ++a)
            cap.Typed[(*a)[1]] = Unescape((*a)[2]);
        for (auto t = std::sregex_iterator(body.begin(), body.end(), text); t != std::sregex_iterator(); ++t)
            cap.Arabic[(*t)[1]] = Unescape((*t)[2]);
        caps.push_back(cap);
    }
    ASSERT_GE(caps.size(), 48U); // the keys of a QWERTZ keyboard and the space bar

    std::map<std::string, std::string> byKey;
    for (const TExpected& key : expected)
        byKey[key.Key] = key.Shown;
    for (const TExpected& key : expected) {
        SCOPED_TRACE(key.Name);
        int found = 0;
        for (const TCap& cap : caps)
            for (const auto& [slot, typed] : cap.Typed)
                if (typed == key.Key) {
                    ++found;
                    if (key.Key != " ") {
                        ASSERT_TRUE(cap.Arabic.contains(slot)) << "slot " << slot;
                        EXPECT_EQ(cap.Arabic.at(slot), key.Shown);
                    }
                }
        EXPECT_EQ(found, 1) << "key " << key.Key;
    }
    // Nothing drawn on a key that types no letter.
    for (const TCap& cap : caps)
        for (const auto& [slot, arabic] : cap.Arabic) {
            ASSERT_TRUE(cap.Typed.contains(slot));
            EXPECT_TRUE(byKey.contains(cap.Typed.at(slot))) << cap.Typed.at(slot);
        }
}

TEST_F(HelpTest, HelpDescribesEveryWindowCaptionAndFunctionKey)
{
    std::set<std::string> keys;
    std::set<std::string> captions;
    std::set<std::string> titles;
    const std::regex functionKey(R"(Qt::Key_(F\d+))");
    const std::regex control(
        R"re((?:new Q(?:PushButton|RadioButton|CheckBox|GroupBox)\(|(?:CreateCheckBox|AddMenuAction)\((?:\w+, )?"\w+", |addAction\()(?:QString::fromUtf8\()?"([^"]+)")re");
    const std::regex title(R"re(setWindowTitle\(([^;]*)\);)re");
    const std::regex literal(R"re("([^"]*)")re");
    for (const auto& file : fs::directory_iterator(ARAB_SOURCE_DIR "/source/windows")) {
        if (file.path().extension() != ".cpp")
            continue;
        const std::string code = ReadFileBytes(file.path().string());
        for (auto it = std::sregex_iterator(code.begin(), code.end(), functionKey);
             it != std::sregex_iterator(); ++it)
            keys.insert((*it)[1]);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), control); it != std::sregex_iterator();
             ++it) {
            std::string caption = std::regex_replace(std::string((*it)[1]), std::regex("&"), "");
            if (caption.ends_with(':'))
                caption.pop_back();
            captions.insert(caption);
        }
        for (auto it = std::sregex_iterator(code.begin(), code.end(), title); it != std::sregex_iterator();
             ++it) {
            const std::string arguments = (*it)[1];
            std::string whole;
            for (auto l = std::sregex_iterator(arguments.begin(), arguments.end(), literal);
                 l != std::sregex_iterator(); ++l)
                whole += (*l)[1];
            titles.insert(whole);
        }
    }
    // The windows of the program: the main window, the search, the conjugator, two grammar windows,
    // the letter info and the info window.
    EXPECT_GE(titles.size(), 7U);
    EXPECT_TRUE(keys.contains("F1") && keys.contains("F12"));
    EXPECT_TRUE(captions.contains("Pogledaj upute"));

    const auto quoted = [](const std::string& section, const std::string& text) {
        for (const std::string& form : {"„" + text + "“", "“" + text + "”", "<em>" + text + "</em>"})
            if (section.find(form) != std::string::npos)
                return true;
        return false;
    };
    const auto [bosnian, english] = Sections();
    for (const auto& [language, section] : {std::pair{"bs", bosnian}, std::pair{"en", english}}) {
        SCOPED_TRACE(language);
        for (const std::string& key : keys)
            EXPECT_NE(section.find("<kbd>" + key + "</kbd>"), std::string::npos) << key;
        for (const std::string& caption : captions)
            EXPECT_TRUE(quoted(section, caption)) << caption;
        for (const std::string& whole : titles) {
            const size_t dash = whole.rfind(" - ");
            EXPECT_TRUE(quoted(section, whole) ||
                        (dash != std::string::npos && quoted(section, whole.substr(dash + 3))))
                << whole;
        }
    }
}

TEST_F(HelpTest, EveryPictureOfThePageIsBesideIt)
{
    const std::string page = ReadFileBytes(HelpFolder + "/Arab-help.html");
    const std::regex image(R"re(<img [^>]*src="([^"]+)")re");
    int count = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), image); it != std::sregex_iterator();
         ++it) {
        ++count;
        EXPECT_TRUE(FileExists(HelpFolder + "/" + std::string((*it)[1]))) << (*it)[1];
    }
    EXPECT_GE(count, 2 * 8); // in each language the keyboard chart and a picture of every window
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The written help document against the alphabet file and the windows' own captions and keys.
#include "ArabAlphabet.h"
#include "ArabUnicode.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ARAB_DATA_DIR has to expand to a string literal, because the folder name is joined to it by
// literal concatenation at compile time.
const std::string HelpFolder = ARAB_DATA_DIR "/help";
// The two bearers on which a vowel sign is shown: the keyboard chart draws it on tatweel, the key
// tables of the page on baa. Each test hands its bearer to ExpectedKeys.
const std::string Tatweel = "\u0640";
const std::string Baa = "\u0628";

// Decodes the five entities in the list and leaves others as they stand. The ampersand has to come
// last: "&amp;lt;" then ends as the text "&lt;", where decoding it first would go on to make "<"
// of it. The search resumes one character behind each replacement, so a "&" just produced is not
// decoded a second time.
std::string Unescape(std::string text)
{
    static const std::vector<std::pair<std::string, std::string>> entities = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, entity.size(), character);
    return text;
}

// Drops everything from a "<" to the next ">", so neither character may stand unescaped in the
// text or in an attribute value. Callers strip before they unescape, otherwise a decoded "<" would
// be taken for the start of a tag.
std::string StripTags(const std::string& html)
{
    std::string text;
    bool inTag = false;
    for (const char ch : html) {
        if (ch == '<')
            inTag = true;
        else if (ch == '>')
            inTag = false;
        else if (!inTag)
            text += ch;
    }
    return text;
}

// Turns each run of blanks and line ends into one space, so that a phrase broken over two lines of
// the page is still found by a plain search. A run at the very start also leaves one space.
std::string CollapseBlanks(const std::string& text)
{
    std::string collapsed;
    for (const char ch : text) {
        const bool blank = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r';
        if (!blank)
            collapsed += ch;
        else if (collapsed.empty() || collapsed.back() != ' ')
            collapsed += ' ';
    }
    return collapsed;
}

// The text between the first "open" at or after "from" and the next "close"; "from" moves past it.
// Empty optional once there is none.
std::optional<std::string> Between(const std::string& text, const std::string& open, const std::string& close,
                                   size_t& from)
{
    // An empty "open" matches at "from" itself, so the call then reads from the current position
    // up to "close". The tests use this to go on inside a tag that they have already found.
    const size_t start = text.find(open, from);
    if (start == std::string::npos)
        return std::nullopt;
    const size_t end = text.find(close, start + open.size());
    if (end == std::string::npos)
        return std::nullopt;
    // "from" changes only on success; after a miss the caller can search for something else from
    // the same place.
    from = end + close.size();
    return text.substr(start + open.size(), end - start - open.size());
}

// The string literals of a piece of C++ code, in order.
std::vector<std::string> Literals(const std::string& code)
{
    // Quotes are paired one after the other, so each result is the source spelling between two
    // quotes, with escape sequences left undecoded.
    std::vector<std::string> literals;
    size_t at = 0;
    while (const auto literal = Between(code, "\"", "\"", at))
        literals.push_back(*literal);
    return literals;
}

// The help's two language sections, Bosnian first.
std::pair<std::string, std::string> Sections()
{
    const std::string page = ReadFileBytes(HelpFolder + "/Arab-help.html");
    // The page is cut in two at the opening tag of the English section, so the head of the page
    // counts as part of the Bosnian half.
    const size_t english = page.find("<section class=\"language\" id=\"en\"");
    // If the tag is missing, this check records the failure and substr(npos) below then throws
    // std::out_of_range, which ends the test.
    EXPECT_NE(english, std::string::npos);
    return {CollapseBlanks(page.substr(0, english)), CollapseBlanks(page.substr(english))};
}

// What each key types by the alphabet file: the letter, or the vowel sign on the given bearer.
struct TExpected {
    // The single input character as a string, so that it can serve as a map key and be compared
    // with text decoded from the page.
    std::string Key;
    // Used only to say in a failure message which letter or vowel is meant.
    std::string Name;
    std::string Shown;
};

// Builds the global alphabet from the data files and lists its letters first, then its vowels. The
// alphabet stays in place after the return, and the fixture removes it.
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
    // Letter number 4 has to be the one that converts to U+0628. Should the order of the
    // enumeration change, the check on each vowel below reports it.
    const std::string baaId(1, alphabet.Letters(static_cast<TArabLetterEnum>(4)).FIdChar);
    for (int i = 0; i < ArabVowelCount; ++i) {
        const TArabVowel& vowel = alphabet.Vowels(static_cast<TArabVowelEnum>(i));
        // A vowel sign is converted behind a letter, and the letter is then cut off again by its
        // length in bytes, which is 2 for U+0628 in UTF-8. With tatweel as bearer, baa followed by
        // U+064E thus becomes tatweel followed by U+064E.
        const std::string onBaa = IdToUnicode(baaId + vowel.FIdChar);
        EXPECT_EQ(onBaa.rfind(Baa, 0), 0U) << vowel.FName;
        keys.push_back(
            {std::string(1, vowel.FInputChar), vowel.FName, vowelBearer + onBaa.substr(Baa.size())});
    }
    return keys;
}

// The destructor runs after each test, passed or failed, and drops the global alphabet that
// ExpectedKeys made, so no test sees one left by another.
class HelpTest : public ::testing::Test {
protected:
    ~HelpTest() override { GL_Alphabet.reset(); }
};

} // namespace

TEST_F(HelpTest, KeyTablesAgreeWithTheAlphabet)
{
    const std::vector<TExpected> expected = ExpectedKeys(Baa);
    const auto [bosnian, english] = Sections();
    // The tables name the space key by a word, which differs between the languages; every other
    // key is shown as its own character.
    for (const auto& [language, section, spaceKey] :
         {std::tuple{"bs", bosnian, "razmak"}, std::tuple{"en", english, "Space"}}) {
        SCOPED_TRACE(language);
        // Keeps every cell found for a key instead of the last one, so that a key listed twice in
        // a section shows up as a size of 2.
        std::map<std::string, std::vector<std::string>> shown;
        size_t at = 0;
        // The closing pattern stops inside the class attribute of the second cell. The next call
        // skips the rest of that attribute up to its end and returns the content of the cell.
        while (auto key =
                   Between(section, "<tr><td class=\"key\"><kbd>", "</kbd></td><td class=\"letter", at)) {
            const auto cell = Between(section, "\">", "</td>", at);
            ASSERT_TRUE(cell.has_value());
            *key = Unescape(*key);
            if (*key == spaceKey)
                *key = " ";
            shown[*key].push_back(Unescape(StripTags(*cell)));
        }
        // Catches rows for keys that the alphabet does not have. It has to come before the loop,
        // because shown[key.Key] adds an empty item for each key that is missing.
        EXPECT_EQ(shown.size(), expected.size());
        for (const TExpected& key : expected) {
            SCOPED_TRACE(key.Name);
            ASSERT_EQ(shown[key.Key].size(), 1U) << "key " << key.Key;
            // The space row must have an empty cell once its tags are stripped.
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
        // Both maps are keyed by slot name, taken here from the data- attributes and below from
        // the class of the drawn text. The same name is what ties a typed character to its
        // drawing.
        std::map<std::string, std::string> Typed;
        std::map<std::string, std::string> Arabic;
    };
    std::vector<TCap> caps;
    size_t at = 0;
    // The attributes end at the first ">", so a key that types this character has to carry it as
    // an entity, which Unescape turns back below.
    while (const auto attributes = Between(chart, "<g class=\"key\"", ">", at)) {
        const auto body = Between(chart, "", "</g>", at);
        ASSERT_TRUE(body.has_value());
        TCap cap;
        size_t a = 0;
        // One round reads a name and then its value: from data-x="b" it takes "x", stands behind
        // the opening quote, and reads up to the closing one, giving Typed["x"] = "b".
        while (const auto name = Between(*attributes, " data-", "=\"", a))
            cap.Typed[*name] = Unescape(*Between(*attributes, "", "\"", a));
        size_t t = 0;
        // The slot name is the rest of the class attribute after "ar ". The call that follows
        // throws its result away and only moves past the end of the tag to the text.
        while (const auto slot = Between(*body, "<text class=\"ar ", "\"", t)) {
            Between(*body, "", ">", t);
            cap.Arabic[*slot] = Unescape(*Between(*body, "", "</text>", t));
        }
        caps.push_back(cap);
    }
    ASSERT_GE(caps.size(), 48U); // the keys of a QWERTZ keyboard and the space bar

    // Serves the last check only, which asks whether a character is typed by the alphabet at all.
    std::map<std::string, std::string> byKey;
    for (const TExpected& key : expected)
        byKey[key.Key] = key.Shown;
    for (const TExpected& key : expected) {
        SCOPED_TRACE(key.Name);
        // Counts over all slots of all caps, so a key that is absent (0) fails as well as one
        // drawn in two places (2). For the space only this count is checked, not a drawing.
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
    // Sets, because the same key or caption may occur in several windows and needs to be described
    // once.
    std::set<std::string> keys;
    std::set<std::string> captions;
    std::set<std::string> titles;
    for (const auto& file : fs::directory_iterator(ARAB_SOURCE_DIR "/source/windows")) {
        if (file.path().extension() != ".cpp")
            continue;
        const std::string code = ReadFileBytes(file.path().string());
        for (size_t at = code.find("Qt::Key_F"); at != std::string::npos;
             at = code.find("Qt::Key_F", at + 1)) {
            // "Qt::Key_F" has 9 characters and its "F" stands at offset 8. For "Qt::Key_F12" the
            // end moves to at + 11 and the 3 characters from at + 8 give "F12". A name with no
            // digit after the "F" is passed over.
            size_t end = at + 9;
            while (end < code.size() && std::isdigit(static_cast<unsigned char>(code[end])))
                ++end;
            if (end > at + 9)
                keys.insert(code.substr(at + 8, end - at - 8));
        }
        // The captions of buttons, options, tick boxes, group boxes and menu entries: the first literal
        // of a widget's construction, the second of the helpers that take an object name first.
        for (const auto& [call, index] : {std::pair{"new QPushButton(", 0}, std::pair{"new QRadioButton(", 0},
                                          std::pair{"new QCheckBox(", 0}, std::pair{"new QGroupBox(", 0},
                                          std::pair{"CreateCheckBox(", 1}, std::pair{"AddMenuAction(", 1}}) {
            const std::string prefix = call;
            for (size_t at = code.find(prefix); at != std::string::npos; at = code.find(prefix, at + 1)) {
                // The arguments are taken to reach up to the next semicolon, so they include
                // whatever follows the closing bracket in the same statement.
                const std::string arguments =
                    code.substr(at + prefix.size(), code.find(';', at) - at - prefix.size());
                const std::vector<std::string> literals = Literals(arguments);
                if (arguments.find("const char*") != std::string::npos || literals.size() <= size_t(index))
                    continue; // a declaration, or a widget without a caption
                std::string caption = literals[static_cast<size_t>(index)];
                // The "&" marks the shortcut letter in a Qt caption and is not displayed. A
                // caption "&Name:" is therefore looked up as "Name".
                std::erase(caption, '&');
                if (caption.ends_with(':'))
                    caption.pop_back();
                captions.insert(caption);
            }
        }
        for (size_t at = code.find("setWindowTitle("); at != std::string::npos;
             at = code.find("setWindowTitle(", at + 1)) {
            // A title may be put together from several literals, which are joined here in source
            // order; parts that are not literals are left out.
            std::string whole;
            for (const std::string& literal : Literals(code.substr(at, code.find(';', at) - at)))
                whole += literal;
            titles.insert(whole);
        }
    }
    // The windows of the program: the main window, the search, the conjugator, two grammar windows,
    // the letter info and the info window.
    EXPECT_GE(titles.size(), 7U);
    // Known members prove that the scan worked. With empty sets the loops below would have nothing
    // to check and would pass.
    EXPECT_TRUE(keys.contains("F1") && keys.contains("F12"));
    EXPECT_TRUE(captions.contains("Pogledaj upute"));

    // The marks are part of the search, so a short caption is not found by chance within a longer
    // phrase or a running sentence. Any of the three forms is accepted in either language.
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
            // A title counts as described in full or by the part after its last " - ", so "Program
            // - Info" is satisfied by a quoted "Info".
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
    int count = 0;
    size_t at = 0;
    // This call only moves to the start of the src value of the next picture; the one below then
    // reads the value up to its closing quote.
    while (Between(page, "<img ", "src=\"", at)) {
        const auto source = Between(page, "", "\"", at);
        ASSERT_TRUE(source.has_value());
        ++count;
        // The value is used as a path relative to the help folder, so a picture given by a web
        // address would fail here.
        EXPECT_TRUE(FileExists(HelpFolder + "/" + *source)) << *source;
    }
    EXPECT_GE(count, 2 * 8); // in each language the keyboard chart and a picture of every window
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ArabAlphabet.h"
#include "ArabLetterData.h"
#include "ArabUnicode.h"
#include "ArabUtils.h"
#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_Platform.h"
#include "ZU_StringUtils.h"
#include "ZU_TextFile.h"

#include <set>
#include <sstream>

namespace {

// The catalogue as its reference tables give it, row for row.
const char* const LetterTable = R"TABLE(
| 0 | "alif" | "a" | "A" | yes | no | 0 | — | 1 | — |
| 1 | "alif hamsa top" | "E" | "A" | yes | no | 104 | — | 105 | — |
| 2 | "alif hamsa bottom" | "N" | "A" | yes | no | 117 | — | 118 | — |
| 3 | "alif double" | "F" | "A" | yes | no | 106 | — | 107 | — |
| 4 | "baa" | "b" | "B" | yes | yes | 2 | 4 | 3 | 5 |
| 5 | "taa" | "c" | "C" | yes | yes | 6 | 8 | 7 | 9 |
| 6 | "thaa" | "d" | "D" | yes | yes | 10 | 12 | 11 | 13 |
| 7 | "jiim" | "e" | "E" | yes | yes | 14 | 16 | 15 | 17 |
| 8 | "Haa" | "f" | "F" | yes | yes | 18 | 20 | 19 | 21 |
| 9 | "khaaf" | "g" | "G" | yes | yes | 22 | 24 | 23 | 25 |
| 10 | "daal" | "h" | "H" | yes | no | 26 | — | 27 | — |
| 11 | "dhaal" | "i" | "I" | yes | no | 28 | — | 29 | — |
| 12 | "raa" | "j" | "J" | yes | no | 30 | — | 31 | — |
| 13 | "zayn" | "k" | "K" | yes | no | 32 | — | 33 | — |
| 14 | "siin" | "l" | "L" | yes | yes | 34 | 36 | 35 | 37 |
| 15 | "shiin" | "m" | "M" | yes | yes | 38 | 40 | 39 | 41 |
| 16 | "sad" | "n" | "N" | yes | yes | 42 | 44 | 43 | 45 |
| 17 | "dad" | "o" | "O" | yes | yes | 46 | 48 | 47 | 49 |
| 18 | "Taa" | "p" | "P" | yes | yes | 50 | 52 | 51 | 53 |
| 19 | "THaa" | "q" | "Q" | yes | yes | 54 | 56 | 55 | 57 |
| 20 | "ayn" | "r" | "R" | yes | yes | 58 | 60 | 59 | 61 |
| 21 | "ghayn" | "s" | "S" | yes | yes | 62 | 64 | 63 | 65 |
| 22 | "faa" | "t" | "T" | yes | yes | 66 | 68 | 67 | 69 |
| 23 | "qaaf" | "u" | "U" | yes | yes | 70 | 72 | 71 | 73 |
| 24 | "kaaf" | "v" | "V" | yes | yes | 74 | 76 | 75 | 77 |
| 25 | "laam" | "w" | "X" | yes | yes | 78 | 80 | 79 | 81 |
| 26 | "laam alif" | "D" | "W" | yes | no | 102 | — | 103 | — |
| 27 | "laam alif hamsa top" | "0" | "W" | yes | no | 122 | — | 123 | — |
| 28 | "laam alif hamsa bottom" | "1" | "W" | yes | no | 124 | — | 125 | — |
| 29 | "laam alif double alif" | "2" | "W" | yes | no | 126 | — | 127 | — |
| 30 | "miim" | "x" | "Y" | yes | yes | 82 | 84 | 83 | 85 |
| 31 | "nuun" | "y" | "Z" | yes | yes | 86 | 88 | 87 | 89 |
| 32 | "haa" | "A" | "a" | yes | yes | 92 | 94 | 93 | 95 |
| 33 | "waa" | "z" | "b" | yes | no | 90 | — | 91 | — |
| 34 | "waa hamsa" | "J" | "A" | yes | no | 120 | — | 121 | — |
| 35 | "yaa dots" | "B" | "c" | yes | yes | 96 | 98 | 97 | 99 |
| 36 | "yaa no dots" | "L" | "c" | yes | yes | 115 | 98 | 116 | 99 |
| 37 | "yaa hamsa" | "K" | "c" | yes | yes | 119 | 112 | 111 | 113 |
| 38 | "taa marbuta" | "C" | "d" | yes | no | 100 | — | 101 | — |
| 39 | "hamsa" | "G" | "A" | no | no | 108 | — | — | — |
| 40 | "left bracket" | "H" | "(" | no | no | 109 | — | — | — |
| 41 | "right bracket" | "I" | ")" | no | no | 110 | — | — | — |
| 42 | "space" | "_" | " " | no | no | 114 | — | — | — |
| 43 | "dash" | "-" | " " | no | no | 128 | — | — | — |
| 44 | "slash" | "/" | " " | no | no | 129 | — | — | — |
| 45 | "period" | "." | " " | no | no | 130 | — | — | — |
)TABLE";

// Rows 3 to 5 are rows 0 to 2 combined with shadda, the pairing that WithShadda is checked for
// below.
const char* const VowelTable = R"(
| 0 | "a vowel" | "P" | 201 |
| 1 | "i vowel" | "Q" | 202 |
| 2 | "u vowel" | "R" | 203 |
| 3 | "a vowel shadda" | "T" | 204 |
| 4 | "i vowel shadda" | "U" | 205 |
| 5 | "u vowel shadda" | "V" | 206 |
| 6 | "sukuun" | "S" | 207 |
| 7 | "shadda" | "W" | 200 |
| 8 | "nunation a" | "X" | 208 |
| 9 | "nunation i" | "Y" | 209 |
| 10 | "nunation u" | "Z" | 210 |
)";

// Turns one of the tables above into rows of bare cells, with the enum value in row[0]. Cells are
// trimmed before their quotes go, so a cell such as " " keeps its blank. That blank is a real sort
// key and would be lost in the opposite order.
std::vector<std::vector<std::string>> TableRows(const char* table)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        // The raw strings start with a line break, so the first line read is empty. It must be
        // left out before the cut below, where size() - 2 would wrap round.
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        SplitString(line.substr(1, line.size() - 2), cells, "|");
        for (std::string& cell : cells) {
            cell = Trim(cell);
            if (cell.size() >= 2 && cell.front() == '"')
                cell = cell.substr(1, cell.size() - 2);
        }
        rows.push_back(cells);
    }
    return rows;
}

// A dash marks a shape that the letter does not have, which the catalogue stores as 0. That is
// also the isolated glyph of alif, so 0 alone does not tell the two apart.
int GlyphCell(const std::string& cell)
{
    return cell == "—" ? 0 : std::stoi(cell);
}

// The font code that the bundled font description file gives a glyph number.
int Code(int glyph)
{
    // Glyphs 0 to 93 become codes 33 to 126, 94 to 130 become 160 to 196, and higher ones stay as
    // they are. So glyph 4 gives 37, glyph 128 gives 194 and vowel glyph 201 stays 201.
    return glyph <= 93 ? 33 + glyph : glyph <= 130 ? 160 + glyph - 94 : glyph;
}

// Builds expected font text, one byte for each glyph. The caller lists the glyphs in visual order,
// so the last letter of the id text comes first.
std::string FontOf(std::initializer_list<int> glyphs)
{
    std::string font;
    for (const int glyph : glyphs)
        font += static_cast<char>(Code(glyph));
    return font;
}

const std::string DataDir = ARAB_DATA_DIR;

void CreateRealAlphabet()
{
    CreateArabAlphabet(TIniFile(DataDir + "/alphabet.ini"), DataDir + "/ArabFont.ini");
}

// The bundled alphabet file with the keys of some sections replaced.
std::string AlphabetWith(const std::vector<std::pair<std::string, std::string>>& keys)
{
    std::istringstream lines(ReadFileBytes(DataDir + "/alphabet.ini"));
    std::string text, section;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("["))
            section = line.substr(1, line.size() - 2);
        // Section names must match exactly, including case, as in letter4 and Vowel2; a name that
        // the file lacks changes nothing. An empty key leaves "InputChar=" without a value, which
        // the range error test needs.
        for (const auto& [changed, key] : keys)
            if (section == changed && line.starts_with("InputChar="))
                line = "InputChar=" + key;
        text += line + "\n";
    }
    return text;
}

class AlphabetTest : public ::testing::Test {
protected:
    // GL_Alphabet outlives a test, so it is cleared here. Otherwise a later test in the same
    // process would find an alphabet where it expects the "not created yet" failure.
    ~AlphabetTest() override { GL_Alphabet.reset(); }
    TTempFolder FFolder;
};

class ScriptTest : public ::testing::Test {
protected:
    ScriptTest() { CreateRealAlphabet(); }
    ~ScriptTest() override { GL_Alphabet.reset(); }
    TArabAlphabet& Alphabet() { return GetArabAlphabet(); }
};

} // namespace

// Fills each entry from its enum value alone and compares it with its table row, so row order must
// equal enum order. The row counts are asserted first, as a badly read table could otherwise pass
// with no rows.
TEST(Catalogue, LettersAndVowelsAreThoseOfTheReferenceTables)
{
    const auto letterRows = TableRows(LetterTable);
    ASSERT_EQ(letterRows.size(), 46u);
    for (const auto& row : letterRows) {
        TArabLetter letter;
        letter.FEnum = static_cast<TArabLetterEnum>(std::stoi(row[0]));
        // FillLetter has to leave the key alone, since that comes from the alphabet file. The '#'
        // must still be there at the end of the round.
        letter.FInputChar = '#';
        FillLetter(letter);
        SCOPED_TRACE(row[1]);
        EXPECT_EQ(letter.FName, row[1]);
        EXPECT_EQ(std::string(1, letter.FIdChar), row[2]);
        EXPECT_EQ(std::string(1, letter.FSortChar), row[3]);
        EXPECT_EQ(letter.FJoinsPrevious, row[4] == "yes");
        EXPECT_EQ(letter.FJoinsNext, row[5] == "yes");
        EXPECT_EQ(letter.FForms[lfIsolated], GlyphCell(row[6]));
        EXPECT_EQ(letter.FForms[lfInitial], GlyphCell(row[7]));
        EXPECT_EQ(letter.FForms[lfFinal], GlyphCell(row[8]));
        EXPECT_EQ(letter.FForms[lfMedial], GlyphCell(row[9]));
        EXPECT_EQ(letter.FInputChar, '#');
    }
    const auto vowelRows = TableRows(VowelTable);
    ASSERT_EQ(vowelRows.size(), 11u);
    for (const auto& row : vowelRows) {
        TArabVowel vowel;
        vowel.FEnum = static_cast<TArabVowelEnum>(std::stoi(row[0]));
        FillVowel(vowel);
        EXPECT_EQ(vowel.FName, row[1]);
        EXPECT_EQ(std::string(1, vowel.FIdChar), row[2]);
        EXPECT_EQ(vowel.FGlyph, std::stoi(row[3]));
    }
}

TEST(Catalogue, WithShaddaAndUndefinedValues)
{
    EXPECT_EQ(WithShadda(avA), avAShadda);
    EXPECT_EQ(WithShadda(avI), avIShadda);
    EXPECT_EQ(WithShadda(avU), avUShadda);
    // Sukuun has no partner with shadda; the function falls back to the a vowel with shadda
    // instead of failing.
    EXPECT_EQ(WithShadda(avSukuun), avAShadda);
    TArabLetter letter;
    letter.FEnum = static_cast<TArabLetterEnum>(46);
    EXPECT_CHECK_FAILS(FillLetter(letter), "Undefined ArabLetterEnum!", "ArabLetterData");
    TArabVowel vowel;
    vowel.FEnum = static_cast<TArabVowelEnum>(11);
    EXPECT_CHECK_FAILS(FillVowel(vowel), "Undefined ArabVowelEnum!", "ArabLetterData");
}

TEST_F(AlphabetTest, TheBundledFilesLoadAndValidate)
{
    EXPECT_CHECK_FAILS(GetArabAlphabet(), "ArabAlphabet not created yet!", "ArabAlphabet");
    CreateRealAlphabet();
    const TArabAlphabet& alphabet = GetArabAlphabet();
    EXPECT_EQ(alphabet.FontName(), "Orvan Arabic");
    // Loading replaces the catalogue's glyph numbers with font codes: baa's 2, 4, 3, 5 become 35,
    // 37, 36, 38.
    EXPECT_EQ(alphabet.Letters(alBaa).FForms, (std::array<int32_t, 4>{Code(2), Code(4), Code(3), Code(5)}));
    EXPECT_EQ(alphabet.Letters(alDaal).FForms[lfInitial], Code(0)); // a missing shape: glyph 0
    EXPECT_EQ(alphabet.Vowels(avShadda).FGlyph, Code(200));
    // Input characters come from the alphabet file and need not equal the id characters: the space
    // letter is typed as ' ' but has the id '_', and '$' types shiin, whose id is 'm'.
    EXPECT_EQ(alphabet.FindLetterByInputChar(' '), &alphabet.Letters(alSpace));
    EXPECT_EQ(alphabet.FindLetterByInputChar('\''), &alphabet.Letters(alHamsa));
    EXPECT_EQ(alphabet.FindLetterByInputChar('$'), &alphabet.Letters(alShiin));
    EXPECT_EQ(alphabet.FindVowelByInputChar('~'), &alphabet.Vowels(avShadda));
    EXPECT_EQ(alphabet.FindVowelByInputChar('Q'), &alphabet.Vowels(avAShadda));
    EXPECT_EQ(alphabet.FindLetterById('M'), nullptr);
    EXPECT_EQ(alphabet.FindVowelById('b'), nullptr);
    // Every letter and vowel has a key of its own.
    std::set<char> keys;
    for (int i = 0; i < ArabLetterCount; ++i)
        keys.insert(alphabet.Letters(static_cast<TArabLetterEnum>(i)).FInputChar);
    for (int i = 0; i < ArabVowelCount; ++i)
        keys.insert(alphabet.Vowels(static_cast<TArabVowelEnum>(i)).FInputChar);
    // 46 letters and 11 vowels make 57. The set drops duplicates, so a single shared key would
    // lower the size.
    EXPECT_EQ(keys.size(), 57u);
}

TEST_F(AlphabetTest, ValidateNamesTheFirstClashLaterEntryFirst)
{
    const std::string font = DataDir + "/ArabFont.ini";
    // The numbers in section names are the table rows: letter30 is miim, and letter4 would be baa.
    // Within one kind the later entry is named first; in a mixed pair the letter is. The empty
    // text gives no keys at all, and the clash is then between the first two letters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Two letters (alif hamsa top and alif) contain same InputCharacter = a"},
        {AlphabetWith({{"Vowel2", "t"}}),
         "A letter and a vowel (taa and u vowel) contain same InputCharacter = t"},
        {AlphabetWith({{"Vowel8", "i"}}),
         "Two vowels (nunation a and i vowel) contain same InputCharacter = i"},
        {AlphabetWith({{"letter30", "b"}, {"Vowel1", "b"}}), // letter pairs come first
         "Two letters (miim and baa) contain same InputCharacter = b"},
        {AlphabetWith({{"Vowel10", "A"}}),
         "A letter and a vowel (alif and nunation u) contain same InputCharacter = A"},
    };
    for (const auto& [alphabetText, message] : cases) {
        const TIniFile ini(FFolder.Write("alphabet.ini", alphabetText));
        EXPECT_CHECK_FAILS(CreateArabAlphabet(ini, font), message, "ArabAlphabet");
    }
}

TEST_F(AlphabetTest, AnEmptyKeyIsARangeError)
{
    // Only a key that is present but empty ends in this error. With no InputChar at all, as in the
    // empty text above, loading gets as far as the clash check.
    const TIniFile ini(FFolder.Write("alphabet.ini", AlphabetWith({{"letter4", ""}})));
    EXPECT_THROW_MSG(CreateArabAlphabet(ini, DataDir + "/ArabFont.ini"), ERangeError,
                     "InputChar of section [letter4] is empty: a key is needed");
}

TEST_F(AlphabetTest, AFontFileWithoutCodesDrawsBlanks)
{
    const TIniFile ini(DataDir + "/alphabet.ini");
    // This font file gives neither a font name nor codes, so a default name applies and each of
    // the three signs b, P and c is drawn as one blank.
    CreateArabAlphabet(ini, FFolder.Write("font.ini", "[general]\nfontfilename=x.ttf\n"));
    EXPECT_EQ(GetArabAlphabet().FontName(), "Arabic web");
    EXPECT_EQ(GetArabAlphabet().IdToFont("bPc"), "   ");
    CreateArabAlphabet(ini, FFolder.File("missing.ini"));
    EXPECT_EQ(GetArabAlphabet().IdToFont("D"), " ");
}

TEST_F(ScriptTest, FontTextFollowsTheJoiningRule)
{
    // In "bhb" the first baa joins daal and is initial (4), daal is final (27), and the last baa
    // is isolated (2) because daal does not join onwards. Written from the last letter to the
    // first, that gives 2, 27, 4.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"b", FontOf({2})},           // isolated
        {"bPc", FontOf({7, 201, 4})}, // final, vowel, initial: visual order
        {"bcb", FontOf({3, 9, 4})},   // final, medial, initial
        {"b_b", FontOf({2, 114, 2})}, // the space letter breaks joins
        {"b b", FontOf({3, 4})},      // a blank does not
        {"hb", FontOf({2, 26})},      // daal never joins the next letter
        {"bhb", FontOf({2, 27, 4})},
        {"zb", FontOf({2, 90})},        // nor does waa
        {"lDx", FontOf({82, 103, 36})}, // laam-alif: final, then miim isolated
        {"D", FontOf({102})},
        {"Gb", FontOf({2, 108})},      // hamsa joins neither side
        {"bL", FontOf({116, 4})},      // alif maqsura final
        {"LbK", FontOf({111, 5, 98})}, // yaa forms
        {"", ""},
    };
    for (const auto& [id, font] : cases)
        EXPECT_EQ(Alphabet().IdToFont(id), font) << id;
}

TEST_F(ScriptTest, VowelsWithoutTheirLetterAreDropped)
{
    // A vowel needs a letter directly before it, and a letter holds one vowel. In "PbQRc" P has no
    // letter and R comes second, so only Q (202) remains.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"PbQRc", FontOf({7, 202, 4})}, // a vowel first, a second vowel in a row
        {"b Pc", FontOf({7, 4})},       // a vowel after a blank
        {"bWX", FontOf({200, 2})},      // shadda, then tanween: the tanween is dropped
    };
    for (const auto& [id, font] : cases)
        EXPECT_EQ(Alphabet().IdToFont(id), font) << id;
    // Vowels belong to their letters in the parsed form and are not counted, so b and c make 2.
    EXPECT_EQ(Alphabet().ParseId("PbQRc").Count(), 2);
}

TEST_F(ScriptTest, SortKeys)
{
    EXPECT_EQ(Alphabet().IdToSortKey("vPacQb"), "VACB");
    EXPECT_EQ(Alphabet().IdToSortKey("DEJGKL"), "WAAAcc");
    EXPECT_EQ(Alphabet().IdToSortKey("w_H-I"), "X ( )");                 // laam, space, brackets, dash
    EXPECT_LT(Alphabet().IdToSortKey("D"), Alphabet().IdToSortKey("w")); // laam-alif before laam
    // The key written into a buffer (the dictionary's) is the same, for every byte an id text can hold.
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += {static_cast<char>(byte), 'P'};
    for (const std::string& id : {every, std::string("vPacQb"), std::string("w_H-I"), std::string()}) {
        // A key has at most one character for each byte of id text, so id.size() bytes are enough
        // room. WriteSortKey returns the length used; too large a value would leave '#' in the
        // result.
        std::string written(id.size(), '#');
        written.resize(Alphabet().WriteSortKey(id, written.data()));
        EXPECT_EQ(written, Alphabet().IdToSortKey(id));
    }
}

TEST_F(ScriptTest, ArabicStringsKeepTheirFormsAndLogBlanks)
{
    TTempFolder folder;
    // Log.txt is written beside the application's executable, so the name points into the
    // temporary folder during the loads and is cleared right after.
    SetApplicationExeName(folder.File("Arab"));
    TTextFile file = TTextFile::FromText("vPcPbP\r\nvc b\nlast");
    TArabString first, second, third, past;
    first.LoadFromText(file);
    second.LoadFromText(file);
    third.LoadFromText(file);
    past.LoadFromText(file);
    SetApplicationExeName("");
    EXPECT_EQ(first.Id(), "vPcPbP");
    EXPECT_EQ(first.SortKey(), "VCB");
    EXPECT_EQ(first.Font(), Alphabet().IdToFont("vPcPbP"));
    EXPECT_EQ(second.Id(), "vc b");
    EXPECT_EQ(third.Id(), "last");
    EXPECT_EQ(past.Id(), "");
    EXPECT_EQ(folder.Read("Log.txt"), "vc b\r\n");
}

TEST_F(ScriptTest, FirstWordLetterCountAndEntryWeights)
{
    // Counting stops at the space letter, so "_vcb" gives 0, while a plain blank is passed over.
    // Laam-alif counts as two letters: "lDx" is 1 + 2 + 1 = 4.
    const std::vector<std::pair<std::string, int>> counts = {
        {"vcb", 3}, {"vcb_vcaba", 3}, {"D", 2}, {"vPcQb", 3}, {"", 0}, {"_vcb", 0}, {"lDx", 4}, {"b b", 2},
    };
    for (const auto& [id, count] : counts)
        EXPECT_EQ(FirstWordLetterCount(id), count) << id;
    // The weight is a base for the word type plus the letters of the first word. Type 4 has the
    // base 500, so "vc" gives 502; type 0 adds nothing, so nine letters give 9.
    EXPECT_EQ(EntrySortWeight(4, "vc"), 502);
    EXPECT_EQ(EntrySortWeight(0, "vcbvcbvcb"), 9);
    EXPECT_EQ(EntrySortWeight(4, "_vc"), 500);
    EXPECT_CHECK_FAILS(EntrySortWeight(6, "b"), "Illegal wordtype encountered!", "ArabUtils");
}

TEST_F(ScriptTest, TextUtilities)
{
    std::string text = "bPQc";
    EXPECT_TRUE(RemoveDoubleVowel(text));
    EXPECT_EQ(text, "bPc");
    text = "bPcQ";
    EXPECT_FALSE(RemoveDoubleVowel(text));
    EXPECT_EQ(text, "bPcQ");
    // One call removes one vowel: Q goes, and P and R are left side by side. Clearing a longer run
    // takes repeated calls.
    text = "bPQRc";
    EXPECT_TRUE(RemoveDoubleVowel(text));
    EXPECT_EQ(text, "bPRc");
    EXPECT_EQ(StripToLetters("vPacQb"), "vacb");
    EXPECT_EQ(LettersToId({alSpace, alDash, alSpace}), "_-_");
    // Starts from a known value to show that a failed lookup leaves the output parameter
    // untouched.
    TArabVowelEnum vowel = avSukuun;
    EXPECT_FALSE(VowelIdToEnum('b', vowel));
    EXPECT_EQ(vowel, avSukuun);
    EXPECT_TRUE(VowelIdToEnum('U', vowel));
    EXPECT_EQ(vowel, avIShadda);
    EXPECT_EQ(WordTypeColor(0), (TRgb{0, 0, 255}));
    EXPECT_EQ(WordTypeColor(4), (TRgb{0, 128, 0}));
    EXPECT_EQ(WordTypeColor(5), (TRgb{0, 255, 0}));
    EXPECT_CHECK_FAILS(WordTypeColor(6), "Illegal wordtype encountered!", "ArabUtils");
}

// Combining marks, spelled out so that their order is visible.
#define FA "\u064E"
// In the cases below FA, KA and DA answer to the id vowels P, Q and R, SU to S, SH to W, and FT,
// KT and DT to X, Y and Z.
#define KA "\u0650"
#define DA "\u064F"
#define SU "\u0652"
#define SH "\u0651"
#define FT "\u064B"
#define KT "\u064D"
#define DT "\u064C"

// A plain TEST without the fixture: no alphabet is loaded, so both conversions have to work from
// the fixed id characters alone.
TEST(Unicode, IdTextToArabicAndBack)
{
    // Each pair is checked in both directions, so only texts that survive the round trip belong
    // here. One id letter can become two characters with the vowel between them: "DP" is laam, FA,
    // alif, and must come back as one D.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"vPcPbP", "ك" FA "ت" FA "ب" FA},
        {"vQcPabZ", "ك" KA "ت" FA "اب" DT},
        {"xRhPjUlZ", "م" DA "د" FA "ر" KA SH "س" DT}, // shadda vowels: the vowel, then shadda
        {"xRhPjTlZ", "م" DA "د" FA "ر" FA SH "س" DT},
        {"bV", "ب" DA SH},
        {"lPDxZ", "س" FA "ل"
                  "ا"
                  "م" DT}, // laam-alif: the vowel stands on the laam
        {"DP", "ل" FA "ا"},
        {"2Q", "ل" KA "آ"},
        {"0P", "لأ" FA}, // hamza ligatures: the vowel follows the alif
        {"1Q", "لإ" KA},
        {"EPcSNQFJKGCLB", "أ" FA "ت" SU "إ" KA "آؤئءةىي"},
        {"vcbXdYfZ", "كتب" FT "ث" KT "ح" DT},
        {"bWh", "ب" SH "د"},
        {"H_I-/.", "( )-/."},
        {"defgijkmnopqrstuwxyzA", "ثجحخذرزشصضطظعغفقلمنوه"},
    };
    for (const auto& [id, unicode] : cases) {
        EXPECT_EQ(IdToUnicode(id), unicode) << id;
        EXPECT_EQ(UnicodeToId(unicode), id) << id;
    }
    // Vowels that font text drops are dropped; blanks and unknown characters are skipped.
    EXPECT_EQ(IdToUnicode("PbQR c?"), "ب" KA "ت");
    // Both blanks become the space letter '_', whereas the Latin x and the Arabic digit are left
    // out.
    EXPECT_EQ(UnicodeToId("ك" FA "ت" FA "ب" FA " x \u0661"), "vPcPbP__");
    // Decomposed forms, and shadda written before its vowel.
    EXPECT_EQ(UnicodeToId("\u0627\u0654\u0644\u0627\u0653"), "E2");
    EXPECT_EQ(UnicodeToId("ب" SH FA), "bT");
    // Bytes that are not valid UTF-8 are passed over, and reading goes on with the next character.
    EXPECT_EQ(UnicodeToId("\xff\xfe\u0628"), "b");
}

/*
 * Follows the dictionary from text to search result: text in the file's format is loaded, in some
 * tests sorted, and then read back directly, through Shape or through a TADQuery. The
 * DictionaryTest fixture creates the global alphabet before anything is loaded and removes it
 * after each test. QueryTest and FoldedQueryTest build on that fixture and have their words loaded
 * and sorted before the test body runs. The tests of failing loads also fix what remains
 * afterwards: the complete stems and the number of the line that failed.
 */
#include "TestSupport.h"

#include "ADQuery.h"
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"
#include "ZU_Platform.h"
#include "ZU_StringUtils.h"

#include <algorithm>
#include <vector>

namespace {

const std::string DataDir = ARAB_DATA_DIR;

// Lines joined with CR LF, as the dictionary file stores them.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

class DictionaryTest : public TAppFolderTest {
protected:
    // The base constructor runs first, so the alphabet already exists when QueryTest loads its
    // dictionary in its own constructor.
    DictionaryTest() { CreateArabAlphabet(TIniFile(DataDir + "/alphabet.ini"), DataDir + "/ArabFont.ini"); }
    // This body runs before the member FDictionary is destroyed, so the stems and entries are
    // freed when the alphabet is already gone.
    ~DictionaryTest() override { GL_Alphabet.reset(); }

    // The stems' ids and, per stem, the entries' ids, e.g. "vcb: vPcPbP vQcPab | ...".
    static std::string Shape(const TArabDictionary& dictionary)
    {
        std::string shape;
        for (const TADStem* stem : dictionary.StemList()) {
            if (!shape.empty())
                shape += " | ";
            shape += std::string(stem->Arab().Id()) + ":";
            for (const TADEntry* entry : stem->EntryList())
                shape += " " + std::string(entry->Arab().Id());
        }
        return shape;
    }

    TArabDictionary FDictionary;
};

} // namespace

TEST_F(DictionaryTest, ReadsTheEightLineDictionary)
{
    // The eight lines are the save date, the stem count, the stem's id and entry count, and the
    // entry's Arabic text, translation, word type and example count.
    FDictionary.LoadFromFile(
        FFolder.Write("d.txt", Lines({"20-12-2026", "1", "vcb", "1", "vPcPbP", "pisati", "V", "0"})));
    EXPECT_EQ(FDictionary.SaveDate(), "20-12-2026");
    ASSERT_EQ(FDictionary.StemCount(), 1);
    const TADStem* stem = FDictionary.Stems(0);
    ASSERT_EQ(stem->EntryCount(), 1);
    const TADEntry* entry = stem->Entries(0);
    EXPECT_EQ(entry->Arab().Id(), "vPcPbP");
    // The sort key leaves out the vowel P and keeps the letters v, c and b.
    EXPECT_EQ(entry->Arab().SortKey(), "VCB");
    EXPECT_EQ(entry->Arab().Font(), GetArabAlphabet().IdToFont("vPcPbP"));
    EXPECT_EQ(entry->Translation(), "pisati");
    EXPECT_EQ(entry->WordType(), wtV);
    EXPECT_EQ(entry->Stem(), stem);
    EXPECT_EQ(entry->ExampleCount(), 0);
    EXPECT_EQ(FDictionary.ErrorLine(), 0);
}

TEST_F(DictionaryTest, KeepsTranslationsByteForByteWithEitherLineEnd)
{
    // The literal is split because a hex escape takes every hex digit that follows: "\xe6a" would
    // be a single escape, not the byte 0xE6 and the letter a.
    const std::string cp1250 = "ku\xe6"
                               "a, \x9akola  "; // kuća, škola and two trailing blanks
    // LF and CR LF are mixed within one text. The CR must go while the blanks before it stay, and
    // an empty line is an empty translation, not the end of the data.
    FDictionary.LoadFromString("d\n1\nbyc\r\n2\nbPyPc\n" + cp1250 + "\r\nP\n1\nbPyPcRZ\n\nbQyc\n\nN\n0\n");
    const TADEntry* first = FDictionary.Stems(0)->Entries(0);
    EXPECT_EQ(first->Translation(), cp1250);
    EXPECT_EQ(Cp1250ToUtf8(first->Translation()), "kuća, škola  ");
    EXPECT_EQ(first->Examples(0)->Translation(), "");
    EXPECT_EQ(first->Examples(0)->Entry(), first);
    EXPECT_EQ(FDictionary.Stems(0)->Entries(1)->Translation(), "");
}

TEST_F(DictionaryTest, EmptyAndShortFiles)
{
    FDictionary.LoadFromString(Lines({"01-01-2000", "0"}));
    EXPECT_EQ(FDictionary.StemCount(), 0);
    EXPECT_EQ(FDictionary.SaveDate(), "01-01-2000");

    // More stems counted than present, even absurdly many: only the stems present.
    for (const char* count : {"3", "2000000000"}) {
        // The text holds one stem whatever the count says. Loading ends when the lines run out,
        // and the huge count must not be used to reserve memory.
        TArabDictionary dictionary;
        dictionary.LoadFromString(Lines({"d", count, "bc", "1", "bPc", "t", "N", "0"}));
        EXPECT_EQ(Shape(dictionary), "bc: bPc") << count;
    }
    // A stem count that is not a number reads as 0.
    TArabDictionary notNumber;
    notNumber.LoadFromString(Lines({"d", "x", "bc", "1", "bPc", "t", "N", "0"}));
    EXPECT_EQ(notNumber.StemCount(), 0);
    // Examples still counted at the end of the file are not created.
    TArabDictionary examples;
    examples.LoadFromString(Lines({"d", "1", "bc", "1", "bPc", "t", "N", "2000000000", "bPcX", "tt"}));
    EXPECT_EQ(examples.Stems(0)->Entries(0)->ExampleCount(), 1);
}

TEST_F(DictionaryTest, AnEntryCountedAtTheEndFailsOnItsEmptyType)
{
    EXPECT_CHECK_FAILS(
        FDictionary.LoadFromString(Lines({"d", "2", "bc", "1", "bPc", "t", "N", "0", "xx", "1"})),
        "Wordtype not found for: ", "ArabDictionary");
    EXPECT_EQ(Shape(FDictionary), "bc: bPc");
    EXPECT_EQ(FDictionary.ErrorLine(), 13);
}

TEST_F(DictionaryTest, ABadTypeStopsTheLoadKeepingCompleteStems)
{
    const std::string text = Lines({"d",   "3", "bc", "1", "bPc", "t", "N", "0", "xc", "2",
                                    "xPc", "t", "V",  "0", "xRc", "t", "n", "0", "zc", "0"});
    EXPECT_CHECK_FAILS(FDictionary.LoadFromFile(FFolder.Write("d.txt", text)), "Wordtype not found for: n",
                       "ArabDictionary");
    EXPECT_EQ(Shape(FDictionary), "bc: bPc"); // the partly read stem is dropped (and freed)
    EXPECT_EQ(FDictionary.SaveDate(), "d");
    EXPECT_EQ(FDictionary.ErrorLine(), 17);
}

TEST_F(DictionaryTest, AnExampleCountThatIsNotANumberStopsTheLoad)
{
    EXPECT_THROW_MSG(FDictionary.LoadFromString(Lines({"d", "1", "bc", "1", "bPc", "t", "N", "x"})),
                     EConvertError, "'x' is not a valid integer value");
    EXPECT_EQ(FDictionary.StemCount(), 0);
    EXPECT_EQ(FDictionary.ErrorLine(), 8);
}

TEST_F(DictionaryTest, AMissingFileRaisesThePlatformError)
{
    const std::string missing = FFolder.File("none.txt");
    EXPECT_THROW_MSG(FDictionary.LoadFromFile(missing), EInOutError, missing + ": No such file or directory");
    EXPECT_EQ(FDictionary.ErrorLine(), 0);
}

TEST_F(DictionaryTest, ABlankInAnArabicLineIsLoadedAndLogged)
{
    // A blank is no error: the text is kept as written, the sort key passes over it, and each such
    // text adds a line to Log.txt, the stem's before the entry's.
    FDictionary.LoadFromString(Lines({"d", "1", "b c", "1", "bPc xc", "t", "N", "0"}));
    EXPECT_EQ(FDictionary.Stems(0)->Arab().Id(), "b c");
    EXPECT_EQ(FDictionary.Stems(0)->Entries(0)->Arab().SortKey(), "BCYC");
    EXPECT_EQ(FFolder.Read("Log.txt"), "b c\r\nbPc xc\r\n");
}

TEST_F(DictionaryTest, WordTypesAndEntries)
{
    const std::vector<std::pair<std::string, int>> codes = {{"N", wtN}, {"V", wtV}, {"P", wtP},
                                                            {"A", wtA}, {"S", wtS}, {"T", wtT}};
    for (const auto& [code, type] : codes)
        EXPECT_EQ(CodeToWordType(code), type);
    // A code has to match exactly, so a small letter, a trailing blank or a doubled letter is
    // refused.
    for (const std::string code : {"", "X", "n", "N ", "NN"})
        EXPECT_CHECK_FAILS(CodeToWordType(code), "Wordtype not found for: " + code, "ArabDictionary");
    EXPECT_CHECK_FAILS(TADEntry(nullptr), "aStem = nil", "ArabDictionary");
}

TEST_F(DictionaryTest, SortOrdersEntriesByWeightAndStemsByKey)
{
    // The rows of this list do not follow the structure of the file. It holds the stem xc with
    // four entries, b with one entry that has an example, and bc, wb, Db and bcx without entries:
    // five entries and one example in all.
    FDictionary.LoadFromString(
        Lines({"d",         "6",         "xc",  "4",   "bPcPbPcPb",
               "five",      "N",         "0",   "b",   "one",
               "S",         "0",         "bPc", "two", "V",
               "0",         "Db_bcbcbc", "lam", "T",   "0",
               "bc",        "0",         "b",   "1",   "bPcPbPc_bcbcbc",
               "two words", "N",         "1",   "bP",  "ex", // weight 4: its first word only
               "wb",        "0",         "Db",  "0",   "bcx",
               "0"}));
    EXPECT_EQ(FDictionary.TotalEntryCount(), 5);
    EXPECT_EQ(FDictionary.TotalExampleCount(), 1);
    // Stems go by their key and entries by weight, so the stem b comes first while the entry b
    // ends up last in stem xc.
    FDictionary.Sort();
    // The laam-alif stem (sort character W) comes before the laam stem (X); a prefix first.
    EXPECT_EQ(Shape(FDictionary),
              "b: bPcPbPc_bcbcbc | bc: | bcx: | Db: | wb: | xc: bPc Db_bcbcbc bPcPbPcPb b");
    EXPECT_EQ(FDictionary.IndexOfStem(FDictionary.Stems(3)), 3);
    // A stem that is not in the list has no index, and -1 says so.
    TADStem other;
    EXPECT_EQ(FDictionary.IndexOfStem(&other), -1);
}

TEST_F(DictionaryTest, TiesStayWhereTheListSortLeavesThem)
{
    // Stems that differ only in vowels have equal keys; three equal items end reversed by the
    // quicksort's steps, two equal entries swapped.
    FDictionary.LoadFromString(Lines(
        {"d", "3", "bPc", "2", "xPc", "first", "N", "0", "xQc", "second", "A", "0", "bQc", "0", "bRc", "0"}));
    // The sort is not stable, and the test fixes its result for equal items. A stable sort would
    // keep bPc, bQc, bRc, so changing the algorithm changes the order of such words and fails
    // here.
    FDictionary.Sort();
    EXPECT_EQ(Shape(FDictionary), "bRc: | bQc: | bPc: xQc xPc");
}

class QueryTest : public DictionaryTest {
protected:
    QueryTest()
    {
        FDictionary.LoadFromString(Lines({"d",
                                          "2",
                                          "vcb",
                                          "3",
                                          "vPcPbP",
                                          "pisati",
                                          "V",
                                          "2",
                                          "vPcPbP_xQcPabPZ",
                                          "napisao je ku\xe6"
                                          "u",
                                          "vRcQbP",
                                          "Ku\xe6"
                                          "a",
                                          "vQcPabZ",
                                          "knjiga, kuhinja",
                                          "N",
                                          "1",
                                          "bPcPvP",
                                          "ne sadr\x9ei",
                                          "xPvScPbPCZ",
                                          "biblioteka",
                                          "P",
                                          "0",
                                          "bvc",
                                          "1",
                                          "bRvRcZ",
                                          "kuku",
                                          "A",
                                          "1",
                                          "bPcPvP",
                                          "kuk"}));
        FDictionary.Sort();
    }

    // Entries are listed before examples, as the query keeps them in two separate lists. An
    // example from the first stem therefore follows an entry from the second.
    std::string Results(TADQuery& query)
    {
        std::string text;
        for (const TADEntry* entry : query.EntryResults())
            text += "E:" + std::string(entry->Arab().Id()) + " ";
        for (const TADEntryExample* example : query.ExampleResults())
            text += "X:" + std::string(example->Arab().Id()) + " ";
        return text;
    }
};

TEST_F(QueryTest, TranslationSearchIsAnExactSubstringTest)
{
    TADQuery query(&FDictionary);
    // The mask 0x3F has six bits set, as many as there are word type codes, so no entry is left
    // out for its type.
    query.SetWordTypes(0x3F);
    query.SetWithExamples(true);
    query.Execute("ku");
    // In dictionary order: stem bvc sorts before vcb; entries, then examples.
    EXPECT_EQ(Results(query), "E:bRvRcZ E:vQcPabZ X:bPcPvP X:vPcPbP_xQcPabPZ ");
    EXPECT_EQ(query.ResultCount(), 4);
    // A second run replaces the results of the first: still 4, not 8.
    query.Execute("ku");
    EXPECT_EQ(query.ResultCount(), 4);
    query.Execute("a, k"); // across words
    EXPECT_EQ(Results(query), "E:vQcPabZ ");
    query.Execute("");
    EXPECT_EQ(query.ResultCount(), 0);
    query.Execute("Ku");
    EXPECT_EQ(Results(query), "X:vRcQbP ");
    query.ClearResults();
    EXPECT_EQ(query.ResultCount(), 0);
}

TEST_F(QueryTest, WordTypesFilterEntriesButNotExamples)
{
    TADQuery query(&FDictionary);
    query.SetWordTypes(WordTypeBit(wtN) | WordTypeBit(wtA));
    // The only entry with this translation has type V, which is not in the mask, and examples are
    // not searched yet.
    query.Execute("pisati");
    EXPECT_EQ(query.ResultCount(), 0);
    query.SetWithExamples(true);
    // This key is UTF-8, where ć takes the two bytes 0xC4 0x87, while the dictionary holds the
    // single byte 0xE6. The search compares bytes, so the key has to be converted first.
    query.Execute("kuću");
    EXPECT_EQ(Results(query), "");
    query.Execute(Utf8ToCp1250("kuću"));
    EXPECT_EQ(Results(query), "X:vPcPbP_xQcPabPZ "); // the example of a verb not searched itself
    // Without any word type no entry can match, but the examples are still searched.
    query.SetWordTypes(0);
    query.Execute("ku");
    EXPECT_EQ(Results(query), "X:bPcPvP X:vPcPbP_xQcPabPZ ");
}

TEST_F(QueryTest, ArabicSearchComparesLettersWhateverTheirVowels)
{
    TADQuery query(&FDictionary);
    query.SetMode(qmArabic);
    query.SetWordTypes(0x3F);
    query.Execute("vcb");
    EXPECT_EQ(Results(query), "E:vPcPbP E:xPvScPbPCZ ");
    // The vowels are left out of the key as well, so this search equals the one for vcb. The
    // second result shows that the letters may lie inside a word.
    query.Execute("vRcQb");
    EXPECT_EQ(Results(query), "E:vPcPbP E:xPvScPbPCZ ");
    query.SetWithExamples(true);
    // Two different examples, one in each stem, have the same Arabic text, and both are reported.
    query.Execute("cPv");
    EXPECT_EQ(Results(query), "X:bPcPvP X:bPcPvP ");
    query.Execute("b_x"); // the space letter counts as a letter
    EXPECT_EQ(Results(query), "X:vPcPbP_xQcPabPZ ");
    // A key left empty finds nothing rather than everything, as with the empty translation key.
    query.Execute("PQR"); // vowels only: no key
    EXPECT_EQ(query.ResultCount(), 0);
    query.Execute("vb"); // letters not next to each other
    EXPECT_EQ(query.ResultCount(), 0);
}

TEST(FoldForSearch, CapitalsAndMarkedLettersFoldAsTypedOnAnEnglishKeyboard)
{
    // The letter đ folds to the two letters dj, so the folded text can be longer: five marked
    // letters give six. Letters such as Ł only become small and keep their marks.
    const struct {
        const char* name;
        const char* text; // UTF-8, converted to Windows-1250
        const char* folded;
    } cases[] = {
        {"small marked letters", "čćšžđ", "ccszdj"},
        {"capital marked letters", "ČĆŠŽĐ", "ccszdj"},
        {"capitals", "KUĆA Zena", "kuca zena"},
        {"other letters stay", "kuhinja, 12 (mn.)", "kuhinja, 12 (mn.)"},
        {"other capitals of the code page", "ÁŁŚ", "áłś"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FoldForSearch(Utf8ToCp1250(row.text)), Utf8ToCp1250(row.folded));
    }
}

class FoldedQueryTest : public DictionaryTest {
protected:
    // Every entry whose translation the query finds, as UTF-8, in dictionary order.
    std::vector<std::string> Found(const std::string& utf8Key, bool fold)
    {
        TADQuery query(&FDictionary);
        query.SetWordTypes(0x3F);
        query.SetWithExamples(true);
        query.SetFold(fold);
        query.Execute(Utf8ToCp1250(utf8Key));
        std::vector<std::string> found;
        for (const TADEntry* entry : query.EntryResults())
            found.push_back(Cp1250ToUtf8(entry->Translation()));
        for (const TADEntryExample* example : query.ExampleResults())
            found.push_back("x: " + Cp1250ToUtf8(example->Translation()));
        // The order is that of the UTF-8 bytes, which the expected lists must follow: capitals
        // before small letters and marked letters after plain ones, as in KUĆA, kuca, kuća, Žena i
        // Kuća.
        std::sort(found.begin(), found.end()); // the order is the exact search's, tested above
        return found;
    }

    void SetUp() override
    {
        const std::vector<std::pair<std::string, std::string>> words = {
            {"bPcPbP", "kuća"},   {"bPcPcP", "KUĆA"},        {"bPcPeP", "džamija"},
            {"bPcPfP", "đak"},    {"bPcPgP", "žena"},        {"bPcPhP", "kuca"},
            {"bPcPiP", "Đakovo"}, {"bPcPjP", "Žena i Kuća"}, {"bPcPkP", "kuhinja"},
        };
        std::vector<std::string> lines = {"20-12-2026", "1", "bcb", std::to_string(words.size())};
        for (const auto& [arab, translation] : words) {
            lines.insert(lines.end(), {arab, Utf8ToCp1250(translation), "N", "0"});
        }
        // The last line so far is the example count 0 of kuhinja. Setting it to 1 makes the two
        // lines added next its example.
        lines.back() = "1";
        lines.insert(lines.end(), {"bPcPkPZ", Utf8ToCp1250("u kući je toplo")});
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        FDictionary.LoadFromString(text);
        FDictionary.Sort();
    }
};

TEST_F(FoldedQueryTest, FindsWhatWasTypedWithoutMarksOrCapitals)
{
    using List = std::vector<std::string>;
    // Key and translation are both folded, so kuca and kuća find the same words, and djak finds
    // đak because đ becomes dj. The empty key finds nothing here either.
    const struct {
        const char* key;
        List folded;
    } cases[] = {
        {"kuca", {"KUĆA", "kuca", "kuća", "Žena i Kuća"}},
        {"kuća", {"KUĆA", "kuca", "kuća", "Žena i Kuća"}},
        {"dzamija", {"džamija"}},
        {"djak", {"Đakovo", "đak"}},
        {"Zena", {"Žena i Kuća", "žena"}},
        {"kuci", {"x: u kući je toplo"}},
        {"", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key);
        const List folded = Found(row.key, true);
        EXPECT_EQ(folded, row.folded);
        // Never less than the exact search, which keeps comparing bytes.
        for (const std::string& exact : Found(row.key, false))
            EXPECT_NE(std::find(folded.begin(), folded.end(), exact), folded.end()) << exact;
    }
    EXPECT_EQ(Found("kuca", false), List({"kuca"}));
    EXPECT_EQ(Found("kuća", false), List({"kuća"}));
    EXPECT_EQ(Found("djak", false), List());
}

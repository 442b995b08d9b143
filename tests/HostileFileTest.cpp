// SPDX-License-Identifier: GPL-3.0-or-later
// Files as an editor, a sync tool or an attacker leaves them: the readers stay bounded and correct.
#include "TestSupport.h"

#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ArabUnicode.h"
#include "ArabVerbConjugator.h"
#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_Pool.h"
#include "ZU_StringUtils.h"
#include "ZU_TextFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const std::string DataDir = ARAB_DATA_DIR;

// One stem with one entry and one example, with the given line end.
std::string SmallDictionary(const std::string& end)
{
    // The lines in order: date, number of stems, the stem, its number of entries, then the entry
    // with its Arabic id, translation, word type and number of examples, and last the Arabic and
    // the translation of the one example.
    return "01-02-2026" + end + "1" + end + "vcb" + end + "1" + end + "vPcPbP" + end + "pisati" + end + "V" +
           end + "1" + end + "vPcPbP_b" + end + "pisao je" + end;
}

// Gives each test the temporary folder of its base class and a freshly created global alphabet
// before the test body loads a dictionary.
class HostileDictionaryTest : public TAppFolderTest {
protected:
    HostileDictionaryTest()
    {
        CreateArabAlphabet(TIniFile(DataDir + "/alphabet.ini"), DataDir + "/ArabFont.ini");
    }
};

} // namespace

TEST_F(HostileDictionaryTest, ALoadedDictionaryKeepsItsTextsWhenTheFileChanges)
{
    const std::string path = FFolder.Write("dictionary.txt", SmallDictionary("\n"));
    TArabDictionary dictionary;
    dictionary.LoadFromFile(path);
    // The entry is fetched while the file is still whole and read through this pointer after the
    // file has changed.
    const TADEntry* entry = dictionary.Stems(0)->Entries(0);
    {
        // Rewritten in place, as an editor saving over it does, then cut short.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Opened without truncation, the same file keeps its length while every byte becomes an X.
        // A dictionary still reading from the file, through a mapping for instance, would show X's
        // here, and after the cut to 0 bytes it would touch pages that no longer exist.
        file << std::string(SmallDictionary("\n").size(), 'X');
    }
    EXPECT_EQ(entry->Translation(), "pisati");
    EXPECT_EQ(entry->Arab().Id(), "vPcPbP");
    ::truncate(path.c_str(), 0);
    // The example is asked for only after the file is empty.
    EXPECT_EQ(entry->Examples(0)->Translation(), "pisao je");
    EXPECT_EQ(dictionary.Stems(0)->BlockText().substr(0, 3), "vcb");
}

// Entries first asked for after the file changed are built from the bytes read at the load.
TEST_F(HostileDictionaryTest, EntriesFirstAskedForAfterTheFileChangedKeepTheLoadedTexts)
{
    const std::string path = FFolder.Write("dictionary.txt", SmallDictionary("\n"));
    TArabDictionary dictionary;
    dictionary.LoadFromFile(path);
    // Unlike the test before, this one sorts the dictionary but asks for no entry until the file
    // has been overwritten and cut.
    dictionary.Sort();
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file << std::string(SmallDictionary("\n").size(), 'X');
    }
    ::truncate(path.c_str(), 0);
    ASSERT_EQ(dictionary.Stems(0)->EntryCount(), 1);
    const TADEntry* entry = dictionary.Stems(0)->Entries(0);
    EXPECT_EQ(entry->Translation(), "pisati");
    EXPECT_EQ(entry->Arab().Id(), "vPcPbP");
    EXPECT_EQ(entry->Examples(0)->Translation(), "pisao je");
    // The stem has three letters, and its sort key is expected to be the first three characters of
    // the block.
    EXPECT_EQ(dictionary.Stems(0)->SortKeyBlock().substr(0, 3), dictionary.Stems(0)->Arab().SortKey());
}

TEST_F(HostileDictionaryTest, WhatIsNotARegularFileIsRefused)
{
    // Neither path may be read at all: opening a pipe for reading waits for a writer, and none
    // exists here, while /dev/zero never comes to an end.
    const std::string fifo = FFolder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        TArabDictionary dictionary;
        EXPECT_THROW_MSG(dictionary.LoadFromFile(path), EInOutError, path + ": not a regular file");
        EXPECT_EQ(dictionary.StemCount(), 0);
    }
}

TEST_F(HostileDictionaryTest, EveryLineEndEndsALine)
{
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        // PrintToString writes the line end in escaped form, so the trace shows which one failed.
        SCOPED_TRACE(testing::PrintToString(end));
        const std::string path = FFolder.Write("dictionary.txt", SmallDictionary(end));
        // Loading from a file and loading from a string are both tried, as each must split the
        // lines alike.
        for (const bool fromFile : {true, false}) {
            TArabDictionary dictionary;
            if (fromFile)
                dictionary.LoadFromFile(path);
            else
                dictionary.LoadFromString(SmallDictionary(end));
            EXPECT_EQ(dictionary.SaveDate(), "01-02-2026");
            ASSERT_EQ(dictionary.StemCount(), 1);
            EXPECT_EQ(dictionary.Stems(0)->Entries(0)->Translation(), "pisati");
            EXPECT_EQ(dictionary.Stems(0)->Entries(0)->Examples(0)->Translation(), "pisao je");
        }
    }
    // "\r" ends a, "\r\n" ends b as a single line end, and "\n" ends c. The "\r" after it stands
    // alone and so ends an empty line; d is returned without any line end.
    TTextFile mixed = TTextFile::FromText("a\rb\r\nc\n\rd");
    for (const char* line : {"a", "b", "c", "", "d"})
        EXPECT_EQ(mixed.ReadLine(), line);
    EXPECT_TRUE(mixed.Eof());
}

TEST_F(HostileDictionaryTest, MessagesQuoteAShortVisiblePartOfTheText)
{
    // Everything up to the word type, so the text that a case appends starts on the line where the
    // type is read.
    const std::string head = "01-02-2026\n1\nvcb\n1\nvPcPbP\npisati\n";
    {
        TArabDictionary dictionary;
        const std::string type(100000, 'N');
        try {
            dictionary.LoadFromString(head + type + "\n0\n");
            ADD_FAILURE() << "loaded";
        } catch (const EAssertionFailed& error) {
            // Of the 100000 characters the message keeps the first 200 and adds "...".
            EXPECT_EQ(error.Message(), "Wordtype not found for: " + type.substr(0, 200) + "...");
        }
    }
    {
        TArabDictionary dictionary;
        // The zero byte is added as a string of length 1, since a literal would end at it. It
        // stands in the number of examples, and the message shows it and the tab as \x00 and \x09.
        EXPECT_THROW_MSG(dictionary.LoadFromString(head + "V\n1" + std::string(1, '\0') + "2\t\n"),
                         EConvertError, "'1\\x002\\x09' is not a valid integer value");
    }
    EXPECT_EQ(QuoteForMessage("a\nb\x7F"), "a\\x0Ab\\x7F");
    EXPECT_EQ(QuoteForMessage(std::string(300, 'x'), 250), std::string(250, 'x') + "...");
}

TEST_F(HostileDictionaryTest, LinesWithBlanksAreLoggedInOneGoAndTheLogNeverStopsALoad)
{
    // Two stems, "w a" without entries and "x y" with one entry, "b c". These three have a blank
    // and are expected in the log, in the order of reading.
    const std::string text = "d\n2\nw a\n0\nx y\n1\nb c\nt\nN\n0\n";
    {
        TArabDictionary dictionary;
        const TLogBatch outer; // nothing reaches the file before the load and this batch end
        dictionary.LoadFromString(text);
        EXPECT_FALSE(fs::exists(FFolder.File("Log.txt")));
    }
    EXPECT_EQ(FFolder.Read("Log.txt"), "w a\r\nx y\r\nb c\r\n");
    // A log that cannot be written: the load goes on.
    fs::remove(FFolder.File("Log.txt"));
    // A directory under the name of the log makes opening it for writing fail, whatever rights the
    // user has.
    fs::create_directory(FFolder.File("Log.txt"));
    TArabDictionary dictionary;
    dictionary.LoadFromString(text);
    EXPECT_EQ(dictionary.StemCount(), 2);
    EXPECT_EQ(dictionary.TotalEntryCount(), 1);
}

TEST(HostileRuleFile, AFormOutsideOneToTenStopsTheLoad)
{
    TTempFolder folder;
    for (const char* form : {"-2147483648", "11", "-1"}) {
        SCOPED_TRACE(form);
        // The first section is valid and the second carries the bad form, so the message has to
        // name [Case2] and the case read before it stays in the conjugator.
        const TIniFile ini(folder.Write(
            "rules.ini",
            "[Case1]\nId=1\nVerbFormNr=1\n[Case2]\nId=2\nVerbFormNr=" + std::string(form) + "\n"));
        TArabVerbConjugator conjugator;
        EXPECT_THROW_MSG(conjugator.LoadFromIni(ini), ERangeError,
                         "VerbFormNr of section [Case2] is " + std::string(form) +
                             ": a form from 1 to 10 is needed");
        EXPECT_EQ(conjugator.CaseCount(), 1);
    }
}

TEST(UnicodeRoundTrip, IdTextComesBackWhole)
{
    // Laam and alif forms with and without vowels, apart and as the ligature letters.
    for (const char* id : {"wFZ", "wPEP", "wa", "wPa", "waP", "wEP", "wPE", "wNQ",      "D",   "DP",
                           "0P",  "1Q",   "2Z", "2",   "wTa", "wW",  "DT",  "xPwPEPxP", "w_a", "vPcPbP"}) {
        SCOPED_TRACE(id);
        // As every id has to come back as itself, no two of them may share the same Unicode text.
        EXPECT_EQ(UnicodeToId(IdToUnicode(id)), id);
    }
    // Typed Unicode: laam and alif with vowels on both stay two letters.
    EXPECT_EQ(UnicodeToId("\u0644\u064E\u0623\u064E"), "wPEP");
    // Without a vowel on the alif the pair is read as the ligature letter. A vowel standing
    // between laam and alif then moves behind the ligature, which gives "DP" below.
    EXPECT_EQ(UnicodeToId("\u0644\u0627"), "D");
    EXPECT_EQ(UnicodeToId("\u0644\u064E\u0627"), "DP");
}

#if ZU_ADDRESS_SANITIZER
// A pool hands out its own freed blocks again, which would hide a use after free from
// AddressSanitizer. The test exists only in builds with the sanitizer.
TEST(ObjectPool, StepsAsideUnderAddressSanitizerForEveryCompiler)
{
    EXPECT_FALSE(TObjectPool<24>::Pooled);
}
#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "BaseData.h"
#include "IntegerList.h"
#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_List.h"
#include "ZU_StringUtils.h"
#include "ZU_Utils.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The optional counter lets a test see whether a list deleted an item: the destructor raises it by
// one, and the caller's int must outlive the item. Items made without a counter die unrecorded.
class TItem : public TDataObject {
public:
    TItem(int key, std::string tag, int* destroyed = nullptr)
        : Key(key), Tag(std::move(tag)), Destroyed(destroyed)
    {
    }
    ~TItem() override
    {
        if (Destroyed)
            ++*Destroyed;
    }
    int Key;
    std::string Tag;
    int* Destroyed;
};

// A sibling of TItem under TDataObject, so a pointer to it can be offered to a TDataList<TItem> at
// compile time and must be turned away at run time.
class TOtherItem : public TDataObject {};

class TDerivedItem : public TItem {
public:
    TDerivedItem() : TItem(0, "derived") {}
};

} // namespace

// The class check admits descendants of the item class, so TDerivedItem goes in at index 1. Null
// is tried under both static pointer types, since either could reach Add.
TEST(DataList, AddChecksNullAndClass)
{
    TDataList<TItem> list;
    TItem item(1, "a");
    TDerivedItem derived;
    TOtherItem other;
    EXPECT_EQ(list.Add(&item), 0);
    EXPECT_EQ(list.Add(&derived), 1);
    EXPECT_CHECK_FAILS(list.Add(&other), "Assertion failure", "BaseData");
    EXPECT_CHECK_FAILS(list.Add(static_cast<TDataObject*>(nullptr)), "Assertion failure", "BaseData");
    EXPECT_CHECK_FAILS(list.Add(static_cast<TItem*>(nullptr)), "Assertion failure", "BaseData");
    // The three refused adds must leave no trace: the count is still that of the two accepted
    // items.
    EXPECT_EQ(list.Count(), 2);
    // The items are locals, so they may be unlinked but not freed; FreeAll here would delete stack
    // objects.
    list.Clear();
}

TEST(DataList, IndexOutOfBounds)
{
    TDataList<TItem> list;
    TItem item(1, "a");
    list.Add(&item);
    EXPECT_EQ(list.Items(0), &item);
    EXPECT_THROW_MSG(list.Items(1), EListError, "List index out of bounds (1)");
    EXPECT_THROW_MSG(list.Items(-1), EListError, "List index out of bounds (-1)");
    list.Clear();
}

// Ownership stays with the caller until FreeAll is called. The same two items pass through a
// cleared list and a destroyed list, and are then deleted by the second list's FreeAll.
TEST(DataList, ClearAndDestroyUnlinkWhileFreeAllFrees)
{
    int destroyed = 0;
    auto* first = new TItem(1, "a", &destroyed);
    auto* second = new TItem(2, "b", &destroyed);
    {
        TDataList<TItem> list;
        list.Add(first);
        list.Add(second);
        list.Clear();
        EXPECT_EQ(list.Count(), 0);
        // Puts an item back so that the list is not empty when it goes out of scope; otherwise its
        // destructor would have nothing to spare.
        list.Add(first);
    }
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(first->Tag, "a"); // still alive and usable

    TDataList<TItem> owner;
    owner.FreeAll(); // empty: nothing happens
    owner.Add(first);
    owner.Add(second);
    owner.FreeAll();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(owner.Count(), 0);
}

TEST(FreeingList, FreeAllFreesAndDestroyingFreesNothing)
{
    int destroyed = 0;
    auto* kept = new TItem(1, "kept", &destroyed);
    {
        TFreeingList<TItem> list;
        list.Add(kept);
        EXPECT_EQ(list.IndexOf(kept), 0);
        // Looking up null is an ordinary miss that gives -1, unlike adding null to a TDataList,
        // which fails a check.
        EXPECT_EQ(list.IndexOf(nullptr), -1);
        EXPECT_THROW_MSG(list.Items(3), EListError, "List index out of bounds (3)");
    }
    EXPECT_EQ(destroyed, 0);
    TFreeingList<TItem> list;
    list.Add(kept);
    list.Add(new TItem(2, "other", &destroyed));
    list.FreeAll();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(list.Count(), 0);
}

// Where equal items end is decided by the quicksort's steps; the expected orders were worked out
// by hand from those steps.
TEST(DataList, SortLeavesTiesWhereTheQuicksortStepsPutThem)
{
    struct TCase {
        std::vector<int> keys;
        std::string expectedTags; // tags are the letters a, b, c... in input order
    };
    // Tags show where each input item ended up. With keys 2, 1, 2, 1 the items are a, b, c, d;
    // "dbac" puts the 1s first as d, b and then the 2s as a, c, so one tie is reversed and the
    // other is not. A stable sort would give "bdac" and fail.
    const std::vector<TCase> cases = {
        {{}, ""},
        {{7}, "a"},
        {{1, 1}, "ba"},
        {{1, 1, 1}, "cba"},
        {{1, 1, 1, 1}, "cdab"},
        {{1, 0, 1}, "bca"},
        {{3, 1, 2}, "bca"},
        {{1, 2, 3}, "abc"},
        {{2, 1, 2, 1}, "dbac"},
    };
    for (const TCase& testCase : cases) {
        // The vector owns the items and the list merely refers to them, so the list is emptied
        // with Clear, not FreeAll, which would delete them a second time.
        std::vector<std::unique_ptr<TItem>> items;
        TDataList<TItem> list;
        for (size_t i = 0; i < testCase.keys.size(); ++i) {
            items.push_back(std::make_unique<TItem>(testCase.keys[i], std::string(1, char('a' + i))));
            list.Add(items.back().get());
        }
        // Yields -1, 1 or 0: when the first key is not smaller, the result of the > comparison
        // becomes 1 or 0.
        list.Sort([](const TItem* a, const TItem* b) { return a->Key < b->Key ? -1 : a->Key > b->Key; });
        std::string tags;
        for (const TItem* item : list)
            tags += item->Tag;
        EXPECT_EQ(tags, testCase.expectedTags) << "keys " << ::testing::PrintToString(testCase.keys);
        list.Clear();
    }
}

TEST(Errors, MessagesAndInternalCheckForm)
{
    EXPECT_EQ(std::string(EAssertionFailed("GL_Settings = nil", "ArabSettings", 12).what()),
              "GL_Settings = nil (ArabSettings, line 12)");
    EXPECT_EQ(std::string(EConvertError("x").what()), "'x' is not a valid integer value");
    try {
        ZU_CHECK(1 + 1 == 3, "arithmetic");
        // Reached if the check above does not throw, which would otherwise let the test pass
        // unnoticed.
        FAIL();
    } catch (const EAssertionFailed& error) {
        EXPECT_EQ(error.Unit(), "ZuLibTest");
        // The line is taken from the error itself, so moving this test within the file does not
        // break it.
        EXPECT_EQ(std::string(error.what()),
                  "arithmetic (ZuLibTest, line " + std::to_string(error.Line()) + ")");
    }
    // Being static_asserts, these also require ZuUnitName to work at compile time, with either
    // kind of slash.
    static_assert(ZuUnitName("/a/b/ArabDictionary.cpp") == "ArabDictionary");
    static_assert(ZuUnitName("C:\\src\\BaseData.h") == "BaseData");
}

TEST(StringUtils, SplitString)
{
    // Each separator adds a part, so "a,,b," with three commas gives four, two of them empty.
    // Empty text is the exception and gives no parts. Spaces are kept.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"1,2,3", {"1", "2", "3"}}, {"7", {"7"}},    {"", {}},
        {"4,", {"4", ""}},          {",", {"", ""}}, {"a,,b,", {"a", "", "b", ""}},
        {" a , b", {" a ", " b"}},
    };
    // One list serves all cases and starts filled, so SplitString must replace the old contents,
    // even when the text is empty.
    std::vector<std::string> list = {"left over"};
    for (const auto& [text, expected] : cases) {
        SplitString(text, list, ",");
        EXPECT_EQ(list, expected) << "text '" << text << "'";
    }
}

TEST(StringUtils, LastCharsAndInsertCharAt)
{
    EXPECT_EQ(LastChars("lblArab05", 2), "05");
    EXPECT_EQ(LastChars("x", 2), "x");
    EXPECT_EQ(LastChars("abc", 0), "");
    EXPECT_EQ(InsertCharAt("abc", 'X', 0), "Xabc");
    EXPECT_EQ(InsertCharAt("abc", 'X', 3), "abcX");
    EXPECT_EQ(InsertCharAt("abc", 'X', 1), "aXbc");
    EXPECT_EQ(InsertCharAt("", 'X', 0), "X");
}

TEST(StringUtils, IntegerConversions)
{
    // Signs and the hex prefixes 0x and $ are accepted, but the whole text must be a number:
    // blanks, trailing letters or a bare prefix give no value. One past the largest int is
    // refused, not wrapped.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"12", 12},
        {"-5", -5},
        {"+3", 3},
        {"0x1F", 31},
        {"$ff", 255},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"12abc", std::nullopt},
        {" 1", std::nullopt},
        {"--1", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"yes", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TryStrToInt(text), expected) << "text '" << text << "'";
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_THROW_MSG(StrToInt("x"), EConvertError, "'x' is not a valid integer value");
    EXPECT_THROW_MSG(StrToInt(""), EConvertError, "'' is not a valid integer value");
    // The decimal variant refuses the hex prefix that TryStrToInt accepts.
    EXPECT_EQ(TryDecimalToInt("0x10"), std::nullopt);
    EXPECT_EQ(TryDecimalToInt("-7"), -7);
}

TEST(Utils, RandomIntStaysInItsRange)
{
    std::set<int> seen;
    // The upper bound is excluded, so the values are 0 to 3. With 2000 even draws, missing one of
    // the four is practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int value = RandomInt(0, 4);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 4u);
    // Equal bounds give the bound itself, while reversed bounds fail a check.
    EXPECT_EQ(RandomInt(5, 5), 5);
    EXPECT_CHECK_FAILS(RandomInt(2, 1), "RandomInt args", "ZU_Utils");
}

TEST(Utils, AboutTextBreaksLinesWithLineFeedThenCarriageReturn)
{
    EXPECT_EQ(AboutMessageText("4.0", "12-04-2008"),
              "App version: 4.0\n\rApp date: 12-04-2008\n\rLib version: 138\n\rLib date: 29-10-2002");
}

class FileUtilsTest : public TAppFolderTest {};

TEST_F(FileUtilsTest, WriteToLogAppendsLinesOverRuns)
{
    FFolder.Write("Log.txt", "earlier run\r\n");
    WriteToLog("first");
    WriteToLog("second");
    EXPECT_EQ(FFolder.Read("Log.txt"), "earlier run\r\nfirst\r\nsecond\r\n");
}

TEST_F(FileUtilsTest, AppendLineToFileCreatesTheFileAndReportsFailures)
{
    AppendLineToFile(FFolder.File("new.txt"), "line");
    EXPECT_EQ(FFolder.Read("new.txt"), "line\r\n");
    // An empty name is a caller's mistake and fails a check; a folder that does not exist is an
    // I/O error carrying the path and the system's text, and is not created.
    EXPECT_CHECK_FAILS(AppendLineToFile("", "x"), "AppendLineToFile: aFilename is empty!", "ZU_FileUtils");
    const std::string missingFolder = FFolder.File("no-such-folder/log.txt");
    EXPECT_THROW_MSG(AppendLineToFile(missingFolder, "x"), EInOutError,
                     missingFolder + ": No such file or directory");
}

TEST_F(FileUtilsTest, OnlyAFileExists)
{
    FFolder.Write("file.txt", "x");
    std::filesystem::create_directory(FFolder.File("folder"));
    EXPECT_TRUE(FileExists(FFolder.File("file.txt")));
    EXPECT_FALSE(FileExists(FFolder.File("folder")));
    EXPECT_FALSE(FileExists(FFolder.File("missing")));
    EXPECT_FALSE(FileExists(""));
}

TEST(FileUtils, JoinAndExpandPaths)
{
    EXPECT_EQ(JoinPath("/a/b", "c.wav"), "/a/b/c.wav");
    EXPECT_EQ(JoinPath("/a/b/", "c.wav"), "/a/b/c.wav");
    EXPECT_EQ(JoinPath("/a/b", ""), "/a/b/");
    // Empty stays empty instead of becoming the current folder.
    EXPECT_EQ(ExpandFileName(""), "");
    EXPECT_EQ(ExpandFileName("/x/y.ini"), "/x/y.ini");
    EXPECT_EQ(ExpandFileName("<noname>"), (std::filesystem::current_path() / "<noname>").string());
}

TEST(IntegerList, CheckedItemsAndIniReader)
{
    TTempFolder folder;
    const TIniFile ini(folder.Write("rules.ini", "[case1]\nList=3,,x,4\nEmpty=\nSigned=-2, 5\n"));
    TIntegerList list;
    list.LoadFromIni(ini, "case1", "List");
    ASSERT_EQ(list.Count(), 4);
    // The empty part and "x" become 0 instead of being dropped, so later numbers keep their
    // positions.
    EXPECT_EQ((std::vector<int>{list.Items(0), list.Items(1), list.Items(2), list.Items(3)}),
              (std::vector<int>{3, 0, 0, 4}));
    list.SetItems(1, 9);
    EXPECT_EQ(list.Items(1), 9);
    EXPECT_CHECK_FAILS(list.Items(-1), "Index [-1] out of range.", "IntegerList");
    EXPECT_CHECK_FAILS(list.Items(4), "Index [4] out of range.", "IntegerList");
    EXPECT_CHECK_FAILS(list.SetItems(4, 1), "Index [4] out of range.", "IntegerList");

    list.LoadFromIni(ini, "case1", "Signed"); // items are not trimmed: " 5" is not a number
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0), -2);
    EXPECT_EQ(list.Items(1), 0);
    list.LoadFromIni(ini, "case1", "Empty");
    EXPECT_EQ(list.Count(), 0);
    // Fills the list first, so that loading a missing key is seen to clear it.
    list.Add(1);
    list.LoadFromIni(ini, "case1", "Missing");
    EXPECT_EQ(list.Count(), 0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ZU_Errors.h"
#include "ZU_IniUtils.h"

#include <filesystem>
#include <stdexcept>

namespace {

// Pins down how TIniFile reads, lists and rewrites an ini file, and how AppIniFileName derives a
// name from an executable path. The fixture writes this text to a fresh folder for each of its
// tests, which then compare the values read or the whole file after a write. The text is both
// input and baseline: write tests build the expected file from it, so editing a line here can
// shift several expectations.
const std::string Sample = "; settings\r\n"
                           "[General]\r\n"
                           "  Alpha  =  some value  \r\n"
                           "Blank=\" \"\r\n"
                           "Apostrophe='\r\n"
                           "Quoted='a b'\r\n"
                           "Mixed=\"a'\r\n"
                           "Alpha=second\r\n"
                           "Number=42\r\n"
                           "Hex=0x10\r\n"
                           "Dollar=$ff\r\n"
                           "Negative=-3\r\n"
                           "Word=yes\r\n"
                           "Empty=\r\n"
                           "\r\n"
                           "[fonts]\r\n"
                           "0=font.ini\r\n"
                           "[general]\r\n"
                           "Late=ignored\r\n";

} // namespace

class IniFileTest : public ::testing::Test {
protected:
    // Must stay above FPath: members are initialised in declaration order, and FPath's initialiser
    // already writes into this folder.
    TTempFolder FFolder;
    std::string FPath = FFolder.Write("Arab.ini", Sample);
};

TEST_F(IniFileTest, ReadsStringsWithWindowsProfileSemantics)
{
    const TIniFile ini(FPath);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"alpha", "some value"}, // key case, trimming, first occurrence wins
        {"BLANK", " "},          // a quoted blank
        {"Apostrophe", "'"},     // a single quote stays
        {"Quoted", "a b"},
        {"Mixed", "\"a'"}, // quotes must match
        {"Empty", ""},
        {"Late", "<default>"}, // in a repeated section: the first section wins
        {"Missing", "<default>"},
    };
    // The odd spelling of the section name shows that sections, like keys, are matched without
    // regard to case.
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(ini.ReadString("gEnErAl", key, "<default>"), expected) << key;
    EXPECT_EQ(ini.ReadString("fonts", "0", ""), "font.ini");
    // Alpha exists in [General], so getting the default shows that a lookup stays within the
    // section asked for.
    EXPECT_EQ(ini.ReadString("nosection", "Alpha", "d"), "d");
}

TEST_F(IniFileTest, ReadsIntegersAndBooleans)
{
    const TIniFile ini(FPath);
    EXPECT_EQ(ini.ReadInteger("general", "Number", 0), 42);
    EXPECT_EQ(ini.ReadInteger("general", "Hex", 0), 16);
    // Both 0x and $ introduce a hexadecimal number: $ff is 15 * 16 + 15 = 255.
    EXPECT_EQ(ini.ReadInteger("general", "Dollar", 0), 255);
    EXPECT_EQ(ini.ReadInteger("general", "Negative", 0), -3);
    // Text that is no number, an empty value and a missing key all give the caller's default.
    EXPECT_EQ(ini.ReadInteger("general", "Word", 7), 7);
    EXPECT_EQ(ini.ReadInteger("general", "Empty", 7), 7);
    EXPECT_EQ(ini.ReadInteger("general", "Missing", 7), 7);
    // Any non-zero number counts as true, here -3; the default is false, so the result must come
    // from the file.
    EXPECT_TRUE(ini.ReadBool("general", "Negative", false));
    EXPECT_FALSE(ini.ReadBool("general", "Word", false)); // "yes" is not a number
    EXPECT_TRUE(ini.ReadBool("general", "Missing", true));
}

TEST_F(IniFileTest, ListsSectionsAndKeysInFileOrder)
{
    const TIniFile ini(FPath);
    // The repeated [general] is not listed again, and the spelling of its first occurrence is
    // kept.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"General", "fonts"}));
    EXPECT_EQ(ini.ReadSection("FONTS"), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(ini.SectionExists("GENERAL"));
    EXPECT_TRUE(ini.ValueExists("general", "empty"));
    EXPECT_FALSE(ini.ValueExists("general", "late"));
}

TEST_F(IniFileTest, WritingChangesOnlyThatKeysLine)
{
    TIniFile ini(FPath);
    ini.WriteInteger("GENERAL", "number", 7);
    ini.WriteString("fonts", "1", "other.ini");
    ini.WriteBool("sounds", "On", true);
    std::string expected = Sample;
    // The lengths passed to replace must match the searched text: 9 for Number=42, and 12 for
    // 0=font.ini with its CR LF.
    expected.replace(expected.find("Number=42"), 9, "Number=7");
    expected.replace(expected.find("0=font.ini\r\n"), 12, "0=font.ini\r\n1=other.ini\r\n");
    expected += "[sounds]\r\nOn=1\r\n";
    EXPECT_EQ(FFolder.Read("Arab.ini"), expected);
    EXPECT_EQ(TIniFile(FPath).ReadInteger("general", "Number", 0), 7);
    EXPECT_EQ(ini.ReadString("fonts", "1", ""), "other.ini");
    EXPECT_FALSE(std::filesystem::exists(FPath + ".tmp"));
}

TEST_F(IniFileTest, NewKeyGoesAfterTheLastLineOfItsSection)
{
    const std::string path = FFolder.Write("lf.ini", "[a]\nx=1\n\n[b]\ny=2");
    TIniFile ini(path);
    ini.WriteString("a", "z", "3");
    ini.WriteString("b", "w", "4");
    // The new key goes above the blank line that ends [a]. The last line of [b] had no line end,
    // so one is put before w=4 and the file still ends without one.
    EXPECT_EQ(FFolder.Read("lf.ini"), "[a]\nx=1\nz=3\n\n[b]\ny=2\nw=4");
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndIsCreatedWhenWritten)
{
    const std::string path = FFolder.File("new.ini");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("general", "x", "d"), "d");
    EXPECT_TRUE(ini.ReadSections().empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    ini.WriteString("general", "x", "1");
    EXPECT_EQ(FFolder.Read("new.ini"), "[general]\nx=1\n");
}

TEST_F(IniFileTest, InterruptedWriteLeavesTheOldFileWhole)
{
    TIniFile ini(FPath);
    std::string writtenTemporary;
    // Throwing here stops the write after the temporary file is named but before it takes the
    // place of the real one.
    TIniFile::SetBeforeReplaceHook([&](const std::string& temporary) {
        writtenTemporary = temporary;
        throw std::runtime_error("crash before the rename");
    });
    EXPECT_THROW(ini.WriteInteger("general", "Number", 9), std::runtime_error);
    // The hook is static and captures a local by reference, so it must be cleared before this test
    // returns.
    TIniFile::SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(FFolder.Read("Arab.ini"), Sample);
    EXPECT_FALSE(writtenTemporary.empty());
    EXPECT_EQ(ini.ReadInteger("general", "Number", 0), 42); // the object matches the file again
}

TEST_F(IniFileTest, WriteIntoAMissingFolderRaisesTheIoError)
{
    TIniFile ini(FFolder.File("missing/Arab.ini"));
    EXPECT_THROW(ini.WriteString("general", "x", "1"), EInOutError);
    EXPECT_EQ(ini.ReadString("general", "x", "d"), "d");
}

TEST(AppIniFileName, FollowsThePlatformsExecutableNames)
{
    EXPECT_EQ(AppIniFileName("/opt/arab/Arab", false), "/opt/arab/Arab.ini");
    EXPECT_EQ(AppIniFileName("/opt/arab.d/Arab", false), "/opt/arab.d/Arab.ini");
    EXPECT_EQ(AppIniFileName("C:\\Arab\\Arab.exe", true), "C:\\Arab\\Arab.ini");
    // The expected name is the path less its last four characters, plus .ini: cutting "exee"
    // leaves "Arab.", hence the two dots.
    EXPECT_EQ(AppIniFileName("C:\\Arab\\Arab.exee", true), "C:\\Arab\\Arab..ini");
    EXPECT_CHECK_FAILS(AppIniFileName("C:\\Arab\\Arab", true), "Application.ExeName does not contain \".\"",
                       "ZU_IniUtils");
}

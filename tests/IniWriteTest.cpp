// SPDX-License-Identifier: GPL-3.0-or-later
// Reading ini files as they come from other editors, and writing the settings back safely.
#include "TestSupport.h"

#include "ArabSettings.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Checks that TIniFile copes with different line ends, a byte order mark and thousands of
// sections, and that saving TArabSettings through it never loses the old file. The save tests
// start from this text, call SaveEntryCount and compare the file with Saved, or with this text
// again when the write has to fail. Failures are provoked by file permissions, a full tmpfs, or a
// fault function installed in TIniFile, which is static state and must be removed after use.
const std::string Settings = "[general]\nCurrentThemeIndex=0\nSoundOn=0\nLastEntryCount=5\nFontPath=fonts\n";
// The result of saving a count of 9 over Settings: the theme and sound values of a fresh
// TArabSettings equal those already there, and FontPath is not among the keys saved.
const std::string Saved = "[general]\nCurrentThemeIndex=0\nSoundOn=0\nLastEntryCount=9\nFontPath=fonts\n";

// The settings object, loaded from nothing, with a new entry count.
void SaveEntryCount(TIniFile& ini, int count)
{
    TArabSettings settings;
    settings.SetLastEntryCount(count);
    settings.SaveToIni(ini);
}

// Files of the folder other than the given ones (a temporary file left behind).
std::vector<std::string> OtherFiles(const std::string& folder, const std::vector<std::string>& known)
{
    // The listing is not recursive and its order is unspecified, which does not matter to callers
    // that only test for an empty result.
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(folder))
        if (std::find(known.begin(), known.end(), entry.path().filename().string()) == known.end())
            others.push_back(entry.path().filename().string());
    return others;
}

// Installs a function that is asked before a write step and returns an errno value to fail it, or
// 0 to let it go on. The destructor removes it even when a failed ASSERT or an exception leaves
// the test early, so later tests do not inherit the fault.
struct TWriteFaultGuard {
    explicit TWriteFaultGuard(TIniFile::TWriteFault fault) { TIniFile::SetWriteFault(std::move(fault)); }
    ~TWriteFaultGuard() { TIniFile::SetWriteFault(nullptr); }
};

} // namespace

TEST(IniLineEnds, EveryLineEndAndAByteOrderMarkRead)
{
    // The cases spell the same two sections and three values, so one set of expectations serves
    // them all.
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"LF", "[general]\nx=1\ny=2\n[b]\nz=3\n"},
        {"CR LF", "[general]\r\nx=1\r\ny=2\r\n[b]\r\nz=3\r\n"},
        {"CR", "[general]\rx=1\ry=2\r[b]\rz=3\r"},
        {"mixed", "[general]\rx=1\r\ny=2\n[b]\rz=3"},
        {"mark", "\xEF\xBB\xBF[general]\nx=1\ny=2\n[b]\nz=3\n"},
        {"mark and CR", "\xEF\xBB\xBF[general]\rx=1\ry=2\r[b]\rz=3\r"},
    };
    TTempFolder folder;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const TIniFile ini(folder.Write("a.ini", test.Text));
        // A mark left in the text would hide the first section header, and a lone CR not seen as a
        // line end would run the lines together.
        EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"general", "b"}));
        EXPECT_EQ(ini.ReadString("general", "x", ""), "1");
        EXPECT_EQ(ini.ReadString("general", "y", ""), "2");
        EXPECT_EQ(ini.ReadString("b", "z", ""), "3");
    }
}

TEST(IniLineEnds, AWriteKeepsTheMarkAndTheLoneCarriageReturns)
{
    TTempFolder folder;
    TIniFile ini(folder.Write("a.ini", "\xEF\xBB\xBF[general]\rx=1\ry=2\r"));
    ini.WriteString("general", "x", "7");
    ini.WriteString("general", "new", "8");
    // The added line ends in a lone CR like the rest of the file, and the mark is still in front.
    EXPECT_EQ(folder.Read("a.ini"), "\xEF\xBB\xBF[general]\rx=7\ry=2\rnew=8\r");
}

TEST(IniLineEnds, TheSettingsLoadSeesTheFirstSectionBehindAMark)
{
    TTempFolder folder;
    // An empty file is enough, since the load only has to find it here.
    const std::string alphabet = folder.Write("alphabet.ini", "");
    const TIniFile ini(folder.Write("Arab.ini", "\xEF\xBB\xBF[general]\r\nAlphabetIniFile=" + alphabet +
                                                    "\r\nFontPath=" + folder.Path() + "\r\n"));
    TArabSettings settings;
    // Past the alphabet file, the next check fails on the font description file.
    EXPECT_CHECK_FAILS(settings.LoadFromIni(ini),
                       "FontIniFile not found: " + fs::current_path().string() + "/<noname>", "ArabSettings");
    // The value read before the failed check stays in the object, which proves that [general] was
    // recognised behind the mark.
    EXPECT_EQ(settings.AlphabetIniFile(), alphabet);
}

TEST(IniFileSize, ManySectionsAndKeysAreFoundByName)
{
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "[Case" + std::to_string(i) + "]\nId=" + std::to_string(i) + "\nverbs=ktb\n";
    TTempFolder folder;
    const TIniFile ini(folder.Write("rules.ini", text));
    const std::vector<std::string> sections = ini.ReadSections();
    ASSERT_EQ(sections.size(), 3000u);
    // Steps of 997 sample sections 0, 997, 1994 and 2991, from the start to nearly the end.
    // Sections come in file order, so section i holds Id=i.
    for (size_t i = 0; i < sections.size(); i += 997) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ini.ReadInteger(sections[i], "ID", -1), static_cast<int>(i));
        EXPECT_EQ(ini.ReadSection("CASE" + std::to_string(i)), (std::vector<std::string>{"Id", "verbs"}));
    }
}

class SettingsWriteTest : public ::testing::Test {
protected:
    TTempFolder FFolder;
};

TEST_F(SettingsWriteTest, TheThreeKeysAreWrittenInOneReplace)
{
    TIniFile ini(FFolder.Write("Arab.ini", Settings));
    int replaces = 0;
    // Called once for each replacement of the file; saving the keys one by one would count three
    // and could leave a half-saved file in between.
    TIniFile::SetBeforeReplaceHook([&](const std::string&) { ++replaces; });
    SaveEntryCount(ini, 9);
    TIniFile::SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(replaces, 1);
    EXPECT_EQ(FFolder.Read("Arab.ini"), Saved);
}

TEST_F(SettingsWriteTest, ASymlinkedFileIsWrittenThroughTheLink)
{
    const std::string target = FFolder.Write("real/Arab.ini", Settings);
    const std::string link = FFolder.File("Arab.ini");
    // A relative link target is resolved from the link's own folder, so this points to
    // real/Arab.ini beside the link.
    fs::create_symlink("real/Arab.ini", link);
    TIniFile ini(link);
    SaveEntryCount(ini, 9);
    // Renaming a temporary file onto the link itself would turn it into a regular file and leave
    // the target with the old settings.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(FFolder.Read("real/Arab.ini"), Saved);
    EXPECT_TRUE(OtherFiles(FFolder.File("real"), {"Arab.ini"}).empty());
}

TEST_F(SettingsWriteTest, APlantedTemporaryFileIsNeverFollowed)
{
    const std::string victim = FFolder.Write("victim.txt", "keep me");
    TIniFile ini(FFolder.Write("Arab.ini", Settings));
    // Occupies the obvious temporary name with a link to another file; opening that name for
    // writing would overwrite victim.txt.
    fs::create_symlink(victim, FFolder.File("Arab.ini.tmp"));
    SaveEntryCount(ini, 9);
    EXPECT_EQ(FFolder.Read("victim.txt"), "keep me");
    EXPECT_EQ(FFolder.Read("Arab.ini"), Saved);
    // The link is left alone too: the write neither uses nor removes a file it did not create.
    EXPECT_TRUE(fs::is_symlink(FFolder.File("Arab.ini.tmp")));
}

TEST_F(SettingsWriteTest, AReadOnlyFileIsNotReplaced)
{
    const std::string path = FFolder.Write("Arab.ini", Settings);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    TIniFile ini(path);
    // A rename needs write permission on the folder only, so the file's own mode has to be
    // respected explicitly for this to fail.
    EXPECT_THROW_MSG(SaveEntryCount(ini, 9), EInOutError, path + ": Permission denied");
    EXPECT_EQ(FFolder.Read("Arab.ini"), Settings);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::group_read);
    // After a failed save the object holds the file's value again, not the 9 that never reached
    // the disk.
    EXPECT_EQ(ini.ReadInteger("general", "LastEntryCount", 0), 5);
}

TEST_F(SettingsWriteTest, ModeOwnerAndHardLinksAreKept)
{
    const std::string path = FFolder.Write("Arab.ini", Settings);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Giving a file to another owner takes root, so the ownership part is checked only then.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    TIniFile ini(path);
    SaveEntryCount(ini, 9);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits; 0640 is read and write for the owner plus read for the
    // group, as set above.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(status.st_uid, 65534u);
    }

    const std::string second = FFolder.File("second.ini");
    // Both names now share one file. Replacing it by rename would detach second.ini with the old
    // text, so the write has to go into the existing file.
    fs::create_hard_link(path, second);
    SaveEntryCount(ini, 11);
    EXPECT_EQ(fs::hard_link_count(path), 2u);
    EXPECT_EQ(FFolder.Read("second.ini"), FFolder.Read("Arab.ini"));
    EXPECT_EQ(TIniFile(second).ReadInteger("general", "LastEntryCount", 0), 11);
}

TEST_F(SettingsWriteTest, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace)
{
    const std::string path = FFolder.Write("Arab.ini", Settings);
    TIniFile ini(path);
    // Only creating the temporary file is refused; the other steps go on, which leads the save to
    // the in-place route.
    const TWriteFaultGuard guard(
        [](TIniFile::TWriteStep step) { return step == TIniFile::wsCreateTemporary ? EACCES : 0; });
    SaveEntryCount(ini, 9);
    EXPECT_EQ(FFolder.Read("Arab.ini"), Saved);
    // A shorter file is cut to its length.
    SaveEntryCount(ini, 1);
    EXPECT_EQ(FFolder.Read("Arab.ini"),
              "[general]\nCurrentThemeIndex=0\nSoundOn=0\nLastEntryCount=1\nFontPath=fonts\n");
    EXPECT_TRUE(OtherFiles(FFolder.Path(), {"Arab.ini"}).empty());
}

TEST_F(SettingsWriteTest, AFailedWriteKeepsTheOldFileAndIsReported)
{
    const struct {
        const char* Name;
        TIniFile::TWriteStep FailingStep;
        bool InPlace;
    } cases[] = {
        {"temporary file", TIniFile::wsWrite, false},
        {"in place", TIniFile::wsWrite, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::string path = FFolder.Write("Arab.ini", Settings);
        TIniFile ini(path);
        // With InPlace the temporary file is refused first, so the ENOSPC at wsWrite hits the
        // in-place write instead. The guard lives for one pass of the loop, as its function refers
        // to that pass's case.
        const TWriteFaultGuard guard([&](TIniFile::TWriteStep step) {
            if (step == TIniFile::wsCreateTemporary)
                return test.InPlace ? EACCES : 0;
            return step == test.FailingStep ? ENOSPC : 0;
        });
        // The error reported is the one that ended the save, not the EACCES that only caused the
        // change of route.
        EXPECT_THROW_MSG(SaveEntryCount(ini, 9), EInOutError, path + ": No space left on device");
        EXPECT_EQ(FFolder.Read("Arab.ini"), Settings);
        EXPECT_EQ(ini.ReadInteger("general", "LastEntryCount", 0), 5);
        EXPECT_TRUE(OtherFiles(FFolder.Path(), {"Arab.ini"}).empty());
    }
}

// A real full disk: a tiny tmpfs, where the system lets us mount one.
TEST_F(SettingsWriteTest, AFullDiskKeepsTheOldFileAndIsReported)
{
    const std::string mountPoint = FFolder.File("disk");
    fs::create_directory(mountPoint);
    // Mounting takes privileges that an ordinary test run lacks, so the test is skipped rather
    // than failed.
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Unmounts on every way out of the test body, before the fixture's folder is destroyed.
    struct TUnmount {
        std::string Path;
        ~TUnmount() { ::umount(Path.c_str()); }
    } unmount{mountPoint};
    const std::string path = FFolder.Write("disk/Arab.ini", Settings);
    TIniFile ini(path);
    // The rest of the disk is taken.
    FFolder.Write("disk/filler", std::string(8192, 'x'));
    {
        SCOPED_TRACE("temporary file");
        TArabSettings settings;
        // The new text would still fit the file's own block, but a temporary file needs a block of
        // its own, and the filler has taken the rest.
        settings.SetLastEntryCount(123456789);
        EXPECT_THROW(settings.SaveToIni(ini), EInOutError);
        EXPECT_EQ(FFolder.Read("disk/Arab.ini"), Settings);
        EXPECT_EQ(ini.ReadInteger("general", "LastEntryCount", 0), 5);
        EXPECT_TRUE(OtherFiles(mountPoint, {"Arab.ini", "filler"}).empty());
    }
    {
        SCOPED_TRACE("in place, larger than the file's blocks");
        const TWriteFaultGuard guard(
            [&](TIniFile::TWriteStep step) { return step == TIniFile::wsCreateTemporary ? EACCES : 0; });
        // With blocks of 4096 bytes, 6000 digits need a second one that the full disk cannot give,
        // so the in-place write fails too and must leave the old text.
        EXPECT_THROW(ini.WriteString("general", "LastEntryCount", std::string(6000, '9')), EInOutError);
        EXPECT_EQ(FFolder.Read("disk/Arab.ini"), Settings);
        EXPECT_EQ(ini.ReadInteger("general", "LastEntryCount", 0), 5);
    }
}

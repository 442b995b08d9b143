// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// The lines joined with CR LF, as the dictionary file stores them.
std::string Lines(std::initializer_list<std::string> lines);

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    // Path of a file or folder inside this folder.
    std::string File(const std::string& name) const;
    // Writes the bytes to a file inside this folder (creating sub-folders) and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::string FPath;
};

// A temporary folder that also stands in for the executable's folder (settings file, Log.txt,
// sound themes), so that tests running in parallel never share those files.
class TAppFolderTest : public ::testing::Test {
protected:
    TAppFolderTest();
    ~TAppFolderTest() override;

    TTempFolder FFolder;
    std::string FExeName; // the executable's full name inside the folder
};

// Expects the statement to throw exactly the given exception type with exactly this what().
#define EXPECT_THROW_MSG(statement, type, message)                                                           \
    do {                                                                                                     \
        try {                                                                                                \
            statement;                                                                                       \
            ADD_FAILURE() << "no exception thrown by " #statement;                                           \
        } catch (const type& error) {                                                                        \
            EXPECT_EQ(std::string(error.what()), std::string(message));                                      \
        } catch (const std::exception& error) {                                                              \
            ADD_FAILURE() << "wrong exception type: " << error.what();                                       \
        }                                                                                                    \
    } while (false)

// For internal checks: the check's message and unit, whatever the line.
#define EXPECT_CHECK_FAILS(statement, message, unit)                                                         \
    do {                                                                                                     \
        try {                                                                                                \
            statement;                                                                                       \
            ADD_FAILURE() << "no exception thrown by " #statement;                                           \
        } catch (const EAssertionFailed& error) {                                                            \
            EXPECT_EQ(error.Message(), std::string(message));                                                \
            EXPECT_EQ(error.Unit(), std::string(unit));                                                      \
        } catch (const std::exception& error) {                                                              \
            ADD_FAILURE() << "wrong exception type: " << error.what();                                       \
        }                                                                                                    \
    } while (false)

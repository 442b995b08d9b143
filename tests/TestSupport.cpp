// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ZU_FileUtils.h"
#include "ZU_Platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Gives each test a folder of its own and points the application at it. TTempFolder creates the
// folder and deletes it when destroyed; TAppFolderTest holds one and sets the executable's name to
// a path inside it for as long as the test lives.
TTempFolder::TTempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "arab-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern holds the real path only
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    FPath = pattern;
}

TTempFolder::~TTempFolder()
{
    // With an error code remove_all reports failures without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(FPath, ignored);
}

std::string TTempFolder::File(const std::string& name) const
{
    return (fs::path(FPath) / name).string();
}

std::string TTempFolder::Write(const std::string& name, const std::string& bytes) const
{
    const fs::path path = fs::path(FPath) / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string TTempFolder::Read(const std::string& name) const
{
    std::ifstream stream(fs::path(FPath) / name, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

TAppFolderTest::TAppFolderTest() : FExeName(FFolder.File("Arab"))
{
    SetApplicationExeName(FExeName);
}

TAppFolderTest::~TAppFolderTest()
{
    SetApplicationExeName("");
}

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

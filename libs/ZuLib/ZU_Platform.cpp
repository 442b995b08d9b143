// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_Platform.h"

#include "ZU_FileUtils.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Answers where the executable and the settings live, and keeps the replaceable functions for
// sound, fonts, documents and speech. Each piece of state is a static inside an accessor function,
// created at first use, so it is ready even when called during static initialization. An empty
// path or function means that nothing was set. The path functions build on each other:
// SettingsFolder falls back to ApplicationFolder, which cuts the result of ApplicationExeName.
std::string& ExeNameOverride()
{
    static std::string name;
    return name;
}

std::string& SettingsFolderOverride()
{
    static std::string folder;
    return folder;
}

TWavPlayer& CurrentWavPlayer()
{
    static TWavPlayer player;
    return player;
}

TFontInstaller& CurrentFontInstaller()
{
    static TFontInstaller installer;
    return installer;
}

TDocumentOpener& CurrentDocumentOpener()
{
    static TDocumentOpener opener;
    return opener;
}

TSpeechSynthesizer& CurrentSpeechSynthesizer()
{
    static TSpeechSynthesizer synthesizer;
    return synthesizer;
}

} // namespace

std::string ExeNameFromLink(const std::string& linkText)
{
    // An executable replaced while it runs reads "NAME (deleted)": its name is still NAME.
    static const std::string deleted = " (deleted)";
    std::error_code error;
    // The size test keeps the subtraction from wrapping and the result from being empty. The file
    // system is asked only when the suffix matches.
    if (linkText.size() > deleted.size() &&
        linkText.compare(linkText.size() - deleted.size(), deleted.size(), deleted) == 0 &&
        !std::filesystem::exists(linkText, error))
        return linkText.substr(0, linkText.size() - deleted.size());
    return linkText;
}

std::string ApplicationExeName()
{
    if (!ExeNameOverride().empty())
        return ExeNameOverride();
    // With an error code the call doesn't throw where /proc is absent, and control reaches the
    // fallback, a path in the current directory.
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return ExeNameFromLink(path.string());
    return std::filesystem::absolute("Arab", error).string();
}

std::string ApplicationFolder()
{
    const std::string exe = ApplicationExeName();
    // Keeps the separator: "/opt/app/run" gives "/opt/app/". Without a separator, npos + 1 wraps
    // to 0 and the result is empty.
    return exe.substr(0, exe.find_last_of(PathDelimiter) + 1);
}

std::string SettingsFolder()
{
    return SettingsFolderOverride().empty() ? ApplicationFolder() : SettingsFolderOverride();
}

void SetSettingsFolder(const std::string& folder)
{
    // Adds the separator that users of SettingsFolder rely on. The empty test must come first,
    // because back() needs a character.
    SettingsFolderOverride() =
        folder.empty() || folder.back() == PathDelimiter ? folder : folder + PathDelimiter;
}

void SetApplicationExeName(const std::string& fullPath)
{
    ExeNameOverride() = fullPath;
}

bool ExecutablesHaveExtension()
{
#ifdef _WIN32
    return true;
#else
    return false;
#endif
}

TWavPlayer SetWavPlayer(TWavPlayer player)
{
    // Handing back the previous player lets a caller put it back later.
    return std::exchange(CurrentWavPlayer(), std::move(player));
}

const TWavPlayer& WavPlayer()
{
    // Refers to the live slot, so a later SetWavPlayer changes what a held reference sees.
    return CurrentWavPlayer();
}

TFontInstaller SetFontInstaller(TFontInstaller installer)
{
    return std::exchange(CurrentFontInstaller(), std::move(installer));
}

bool AddFontResource(const std::string& fontFile)
{
    return CurrentFontInstaller() && CurrentFontInstaller()(fontFile);
}

TDocumentOpener SetDocumentOpener(TDocumentOpener opener)
{
    return std::exchange(CurrentDocumentOpener(), std::move(opener));
}

bool OpenWithAssociatedProgram(const std::string& fileName, const std::string&, const std::string&)
{
    // Only the file name reaches the opener; the other two arguments are ignored. An empty opener
    // gives false instead of a throw.
    return CurrentDocumentOpener() && CurrentDocumentOpener()(fileName);
}

TSpeechSynthesizer SetSpeechSynthesizer(TSpeechSynthesizer synthesizer)
{
    return std::exchange(CurrentSpeechSynthesizer(), std::move(synthesizer));
}

const TSpeechSynthesizer& SpeechSynthesizer()
{
    return CurrentSpeechSynthesizer();
}

#include "ZU_Platform.h"

#include "ZU_FileUtils.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

std::string& ExeNameOverride()
{
    static std::string name;
    return name;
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

} // namespace

std::string ApplicationExeName()
{
    if (!ExeNameOverride().empty())
        return ExeNameOverride();
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // An executable replaced while it runs reads "NAME (deleted)": its name is still NAME.
        std::string name = path.string();
        static const std::string deleted = " (deleted)";
        if (name.size() > deleted.size() &&
            name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0 &&
            !std::filesystem::exists(name, error))
            name.resize(name.size() - deleted.size());
        return name;
    }
    return std::filesystem::absolute("Arab", error).string();
}

std::string ApplicationFolder()
{
    const std::string exe = ApplicationExeName();
    return exe.substr(0, exe.find_last_of(PathDelimiter) + 1);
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
    return std::exchange(CurrentWavPlayer(), std::move(player));
}

const TWavPlayer& WavPlayer()
{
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include "ZU_Platform.h"
#include "ZU_Pool.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#ifdef ARAB_FUZZ_BUILD
// Under AddressSanitizer every stem, entry and example must be an allocation of its own.
static_assert(!TObjectPool<64>::Pooled, "the object pool must step aside under AddressSanitizer");
#endif

std::string FuzzFolder()
{
    static const std::string folder = [] {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        const auto path = base / ("arab-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        // Readers log what they find odd; over millions of runs the log would fill the memory.
        std::filesystem::create_symlink("/dev/null", path / "Log.txt", error);
        SetApplicationExeName((path / "Arab").string());
        static const std::string remove = path.string();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(remove, ignored);
        });
        return path.string() + "/";
    }();
    return folder;
}

std::string WriteFuzzFile(const std::string& name, const char* data, size_t size)
{
    const std::string path = FuzzFolder() + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
    return path;
}

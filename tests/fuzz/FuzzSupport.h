// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A property of a fuzz target that does not hold: reported and stopped, under libFuzzer and in the
// replay of the corpus alike.
#define FUZZ_REQUIRE(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);            \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// A folder of this process for the files a target writes (in memory where the system offers it);
// the executable's name is pointed there so that Log.txt stays out of the tree.
std::string FuzzFolder();
// Writes the bytes to a file of FuzzFolder() and returns its path.
std::string WriteFuzzFile(const std::string& name, const char* data, size_t size);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_Utils.h"

#include "ZU_Errors.h"

#include <random>

int RandomInt(int low, int high)
{
    ZU_CHECK(low <= high, "RandomInt args");
    if (low == high)
        return low;
    // Static, so it is seeded once, on the first call that gets past the equal-bounds return, and
    // later calls continue the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    // Both ends are inclusive here, so high - 1 keeps high out: (3, 5) gives 3 or 4.
    std::uniform_int_distribution<int> distribution(low, high - 1);
    return distribution(generator);
}

std::string AboutMessageText(const std::string& appVersion, const std::string& appDate)
{
    const std::string lineBreak = "\n\r";
    return "App version: " + appVersion + lineBreak + "App date: " + appDate + lineBreak +
           "Lib version: " + std::to_string(ZuLibVersion) + lineBreak + "Lib date: " + ZuLibDate;
}

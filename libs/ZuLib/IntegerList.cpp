// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntegerList.h"

#include "ZU_Errors.h"
#include "ZU_IniUtils.h"
#include "ZU_StringUtils.h"

// A list of integers over a vector, where reads and writes by index pass one range check first.
// Loading from an ini value refills it through Add.
void TIntegerList::CheckIndex(int index) const
{
    ZU_CHECK(index >= 0 && index < Count(), "Index [" + std::to_string(index) + "] out of range.");
}

int TIntegerList::Items(int index) const
{
    CheckIndex(index);
    return FValues[static_cast<size_t>(index)];
}

void TIntegerList::SetItems(int index, int value)
{
    CheckIndex(index);
    FValues[static_cast<size_t>(index)] = value;
}

int TIntegerList::Add(int value)
{
    FValues.push_back(value);
    return Count() - 1;
}

void TIntegerList::LoadFromIni(const TIniFile& ini, const std::string& section, const std::string& key)
{
    // Cleared before the read, so a missing key also leaves an empty list.
    Clear();
    const std::string value = ini.ReadString(section, key, "");
    if (value.empty())
        return;
    std::vector<std::string> items;
    SplitString(value, items, ",");
    // "4,x,7" gives 4, 0, 7: a bad item keeps its place.
    for (const std::string& item : items)
        Add(TryDecimalToInt(item).value_or(0));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class TIniFile;

// A growable list of integers with checked indexing.
class TIntegerList {
public:
    int Items(int index) const;
    void SetItems(int index, int value);
    int Add(int value);
    void Clear() { FValues.clear(); }
    int Count() const { return static_cast<int>(FValues.size()); }

    // Replaces the contents with the comma-separated integers of one ini value; an item that is
    // not a decimal integer gives 0, an empty value an empty list.
    void LoadFromIni(const TIniFile& ini, const std::string& section, const std::string& key);

private:
    void CheckIndex(int index) const;

    std::vector<int> FValues;
};

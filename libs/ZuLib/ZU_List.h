// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZU_Errors.h"

#include <algorithm>
#include <vector>

// A plain list of object references that can free its items. Destroying the list frees nothing:
// the holder calls FreeAll when it owns the items.
template <class TItem> class TFreeingList {
public:
    TFreeingList() = default;
    TFreeingList(const TFreeingList&) = delete;
    TFreeingList& operator=(const TFreeingList&) = delete;

    int Add(TItem* item)
    {
        FItems.push_back(item);
        return Count() - 1;
    }

    TItem* Items(int index) const
    {
        if (index < 0 || index >= Count())
            throw EListError(index);
        return FItems[static_cast<size_t>(index)];
    }

    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

    int IndexOf(const TItem* item) const
    {
        const auto found = std::find(FItems.begin(), FItems.end(), item);
        return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
    }

    void FreeAll()
    {
        for (TItem* item : FItems)
            delete item;
        FItems.clear();
    }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<TItem*> FItems;
};

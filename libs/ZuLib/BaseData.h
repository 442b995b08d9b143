#pragma once

#include "ZU_Errors.h"

#include <utility>
#include <vector>

// Common base of the stored objects of the system.
class TDataObject {
public:
    TDataObject() = default;
    TDataObject(const TDataObject&) = delete;
    TDataObject& operator=(const TDataObject&) = delete;
    virtual ~TDataObject() = default;
};

// The list sort of the system: a quicksort whose exact steps decide where equal items end up, which
// is visible to the user, so they must not be replaced by std::sort.
template <class TItem, class TCompare>
void ZuListSort(std::vector<TItem*>& items, int left, int right, TCompare& compare)
{
    int i;
    do {
        i = left;
        int j = right;
        TItem* pivot = items[static_cast<size_t>(left + (right - left) / 2)];
        do {
            while (compare(items[static_cast<size_t>(i)], pivot) < 0)
                ++i;
            while (compare(items[static_cast<size_t>(j)], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            ZuListSort(items, left, j, compare);
        left = i;
    } while (i < right);
}

// A list of data objects that all belong to one item class. The list never frees an item on its
// own: Clear only unlinks, FreeAll frees. Add checks the class at run time, as items may arrive
// through the base class.
template <class TItem>
class TDataList : public TDataObject {
public:
    TDataList() = default;
    ~TDataList() override { Clear(); }

    int Count() const { return static_cast<int>(FItemList.size()); }

    TItem* Items(int index) const
    {
        if (index < 0 || index >= Count())
            throw EListError(index);
        return FItemList[static_cast<size_t>(index)];
    }

    // Appends the item and returns its index; null or an object of another class fails the check.
    int Add(TDataObject* item)
    {
        auto* typed = dynamic_cast<TItem*>(item);
        ZU_CHECK(typed != nullptr, "Assertion failure");
        FItemList.push_back(typed);
        return Count() - 1;
    }
    // An item whose class the compiler has checked: only null is left to check.
    int Add(TItem* item)
    {
        ZU_CHECK(item != nullptr, "Assertion failure");
        FItemList.push_back(item);
        return Count() - 1;
    }

    void Clear() { FItemList.clear(); }

    void FreeAll()
    {
        for (TItem* item : FItemList)
            delete item;
        FItemList.clear();
    }

    // compare(a, b) < 0: a before b; 0: equal; > 0: a after b.
    template <class TCompare>
    void Sort(TCompare compare)
    {
        if (!FItemList.empty())
            ZuListSort(FItemList, 0, Count() - 1, compare);
    }

    // The same sort with a key computed once per item (keyOf(item)) and compared by compare(a, b):
    // the sort sees only the comparisons' results, so the order is that of Sort, with far fewer
    // cache misses on large lists.
    template <class TKeyOf, class TCompare>
    void SortByKey(TKeyOf keyOf, TCompare compare)
    {
        if (FItemList.empty())
            return;
        using TKey = decltype(keyOf(FItemList.front()));
        struct TKeyed {
            TKey Key;
            TItem* Item;
        };
        // Reused between calls: a dictionary sorts a hundred thousand small entry lists.
        static thread_local std::vector<TKeyed> keyed;
        static thread_local std::vector<TKeyed*> order;
        keyed.clear();
        order.clear();
        for (TItem* item : FItemList)
            keyed.push_back({keyOf(item), item});
        for (TKeyed& pair : keyed)
            order.push_back(&pair);
        auto comparePairs = [&compare](const TKeyed* a, const TKeyed* b) { return compare(a->Key, b->Key); };
        ZuListSort(order, 0, Count() - 1, comparePairs);
        for (size_t i = 0; i < order.size(); ++i)
            FItemList[i] = order[i]->Item;
    }

    void Reserve(int count) { FItemList.reserve(static_cast<size_t>(count)); }

    auto begin() const { return FItemList.begin(); }
    auto end() const { return FItemList.end(); }

private:
    std::vector<TItem*> FItemList;
};

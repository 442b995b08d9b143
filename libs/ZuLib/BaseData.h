// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZU_Errors.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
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
// One split of the list sort around the middle item: afterwards items left..j compare not greater
// than the pivot and i..right not less. Returns j; i is advanced in place.
template <class TItem, class TCompare>
int ZuListPartition(TItem** items, int left, int right, TCompare& compare, int& i)
{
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
    return j;
}

template <class TItem, class TCompare> void ZuListSort(TItem** items, int left, int right, TCompare& compare)
{
    int i;
    do {
        i = left;
        const int j = ZuListPartition(items, left, right, compare, i);
        if (left < j)
            ZuListSort(items, left, j, compare);
        left = i;
    } while (i < right);
}

// The same sort with the parts left of a split sorted on other threads, at most spare of them at a
// time: the parts do not overlap and each is sorted by the same steps, so the order is that of
// ZuListSort. compare must be safe to call from several threads at once.
template <class TItem, class TCompare>
void ZuListSortParallel(TItem** items, int left, int right, TCompare& compare, int spare)
{
    constexpr int SmallPart = 4096; // not worth a thread
    std::vector<std::thread> helpers;
    int i;
    do {
        i = left;
        const int j = ZuListPartition(items, left, right, compare, i);
        if (left < j) {
            bool started = false;
            if (spare > 0 && j - left >= SmallPart) {
                const int given = (spare - 1) / 2;
                try {
                    helpers.emplace_back([items, left, j, &compare, given] {
                        ZuListSortParallel(items, left, j, compare, given);
                    });
                    spare -= given + 1;
                    started = true;
                } catch (const std::system_error&) {
                    spare = 0;
                }
            }
            if (!started)
                ZuListSort(items, left, j, compare);
        }
        left = i;
    } while (i < right);
    for (std::thread& helper : helpers)
        helper.join();
}

// The references of a list in one block (count, capacity, then the pointers): one pointer wide, as a
// large dictionary holds a list in each of its million entries, most of them empty.
template <class TItem> class TReferenceArray {
public:
    TReferenceArray() = default;
    TReferenceArray(const TReferenceArray&) = delete;
    TReferenceArray& operator=(const TReferenceArray&) = delete;
    ~TReferenceArray() { Release(); }

    size_t size() const { return FBlock ? FBlock->Count : 0; }
    bool empty() const { return size() == 0; }
    TItem** data() const { return FBlock ? Items(FBlock) : nullptr; }
    TItem*& operator[](size_t index) const { return Items(FBlock)[index]; }
    TItem* const* begin() const { return data(); }
    TItem* const* end() const { return data() + size(); }
    void clear()
    {
        if (FBlock)
            FBlock->Count = 0;
    }
    void push_back(TItem* item)
    {
        if (size() == Capacity())
            reserve(Capacity() < 4 ? 4 : Capacity() * 2);
        Items(FBlock)[FBlock->Count++] = item;
    }
    void reserve(size_t capacity)
    {
        if (capacity <= Capacity())
            return;
        const size_t count = size();
        auto* block = static_cast<TBlock*>(std::malloc(StorageBytes(capacity)));
        if (block == nullptr)
            throw std::bad_alloc();
        if (count > 0)
            std::memcpy(Items(block), Items(FBlock), count * sizeof(TItem*));
        block->Count = static_cast<uint32_t>(count);
        block->Capacity = static_cast<uint32_t>(capacity);
        Release();
        FBlock = block;
    }

    // The bytes of a block for capacity references, as borrow takes it.
    static constexpr size_t StorageBytes(size_t capacity)
    {
        return sizeof(TBlock) + capacity * sizeof(TItem*);
    }
    // An empty array takes storage held elsewhere (aligned for pointers, outliving the array) for
    // up to capacity references; growing beyond them moves to a block of its own.
    void borrow(void* storage, size_t capacity)
    {
        if (!empty() || capacity >= Borrowed)
            return;
        Release();
        FBlock = static_cast<TBlock*>(storage);
        FBlock->Count = 0;
        FBlock->Capacity = static_cast<uint32_t>(capacity) | Borrowed;
    }

private:
    static constexpr uint32_t Borrowed = 0x80000000u; // in Capacity: the block is not ours to free
    // The pointers follow the header.
    struct alignas(TItem*) TBlock {
        uint32_t Count;
        uint32_t Capacity;
    };
    static TItem** Items(TBlock* block) { return reinterpret_cast<TItem**>(block + 1); }
    size_t Capacity() const { return FBlock ? (FBlock->Capacity & ~Borrowed) : 0; }
    void Release()
    {
        if (FBlock && !(FBlock->Capacity & Borrowed))
            std::free(FBlock);
        FBlock = nullptr;
    }

    TBlock* FBlock = nullptr;
};

// A list of data objects that all belong to one item class. The list never frees an item on its
// own: Clear only unlinks, FreeAll frees. Add checks the class at run time, as items may arrive
// through the base class.
template <class TItem> class TDataList : public TDataObject {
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
    template <class TCompare> void Sort(TCompare compare)
    {
        if (!FItemList.empty())
            ZuListSort(FItemList.data(), 0, Count() - 1, compare);
    }

    // The same sort with a key computed once per item (keyOf(item)) and compared by compare(a, b):
    // the sort sees only the comparisons' results, so the order is that of Sort, with far fewer
    // cache misses on large lists.
    template <class TKeyOf, class TCompare> void SortByKey(TKeyOf keyOf, TCompare compare)
    {
        if (FItemList.empty())
            return;
        using TKey = decltype(keyOf(FItemList[0]));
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
        ZuListSort(order.data(), 0, Count() - 1, comparePairs);
        for (size_t i = 0; i < order.size(); ++i)
            FItemList[i] = order[i]->Item;
    }

    // SortByKey on up to threads threads, with the same order; keyOf and compare must be safe to
    // call from several threads at once.
    template <class TKeyOf, class TCompare>
    void SortByKeyParallel(TKeyOf keyOf, TCompare compare, int threads)
    {
        if (FItemList.empty())
            return;
        using TKey = decltype(keyOf(FItemList[0]));
        struct TKeyed {
            TKey Key;
            TItem* Item;
        };
        std::vector<TKeyed> keyed;
        std::vector<TKeyed*> order;
        keyed.reserve(FItemList.size());
        order.reserve(FItemList.size());
        for (TItem* item : FItemList)
            keyed.push_back({keyOf(item), item});
        for (TKeyed& pair : keyed)
            order.push_back(&pair);
        auto comparePairs = [&compare](const TKeyed* a, const TKeyed* b) { return compare(a->Key, b->Key); };
        ZuListSortParallel(order.data(), 0, Count() - 1, comparePairs, threads - 1);
        for (size_t i = 0; i < order.size(); ++i)
            FItemList[i] = order[i]->Item;
    }

    void Reserve(int count) { FItemList.reserve(static_cast<size_t>(count)); }
    // An empty list takes storage held elsewhere for up to count items (StorageBytes(count) bytes,
    // aligned for pointers, outliving the list): many small lists without a block each.
    static constexpr size_t StorageBytes(int count)
    {
        return TReferenceArray<TItem>::StorageBytes(static_cast<size_t>(count));
    }
    void UseStorage(void* storage, int count) { FItemList.borrow(storage, static_cast<size_t>(count)); }

    auto begin() const { return FItemList.begin(); }
    auto end() const { return FItemList.end(); }

private:
    TReferenceArray<TItem> FItemList;
};

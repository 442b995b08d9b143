// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <vector>

// GCC defines __SANITIZE_ADDRESS__ under AddressSanitizer, clang answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ZU_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZU_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ZU_ADDRESS_SANITIZER
#define ZU_ADDRESS_SANITIZER 0
#endif

// A free-list pool for many small objects of one size: a large dictionary creates and frees
// millions of entries and examples, which the general allocator makes slow. Single-threaded.
// Under AddressSanitizer the pool steps aside so that every object is checked on its own.
template <size_t ObjectSize, size_t Alignment = alignof(void*)> class TObjectPool {
public:
    // Whether objects come from the pool's slabs (false under AddressSanitizer).
    static constexpr bool Pooled = !ZU_ADDRESS_SANITIZER;

    static void* Allocate()
    {
#if ZU_ADDRESS_SANITIZER
        return ::operator new(ObjectSize);
#else
        TObjectPool& pool = Instance();
        if (pool.FFree == nullptr)
            pool.Grow();
        TNode* node = pool.FFree;
        pool.FFree = node->Next;
        return node;
#endif
    }

    static void Free(void* object)
    {
#if ZU_ADDRESS_SANITIZER
        ::operator delete(object);
#else
        TObjectPool& pool = Instance();
        auto* node = static_cast<TNode*>(object);
        node->Next = pool.FFree;
        pool.FFree = node;
#endif
    }

private:
    union alignas(Alignment) TNode {
        TNode* Next;
        unsigned char Storage[ObjectSize];
    };
    // Slabs of 2 MB on 2 MB boundaries, which the kernel can back with huge pages: a large
    // dictionary then takes a few hundred page faults instead of a hundred thousand.
    static constexpr size_t SlabBytes = size_t(1) << 21;
    static constexpr size_t SlabObjects = SlabBytes / sizeof(TNode);
    struct TSlabFree {
        void operator()(void* slab) const { std::free(slab); }
    };

    static TObjectPool& Instance()
    {
        static TObjectPool pool;
        return pool;
    }

    void Grow()
    {
        void* memory = std::aligned_alloc(SlabBytes, SlabBytes);
        if (memory == nullptr)
            throw std::bad_alloc();
        ::madvise(memory, SlabBytes, MADV_HUGEPAGE);
        FSlabs.emplace_back(memory);
        auto* slab = static_cast<TNode*>(memory);
        for (size_t i = SlabObjects; i-- > 0;) {
            slab[i].Next = FFree;
            FFree = &slab[i];
        }
    }

    std::vector<std::unique_ptr<void, TSlabFree>> FSlabs;
    TNode* FFree = nullptr;
};

// Class-level operator new and delete that take objects of exactly this class from the pool.
#define ZU_POOLED_CLASS(Class)                                                                               \
    static void* operator new(size_t size)                                                                   \
    {                                                                                                        \
        return size == sizeof(Class) ? TObjectPool<sizeof(Class)>::Allocate() : ::operator new(size);        \
    }                                                                                                        \
    static void operator delete(void* object, size_t size)                                                   \
    {                                                                                                        \
        if (size == sizeof(Class))                                                                           \
            TObjectPool<sizeof(Class)>::Free(object);                                                        \
        else                                                                                                 \
            ::operator delete(object);                                                                       \
    }

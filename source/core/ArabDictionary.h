// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArabAlphabet.h"
#include "BaseData.h"
#include "ZU_Pool.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class TTextFile;
class TADStem;
class TADEntry;
class TDictionaryArena;

enum TWordType : uint8_t { wtN, wtV, wtP, wtA, wtS, wtT };
inline constexpr int WordTypeCount = 6;

// The word type whose code letter ("N", "V", "P", "A", "S", "T") is exactly the text.
TWordType CodeToWordType(std::string_view code);
char WordTypeCode(TWordType type);

// Common base of entries and examples: Arabic text and its translation. The translation is a view
// into the dictionary's file buffer, byte for byte as read: the line after the Arabic line, so that
// its length and the line end between them are all that is kept.
class TADTranslation : public TDataObject {
public:
    const TArabString& Arab() const { return FArab; }
    std::string_view Translation() const
    {
        const std::string_view id = FArab.Id();
        return {id.data() + id.size() + FTranslationGap, FTranslationLength};
    }

    // Reads the Arabic line and the translation line.
    virtual void LoadFromText(TTextFile& file);

protected:
    friend class TADStem;
    // The translation line, read right after the Arabic line.
    void SetTranslation(std::string_view line);

    TArabString FArab;
    uint32_t FTranslationLength = 0;
    uint8_t FTranslationGap = 0; // the line end after the Arabic line: 0 to 2 bytes
};

class TADEntryExample : public TADTranslation {
public:
    ZU_POOLED_CLASS(TADEntryExample)
    explicit TADEntryExample(TADEntry* aEntry) : FEntry(aEntry) {}
    TADEntry* Entry() const { return FEntry; }

private:
    TADEntry* FEntry;
};

class TADEntry : public TADTranslation {
public:
    ZU_POOLED_CLASS(TADEntry)
    // The entry is not added to the stem; the caller does that.
    explicit TADEntry(TADStem* aStem);
    ~TADEntry() override;

    TADStem* Stem() const { return FStem; }
    TWordType WordType() const { return FWordType; }
    // The entry's place among its stem's entries: short first words first, word type S last.
    int SortWeight() const { return FSortWeight; }
    int ExampleCount() const { return FExampleList.Count(); }
    TADEntryExample* Examples(int index) const { return FExampleList.Items(index); }
    const TDataList<TADEntryExample>& ExampleList() const { return FExampleList; }

    // Adds the word type line, the example count and the examples to the base's lines.
    void LoadFromText(TTextFile& file) override;

private:
    friend class TADStem;
    // In this order, the small fields fill the base's last bytes.
    TWordType FWordType = wtN;
    bool FExamplesInStem = false; // the examples live in the stem's array, which frees them
    int32_t FSortWeight = 0;      // computed with the type, while the Arabic line is at hand
    TADStem* FStem;
    TDataList<TADEntryExample> FExampleList;
};

class TADStem : public TDataObject {
public:
    ZU_POOLED_CLASS(TADStem)
    TADStem();
    ~TADStem() override;

    const TArabString& Arab() const { return FArab; }
    int EntryCount() const { return Unbuilt() ? static_cast<int>(FBlockEntryCount) : FEntryList.Count(); }
    TADEntry* Entries(int index) const { return EntryList().Items(index); }
    const TDataList<TADEntry>& EntryList() const
    {
        if (Unbuilt())
            BuildEntries();
        return FEntryList;
    }
    void AddEntry(TADEntry* entry)
    {
        EntryList();
        FEntryList.Add(entry);
    }

    void LoadFromText(TTextFile& file);
    // The file text of the stem's block (its lines with their entries and examples), empty for a
    // stem that was not read from a file. A text that does not occur here occurs in none of its
    // translations.
    std::string_view BlockText() const { return FBlockText; }
    // The sort keys of the stem, its entries and their examples one after another, empty for a stem
    // not read in parallel. A key that does not occur here occurs in none of them.
    std::string_view SortKeyBlock() const
    {
        if (FFromBlock && !FKeysReady.load(std::memory_order_acquire))
            BuildSortKeyBlock();
        return FSortKeyBlock;
    }
    // Orders the entries by their weight (short first words first, word type S last).
    void SortEntries();

private:
    friend class TArabDictionary;
    // A stem read in parallel holds its block's text and keys; its entries and examples are built
    // from the block the first time they are asked for (on any thread: once, under a lock).
    bool Unbuilt() const { return FFromBlock && !FBuilt.load(std::memory_order_acquire); }
    void BuildEntries() const;
    // The keys of the block, likewise made the first time they are asked for (or for all stems at
    // once by the dictionary). Written to out, which holds SortKeyBlockBound bytes.
    void BuildSortKeyBlock() const;
    size_t WriteSortKeyBlock(char* out) const;
    size_t SortKeyBlockBound() const { return FArab.SortKey().size() + FBlockText.size(); }
    // Builds the entries and examples of the block (one that reads without a failure) in the arena,
    // with their lists; their sort keys are views into the key block.
    void LoadFromBlock(TDictionaryArena& arena);
    void SortEntryList();
    void DestroyEntries();

    // First, so that it outlives the lists whose references it holds.
    std::unique_ptr<TDictionaryArena> FEntryArena;
    TDataList<TADEntry> FEntryList;
    TArabString FArab;
    std::string_view FBlockText;
    std::string_view FSortKeyBlock;
    // Entries and examples built from the block, in FEntryArena: destroyed here, not freed.
    TADEntry* FEntryStore = nullptr;
    TADEntryExample* FExampleStore = nullptr;
    size_t FEntryStoreCount = 0;
    size_t FExampleStoreCount = 0;
    // The block's file, for building its entries; the counts it holds; the sorts asked for before.
    const TTextFile* FBlockFile = nullptr;
    uint32_t FBlockEntryCount = 0;
    uint32_t FBlockExampleCount = 0;
    uint8_t FSortsBeforeBuild = 0;
    bool FFromBlock = false;
    mutable std::atomic<bool> FBuilt{false};
    mutable std::atomic<bool> FKeysReady{false};
    std::unique_ptr<char[]> FKeyStore;
};

// The dictionary: stems, their entries and the entries' examples, read from the dictionary file.
// It owns its stems and keeps the buffers of the files it read, which the texts point into.
class TArabDictionary : public TDataObject {
public:
    TArabDictionary();
    ~TArabDictionary() override;

    int StemCount() const { return FStemList.Count(); }
    TADStem* Stems(int index) const { return FStemList.Items(index); }
    const TDataList<TADStem>& StemList() const { return FStemList; }
    int IndexOfStem(const TADStem* stem) const;
    int TotalEntryCount() const;
    // Examples of all entries, counted while reading.
    int TotalExampleCount() const { return FExampleCount; }
    const std::string& SaveDate() const { return FSaveDate; }

    // Appends the stems of the file; a failure inside it keeps the stems read completely before.
    void LoadFromFile(const std::string& fileName);
    // The same reader on a text held in memory.
    void LoadFromString(std::string text);
    void Sort();
    // Makes the key blocks of all stems read in parallel at once, on several threads: the first
    // search by Arabic letters would otherwise make them one stem at a time.
    void PrepareSortKeyBlocks() const;

    // 1-based line of the file at which the last load failed, 0 when it did not fail there.
    int ErrorLine() const { return FErrorLine; }

private:
    void Load(TTextFile& file);
    // Reads as many stems as the file holds without a failure on several threads and leaves the
    // file after them; returns their number.
    int LoadInParallel(TTextFile& file, int stemCount);

    // Stems read in parallel, made in place in one block of Count stems.
    struct TDestroyStems {
        size_t Count;
        void operator()(TADStem* stems) const;
    };
    using TStemStore = std::unique_ptr<TADStem, TDestroyStems>;

    std::string FSaveDate;
    TDataList<TADStem> FStemList;
    std::vector<TStemStore> FStemStores; // stems read in parallel live here, not one by one
    std::vector<std::unique_ptr<TDictionaryArena>> FArenas;            // and their keys
    mutable std::vector<std::unique_ptr<TDictionaryArena>> FKeyArenas; // their key blocks
    mutable std::mutex FKeyBlocksLock;
    mutable bool FKeyBlocksReady = false;
    std::vector<std::shared_ptr<const void>> FBuffers;
    std::vector<std::unique_ptr<TTextFile>> FBlockFiles; // the files whose stems are built later
    int FErrorLine = 0;
    int FExampleCount = 0;
};

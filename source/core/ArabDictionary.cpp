// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabDictionary.h"

#include "ArabUtils.h"
#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_Parallel.h"
#include "ZU_StringUtils.h"
#include "ZU_TextFile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <sys/mman.h>

namespace {

constexpr char WordTypeCodes[WordTypeCount] = {'N', 'V', 'P', 'A', 'S', 'T'};

// A count line: anything that is not an integer counts as 0.
int ReadCount(TTextFile& file)
{
    return StrToIntDef(file.ReadLine(), 0);
}

// A count can name more items than the rest of the file can hold; reserve no more than that.
int ReserveFor(int count, const TTextFile& file, size_t minimumBytesPerItem)
{
    const size_t fits = file.Remaining() / minimumBytesPerItem;
    return static_cast<int>(std::min<size_t>(static_cast<size_t>(std::max(count, 0)), fits));
}

int Compare(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

bool IsWordTypeCode(std::string_view line)
{
    return line.size() == 1 && std::memchr(WordTypeCodes, line[0], WordTypeCount) != nullptr;
}

// TryStrToInt, with plain short digit runs (every count line of a dictionary) read at once.
std::optional<int> ReadInteger(std::string_view line)
{
    if (!line.empty() && line.size() <= 9) {
        int value = 0;
        size_t i = 0;
        for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
            value = value * 10 + (line[i] - '0');
        if (i == line.size())
            return value;
    }
    return TryStrToInt(line);
}

} // namespace

// Memory on 2 MB boundaries, not cleared, which the kernel can back with huge pages (far fewer
// page faults for the large blocks of a load). Only whole 2 MB pages of bytes are offered: a huge
// page for the last few bytes would be resident as a whole.
void* Pages(size_t bytes)
{
    constexpr size_t Page = size_t(1) << 21;
    const size_t size = std::max<size_t>(Page, (bytes + Page - 1) / Page * Page);
    void* memory = std::aligned_alloc(Page, size);
    if (memory == nullptr)
        throw std::bad_alloc();
    if (bytes >= Page)
        ::madvise(memory, bytes / Page * Page, MADV_HUGEPAGE);
    return memory;
}

// Memory handed out in order from large blocks and freed all at once: one per thread of a load,
// for the stems' entries, examples, lists and sort keys.
class TDictionaryArena {
public:
    TDictionaryArena() = default;
    // The first block holds bytes exactly: a load that knows its needs leaves no unused block end.
    // A small arena (one stem's entries), or one that uses little of its block, takes the block from
    // the heap in small pages, resident only where written.
    explicit TDictionaryArena(size_t bytes, bool small = false) : FSmall(small) { NewBlock(bytes, bytes); }
    TDictionaryArena(const TDictionaryArena&) = delete;
    TDictionaryArena& operator=(const TDictionaryArena&) = delete;
    ~TDictionaryArena()
    {
        for (void* block : FBlocks)
            std::free(block);
    }

    void* Allocate(size_t bytes, size_t alignment = alignof(void*))
    {
        size_t at = (FUsed + alignment - 1) / alignment * alignment;
        if (FBlock == nullptr || at + bytes > FSize) {
            NewBlock(bytes, size_t(8) << 20);
            at = 0;
        }
        FUsed = at + bytes;
        return FBlock + at;
    }
    // Gives back the unused end of the last allocation.
    void Shrink(size_t bytes) { FUsed -= bytes; }

private:
    void NewBlock(size_t atLeast, size_t usual)
    {
        const size_t size = std::max<size_t>({usual, atLeast, 1});
        auto* block = static_cast<char*>(FSmall ? std::malloc(size) : Pages(size));
        if (block == nullptr)
            throw std::bad_alloc();
        FBlocks.push_back(block);
        FBlock = block;
        FSize = size;
        FUsed = 0;
    }

    bool FSmall = false;
    std::vector<void*> FBlocks;
    char* FBlock = nullptr;
    size_t FSize = 0;
    size_t FUsed = 0;
};

namespace {

// What the walk over the counts knows of a stem: where its block starts, the lines before it in its
// walk, its entries and examples, and whether one of its Arabic lines holds a blank (which the log
// shows).
struct TWalkedStem {
    uint32_t Start;
    uint32_t LinesBefore;
    uint32_t Entries;
    uint32_t Examples;
    bool Blank;
};

// The stems found by walking over the counts, and where the walk ended: after the last stem, or at
// the first line of a stem that fails (Failed); Lines read up to there.
struct TStemWalk {
    std::vector<TWalkedStem> Stems;
    size_t End = 0;
    size_t Lines = 0;
    bool Failed = false;
};

bool HoldsBlank(std::string_view line)
{
    return line.find(' ') != std::string_view::npos;
}

// Walks whole stems from offset walk.End while it is before stop and the file has lines, up to
// stemLimit stems in walk, as the reader reads them: reader is a copy of the file, its lines read.
void WalkStems(TTextFile& reader, size_t stop, size_t stemLimit, TStemWalk& walk)
{
    reader.Seek(walk.End, 0);
    while (!reader.Eof() && reader.Offset() < stop && walk.Stems.size() < stemLimit) {
        const size_t first = reader.Offset();
        const int firstLine = reader.LineNumber();
        bool blank = HoldsBlank(reader.ReadLine());
        const int entryCount = ReadInteger(reader.ReadLine()).value_or(0);
        size_t examples = 0;
        for (int e = 0; e < entryCount; ++e) {
            blank = HoldsBlank(reader.ReadLine()) || blank;
            reader.ReadLine(); // the translation
            const bool typed = IsWordTypeCode(reader.ReadLine());
            const std::optional<int> count = typed ? ReadInteger(reader.ReadLine()) : std::nullopt;
            if (!count) {
                walk.End = first;
                walk.Lines += static_cast<size_t>(firstLine);
                walk.Failed = true;
                return;
            }
            for (int x = 0; x < *count && !reader.Eof(); ++x, ++examples) {
                blank = HoldsBlank(reader.ReadLine()) || blank;
                reader.ReadLine();
            }
        }
        walk.Stems.push_back(
            {static_cast<uint32_t>(first), static_cast<uint32_t>(walk.Lines + static_cast<size_t>(firstLine)),
             static_cast<uint32_t>(std::max(entryCount, 0)), static_cast<uint32_t>(examples), blank});
    }
    walk.End = reader.Offset();
    walk.Lines += static_cast<size_t>(reader.LineNumber());
}

// Whether a stem seems to start at the offset: three stems, with at least one entry and counts that
// are numbers, walk from it without a failure. Only a guess: a wrong one costs time, not results.
bool LooksLikeStemStart(TTextFile& reader, size_t offset)
{
    TStemWalk walk;
    walk.End = offset;
    int entries = 0;
    for (int stem = 0; stem < 3; ++stem) {
        reader.Seek(walk.End, 0);
        if (reader.Eof())
            break;
        reader.ReadLine();
        const std::optional<int> count = TryStrToInt(reader.ReadLine());
        if (!count || *count < 0 || *count > 1000000)
            return false;
        entries += *count;
        WalkStems(reader, std::numeric_limits<size_t>::max(), walk.Stems.size() + 1, walk);
        if (walk.Failed)
            return false;
    }
    return entries > 0;
}

// The walk from offset begin of the file, in parts walked at once from guessed stem starts. A part
// counts from the point where the walk before it lands on one of its stems: from there on it is the
// same walk. Where it does not land, that stretch is walked again.
TStemWalk WalkInParallel(const TTextFile& file, size_t begin, size_t stemLimit)
{
    const size_t size = file.Text().size();
    const size_t parts = static_cast<size_t>(ParallelParts(size - begin, size_t(1) << 20));
    std::vector<size_t> starts(parts + 1, size);
    std::vector<TStemWalk> walks(parts);
    starts[0] = begin;
    ParallelRanges(parts, static_cast<int>(parts), [&](int, size_t first, size_t last) {
        TTextFile reader = file;
        for (size_t part = std::max<size_t>(first, 1); part < last; ++part) {
            // From the start of the line after the guessed offset, for some lines.
            reader.Seek(begin + (size - begin) * part / parts, 0);
            reader.ReadLine();
            size_t found = size;
            for (int line = 0; line < 4096 && !reader.Eof(); ++line) {
                const size_t offset = reader.Offset();
                TTextFile probe = reader;
                if (LooksLikeStemStart(probe, offset)) {
                    found = offset;
                    break;
                }
                reader.ReadLine();
            }
            starts[part] = found;
        }
    });
    ParallelRanges(parts, static_cast<int>(parts), [&](int, size_t first, size_t last) {
        TTextFile reader = file;
        for (size_t part = first; part < last; ++part) {
            walks[part].End = starts[part];
            // Past the next part's start by at most one stem, so that the walks meet.
            WalkStems(reader, std::max(starts[part + 1], starts[part] + 1), stemLimit, walks[part]);
        }
    });
    TTextFile reader = file;
    TStemWalk result = std::move(walks[0]);
    for (size_t part = 1; part < parts && !result.Failed && result.Stems.size() < stemLimit; ++part) {
        TStemWalk& next = walks[part];
        const auto landed =
            std::lower_bound(next.Stems.begin(), next.Stems.end(), result.End,
                             [](const TWalkedStem& stem, size_t offset) { return stem.Start < offset; });
        if (landed != next.Stems.end() && landed->Start == result.End) {
            const size_t before = landed->LinesBefore;
            for (auto stem = landed; stem != next.Stems.end(); ++stem) {
                result.Stems.push_back(*stem);
                result.Stems.back().LinesBefore =
                    static_cast<uint32_t>(result.Lines + stem->LinesBefore - before);
            }
            result.Lines += next.Lines - before;
            result.End = next.End;
            result.Failed = next.Failed;
        } else if (next.Failed && next.End == result.End) {
            result.Failed = true;
        } else {
            WalkStems(reader, starts[part + 1], stemLimit, result);
        }
    }
    if (!result.Failed)
        WalkStems(reader, std::numeric_limits<size_t>::max(), stemLimit, result);
    if (result.Stems.size() > stemLimit) {
        result.End = result.Stems[stemLimit].Start;
        result.Lines = result.Stems[stemLimit].LinesBefore;
        result.Stems.resize(stemLimit);
    }
    return result;
}

} // namespace

TWordType CodeToWordType(std::string_view code)
{
    for (int type = 0; type < WordTypeCount; ++type)
        if (code.size() == 1 && code[0] == WordTypeCodes[type])
            return static_cast<TWordType>(type);
    ZU_FAIL("Wordtype not found for: " + QuoteForMessage(code));
}

char WordTypeCode(TWordType type)
{
    return WordTypeCodes[type];
}

void TADTranslation::LoadFromText(TTextFile& file)
{
    FArab.LoadFromText(file);
    SetTranslation(file.ReadLine());
}

void TADTranslation::SetTranslation(std::string_view line)
{
    const std::string_view id = FArab.Id();
    // Past the end of the file the line is empty and nowhere.
    const size_t gap =
        line.data() == nullptr ? 0 : static_cast<size_t>(line.data() - (id.data() + id.size()));
    ZU_CHECK(gap <= 2 && line.size() <= UINT32_MAX, "translation apart from its Arabic line");
    FTranslationGap = static_cast<uint8_t>(gap);
    FTranslationLength = line.data() == nullptr ? 0 : static_cast<uint32_t>(line.size());
}

TADEntry::TADEntry(TADStem* aStem) : FStem(aStem)
{
    ZU_CHECK(aStem != nullptr, "aStem = nil");
}

TADEntry::~TADEntry()
{
    if (FExamplesInStem)
        FExampleList.Clear();
    else
        FExampleList.FreeAll();
}

void TADEntry::LoadFromText(TTextFile& file)
{
    TADTranslation::LoadFromText(file);
    FWordType = CodeToWordType(file.ReadLine());
    FSortWeight = EntrySortWeight(FWordType, Arab().Id());
    const int exampleCount = StrToInt(file.ReadLine());
    FExampleList.FreeAll();
    // An example takes at least two lines of one byte each.
    FExampleList.Reserve(ReserveFor(exampleCount, file, 2));
    for (int i = 0; i < exampleCount && !file.Eof(); ++i) {
        auto example = std::make_unique<TADEntryExample>(this);
        example->LoadFromText(file);
        FExampleList.Add(example.release());
    }
}

TADStem::TADStem() = default;

TADStem::~TADStem()
{
    DestroyEntries();
}

void TADStem::DestroyEntries()
{
    for (TADEntry* entry : FEntryList)
        if (entry < FEntryStore || entry >= FEntryStore + FEntryStoreCount)
            delete entry;
    FEntryList.Clear();
    for (size_t i = FEntryStoreCount; i-- > 0;)
        FEntryStore[i].~TADEntry();
    for (size_t i = FExampleStoreCount; i-- > 0;)
        FExampleStore[i].~TADEntryExample();
    FEntryStoreCount = 0;
    FExampleStoreCount = 0;
}

namespace {

// The locks under which stems build their entries, shared by stems in turn.
std::mutex& BuildLock(const TADStem* stem)
{
    constexpr size_t Count = 1024; // so that threads on stems of their own seldom meet
    static std::mutex locks[Count];
    return locks[reinterpret_cast<uintptr_t>(stem) / alignof(TADStem) % Count];
}

// Reads the entry count of a block and, for each entry, hands its four lines' reader over and then
// each example's two lines: the reader's walk, which the key pass and the build share.
template <class TEntry, class TExample>
void WalkBlock(TTextFile& reader, size_t exampleCount, TEntry onEntry, TExample onExample)
{
    const auto entryCount = static_cast<size_t>(std::max(StrToIntDef(reader.ReadLine(), 0), 0));
    size_t examplesRead = 0;
    for (size_t e = 0; e < entryCount; ++e) {
        const std::string_view arabic = reader.ReadLine();
        const std::string_view translation = reader.ReadLine();
        const std::string_view type = reader.ReadLine();
        const int examples = StrToInt(reader.ReadLine());
        onEntry(e, arabic, translation, type);
        for (int x = 0; x < examples && !reader.Eof() && examplesRead < exampleCount; ++x, ++examplesRead) {
            const std::string_view example = reader.ReadLine();
            onExample(examplesRead, example, reader.ReadLine());
        }
    }
}

} // namespace

size_t TADStem::WriteSortKeyBlock(char* out) const
{
    const TArabAlphabet& alphabet = GetArabAlphabet();
    const std::string_view stemKey = FArab.SortKey();
    std::memcpy(out, stemKey.data(), stemKey.size());
    size_t length = stemKey.size();
    const auto key = [&](std::string_view line) { length += alphabet.WriteSortKey(line, out + length); };
    TTextFile reader = *FBlockFile;
    reader.Seek(static_cast<size_t>(FBlockText.data() - reader.Text().data()), 0);
    reader.ReadLine(); // the stem's line, whose key is there already
    WalkBlock(
        reader, FBlockExampleCount,
        [&](size_t, std::string_view arabic, std::string_view, std::string_view) { key(arabic); },
        [&](size_t, std::string_view arabic, std::string_view) { key(arabic); });
    return length;
}

void TADStem::BuildSortKeyBlock() const
{
    auto* self = const_cast<TADStem*>(this); // see BuildEntries
    const std::lock_guard<std::mutex> lock(BuildLock(this));
    if (FKeysReady.load(std::memory_order_relaxed))
        return;
    // Written into a buffer as long as the block, then kept at their own length.
    std::string keys(SortKeyBlockBound(), '\0');
    const size_t length = WriteSortKeyBlock(keys.data());
    self->FKeyStore = std::make_unique<char[]>(length);
    std::memcpy(self->FKeyStore.get(), keys.data(), length);
    self->FSortKeyBlock = {self->FKeyStore.get(), length};
    FKeysReady.store(true, std::memory_order_release);
}

void TADStem::LoadFromBlock(TDictionaryArena& arena)
{
    const TArabAlphabet& alphabet = GetArabAlphabet();
    TTextFile reader = *FBlockFile;
    reader.Seek(static_cast<size_t>(FBlockText.data() - reader.Text().data()), 0);
    reader.ReadLine(); // the stem's line, read with the keys
    const size_t entryCount = FBlockEntryCount;
    const size_t exampleCount = FBlockExampleCount;
    // One stretch of the arena: entries, examples, the lists' references, then the sort keys.
    FEntryStore = static_cast<TADEntry*>(arena.Allocate(entryCount * sizeof(TADEntry), alignof(TADEntry)));
    FExampleStore = static_cast<TADEntryExample*>(
        arena.Allocate(exampleCount * sizeof(TADEntryExample), alignof(TADEntryExample)));
    const size_t listBytes = TDataList<TADEntry>::StorageBytes(static_cast<int>(entryCount)) +
                             TDataList<TADEntryExample>::StorageBytes(0) * entryCount +
                             exampleCount * sizeof(TADEntryExample*);
    char* lists = static_cast<char*>(arena.Allocate(listBytes));
    // The items' keys follow the stem's in the key block, in the order they are read here.
    const std::string_view keys = FSortKeyBlock;
    size_t nextKey = FArab.SortKey().size();
    std::string scratch;
    const auto useStorage = [&lists](auto& list, size_t count) {
        if (count == 0)
            return;
        list.UseStorage(lists, static_cast<int>(count));
        lists += list.StorageBytes(static_cast<int>(count));
    };
    const auto arabic = [&](TArabString& arab, std::string_view line) {
        arab.SetIdView(line);
        scratch.resize(line.size());
        const size_t length = alphabet.WriteSortKey(line, scratch.data());
        // A key that is not where it should be (an alphabet changed since) is derived when asked for.
        if (keys.substr(std::min(nextKey, keys.size()), length) == std::string_view(scratch.data(), length))
            arab.SetSortKeyView(keys.substr(nextKey, length));
        nextKey += length;
    };
    useStorage(FEntryList, entryCount);
    TADEntry* entry = nullptr;
    size_t firstExample = 0;
    const auto closeEntry = [&] {
        if (entry == nullptr)
            return;
        useStorage(entry->FExampleList, FExampleStoreCount - firstExample);
        for (size_t x = firstExample; x < FExampleStoreCount; ++x)
            entry->FExampleList.Add(FExampleStore + x);
        FEntryList.Add(entry);
    };
    WalkBlock(
        reader, exampleCount,
        [&](size_t e, std::string_view line, std::string_view translation, std::string_view type) {
            closeEntry();
            entry = ::new (FEntryStore + e) TADEntry(this);
            ++FEntryStoreCount;
            entry->FExamplesInStem = true;
            arabic(entry->FArab, line);
            entry->SetTranslation(translation);
            entry->FWordType = CodeToWordType(type);
            entry->FSortWeight = EntrySortWeight(entry->FWordType, entry->Arab().Id());
            firstExample = FExampleStoreCount;
        },
        [&](size_t x, std::string_view line, std::string_view translation) {
            TADEntryExample* example = ::new (FExampleStore + x) TADEntryExample(entry);
            ++FExampleStoreCount;
            arabic(example->FArab, line);
            example->SetTranslation(translation);
        });
    closeEntry();
}

void TADStem::BuildEntries() const
{
    // Building fills in what the stem has held from the start; the stem itself is never const.
    auto* self = const_cast<TADStem*>(this);
    SortKeyBlock(); // the entries' keys are views into it; under the same lock, so taken first
    const std::lock_guard<std::mutex> lock(BuildLock(this));
    if (FBuilt.load(std::memory_order_relaxed))
        return;
    const size_t entries = FBlockEntryCount;
    const size_t examples = FBlockExampleCount;
    const size_t bytes = entries * sizeof(TADEntry) + examples * sizeof(TADEntryExample) +
                         TDataList<TADEntry>::StorageBytes(static_cast<int>(entries)) +
                         TDataList<TADEntryExample>::StorageBytes(0) * entries +
                         examples * sizeof(TADEntryExample*) + 3 * alignof(std::max_align_t);
    try {
        self->FEntryArena = std::make_unique<TDictionaryArena>(bytes, true);
        self->LoadFromBlock(*self->FEntryArena);
    } catch (...) {
        self->DestroyEntries(); // those built so far; the stem stays unbuilt
        self->FEntryArena.reset();
        throw;
    }
    for (int i = 0; i < FSortsBeforeBuild; ++i)
        self->SortEntryList();
    FBuilt.store(true, std::memory_order_release);
}

void TADStem::LoadFromText(TTextFile& file)
{
    const size_t blockStart = file.Offset();
    FArab.LoadFromText(file);
    const int entryCount = ReadCount(file);
    // An entry takes at least four lines of one byte each.
    FEntryList.Reserve(ReserveFor(entryCount, file, 4));
    for (int i = 0; i < entryCount; ++i) {
        // An entry still counted at the end of the file reads empty lines and fails on its type.
        auto entry = std::make_unique<TADEntry>(this);
        entry->LoadFromText(file);
        AddEntry(entry.release());
    }
    FBlockText = file.Text().substr(blockStart, file.Offset() - blockStart);
}

void TADStem::SortEntries()
{
    EntryList();
    SortEntryList();
}

void TADStem::SortEntryList()
{
    FEntryList.SortByKey([](const TADEntry* entry) { return entry->SortWeight(); },
                         [](int a, int b) { return Compare(a, b); });
}

TArabDictionary::TArabDictionary() = default;

TArabDictionary::~TArabDictionary()
{
    for (TADStem* stem : FStemList) {
        const bool stored =
            std::any_of(FStemStores.begin(), FStemStores.end(), [stem](const TStemStore& store) {
                return stem >= store.get() && stem < store.get() + store.get_deleter().Count;
            });
        if (!stored)
            delete stem;
    }
    FStemList.Clear();
    FStemStores.clear(); // before the memory their entries live in
    FArenas.clear();
    FKeyArenas.clear();
}

int TArabDictionary::IndexOfStem(const TADStem* stem) const
{
    for (int i = 0; i < StemCount(); ++i)
        if (FStemList.Items(i) == stem)
            return i;
    return -1;
}

int TArabDictionary::TotalEntryCount() const
{
    int total = 0;
    for (const TADStem* stem : FStemList)
        total += stem->EntryCount();
    return total;
}

void TArabDictionary::LoadFromFile(const std::string& fileName)
{
    FErrorLine = 0;
    TTextFile file(fileName);
    Load(file);
}

void TArabDictionary::LoadFromString(std::string text)
{
    FErrorLine = 0;
    TTextFile file = TTextFile::FromText(std::move(text));
    Load(file);
}

void TArabDictionary::Load(TTextFile& file)
{
    {
        const std::lock_guard<std::mutex> lock(FKeyBlocksLock);
        FKeyBlocksReady = false;
    }
    FBuffers.push_back(file.Buffer());
    const TLogBatch log;
    try {
        FSaveDate = std::string(file.ReadLine());
        const int stemCount = ReadCount(file);
        // A stem takes at least two lines of one byte each.
        FStemList.Reserve(FStemList.Count() + ReserveFor(stemCount, file, 2));
        int i = 0;
        // Without an alphabet the reader fails as it always has, on its first entry.
        if (ParallelThreadCount() > 1 && GL_Alphabet != nullptr &&
            file.Text().size() < std::numeric_limits<uint32_t>::max())
            i = LoadInParallel(file, stemCount);
        // The rest one by one: a stem that fails fails here, as it always has. A stem still counted
        // at the end of the file is not created.
        for (; i < stemCount && !file.Eof(); ++i) {
            auto stem = std::make_unique<TADStem>();
            stem->LoadFromText(file);
            for (const TADEntry* entry : stem->EntryList())
                FExampleCount += entry->ExampleCount();
            FStemList.Add(stem.release());
        }
    } catch (...) {
        FErrorLine = file.LineNumber();
        throw;
    }
}

void TArabDictionary::TDestroyStems::operator()(TADStem* stems) const
{
    for (size_t s = Count; s-- > 0;)
        stems[s].~TADStem();
    std::free(stems);
}

int TArabDictionary::LoadInParallel(TTextFile& file, int stemCount)
{
    // The stems up to the first one that fails, from the walk over the counts.
    const TStemWalk walk = WalkInParallel(file, file.Offset(), static_cast<size_t>(stemCount));
    const size_t count = walk.Stems.size();
    if (count == 0)
        return 0;

    // The stems made on the threads that read them, so that their pages are first touched there.
    auto* stems = static_cast<TADStem*>(Pages(count * sizeof(TADStem)));
    ParallelRanges(count, ParallelParts(count, 4096), [stems](int, size_t begin, size_t end) {
        for (size_t s = begin; s < end; ++s)
            ::new (stems + s) TADStem;
    });
    TStemStore store(stems, TDestroyStems{count});
    FBlockFiles.push_back(std::make_unique<TTextFile>(file));
    const TTextFile& blockFile = *FBlockFiles.back();
    const TArabAlphabet& alphabet = GetArabAlphabet();
    const std::string_view text = file.Text();
    const int parts = ParallelParts(count, 256);
    std::vector<std::vector<std::string>> logs(static_cast<size_t>(parts));
    const size_t arenaCount = FArenas.size();
    FArenas.resize(arenaCount + static_cast<size_t>(parts));
    ParallelRanges(count, parts, [&](int part, size_t begin, size_t end) {
        std::vector<std::string>& log = logs[static_cast<size_t>(part)];
        TTextFile reader = file;
        // Each stem: its line and key, its counts; the rest waits until its entries are asked for.
        // The Arabic lines of a stem that holds a blank go to the log, in the reader's order.
        const auto arabic = [&log](std::string_view line) {
            if (HoldsBlank(line))
                log.emplace_back(line);
        };
        // The stems' keys take at most their blocks' bytes, and far fewer: in small pages, so that
        // only what they take is resident.
        const size_t bytes = 1 + (end < count ? walk.Stems[end].Start : walk.End) - walk.Stems[begin].Start;
        auto& arena = *(FArenas[arenaCount + static_cast<size_t>(part)] =
                            std::make_unique<TDictionaryArena>(bytes, true));
        for (size_t s = begin; s < end; ++s) {
            TADStem& stem = stems[s];
            const TWalkedStem& walked = walk.Stems[s];
            const size_t blockEnd = s + 1 < count ? walk.Stems[s + 1].Start : walk.End;
            reader.Seek(walked.Start, 0);
            const std::string_view stemLine = reader.ReadLine();
            char* key = static_cast<char*>(arena.Allocate(stemLine.size(), 1));
            const size_t keyLength = alphabet.WriteSortKey(stemLine, key);
            arena.Shrink(stemLine.size() - keyLength);
            stem.FArab.SetIdView(stemLine);
            stem.FArab.SetSortKeyView({key, keyLength});
            if (walked.Blank) {
                arabic(stemLine);
                WalkBlock(
                    reader, walked.Examples,
                    [&](size_t, std::string_view line, std::string_view, std::string_view) { arabic(line); },
                    [&](size_t, std::string_view line, std::string_view) { arabic(line); });
            }
            stem.FBlockText = text.substr(walked.Start, blockEnd - walked.Start);
            stem.FBlockFile = &blockFile;
            stem.FBlockEntryCount = walked.Entries;
            stem.FBlockExampleCount = walked.Examples;
            stem.FFromBlock = true;
        }
    });
    for (const std::vector<std::string>& log : logs)
        for (const std::string& line : log)
            WriteToLog(line);
    for (size_t s = 0; s < count; ++s) {
        FStemList.Add(stems + s);
        FExampleCount += static_cast<int>(stems[s].FBlockExampleCount);
    }
    FStemStores.push_back(std::move(store));
    file.Seek(walk.End, file.LineNumber() + static_cast<int>(walk.Lines));
    return static_cast<int>(count);
}

void TArabDictionary::PrepareSortKeyBlocks() const
{
    const std::lock_guard<std::mutex> lock(FKeyBlocksLock);
    if (FKeyBlocksReady)
        return;
    const size_t count = static_cast<size_t>(StemCount());
    const int parts = ParallelParts(count, 256);
    const size_t arenaCount = FKeyArenas.size();
    FKeyArenas.resize(arenaCount + static_cast<size_t>(parts));
    ParallelRanges(count, parts, [&](int part, size_t begin, size_t end) {
        size_t bytes = 1;
        for (size_t i = begin; i < end; ++i)
            bytes += FStemList.Items(static_cast<int>(i))->SortKeyBlockBound();
        auto& arena =
            *(FKeyArenas[arenaCount + static_cast<size_t>(part)] = std::make_unique<TDictionaryArena>(bytes));
        for (size_t i = begin; i < end; ++i) {
            TADStem* stem = FStemList.Items(static_cast<int>(i));
            if (!stem->FFromBlock)
                continue;
            const std::lock_guard<std::mutex> stemLock(BuildLock(stem));
            if (stem->FKeysReady.load(std::memory_order_relaxed))
                continue;
            const size_t bound = stem->SortKeyBlockBound();
            char* out = static_cast<char*>(arena.Allocate(bound, 1));
            const size_t length = stem->WriteSortKeyBlock(out);
            arena.Shrink(bound - length);
            stem->FSortKeyBlock = {out, length};
            stem->FKeysReady.store(true, std::memory_order_release);
        }
    });
    FKeyBlocksReady = true;
}

void TArabDictionary::Sort()
{
    const int parts = ParallelParts(static_cast<size_t>(StemCount()), 1024);
    // A stem whose entries are not built yet sorts them when it builds them. Like every change of
    // the dictionary, a sort is not made while other threads read it: no stem builds meanwhile.
    ParallelRanges(static_cast<size_t>(StemCount()), parts, [this](int, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            TADStem* stem = FStemList.Items(static_cast<int>(i));
            if (stem->FFromBlock) {
                if (!stem->FBuilt.load(std::memory_order_acquire)) {
                    if (stem->FSortsBeforeBuild < std::numeric_limits<uint8_t>::max())
                        ++stem->FSortsBeforeBuild;
                    continue;
                }
            }
            stem->SortEntryList();
        }
    });
    // The key with its first eight bytes as a number: most comparisons end there, without a
    // visit to the key's bytes. Equal numbers compare the whole keys.
    struct TStemKey {
        uint64_t Head;
        std::string_view Key;
    };
    FStemList.SortByKeyParallel(
        [](const TADStem* stem) {
            const std::string_view key = stem->Arab().SortKey();
            uint64_t head = 0;
            for (size_t i = 0; i < 8; ++i)
                head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
            return TStemKey{head, key};
        },
        [](const TStemKey& a, const TStemKey& b) {
            if (a.Head != b.Head)
                return a.Head < b.Head ? -1 : 1;
            const int order = a.Key.compare(b.Key);
            return order < 0 ? -1 : order > 0 ? 1 : 0;
        },
        parts > 1 ? ParallelThreadCount() : 1);
}

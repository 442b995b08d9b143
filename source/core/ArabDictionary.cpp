#include "ArabDictionary.h"

#include "ArabUtils.h"
#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_Parallel.h"
#include "ZU_StringUtils.h"
#include "ZU_TextFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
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

// The examples that the reader creates for a count when the cursor stands at line cursor of count
// lines: it stops at the end of the file.
size_t ExamplesRead(int count, size_t cursor, size_t lineCount)
{
    if (count <= 0 || cursor >= lineCount)
        return 0;
    return std::min<size_t>(static_cast<size_t>(count), (lineCount - cursor + 1) / 2);
}

} // namespace

// Memory handed out in order from large blocks and freed all at once: one per thread of a load,
// for the stems' entries, examples, lists and sort keys.
class TDictionaryArena {
public:
    TDictionaryArena() = default;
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
            NewBlock(bytes);
            at = 0;
        }
        FUsed = at + bytes;
        return FBlock + at;
    }
    // Gives back the unused end of the last allocation.
    void Shrink(size_t bytes) { FUsed -= bytes; }

private:
    void NewBlock(size_t atLeast)
    {
        constexpr size_t Page = size_t(1) << 21;
        const size_t size = std::max<size_t>(4 * Page, (atLeast + Page - 1) / Page * Page);
        auto* block = static_cast<char*>(std::aligned_alloc(Page, size));
        if (block == nullptr)
            throw std::bad_alloc();
        ::madvise(block, size, MADV_HUGEPAGE);
        FBlocks.push_back(block);
        FBlock = block;
        FSize = size;
        FUsed = 0;
    }

    std::vector<void*> FBlocks;
    char* FBlock = nullptr;
    size_t FSize = 0;
    size_t FUsed = 0;
};

// Where the lines of a text start and end, found on several threads; read like TTextFile (CR LF,
// LF or a lone CR; past the end, empty lines).
class TDictionaryLines {
public:
    TDictionaryLines(std::string_view text, size_t from) : FText(text), FFrom(from)
    {
        const size_t size = text.size() - from;
        const int parts = ParallelParts(size, size_t(1) << 20);
        std::vector<size_t> counts(static_cast<size_t>(parts) + 1, 0);
        const auto scan = [&](size_t begin, size_t end, auto found) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
            for (size_t p = from + begin; p < from + end; ++p) {
                const unsigned char ch = bytes[p];
                if (ch == '\r' || (ch == '\n' && !(p > 0 && bytes[p - 1] == '\r')))
                    found(p);
            }
        };
        ParallelRanges(size, parts, [&](int part, size_t begin, size_t end) {
            size_t count = 0;
            scan(begin, end, [&count](size_t) { ++count; });
            counts[static_cast<size_t>(part) + 1] = count;
        });
        for (size_t part = 1; part < counts.size(); ++part)
            counts[part] += counts[part - 1];
        const bool unterminated = size > 0 && text.back() != '\n' && text.back() != '\r';
        FEnds.resize(counts.back() + (unterminated ? 1 : 0));
        ParallelRanges(size, parts, [&](int part, size_t begin, size_t end) {
            uint32_t* out = FEnds.data() + counts[static_cast<size_t>(part)];
            scan(begin, end, [&out](size_t p) { *out++ = static_cast<uint32_t>(p); });
        });
        if (unterminated)
            FEnds.back() = static_cast<uint32_t>(text.size());
    }

    size_t Count() const { return FEnds.size(); }
    std::string_view Text() const { return FText; }
    // The offset at which the reader stands after cursor lines.
    size_t Offset(size_t cursor) const
    {
        if (cursor == 0)
            return FFrom;
        const size_t end = FEnds[std::min(cursor, Count()) - 1];
        if (end >= FText.size())
            return FText.size();
        return end + (FText[end] == '\r' && end + 1 < FText.size() && FText[end + 1] == '\n' ? 2 : 1);
    }
    std::string_view Line(size_t index) const
    {
        if (index >= Count())
            return {};
        const size_t start = Offset(index);
        return FText.substr(start, FEnds[index] - start);
    }

private:
    std::string_view FText;
    size_t FFrom;
    std::vector<uint32_t> FEnds;
};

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
    FTranslation = file.ReadLine();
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

TADStem::~TADStem()
{
    for (TADEntry* entry : FEntryList)
        if (entry < FEntryStore || entry >= FEntryStore + FEntryStoreCount)
            delete entry;
    FEntryList.Clear();
    for (size_t i = FEntryStoreCount; i-- > 0;)
        FEntryStore[i].~TADEntry();
    for (size_t i = FExampleStoreCount; i-- > 0;)
        FExampleStore[i].~TADEntryExample();
}

void TADStem::LoadFromLines(const TDictionaryLines& lines, size_t first, size_t end, TDictionaryArena& arena,
                            std::vector<std::string>& log)
{
    const TArabAlphabet& alphabet = GetArabAlphabet();
    const auto arabic = [&](TArabString& arab, std::string_view line) {
        arab.SetIdView(line);
        if (line.find(' ') != std::string_view::npos)
            log.emplace_back(line);
        char* key = static_cast<char*>(arena.Allocate(line.size(), 1));
        const size_t length = alphabet.WriteSortKey(line, key);
        arena.Shrink(line.size() - length);
        arab.SetSortKeyView({key, length});
    };
    arabic(FArab, lines.Line(first));
    const auto entryCount = static_cast<size_t>(std::max(StrToIntDef(lines.Line(first + 1), 0), 0));
    // The block's lines: two of the stem, four per entry, two per example.
    const size_t exampleCount = (end - first - 2 - 4 * entryCount) / 2;
    FEntryStore = static_cast<TADEntry*>(arena.Allocate(entryCount * sizeof(TADEntry), alignof(TADEntry)));
    FExampleStore = static_cast<TADEntryExample*>(
        arena.Allocate(exampleCount * sizeof(TADEntryExample), alignof(TADEntryExample)));
    const auto useArena = [&arena](auto& list, size_t count) {
        if (count > 0)
            list.UseStorage(arena.Allocate(list.StorageBytes(static_cast<int>(count))),
                            static_cast<int>(count));
    };
    useArena(FEntryList, entryCount);
    size_t cursor = first + 2;
    for (size_t e = 0; e < entryCount; ++e) {
        TADEntry* entry = ::new (FEntryStore + e) TADEntry(this);
        ++FEntryStoreCount;
        entry->FExamplesInStem = true;
        arabic(entry->FArab, lines.Line(cursor));
        entry->FTranslation = lines.Line(cursor + 1);
        entry->FWordType = CodeToWordType(lines.Line(cursor + 2));
        entry->FSortWeight = EntrySortWeight(entry->FWordType, entry->Arab().Id());
        const size_t examples = ExamplesRead(StrToInt(lines.Line(cursor + 3)), cursor + 4, lines.Count());
        cursor += 4;
        useArena(entry->FExampleList, examples);
        for (size_t x = 0; x < examples; ++x) {
            TADEntryExample* example = ::new (FExampleStore + FExampleStoreCount) TADEntryExample(entry);
            ++FExampleStoreCount;
            arabic(example->FArab, lines.Line(cursor));
            example->FTranslation = lines.Line(cursor + 1);
            cursor += 2;
            entry->FExampleList.Add(example);
        }
        AddEntry(entry);
    }
    const size_t start = lines.Offset(first);
    FBlockText = lines.Text().substr(start, lines.Offset(end) - start);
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
    FEntryList.SortByKey([](const TADEntry* entry) { return entry->SortWeight(); },
                         [](int a, int b) { return Compare(a, b); });
}

TArabDictionary::TArabDictionary() = default;

TArabDictionary::~TArabDictionary()
{
    for (TADStem* stem : FStemList) {
        const bool stored =
            std::any_of(FStemStores.begin(), FStemStores.end(), [stem](const TStemStore& store) {
                return stem >= store.Stems.get() && stem < store.Stems.get() + store.Count;
            });
        if (!stored)
            delete stem;
    }
    FStemList.Clear();
    FStemStores.clear(); // before the memory their entries live in
    FArenas.clear();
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
    FBuffers.push_back(file.Buffer());
    const TLogBatch log;
    try {
        FSaveDate = std::string(file.ReadLine());
        const int stemCount = ReadCount(file);
        // A stem takes at least two lines of one byte each.
        FStemList.Reserve(FStemList.Count() + ReserveFor(stemCount, file, 2));
        int i = 0;
        if (ParallelThreadCount() > 1 && file.Text().size() < std::numeric_limits<uint32_t>::max())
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

int TArabDictionary::LoadInParallel(TTextFile& file, int stemCount)
{
    const TDictionaryLines lines(file.Text(), file.Offset());
    const size_t lineCount = lines.Count();
    // The walk over the counts: where each stem's block starts, up to the first stem that fails.
    std::vector<uint32_t> firsts;
    size_t cursor = 0;
    size_t cleanEnd = 0; // the line after the last stem that reads without a failure
    for (int i = 0; i < stemCount && cursor < lineCount; ++i) {
        const size_t first = cursor;
        const int entryCount = StrToIntDef(lines.Line(cursor + 1), 0);
        cursor += 2;
        bool fails = false;
        for (int e = 0; e < entryCount && !fails; ++e) {
            const std::optional<int> examples =
                IsWordTypeCode(lines.Line(cursor + 2)) ? ReadInteger(lines.Line(cursor + 3)) : std::nullopt;
            cursor += 4;
            fails = !examples;
            if (examples)
                cursor += 2 * ExamplesRead(*examples, cursor, lineCount);
        }
        if (fails)
            break;
        firsts.push_back(static_cast<uint32_t>(first));
        cleanEnd = cursor;
    }
    const size_t count = firsts.size();
    if (count == 0)
        return 0;
    firsts.push_back(static_cast<uint32_t>(cleanEnd));

    TStemStore store{std::make_unique<TADStem[]>(count), count};
    const int parts = ParallelParts(count, 256);
    std::vector<std::vector<std::string>> logs(static_cast<size_t>(parts));
    const size_t arenaCount = FArenas.size();
    for (int part = 0; part < parts; ++part)
        FArenas.push_back(std::make_unique<TDictionaryArena>());
    ParallelRanges(count, parts, [&](int part, size_t begin, size_t end) {
        TDictionaryArena& arena = *FArenas[arenaCount + static_cast<size_t>(part)];
        for (size_t s = begin; s < end; ++s)
            store.Stems[s].LoadFromLines(lines, firsts[s], firsts[s + 1], arena,
                                         logs[static_cast<size_t>(part)]);
    });
    for (const std::vector<std::string>& log : logs)
        for (const std::string& line : log)
            WriteToLog(line);
    for (size_t s = 0; s < count; ++s) {
        FStemList.Add(&store.Stems[s]);
        FExampleCount += static_cast<int>(store.Stems[s].FExampleStoreCount);
    }
    FStemStores.push_back(std::move(store));
    file.Seek(lines.Offset(cleanEnd), file.LineNumber() + static_cast<int>(cleanEnd));
    return static_cast<int>(count);
}

void TArabDictionary::Sort()
{
    const int parts = ParallelParts(static_cast<size_t>(StemCount()), 1024);
    ParallelRanges(static_cast<size_t>(StemCount()), parts, [this](int, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            FStemList.Items(static_cast<int>(i))->SortEntries();
    });
    FStemList.SortByKeyParallel([](const TADStem* stem) { return stem->Arab().SortKey(); },
                                [](std::string_view a, std::string_view b) {
                                    const int order = a.compare(b);
                                    return order < 0 ? -1 : order > 0 ? 1 : 0;
                                },
                                parts > 1 ? ParallelThreadCount() : 1);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabDictionary.h"

#include "ArabUtils.h"
#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_StringUtils.h"
#include "ZU_TextFile.h"

#include <algorithm>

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
    FTranslation = file.ReadLine();
}

TADEntry::TADEntry(TADStem* aStem) : FStem(aStem)
{
    ZU_CHECK(aStem != nullptr, "aStem = nil");
}

TADEntry::~TADEntry()
{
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
    FEntryList.FreeAll();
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

TArabDictionary::~TArabDictionary()
{
    FStemList.FreeAll();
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
        // A stem still counted at the end of the file is not created.
        for (int i = 0; i < stemCount && !file.Eof(); ++i) {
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

void TArabDictionary::Sort()
{
    for (TADStem* stem : FStemList)
        stem->SortEntries();
    FStemList.SortByKey([](const TADStem* stem) { return stem->Arab().SortKey(); },
                        [](std::string_view a, std::string_view b) {
                            const int order = a.compare(b);
                            return order < 0 ? -1 : order > 0 ? 1 : 0;
                        });
}

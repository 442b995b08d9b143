/*
 * Searches the dictionary by walking each stem's entries and, when asked, their examples,
 * collecting those whose sort key or translation contains the key.
 */
#include "ADQuery.h"

#include <string>

namespace {

// Byte-exact substring test; an empty key occurs nowhere.
bool Occurs(std::string_view key, std::string_view candidate)
{
    return !key.empty() && candidate.find(key) != std::string_view::npos;
}

} // namespace

void TADQuery::Execute(std::string_view text)
{
    const std::string key = FMode == qmArabic ? GetArabAlphabet().IdToSortKey(text) : std::string(text);
    // Cleared before the empty-key return, so a search with an empty key also drops the earlier
    // results.
    FEntries.Clear();
    FExamples.Clear();
    if (key.empty())
        return;
    const auto candidate = [this](const TADTranslation& item) {
        return FMode == qmArabic ? item.Arab().SortKey() : item.Translation();
    };
    for (const TADStem* stem : FDictionary->StemList())
        for (TADEntry* entry : stem->EntryList()) {
            // The word type mask limits entries only; examples below are searched even when their
            // entry's type is masked out.
            if ((FWordTypes & WordTypeBit(entry->WordType())) && Occurs(key, candidate(*entry)))
                FEntries.Add(entry);
            if (FWithExamples)
                for (TADEntryExample* example : entry->ExampleList())
                    if (Occurs(key, candidate(*example)))
                        FExamples.Add(example);
        }
}

void TADQuery::ClearResults()
{
    FEntries.Clear();
    FExamples.Clear();
}

#include "ADQuery.h"

#include <cstring>
#include <string>

namespace {

// Byte-exact substring search that looks for the key's rarest byte first (a letter with a
// diacritic, a capital, a rare consonant), so that most of the text is skipped by memchr.
class TKeySearch {
public:
    explicit TKeySearch(std::string_view key) : FKey(key)
    {
        for (size_t i = 0; i < key.size(); ++i)
            if (Commonness(key[i]) < Commonness(key[FAnchor]))
                FAnchor = i;
    }

    // An empty key occurs nowhere.
    bool OccursIn(std::string_view text) const
    {
        if (FKey.empty() || text.size() < FKey.size())
            return false;
        const char anchor = FKey[FAnchor];
        const char* first = text.data() + FAnchor;
        const char* last =
            text.data() + text.size() - (FKey.size() - FAnchor) + 1; // one past the last anchor
        while (first < last) {
            const auto* found =
                static_cast<const char*>(std::memchr(first, anchor, static_cast<size_t>(last - first)));
            if (found == nullptr)
                return false;
            if (std::memcmp(found - FAnchor, FKey.data(), FKey.size()) == 0)
                return true;
            first = found + 1;
        }
        return false;
    }

private:
    static bool OneOf(std::string_view set, char ch) { return set.find(ch) != std::string_view::npos; }

    static int Commonness(char ch)
    {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x80)
            return 0;
        if (OneOf("qxywjfQXYWJFVZ", ch))
            return 1;
        if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
            return 2;
        if (OneOf("aeiou ,;", ch))
            return 4;
        return 3;
    }

    std::string_view FKey;
    size_t FAnchor = 0;
};

} // namespace

void TADQuery::Execute(std::string_view text)
{
    const std::string key = FMode == qmArabic ? GetArabAlphabet().IdToSortKey(text) : std::string(text);
    FEntries.Clear();
    FExamples.Clear();
    if (key.empty())
        return;
    const TKeySearch search(key);
    const auto candidate = [this](const TADTranslation& item) {
        return FMode == qmArabic ? item.Arab().SortKey() : item.Translation();
    };
    for (const TADStem* stem : FDictionary->StemList()) {
        // A translation that holds the key lies in the stem's block of the file: one scan of the
        // block rules out most stems at once.
        if (FMode == qmTranslation && !stem->BlockText().empty() && !search.OccursIn(stem->BlockText()))
            continue;
        for (TADEntry* entry : stem->EntryList()) {
            if ((FWordTypes & WordTypeBit(entry->WordType())) && search.OccursIn(candidate(*entry)))
                FEntries.Add(entry);
            if (FWithExamples)
                for (TADEntryExample* example : entry->ExampleList())
                    if (search.OccursIn(candidate(*example)))
                        FExamples.Add(example);
        }
    }
}

void TADQuery::ClearResults()
{
    FEntries.Clear();
    FExamples.Clear();
}

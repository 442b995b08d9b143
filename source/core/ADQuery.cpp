// SPDX-License-Identifier: GPL-3.0-or-later
#include "ADQuery.h"

#include "ZU_Parallel.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Byte to folded bytes; đ (and Đ) is the only letter that becomes two.
struct TFoldTable {
    std::array<char, 256> Single{};
    TFoldTable()
    {
        for (int byte = 0; byte < 256; ++byte)
            Single[static_cast<size_t>(byte)] = static_cast<char>(byte);
        for (int byte = 'A'; byte <= 'Z'; ++byte)
            Single[static_cast<size_t>(byte)] = static_cast<char>(byte + 32);
        // Windows-1250 capitals above ASCII: 0xC0-0xDE (without the multiplication sign) are their
        // small letters minus 0x20; the rest stand apart.
        for (int byte = 0xC0; byte <= 0xDE; ++byte)
            if (byte != 0xD7)
                Single[static_cast<size_t>(byte)] = static_cast<char>(byte + 0x20);
        const std::pair<int, int> others[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E},
                                              {0x8F, 0x9F}, {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA},
                                              {0xAF, 0xBF}, {0xBC, 0xBE}};
        for (const auto& [capital, small] : others)
            Single[static_cast<size_t>(capital)] = static_cast<char>(small);
        // č ć, š, ž (small already, after the capitals above).
        const std::pair<int, char> plain[] = {{0xE8, 'c'}, {0xE6, 'c'}, {0x9A, 's'}, {0x9E, 'z'}};
        for (const auto& [marked, letter] : plain)
            for (int byte = 0; byte < 256; ++byte)
                if (static_cast<unsigned char>(Single[static_cast<size_t>(byte)]) == marked)
                    Single[static_cast<size_t>(byte)] = letter;
    }
    static bool IsDj(unsigned char byte) { return byte == 0xF0 || byte == 0xD0; }
};

const TFoldTable& FoldTable()
{
    static const TFoldTable table;
    return table;
}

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

void FoldForSearchInto(std::string_view text, std::string& folded)
{
    const TFoldTable& table = FoldTable();
    // Room for the worst case (every byte a đ), written through a pointer: this loop runs over every
    // translation of the dictionary in one search.
    folded.resize(text.size() * 2);
    char* out = folded.data();
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (TFoldTable::IsDj(byte)) [[unlikely]] {
            *out++ = 'd';
            *out++ = 'j';
        } else {
            *out++ = table.Single[byte];
        }
    }
    folded.resize(static_cast<size_t>(out - folded.data()));
}

std::string FoldForSearch(std::string_view text)
{
    std::string folded;
    FoldForSearchInto(text, folded);
    return folded;
}

void TADQuery::Execute(std::string_view text)
{
    if (FMode == qmTranslation && FFold) {
        ExecuteFolded(text);
        return;
    }
    const std::string key = FMode == qmArabic ? GetArabAlphabet().IdToSortKey(text) : std::string(text);
    FEntries.Clear();
    FExamples.Clear();
    if (key.empty())
        return;
    const TKeySearch search(key);
    const bool arabic = FMode == qmArabic;
    if (arabic)
        FDictionary->PrepareSortKeyBlocks();
    SearchStems([&](const TADStem& stem, TFound& found, std::string&) {
        // A translation that holds the key lies in the stem's block of the file: one scan of the
        // block rules out most stems at once.
        if (!arabic && !stem.BlockText().empty() && !search.OccursIn(stem.BlockText()))
            return;
        // Likewise a key in the stem's keys, which lie one after another.
        if (arabic && !stem.SortKeyBlock().empty() && !search.OccursIn(stem.SortKeyBlock()))
            return;
        const auto candidate = [arabic](const TADTranslation& item) {
            return arabic ? item.Arab().SortKey() : item.Translation();
        };
        for (TADEntry* entry : stem.EntryList()) {
            if ((FWordTypes & WordTypeBit(entry->WordType())) && search.OccursIn(candidate(*entry)))
                found.Entries.push_back(entry);
            if (FWithExamples)
                for (TADEntryExample* example : entry->ExampleList())
                    if (search.OccursIn(candidate(*example)))
                        found.Examples.push_back(example);
        }
    });
}

// The exact search's walk on folded text: each stem's block, then each candidate, is folded into one
// reused buffer before the substring test.
void TADQuery::ExecuteFolded(std::string_view text)
{
    const std::string key = FoldForSearch(text);
    FEntries.Clear();
    FExamples.Clear();
    if (key.empty())
        return;
    const TKeySearch search(key);
    SearchStems([&](const TADStem& stem, TFound& found, std::string& folded) {
        const auto occursIn = [&](std::string_view candidate) {
            FoldForSearchInto(candidate, folded);
            return search.OccursIn(folded);
        };
        if (!stem.BlockText().empty() && !occursIn(stem.BlockText()))
            return;
        for (TADEntry* entry : stem.EntryList()) {
            if ((FWordTypes & WordTypeBit(entry->WordType())) && occursIn(entry->Translation()))
                found.Entries.push_back(entry);
            if (FWithExamples)
                for (TADEntryExample* example : entry->ExampleList())
                    if (occursIn(example->Translation()))
                        found.Examples.push_back(example);
        }
    });
}

// The stems in ranges on several threads, each range's finds in its own lists, joined in stem order.
void TADQuery::SearchStems(const TStemSearch& search)
{
    const size_t count = static_cast<size_t>(FDictionary->StemCount());
    const int parts = ParallelParts(count, 2048);
    std::vector<TFound> found(static_cast<size_t>(parts));
    ParallelRanges(count, parts, [&](int part, size_t begin, size_t end) {
        std::string scratch;
        TFound& mine = found[static_cast<size_t>(part)];
        for (size_t i = begin; i < end; ++i)
            search(*FDictionary->Stems(static_cast<int>(i)), mine, scratch);
    });
    for (const TFound& part : found) {
        for (TADEntry* entry : part.Entries)
            FEntries.Add(entry);
        for (TADEntryExample* example : part.Examples)
            FExamples.Add(example);
    }
}

void TADQuery::ClearResults()
{
    FEntries.Clear();
    FExamples.Clear();
}

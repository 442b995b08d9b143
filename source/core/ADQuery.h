// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArabDictionary.h"
#include "BaseData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum TQueryMode : uint8_t { qmTranslation, qmArabic };

// A set of word types: bit t set when word type t takes part.
using TWordTypes = uint8_t;
constexpr TWordTypes WordTypeBit(TWordType type)
{
    return static_cast<TWordTypes>(1u << type);
}

// Bosnian text (Windows-1250) as the forgiving search compares it: capitals to small letters, the
// marked letters to what an English keyboard types for them (č ć to c, š to s, ž to z, đ to dj).
std::string FoldForSearch(std::string_view text);
void FoldForSearchInto(std::string_view text, std::string& folded);

// Searches the whole dictionary for entries, and optionally examples, whose translation (or Arabic
// letters) contain a text. The results refer to the dictionary's own items, in dictionary order.
class TADQuery : public TDataObject {
public:
    explicit TADQuery(const TArabDictionary* dictionary) : FDictionary(dictionary) {}
    ~TADQuery() override = default;

    TQueryMode Mode() const { return FMode; }
    void SetMode(TQueryMode mode) { FMode = mode; }
    bool WithExamples() const { return FWithExamples; }
    void SetWithExamples(bool withExamples) { FWithExamples = withExamples; }
    TWordTypes WordTypes() const { return FWordTypes; }
    void SetWordTypes(TWordTypes types) { FWordTypes = types; }
    // Translations are compared folded (FoldForSearch) on both sides; Arabic searches ignore it.
    bool Fold() const { return FFold; }
    void SetFold(bool fold) { FFold = fold; }

    // A linear pass over every stem, entry and (when asked) example with one substring test each.
    void Execute(std::string_view text);
    void ClearResults();

    int EntryCount() const { return FEntries.Count(); }
    TADEntry* Entries(int index) const { return FEntries.Items(index); }
    int ExampleCount() const { return FExamples.Count(); }
    TADEntryExample* Examples(int index) const { return FExamples.Items(index); }
    int ResultCount() const { return EntryCount() + ExampleCount(); }
    const TDataList<TADEntry>& EntryResults() const { return FEntries; }
    const TDataList<TADEntryExample>& ExampleResults() const { return FExamples; }

private:
    struct TFound {
        std::vector<TADEntry*> Entries;
        std::vector<TADEntryExample*> Examples;
    };
    // search(stem, found, scratch) adds the stem's matches to found; scratch is a work string of
    // the calling thread.
    using TStemSearch = std::function<void(const TADStem&, TFound&, std::string&)>;

    void ExecuteFolded(std::string_view text);
    void SearchStems(const TStemSearch& search);

    TDataList<TADEntry> FEntries;
    TDataList<TADEntryExample> FExamples;
    const TArabDictionary* FDictionary;
    TQueryMode FMode = qmTranslation;
    bool FWithExamples = false;
    TWordTypes FWordTypes = 0;
    bool FFold = false;
};

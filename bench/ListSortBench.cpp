// SPDX-License-Identifier: GPL-3.0-or-later
// The list sort orders every stem's entries and the whole stem list at start-up.
#include "BaseData.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Times TDataList::Sort on short random strings, for 5000 and 100000 items. A vector of unique
// pointers owns the items, and the list only links them. Each round links them again in the same
// unsorted order while the clock is stopped, so an already sorted list is never measured.
class TKeyed : public TDataObject {
public:
    explicit TKeyed(std::string key) : Key(std::move(key)) {}
    std::string Key;
};

void BM_ListSortStrings(benchmark::State& state)
{
    std::mt19937 random(42);
    std::uniform_int_distribution<int> letter('A', 'd');
    std::vector<std::unique_ptr<TKeyed>> items;
    for (int i = 0; i < state.range(0); ++i) {
        std::string key;
        // Lengths cycle with i: 3, 4, 5, then 3 again.
        for (int n = 0; n < 3 + i % 3; ++n)
            key += static_cast<char>(letter(random));
        items.push_back(std::make_unique<TKeyed>(key));
    }
    for (auto _ : state) {
        state.PauseTiming();
        TDataList<TKeyed> list;
        for (auto& item : items)
            list.Add(item.get());
        state.ResumeTiming();
        list.Sort([](const TKeyed* a, const TKeyed* b) { return a->Key.compare(b->Key); });
        benchmark::DoNotOptimize(list.Items(0));
        list.Clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ListSortStrings)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

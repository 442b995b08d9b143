// Loading, sorting and searching a large dictionary. The file comes from ARAB_BENCH_DICTIONARY
// (bench/run_dictionary_bench.sh generates it); the search texts from ARAB_BENCH_TEXT and
// ARAB_BENCH_ARABIC.
#include "ADQuery.h"
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_StringUtils.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string Setting(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

const std::string& DictionaryFile()
{
    static const std::string file = Setting("ARAB_BENCH_DICTIONARY", ARAB_DATA_DIR "/dictionary.txt");
    return file;
}

void LoadAlphabet()
{
    if (!GL_Alphabet)
        CreateArabAlphabet(TIniFile(ARAB_DATA_DIR "/alphabet.ini"), ARAB_DATA_DIR "/ArabFont.ini");
}

const TArabDictionary& SharedDictionary()
{
    static std::unique_ptr<TArabDictionary> dictionary = [] {
        LoadAlphabet();
        auto loaded = std::make_unique<TArabDictionary>();
        loaded->LoadFromFile(DictionaryFile());
        loaded->Sort();
        return loaded;
    }();
    return *dictionary;
}

void BM_LoadAndSort(benchmark::State& state)
{
    LoadAlphabet();
    if (!FileExists(DictionaryFile())) {
        state.SkipWithError("no dictionary file");
        return;
    }
    for (auto _ : state) {
        TArabDictionary dictionary;
        dictionary.LoadFromFile(DictionaryFile());
        dictionary.Sort();
        benchmark::DoNotOptimize(dictionary.StemCount());
    }
}

void RunQuery(benchmark::State& state, TQueryMode mode, const std::string& text, bool fold = false)
{
    const TArabDictionary& dictionary = SharedDictionary();
    TADQuery query(&dictionary);
    query.SetMode(mode);
    query.SetFold(fold);
    query.SetWordTypes(0x3F);
    query.SetWithExamples(true);
    query.Execute(text); // derives the sort keys once, as the first search of a session does
    for (auto _ : state) {
        query.Execute(text);
        benchmark::DoNotOptimize(query.ResultCount());
    }
    state.counters["results"] = query.ResultCount();
}

void BM_ExecuteTranslation(benchmark::State& state)
{
    RunQuery(state, qmTranslation, Utf8ToCp1250(Setting("ARAB_BENCH_TEXT", "kuća")));
}

// The forgiving search: capitals and the marks of č ć š ž đ ignored on both sides.
void BM_ExecuteTranslationFolded(benchmark::State& state)
{
    RunQuery(state, qmTranslation, Utf8ToCp1250(Setting("ARAB_BENCH_TEXT", "kuća")), true);
}

void BM_ExecuteArabic(benchmark::State& state)
{
    RunQuery(state, qmArabic, Setting("ARAB_BENCH_ARABIC", "vcb"));
}

} // namespace

BENCHMARK(BM_LoadAndSort)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ExecuteTranslation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteTranslationFolded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteArabic)->Unit(benchmark::kMillisecond);

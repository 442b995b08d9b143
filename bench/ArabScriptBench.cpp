// SPDX-License-Identifier: GPL-3.0-or-later
// Every typed key, every dictionary line and every drawn label goes through these conversions.
#include "ArabAlphabet.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_TextFile.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Arabic lines (stems, entries) of the real lexicon: every second line after each count line is
// not Arabic, so take the lines made only of id characters.
std::vector<std::string> RealisticWords()
{
    std::vector<std::string> words;
    const std::string lexicon = ARAB_LEXICON;
    if (FileExists(lexicon)) {
        TTextFile file(lexicon);
        file.ReadLine();
        file.ReadLine();
        while (!file.Eof() && words.size() < 20000) {
            const std::string_view line = file.ReadLine();
            bool arabic = !line.empty();
            for (const char ch : line)
                arabic = arabic && (GetArabAlphabet().FindLetterById(ch) != nullptr ||
                                    GetArabAlphabet().FindVowelById(ch) != nullptr);
            if (arabic && line.size() > 2)
                words.emplace_back(line);
        }
    }
    if (words.empty())
        words = {"vPcPbP", "xPvScPbPCZ", "xRhPjUlZ", "aPwSxPhQBySPC", "lPDxZ", "aQlScPuSbPaw"};
    return words;
}

void LoadAlphabet()
{
    if (!GL_Alphabet)
        CreateArabAlphabet(TIniFile(ARAB_DATA_DIR "/alphabet.ini"), ARAB_DATA_DIR "/ArabFont.ini");
}

// Runs one conversion over the words, appending into a reused buffer as the windows do.
template <class TConvert> void RunConversion(benchmark::State& state, TConvert convert)
{
    LoadAlphabet();
    const std::vector<std::string> words = RealisticWords();
    size_t bytes = 0;
    for (const auto& word : words)
        bytes += word.size();
    std::string out;
    for (auto _ : state) {
        for (const auto& word : words) {
            out.clear();
            convert(word, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_IdToFont(benchmark::State& state)
{
    RunConversion(state,
                  [](const std::string& word, std::string& out) { GetArabAlphabet().AppendFont(word, out); });
}

void BM_IdToSortKey(benchmark::State& state)
{
    RunConversion(
        state, [](const std::string& word, std::string& out) { GetArabAlphabet().AppendSortKey(word, out); });
}

} // namespace

BENCHMARK(BM_IdToFont);
BENCHMARK(BM_IdToSortKey);

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading large ini files: a conjugation rule file of many cases (every section read, as the
// conjugator window does at each opening) and a large settings file (peak memory).
#include "ArabVerbConjugator.h"
#include "ZU_IniUtils.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string WriteFile(const std::string& name, const std::string& text)
{
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Cases shaped like those of the real rule file.
const std::string& RuleFile(int cases)
{
    static std::string path;
    std::string text = "[general]\nStatusText=rules\ntypecount=1\n[VerbType0]\nId=1\n";
    for (int i = 0; i < cases; ++i) {
        const std::string n = std::to_string(i);
        text +=
            "[Case" + n + "]\nId=" + n + "\nVerbTypeId=1\nVerbFormNr=" + std::to_string(i % 10 + 1) +
            "\nDescription=case " + n +
            "\ndbia=-1-S-2-Q-3-\ndbpa=-1-P-2-P-3-\ndbip=-1-S-2-P-3-\n"
            "dbpp=-1-R-2-Q-3-\nPtcA=-1-Pa-2-Q-3-X\nverbs=ktb,drs\nIrrCount=1\n0IrrForm=0,0,0,-1-P-2-P-3-\n";
    }
    path = WriteFile("arab-bench-rules-" + std::to_string(cases) + ".ini", text);
    return path;
}

void BM_LoadRuleFile(benchmark::State& state)
{
    const std::string path = RuleFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TArabVerbConjugator conjugator;
        conjugator.LoadFromIni(TIniFile(path));
        benchmark::DoNotOptimize(conjugator.CaseCount());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadRuleFile)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// A settings file of about 50 MB: read, one value written, and the peak resident size after it.
void BM_LargeSettingsFile(benchmark::State& state)
{
    std::string text = "[general]\nLastEntryCount=0\n";
    for (int i = 0; text.size() < 50u << 20; ++i)
        text += "[extra" + std::to_string(i) + "]\nkey=some value of a settings file\nother=1\n";
    const std::string path = WriteFile("arab-bench-settings.ini", text);
    for (auto _ : state) {
        TIniFile ini(path);
        ini.WriteInteger("general", "LastEntryCount", 1);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["file_MB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    std::filesystem::remove(path);
}
BENCHMARK(BM_LargeSettingsFile)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

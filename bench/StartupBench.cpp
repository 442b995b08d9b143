// SPDX-License-Identifier: GPL-3.0-or-later
// From the start of the main window to its first show (settings, alphabet, font, dictionary read and
// sorted, first stem shown), with the bundled dictionary and with a large one
// (ARAB_BENCH_DICTIONARY, see bench/run_dictionary_bench.sh), and one typed-stem lookup on the large one.
// With --start-once=DICTIONARY_FILE ("bundled" for the bundled one) the process starts, shows the
// main window once and ends: the whole start of a process, for a timing from outside.
#include "ArabAlphabet.h"
#include "ArabEdit.h"
#include "ArabSettings.h"
#include "FormMain.h"
#include "ZU_ControlUtils.h"
#include "ZU_FileUtils.h"
#include "ZU_Platform.h"
#include "ZU_QtPlatform.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

std::string LargeDictionary()
{
    const char* value = std::getenv("ARAB_BENCH_DICTIONARY");
    return value && *value ? value : ARAB_BUILD_DIR "/bench-data/large-dictionary.txt";
}

// An executable folder of the benchmark's own with a settings file naming the dictionary.
void PrepareSettings(const std::string& dictionary)
{
    const auto folder = std::filesystem::temp_directory_path() / "arab-startup-bench";
    std::filesystem::create_directories(folder);
    SetApplicationExeName((folder / "Arab").string());
    const std::string data = ARAB_DATA_DIR;
    std::ofstream(folder / "Arab.ini")
        << "[general]\nAlphabetIniFile=" << data << "/alphabet.ini\nFontPath=" << data
        << "/fonts\nfont=0\nDictionaryFile=" << dictionary
        << "\nSoundOn=0\nEntryLabelCount=25\nsoundthemecount=1\n[fonts]\n0=" << data
        << "/ArabFont.ini\n[soundtheme0]\nRelativePath=sounds\n";
}

void StartToFirstShow(benchmark::State& state, const std::string& dictionary)
{
    if (!FileExists(dictionary)) {
        state.SkipWithError("no dictionary file (run bench/run_dictionary_bench.sh once)");
        return;
    }
    PrepareSettings(dictionary);
    for (auto _ : state) {
        auto window = std::make_unique<TfrmMain>();
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->CurrentStemIndex());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_StartBundledDictionary(benchmark::State& state)
{
    StartToFirstShow(state, ARAB_DATA_DIR "/dictionary.txt");
}

void BM_StartLargeDictionary(benchmark::State& state)
{
    StartToFirstShow(state, LargeDictionary());
}

void BM_TypedStemLookupLargeDictionary(benchmark::State& state)
{
    if (!FileExists(LargeDictionary())) {
        state.SkipWithError("no dictionary file");
        return;
    }
    PrepareSettings(LargeDictionary());
    TfrmMain window;
    window.show();
    QApplication::processEvents();
    TArabEdit* edit = window.ArabEdit();
    for (auto _ : state) {
        // One key typed and one key deleted: two lookups over the sorted stems.
        QTest::keyClick(edit, 'y'); // yaa: among the last stems in sort order
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

} // namespace

BENCHMARK(BM_StartBundledDictionary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartLargeDictionary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TypedStemLookupLargeDictionary)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    InstallQtPlatform();
    SetErrorMessageHandler([](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
    const std::string once = "--start-once=";
    if (argc == 2 && std::string(argv[1]).rfind(once, 0) == 0) {
        const std::string dictionary = std::string(argv[1]).substr(once.size());
        PrepareSettings(dictionary == "bundled" ? ARAB_DATA_DIR "/dictionary.txt" : dictionary);
        auto* window = new TfrmMain; // left to the end of the process, as the program's is
        window->show();
        QApplication::processEvents();
        std::printf("stem %d\n", window->CurrentStemIndex());
        std::fflush(stdout);
        std::_Exit(0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

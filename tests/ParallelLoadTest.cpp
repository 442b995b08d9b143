// SPDX-License-Identifier: GPL-3.0-or-later
// The load, sort and search on several threads against the same work on one thread (the reader
// line by line), on generated dictionaries of several sizes and shapes, some failing part of the way.
#include "TestSupport.h"

#include "ADQuery.h"
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ZU_IniUtils.h"
#include "ZU_Parallel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

const std::string DataDir = ARAB_DATA_DIR;

// Sets the threads of parallel work for its lifetime.
class TThreadCountGuard {
public:
    explicit TThreadCountGuard(int count) { SetParallelThreadCount(count); }
    ~TThreadCountGuard() { SetParallelThreadCount(0); }
    TThreadCountGuard(const TThreadCountGuard&) = delete;
    TThreadCountGuard& operator=(const TThreadCountGuard&) = delete;
};

enum TFailure { fNone, fBadType, fBadExampleCount, fEntryPastTheEnd };

struct TShape {
    int Stems;
    TFailure Failure; // in the stem at FailAt, after some of its entries
    int FailAt;
    unsigned Seed;
};

// A dictionary text with random line ends (CR LF, LF, a lone CR), blanks in some Arabic lines, stem
// and entry counts that are not numbers or are negative, stems without entries, example counts
// beyond the end, and the failure asked for.
std::string MakeDictionary(const TShape& shape)
{
    std::mt19937 random(shape.Seed);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* letters = "bcvxyzjlmnrtf";
    std::string text;
    const auto line = [&](const std::string& content) {
        static const char* const ends[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
        // After a lone CR an empty line must not start with LF: the two would be one line end.
        const bool afterReturn = !text.empty() && text.back() == '\r';
        const char* end = ends[below(5)];
        text += content + (afterReturn && content.empty() && end[0] == '\n' ? "\r\n" : end);
    };
    const auto arabic = [&](int letterCount) {
        std::string id;
        for (int i = 0; i < letterCount; ++i) {
            id += letters[below(13)];
            if (below(2) == 0)
                id += "PQR"[below(3)];
        }
        if (below(40) == 0)
            id += " x"; // logged
        return id;
    };
    const auto translation = [&] {
        static const char* const words[] = {"ku\xe6"
                                            "a",
                                            "pisati",
                                            "knjiga",
                                            "\x9akola",
                                            "Ku\xe6"
                                            "a",
                                            "dom",
                                            ""};
        return std::string(words[below(7)]) + (below(3) == 0 ? " i dom" : "");
    };
    line("21-12-2026");
    line(std::to_string(shape.Stems + (shape.Failure == fNone ? below(3) : 0))); // maybe more than there are
    for (int s = 0; s < shape.Stems; ++s) {
        line(arabic(3));
        const bool failing = shape.Failure != fNone && s == shape.FailAt;
        const int entries = failing ? 3 : below(8) == 0 ? 0 : 1 + below(6);
        const int odd = failing ? 2 : below(30);
        line(odd == 0 ? "x" : odd == 1 ? "-2" : std::to_string(entries)); // "x" and "-2": no entries
        const int read = odd <= 1 ? 0 : entries;
        for (int e = 0; e < read; ++e) {
            const bool fails = failing && e == read / 2;
            line(arabic(3 + below(4)));
            line(translation());
            if (fails && shape.Failure == fEntryPastTheEnd)
                return text;
            line(fails && shape.Failure == fBadType ? "n" : std::string(1, "NVPAST"[below(6)]));
            const int examples = below(3) == 0 ? below(4) : 0;
            line(fails && shape.Failure == fBadExampleCount ? "x" : std::to_string(examples));
            for (int x = 0; x < examples; ++x) {
                line(arabic(3) + "_" + arabic(2));
                line(translation());
            }
        }
    }
    if (shape.Failure == fNone && below(2) == 0) {
        // An example count running past the end, its last example without a translation line.
        line("bc");
        line("1");
        line("bPc");
        line("t");
        line("N");
        line("5");
        line("bPcX");
        text += "tt\r\nbPcY"; // no line end at the end
    }
    return text;
}

// Everything a load gives, item by item: ids, sort keys, translations, types, weights, examples and
// their owners, blocks, counts.
std::string Describe(const TArabDictionary& dictionary)
{
    std::string out = dictionary.SaveDate() + "|" + std::to_string(dictionary.StemCount()) + "|" +
                      std::to_string(dictionary.TotalEntryCount()) + "|" +
                      std::to_string(dictionary.TotalExampleCount()) + "|" +
                      std::to_string(dictionary.ErrorLine()) + "\n";
    for (const TADStem* stem : dictionary.StemList()) {
        out.append("S ").append(stem->Arab().Id()).append(" ").append(stem->Arab().SortKey());
        out.append(" [").append(stem->BlockText()).append("]\n");
        for (const TADEntry* entry : stem->EntryList()) {
            out.append(" E ")
                .append(entry->Arab().Id())
                .append(" ")
                .append(entry->Arab().SortKey())
                .append(" ");
            out.append(entry->Translation()).append(" ").push_back(WordTypeCode(entry->WordType()));
            out.append(" " + std::to_string(entry->SortWeight()) +
                       (entry->Stem() == stem ? "" : " wrong stem") + "\n");
            for (const TADEntryExample* example : entry->ExampleList()) {
                out.append("  X ").append(example->Arab().Id()).append(" ").append(example->Arab().SortKey());
                out.append(" ")
                    .append(example->Translation())
                    .append(example->Entry() == entry ? "\n" : " wrong\n");
            }
        }
    }
    return out;
}

// What a load left: the dictionary before and after sorting, the error, the log.
struct TOutcome {
    std::string Loaded;
    std::string Sorted;
    std::string SortedFirst; // sorted before any entry was asked for
    std::string SortedTwice; // the same, sorted twice
    std::string Error;
    std::string Log;
};

class ParallelLoadTest : public TAppFolderTest {
protected:
    ParallelLoadTest() { CreateArabAlphabet(TIniFile(DataDir + "/alphabet.ini"), DataDir + "/ArabFont.ini"); }
    ~ParallelLoadTest() override { GL_Alphabet.reset(); }

    TOutcome Load(const std::string& fileName, int threads)
    {
        const TThreadCountGuard guard(threads);
        std::filesystem::remove(FFolder.File("Log.txt"));
        TOutcome outcome;
        TArabDictionary dictionary;
        try {
            dictionary.LoadFromFile(fileName);
        } catch (const std::exception& error) {
            outcome.Error = std::string(typeid(error).name()) + ": " + error.what();
        }
        outcome.Loaded = Describe(dictionary);
        dictionary.Sort();
        outcome.Sorted = Describe(dictionary);
        if (std::filesystem::exists(FFolder.File("Log.txt")))
            outcome.Log = FFolder.Read("Log.txt");
        for (const int sorts : {1, 2}) {
            TArabDictionary again;
            try {
                again.LoadFromFile(fileName);
            } catch (const std::exception&) {
            }
            // Some stems read before the sorts, the others after them.
            for (int i = 0; i < again.StemCount(); i += 3)
                again.Stems(i)->EntryList();
            for (int sort = 0; sort < sorts; ++sort)
                again.Sort();
            (sorts == 1 ? outcome.SortedFirst : outcome.SortedTwice) = Describe(again);
        }
        return outcome;
    }
};

} // namespace

TEST_F(ParallelLoadTest, GivesWhatTheReaderOnOneThreadGives)
{
    const TShape shapes[] = {
        {0, fNone, 0, 1},
        {1, fNone, 0, 2},
        {3, fNone, 0, 3},
        {60, fNone, 0, 4},
        {2500, fNone, 0, 5},
        {2500, fNone, 0, 6},
        {1, fBadType, 0, 7},
        {40, fBadType, 17, 8},
        {2500, fBadType, 1900, 9},
        {2500, fBadType, 3, 10},
        {60, fBadExampleCount, 59, 11},
        {2500, fBadExampleCount, 1200, 12},
        {2500, fEntryPastTheEnd, 2499, 13},
        {12000, fNone, 0, 14}, // enough stems for the sort to split over threads, with many equal keys
    };
    for (const TShape& shape : shapes) {
        SCOPED_TRACE("stems " + std::to_string(shape.Stems) + ", failure " + std::to_string(shape.Failure) +
                     " at " + std::to_string(shape.FailAt) + ", seed " + std::to_string(shape.Seed));
        const std::string file = FFolder.Write("d.txt", MakeDictionary(shape));
        const TOutcome reference = Load(file, 1);
        EXPECT_EQ(reference.Error.empty(), shape.Failure == fNone) << reference.Error;
        for (const int threads : {2, 5, 16}) {
            SCOPED_TRACE(std::to_string(threads) + " threads");
            const TOutcome parallel = Load(file, threads);
            EXPECT_EQ(parallel.Error, reference.Error);
            EXPECT_EQ(parallel.Loaded, reference.Loaded);
            EXPECT_EQ(parallel.Sorted, reference.Sorted);
            EXPECT_EQ(parallel.SortedFirst, reference.SortedFirst);
            EXPECT_EQ(parallel.SortedTwice, reference.SortedTwice);
            EXPECT_EQ(parallel.Log, reference.Log);
        }
    }
}

TEST_F(ParallelLoadTest, SearchesGiveTheSameResultsInTheSameOrder)
{
    const std::string file = FFolder.Write("d.txt", MakeDictionary({3000, fNone, 0, 21}));
    const auto results = [&](int threads, TQueryMode mode, bool fold, const std::string& text) {
        const TThreadCountGuard guard(threads);
        TArabDictionary dictionary;
        dictionary.LoadFromFile(file);
        dictionary.Sort();
        TADQuery query(&dictionary);
        query.SetMode(mode);
        query.SetFold(fold);
        query.SetWordTypes(WordTypeBit(wtN) | WordTypeBit(wtV) | WordTypeBit(wtT));
        query.SetWithExamples(true);
        query.Execute(text);
        std::string out = std::to_string(query.ResultCount()) + ":";
        for (const TADEntry* entry : query.EntryResults())
            out.append(" ").append(entry->Arab().Id()).append("/").append(entry->Translation());
        for (const TADEntryExample* example : query.ExampleResults())
            out.append(" ").append(example->Arab().Id()).append("/").append(example->Translation());
        return out;
    };
    const struct {
        TQueryMode mode;
        bool fold;
        const char* text;
    } cases[] = {{qmTranslation, false,
                  "ku\xe6"
                  "a"},
                 {qmTranslation, false, "dom"},
                 {qmTranslation, true, "kuca"},
                 {qmArabic, false, "bc"},
                 {qmArabic, false, "vPx"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string reference = results(1, c.mode, c.fold, c.text);
        EXPECT_NE(reference, "0:");
        EXPECT_EQ(results(6, c.mode, c.fold, c.text), reference);
    }
}

// The entries of a stem are built the first time they are asked for: many threads asking at once
// for the same stems (a search and the window, say) build each stem once and see the same items.
TEST_F(ParallelLoadTest, EntriesAskedForOnSeveralThreadsAtOnceAreTheSame)
{
    const std::string file = FFolder.Write("d.txt", MakeDictionary({3000, fNone, 0, 41}));
    const std::string reference = Load(file, 1).Sorted;
    const TThreadCountGuard guard(8);
    TArabDictionary dictionary;
    dictionary.LoadFromFile(file);
    dictionary.Sort();
    std::vector<std::string> seen(8);
    std::vector<std::vector<const TADEntry*>> firsts(8);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < seen.size(); ++t)
        threads.emplace_back([&, t] {
            // Each thread from another stem on, so that they meet on stems not yet built.
            const int count = dictionary.StemCount();
            firsts[t].resize(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                const int index = (i + static_cast<int>(t) * 397) % count;
                const TADStem* stem = dictionary.Stems(index);
                firsts[t][static_cast<size_t>(index)] = stem->EntryCount() > 0 ? stem->Entries(0) : nullptr;
            }
            seen[t] = Describe(dictionary);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (size_t t = 0; t < seen.size(); ++t) {
        SCOPED_TRACE("thread " + std::to_string(t));
        EXPECT_EQ(seen[t], reference);
        // The same entry objects, wherever each thread started.
        EXPECT_EQ(firsts[t], firsts[0]);
    }
}

TEST_F(ParallelLoadTest, ASecondFileIsAppendedAfterTheStemsOfTheFirst)
{
    const std::string first = FFolder.Write("a.txt", MakeDictionary({300, fNone, 0, 31}));
    const std::string second = FFolder.Write("b.txt", MakeDictionary({200, fBadType, 150, 32}));
    const auto loadBoth = [&](int threads) {
        const TThreadCountGuard guard(threads);
        TArabDictionary dictionary;
        dictionary.LoadFromFile(first);
        EXPECT_ANY_THROW(dictionary.LoadFromFile(second));
        return Describe(dictionary);
    };
    EXPECT_EQ(loadBoth(4), loadBoth(1));
}

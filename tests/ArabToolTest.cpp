// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace {

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// popen hands the command to a shell, so each argument is put in single quotes to stay one word. A
// quote inside closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string Quote(const std::string& argument)
{
    std::string quoted = "'";
    for (const char ch : argument)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

// Runs arabtool with the arguments and returns its exit status and both outputs.
class ArabToolTest : public ::testing::Test {
protected:
    // Writes settings that point to the bundled alphabet and font files. They hold no
    // ConjugationIniFile on purpose: the conjugation tests add that key or pass --rules, and one
    // of them checks the failure without either.
    ArabToolTest()
    {
        const std::string data = ARAB_DATA_DIR;
        FSettings = FFolder.Write("Arab.ini", "[general]\nAlphabetIniFile=" + data +
                                                  "/alphabet.ini\nfont=0\n"
                                                  "[fonts]\n0=" +
                                                  data + "/ArabFont.ini\n");
    }

    TRun Run(const std::vector<std::string>& arguments) const
    {
        std::string command = Quote(ARABTOOL);
        for (const std::string& argument : arguments)
            command.append(" ").append(Quote(argument));
        // The pipe carries standard output only, so the error output goes to a file. Each run
        // overwrites it, which is why its text is copied into the result.
        command.append(" 2>").append(Quote(FFolder.File("stderr.txt")));
        TRun run;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> buffer;
        // Reads until the tool closes its output. This has to finish before pclose, or a tool with
        // much to print could be cut off by a closed pipe.
        while (size_t got = fread(buffer.data(), 1, buffer.size(), pipe))
            run.Out.append(buffer.data(), got);
        // pclose waits for the end of the run, so the error file is complete when it is read
        // below. A shell that did not exit normally gives the status -1.
        const int status = pclose(pipe);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Err = FFolder.Read("stderr.txt");
        return run;
    }

    TTempFolder FFolder;
    std::string FSettings;
};

} // namespace

TEST_F(ArabToolTest, ConvertsIdText)
{
    // The font command prints decimal codes in visual order. "bPc" is final taa (glyph 7, code
    // 40), the vowel (201) and initial baa (glyph 4, code 37). In "-b" the dash is glyph 128, code
    // 194, and comes last.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--settings", FSettings, "unicode", "vPcPbP"}, "\u0643\u064E\u062A\u064E\u0628\u064E\n"},
        {{"sortkey", "vPacQb", "--settings", FSettings}, "VACB\n"}, // options wherever they stand
        {{"--settings=" + FSettings, "font", "bPc"}, "40 201 37\n"},
        {{"--settings", FSettings, "font", "--", "-b"}, "35 194\n"}, // id text starting with the dash
    };
    for (const auto& [arguments, output] : cases) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, output);
    }
}

TEST_F(ArabToolTest, HelpAndFailures)
{
    // Help has to work without any settings file.
    const TRun help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("unicode ID_TEXT"), std::string::npos);

    const TRun missing = Run({"--settings", FFolder.File("none.ini"), "sortkey", "b"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_TRUE(missing.Out.empty());
    EXPECT_TRUE(missing.Err.starts_with("Settings file not found: " + FFolder.File("none.ini")))
        << missing.Err;

    FFolder.Write("bad.ini", "[general]\nAlphabetIniFile=" + FFolder.File("nothing.ini") + "\n");
    const TRun badAlphabet = Run({"--settings", FFolder.File("bad.ini"), "font", "b"});
    EXPECT_EQ(badAlphabet.Status, 1);
    EXPECT_TRUE(badAlphabet.Err.starts_with("AlphabetIniFile not found: " + FFolder.File("nothing.ini")))
        << badAlphabet.Err;

    // Status 2 stands for a wrong command line, here an unknown command, a missing text and an
    // unknown option. Status 1 above means that a well-formed command could not do its work.
    EXPECT_EQ(Run({"--settings", FSettings, "translate", "b"}).Status, 2);
    EXPECT_EQ(Run({"--settings", FSettings, "font"}).Status, 2);
    EXPECT_EQ(Run({"--settings", FSettings, "--bogus", "font", "b"}).Status, 2);
}

TEST_F(ArabToolTest, Conjugate)
{
    const std::string rules =
        FFolder.Write("rules.ini", "[general]\nStatusText=x\n"
                                   "[Case1]\nId=11\nVerbTypeId=1\nVerbFormNr=1\nVowel=u\n"
                                   "dbpa=-1-P-2-P-3-\ndbia=-1-S-2-R-3-\nverbs=vcb,tcf\n"
                                   "[Case2]\nId=12\nVerbTypeId=2\nVerbFormNr=1\n"
                                   "dbpa=-1-P-2-\ndbia=-1-R-2-\nverbs=xh\n"
                                   "[Case3]\nId=13\nVerbTypeId=1\nVerbFormNr=2\n"
                                   "dbpa=-1-P-2-WP-3-\ndbia=-1-P-2-WQ-3-\n"
                                   "[Case4]\nId=14\nVerbTypeId=1\nVerbFormNr=2\n"
                                   "dbpa=-1-P-2-WP-3-\ndbia=-1-P-2-WQ-3-\n"
                                   "dbpp=-1-R-2-WQ-3-\ndbip=-1-P-2-WP-3-\nverbs=ojb\n");
    std::string settingsText = FFolder.Read("Arab.ini");
    // The new key goes in after the first line end, directly below "[general]", because it has to
    // belong to that section.
    settingsText.insert(settingsText.find('\n') + 1, "ConjugationIniFile=" + rules + "\n");
    const std::string settings = FFolder.Write("conj.ini", settingsText);

    // Cases of verb type 1 with a sample verb, in file order.
    const TRun all = Run({"--settings", settings, "conjugate"});
    EXPECT_EQ(all.Status, 0) << all.Err;
    // Two tables of 88 lines, each a header and 87 rows. Case 11 uses the first of its sample
    // verbs and case 14 its only one; case 12 has another verb type and case 13 has no sample
    // verb.
    EXPECT_EQ(std::count(all.Out.begin(), all.Out.end(), '\n'), 2 * 88);
    EXPECT_TRUE(all.Out.starts_with("form 1 verb vcb case 11\npresent active I\tEPvScRbR\t"
                                    "\u0623\u064E\u0643\u0652\u062A\u064F\u0628\u064F\n"))
        << all.Out;
    // Case 11 has no passive patterns, so its passive rows are still printed but with both texts
    // empty. Case 14 has them: "-1-R-2-WQ-3-" with ojb gives oRjWQb, and P follows for he.
    for (const std::string line : {"subjunctive active theyM\tBPvScRbRza\t"
                                   "\u064A\u064E\u0643\u0652\u062A\u064F\u0628\u064F\u0648\u0627\n",
                                   "present passive he\t\t\n", "perfect passive youFP\t\t\n",
                                   "imperative active youFP\taRvScRbSyP\t"
                                   "\u0627\u064F\u0643\u0652\u062A\u064F\u0628\u0652\u0646\u064E\n",
                                   "ptcA - -\txRvScRb\t\u0645\u064F\u0643\u0652\u062A\u064F\u0628\n"
                                   "ptcP - -\txRvPcPb\t\u0645\u064F\u0643\u064E\u062A\u064E\u0628\n"
                                   "noun - -\tvPcPb\t\u0643\u064E\u062A\u064E\u0628\n"
                                   "form 2 verb ojb case 14\n",
                                   "perfect passive he\toRjWQbP\t"})
        EXPECT_NE(all.Out.find(line), std::string::npos) << line;
    EXPECT_EQ(all.Out.find("imperative active he"), std::string::npos);
    EXPECT_EQ(all.Out.find("imperative passive"), std::string::npos);
    EXPECT_EQ(all.Out.find("case 12"), std::string::npos);
    EXPECT_EQ(all.Out.find("case 13"), std::string::npos);

    // Reduces the output to its header lines, joined by semicolons, so one comparison checks which
    // cases were chosen, with which verb and in which order.
    const auto headers = [](const std::string& out) {
        std::istringstream lines(out);
        std::string found;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("form "))
                found += line + ";";
        return found;
    };
    // A case named by number is taken whatever its verb type, as 12 shows. A given verb stands in
    // for the sample, so case 13 appears as soon as --verb is there. A form without cases prints
    // nothing and still succeeds.
    const std::vector<std::pair<std::vector<std::string>, std::string>> selections = {
        {{"--form", "2"}, "form 2 verb ojb case 14;"},
        {{"--case", "12"}, "form 1 verb xh case 12;"},
        {{"--case", "13", "--verb", "vcb"}, "form 2 verb vcb case 13;"},
        {{"--verb", "tcf"}, "form 1 verb tcf case 11;form 2 verb tcf case 13;form 2 verb tcf case 14;"},
        {{"--form", "3"}, ""},
    };
    for (const auto& [options, expected] : selections) {
        std::vector<std::string> arguments = {"--settings", FSettings, "conjugate", "--rules", rules};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const TRun run = Run(arguments);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(headers(run.Out), expected) << options.front();
    }

    const TRun missing = Run({"--settings", FSettings, "conjugate"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_TRUE(missing.Err.starts_with("ConjugationIniFile not found: ")) << missing.Err;

    // IrrCount announces one irregular item that the section does not contain, so loading the
    // rules has to fail.
    const std::string broken = FFolder.Write("broken.ini", "[Case1]\nId=1\nIrrCount=1\n");
    const TRun loadError = Run({"--settings", FSettings, "conjugate", "--rules", broken});
    EXPECT_EQ(loadError.Status, 1);
    EXPECT_TRUE(loadError.Err.starts_with("Irrform item must have four items! (ArabVerbConjugator, line "))
        << loadError.Err;

    // The verb has two radicals, and the first row of the table, present active, already needs a
    // third. The message names the case, the verb and the pattern, so the faulty input can be
    // found.
    const TRun shortVerb = Run({"--settings", settings, "conjugate", "--case", "11", "--verb", "vc"});
    EXPECT_EQ(shortVerb.Status, 1);
    EXPECT_EQ(shortVerb.Err,
              "case 11 verb vc: The pattern \"-1-S-2-R-3-\" needs radical 3, which the verb \"vc\" "
              "does not have\n");

    // An unknown case number shows only once the rules are loaded, so it is a failure with status
    // 1. Forms 11 and x are refused as a wrong command line.
    EXPECT_EQ(Run({"--settings", settings, "conjugate", "--case", "99"}).Status, 1);
    EXPECT_EQ(Run({"--settings", settings, "conjugate", "--form", "11"}).Status, 2);
    EXPECT_EQ(Run({"--settings", settings, "conjugate", "--form", "x"}).Status, 2);
}

// The dictionary text holds a date and the number of stems. Each stem has its letters and number
// of words; each word has its text, translation, type and number of examples; each example has its
// text and translation.
TEST_F(ArabToolTest, ExportWritesTheDictionaryInSortOrderAsTsv)
{
    // Stems in file order vcb, bvc; sorted bvc first. A tab inside a translation becomes a blank.
    const std::string dictionary =
        FFolder.Write("d.txt", "20-12-2026\r\n2\r\nvcb\r\n1\r\nvPcPbP\r\npisati\tnapisati\r\nV\r\n1\r\n"
                               "vPcPbPcS\r\nnapisala je\r\nbvc\r\n1\r\nbRvRcZ\r\nku\xe6"
                               "a\r\nP\r\n0\r\n");
    const std::string header =
        "# root\tword\ttranslation\ttype (N V P A S T; X: an example of the entry above)\n";
    // The dictionary is in Windows-1250, where byte E6 is ć, and the export is UTF-8. This root
    // comes first because b sorts as B and v as V.
    const std::string bvc = "\u0628\u0643\u062A\t\u0628\u064F\u0643\u064F\u062A\u064C\tku\u0107a\tP\n";
    const std::string vcb = "\u0643\u062A\u0628\t\u0643\u064E\u062A\u064E\u0628\u064E\tpisati napisati\tV\n";
    const std::string example = "\u0643\u062A\u0628\t\u0643\u064E\u062A\u064E\u0628\u064E\u062A\u0652\t"
                                "napisala je\tX\n";

    const TRun entries = Run({"--settings", FSettings, "export", dictionary});
    EXPECT_EQ(entries.Status, 0) << entries.Err;
    EXPECT_EQ(entries.Out, header + bvc + vcb);

    const TRun examples = Run({"--settings", FSettings, "export", "--examples", dictionary});
    EXPECT_EQ(examples.Out, header + bvc + vcb + example);

    const TRun missing = Run({"--settings", FSettings, "export", FFolder.File("none.txt")});
    EXPECT_EQ(missing.Status, 1);
    // Not even the header line may appear when the dictionary cannot be read.
    EXPECT_EQ(missing.Out, "");
}

TEST_F(ArabToolTest, SpeakWritesTheSpeechAsAWaveFile)
{
    const std::string wave = FFolder.File("out.wav");
    const TRun idText = Run({"speak", "--out", wave, "vPcPbP"});
    // Speech needs an installed voice. Without one the tool fails with a message about it, and the
    // test is skipped as a whole, including the usage checks further down.
    if (idText.Status == 1 && idText.Err.find("voice") != std::string::npos)
        GTEST_SKIP() << idText.Err;
    EXPECT_EQ(idText.Status, 0) << idText.Err;
    const std::string bytes = FFolder.Read("out.wav");
    EXPECT_TRUE(bytes.starts_with("RIFF")) << bytes.size();
    EXPECT_GT(bytes.size(), 4000u);

    // Unicode Arabic says the same.
    EXPECT_EQ(Run({"speak", "--out", FFolder.File("u.wav"), "\u0643\u064E\u062A\u064E\u0628\u064E"}).Status,
              0);
    // The files must be equal byte for byte, so the same speech has to give the same bytes on
    // every run.
    EXPECT_EQ(FFolder.Read("u.wav"), bytes);

    EXPECT_EQ(Run({"speak", "vPcPbP"}).Status, 2); // no --out
    const TRun latin = Run({"speak", "--out", FFolder.File("l.wav"), "\u00e9t\u00e9"});
    EXPECT_EQ(latin.Status, 1);
    EXPECT_NE(latin.Err.find("no Arabic"), std::string::npos) << latin.Err;
    const TRun unwritable = Run({"speak", "--out", FFolder.File("none/x.wav"), "vPcPbP"});
    EXPECT_EQ(unwritable.Status, 1);
}

TEST_F(ArabToolTest, CheckRefusesWhatIsNotARegularFile)
{
    const std::string fifo = FFolder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading waits for a writer, and /dev/zero has no end. Unless the tool
    // looks at the kind of file first, either run could hang.
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        const TRun run = Run({"--settings", FSettings, "check", path});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, path + ": not a regular file\n");
    }
}

// The dictionary's string literals are split after \x9A because a hexadecimal escape takes in
// every hex digit that follows, and the "a" of the last word is one.
TEST_F(ArabToolTest, SearchForTextThatWindows1250CannotHoldFindsNothing)
{
    // "?" stands in the file; a character without a Windows-1250 byte must not find it.
    const std::string dictionary = FFolder.Write("d.txt", "d\n2\nvcb\n1\nvPcPbP\nza\x9A"
                                                          "to?\nV\n0\nbQ\n1\nbQ\n\x9A"
                                                          "a\nN\n0\n");
    // ñ has no Windows-1250 byte and \xFF is not valid UTF-8, so both must find nothing. The real
    // "?" finds its entry, which shows that the file does contain one.
    for (const std::string text : {"\u00F1", "\xFF", "?"}) {
        SCOPED_TRACE(text);
        const TRun run = Run({"--settings", FSettings, "search", text, dictionary});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, text == "?" ? "vcb\tvPcPbP\tzašto?\nresults: 1\n" : "results: 0\n");
    }
    // Here š does have a byte, 9A. The other translation holds that byte too, but followed by "t",
    // so a single entry matches.
    const TRun found = Run({"--settings", FSettings, "search", "\u0161a", dictionary});
    EXPECT_EQ(found.Out, "bQ\tbQ\t\u0161a\nresults: 1\n");
}

TEST_F(ArabToolTest, ConjugateATypedRoot)
{
    const std::string rules = std::string(ARAB_DATA_DIR) + "/conjugation.ini";
    const auto run = [&](std::vector<std::string> options) {
        std::vector<std::string> arguments = {"--settings", FSettings, "conjugate", "--rules", rules};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return Run(arguments);
    };
    const auto has = [](const TRun& result, const std::string& line) {
        return result.Out.find(line) != std::string::npos;
    };

    // Hamaa yahmii, typed as id text and as Unicode with alif maqsura: the final-yaa case.
    for (const std::string& typed : {std::string("fxB"), std::string("\u062D\u0645\u0649")}) {
        SCOPED_TRACE(typed);
        // The two letters of --vowels are the middle vowels of perfect and present: "ai" leads to
        // P in fPxPL and to Q in BPfSxQB. The imperative aQfSxQ loses the final radical.
        const TRun ramaa = run({"--form", "1", "--verb", typed, "--vowels", "ai"});
        EXPECT_EQ(ramaa.Status, 0) << ramaa.Err;
        EXPECT_TRUE(ramaa.Out.starts_with("form 1 verb fxB case 40\n")) << ramaa.Out;
        EXPECT_TRUE(has(ramaa, "perfect active he\tfPxPL\t\u062D\u064E\u0645\u064E\u0649\n"));
        EXPECT_TRUE(has(ramaa, "present active he\tBPfSxQB\t"));
        EXPECT_TRUE(has(ramaa, "imperative active youM\taQfSxQ\t"));
        // Not a sample verb of its case: the lexical verbal noun stays empty.
        EXPECT_TRUE(has(ramaa, "noun - -\t\t\n"));
        EXPECT_EQ(std::count(ramaa.Out.begin(), ramaa.Out.end(), '\n'), 88);
    }
    // A sample verb keeps its verbal noun; derived forms always have one.
    EXPECT_TRUE(has(run({"--form", "1", "--verb", "skz", "--vowels", "au"}), "noun - -\tsPkSzZ\t"));
    // The added consonant is p here, not the plain taa c, because it follows n: aQnSpPbPjP.
    const TRun sabara = run({"--form", "8", "--verb", "\u0635\u0628\u0631"});
    EXPECT_EQ(sabara.Status, 0) << sabara.Err;
    EXPECT_TRUE(has(sabara, "perfect active he\taQnSpPbPjP\t"));
    EXPECT_TRUE(has(sabara, "noun - -\taQnSpQbPajZ\t"));
    // --vowels outside form I is not needed and does no harm.
    EXPECT_EQ(run({"--form", "8", "--verb", "nbj", "--vowels", "au"}).Out, sabara.Out);

    // A root that no case covers is refused before anything is printed. The message shows the root
    // in Unicode, its type and the form as a Roman numeral.
    const TRun refused = run({"--form", "9", "--verb", "jxB"});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_TRUE(refused.Out.empty()) << refused.Out;
    EXPECT_EQ(refused.Err,
              "No conjugation case for the root \u0631\u0645\u064A (type y3) in form IX: the rule file "
              "does not cover this type\n");
    const TRun refusedPair = run({"--form", "1", "--verb", "Gvw", "--vowels", "ii"});
    EXPECT_EQ(refusedPair.Status, 1);
    EXPECT_TRUE(refusedPair.Out.empty());
    EXPECT_NE(refusedPair.Err.find("in form I with the vowels ii"), std::string::npos) << refusedPair.Err;
    const TRun notARoot = run({"--form", "2", "--verb", "vcbj"});
    EXPECT_EQ(notARoot.Status, 1);
    EXPECT_EQ(notARoot.Err, "\"vcbj\" is not a root of three radicals\n");

    for (const std::vector<std::string>& usage :
         {std::vector<std::string>{"--form", "1", "--verb", "vcb"},
          {"--form", "1", "--verb", "vcb", "--vowels", "ua"},
          {"--form", "1", "--verb", "vcb", "--vowels", ""},
          {"--verb", "vcb", "--vowels", "au"},
          {"--case", "3", "--form", "1", "--verb", "vcb", "--vowels", "au"}}) {
        const TRun result = run(usage);
        EXPECT_EQ(result.Status, 2) << usage.back();
        EXPECT_TRUE(result.Out.empty());
    }
    EXPECT_NE(run({"--form", "1", "--verb", "vcb"}).Err.find("form I needs --vowels"), std::string::npos);

    // With --case the verb goes on that case as before, whatever its type.
    const TRun onCase = run({"--case", "3", "--verb", "jxB"});
    EXPECT_EQ(onCase.Status, 0) << onCase.Err;
    EXPECT_TRUE(onCase.Out.starts_with("form 1 verb jxB case 3\n"));
    EXPECT_TRUE(has(onCase, "perfect active he\tjPxPBP\t"));
}

TEST_F(ArabToolTest, SearchQueriesFromAFileLoadOnceAndPrintEachSearch)
{
    const std::string dictionary =
        FFolder.Write("d.txt", "d\r\n2\r\nvcb\r\n1\r\nvPcPbP\r\npisati\r\nV\r\n1\r\n"
                               "vPcPbP_xQyP\r\nnapisao je ku\xe6u\r\nbQ\r\n1\r\nbQ\r\n"
                               "\x9a"
                               "a\r\nN\r\n0\r\n");
    // CR LF line ends, an empty line skipped, a UTF-8 text, a text without results.
    const std::string queries = FFolder.Write("q.txt", "pis\r\n\r\n\u0161a\nnothing\n");
    // With --examples the text "pis" is found both in the translation "pisati" and in the example
    // "napisao", hence two results.
    const TRun run = Run({"--settings", FSettings, "search", "--examples", "--queries", queries, dictionary});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "query: pis\nvcb\tvPcPbP\tpisati\nvcb\tvPcPbP_xQyP\tnapisao je kuću\nresults: 2\n"
                       "query: \u0161a\nbQ\tbQ\t\u0161a\nresults: 1\n"
                       "query: nothing\nresults: 0\n");
    // Folded and Arabic searches take their options as a single search does.
    const std::string folded = FFolder.Write("f.txt", "KUCU\n");
    EXPECT_EQ(
        Run({"--settings", FSettings, "search", "--examples", "--fold", "--queries", folded, dictionary}).Out,
        "query: KUCU\nvcb\tvPcPbP_xQyP\tnapisao je kuću\nresults: 1\n");
    const std::string arabic = FFolder.Write("a.txt", "vcb\nbQ\n");
    // The roots are compared by letters, without vowels. Examples are not asked for here, so only
    // entries are listed.
    EXPECT_EQ(Run({"--settings", FSettings, "search", "--arabic", "--queries", arabic, dictionary}).Out,
              "query: vcb\nvcb\tvPcPbP\tpisati\nresults: 1\n" // "bQ" has the letters of both
              "query: bQ\nbQ\tbQ\t\u0161a\nvcb\tvPcPbP\tpisati\nresults: 2\n");
    // A missing query file fails; a text beside --queries is a usage error.
    const TRun missing =
        Run({"--settings", FSettings, "search", "--queries", FFolder.File("none.txt"), dictionary});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("none.txt"), std::string::npos) << missing.Err;
    // With --queries the dictionary is the only other argument, so "pis" is one too many.
    EXPECT_EQ(Run({"--settings", FSettings, "search", "--queries", queries, "pis", dictionary}).Status, 2);
}

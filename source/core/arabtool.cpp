// SPDX-License-Identifier: GPL-3.0-or-later
// arabtool: the command-line companion of Arab. Reads the same settings file, but only the keys a
// command needs, and never installs a font or plays a sound.
#include "ADQuery.h"
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ArabSettings.h"
#include "ArabSpeech.h"
#include "ArabUnicode.h"
#include "ArabVerbConjugator.h"
#include "ZU_ESpeak.h"
#include "ZU_Errors.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"
#include "ZU_Platform.h"
#include "ZU_StringUtils.h"
#include "ZU_TextFile.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs one command of the command line and returns its result as the exit status. Parse splits the
// arguments into TArguments and picks a row of the Commands table, and main calls that row's Run
// function. Commands that work with the alphabet call LoadAlphabet before anything that uses it;
// the dictionary commands then fill one dictionary kept for the whole process, and conjugate loads
// a rule file instead. Failures travel as exceptions to main, which returns 2 for TUsageError and
// 1 for other standard exceptions.
struct TArguments {
    std::vector<std::string> Positional;
    std::map<std::string, std::string> Options; // flags map to ""
};

// The rows are filled by position in Commands, so a field added or moved here must be added or
// moved in each row there.
struct TCommand {
    const char* Name;
    const char* Usage;
    const char* Help;
    // Counts the arguments after the command name. Parse expects one fewer when --queries is
    // given.
    int PositionalCount;
    std::set<std::string> Flags;
    // Parse accepts an option only when its command names it here or in Flags. Whether the option
    // also takes the following argument is decided by a second list inside Parse, so a new value
    // option belongs in both.
    std::set<std::string> ValueOptions;
    std::function<int(const TArguments&)> Run;
};

// Derives from std::runtime_error, so main must catch it before std::exception or a usage error
// would end with status 1.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An explicit --settings wins and is returned unchecked; LoadAlphabet tests that the file exists.
std::string SettingsFile(const TArguments& arguments)
{
    const auto found = arguments.Options.find("settings");
    if (found != arguments.Options.end())
        return found->second;
    return UseInstalledSettings(ApplicationFolder() + "Arab.ini", XdgSettingsFolder());
}

// The alphabet as the program loads it: "AlphabetIniFile" and the font description file that
// "font" selects in section "fonts", paths made absolute against the current folder.
void LoadAlphabet(const TArguments& arguments)
{
    const std::string settingsFile = SettingsFile(arguments);
    // Each path is checked before it is opened, so the message names the setting and the file that
    // is missing.
    ZU_CHECK(FileExists(settingsFile), "Settings file not found: " + settingsFile);
    const TIniFile settings(settingsFile);
    const std::string alphabetFile = ExpandFileName(settings.ReadString("general", "AlphabetIniFile", ""));
    ZU_CHECK(FileExists(alphabetFile), "AlphabetIniFile not found: " + alphabetFile);
    // The number is itself the key looked up in "fonts": font=2 reads the key "2". A number
    // without a key yields "<noname>", which the check below then reports as a missing file.
    const int font = settings.ReadInteger("general", "font", 0);
    const std::string fontIniFile =
        ExpandFileName(settings.ReadString("fonts", std::to_string(font), "<noname>"));
    ZU_CHECK(FileExists(fontIniFile), "FontIniFile not found: " + fontIniFile);
    // Has to run before the commands call GetArabAlphabet.
    CreateArabAlphabet(TIniFile(alphabetFile), fontIniFile);
}

int RunUnicode(const TArguments& arguments)
{
    LoadAlphabet(arguments);
    std::cout << IdToUnicode(arguments.Positional[0]) << '\n';
    return 0;
}

int RunSortKey(const TArguments& arguments)
{
    LoadAlphabet(arguments);
    std::cout << GetArabAlphabet().IdToSortKey(arguments.Positional[0]) << '\n';
    return 0;
}

int RunFont(const TArguments& arguments)
{
    LoadAlphabet(arguments);
    const std::string font = GetArabAlphabet().IdToFont(arguments.Positional[0]);
    std::string line;
    for (const char ch : font) {
        if (!line.empty())
            line += ' ';
        // The cast keeps the codes in 0 to 255. Where char is signed, the byte 0xC8 would
        // otherwise print as -56 instead of 200.
        line += std::to_string(static_cast<unsigned char>(ch));
    }
    std::cout << line << '\n';
    return 0;
}

// Loads and sorts the dictionary; a failure inside the file is reported with its line.
void LoadDictionary(TArabDictionary& dictionary, const std::string& fileName)
{
    try {
        dictionary.LoadFromFile(fileName);
    } catch (const std::exception& error) {
        // A line number above 0 means the loader had reached a line of the file. Otherwise the
        // bare throw below passes the original exception on unchanged, with its type.
        if (dictionary.ErrorLine() > 0)
            throw std::runtime_error("line " + std::to_string(dictionary.ErrorLine()) + ": " + error.what());
        throw;
    }
    // Sorting stands outside the try block, so an error raised here is not given a line number of
    // the file.
    dictionary.Sort();
}

// The dictionary of this run. It lives until the process exits: freeing millions of objects just
// before exiting would cost as much as reading them.
TArabDictionary& ProcessDictionary()
{
    static TArabDictionary* const dictionary = new TArabDictionary;
    return *dictionary;
}

int RunCheck(const TArguments& arguments)
{
    LoadAlphabet(arguments);
    TArabDictionary& dictionary = ProcessDictionary();
    LoadDictionary(dictionary, arguments.Positional[0]);
    const int examples = dictionary.TotalExampleCount();
    std::cout << "save date: " << Cp1250ToUtf8(dictionary.SaveDate()) << "\nstems: " << dictionary.StemCount()
              << "\nentries: " << dictionary.TotalEntryCount() << "\nexamples: " << examples << '\n';
    return 0;
}

// The five word types that the search window offers, unless --types names others.
TWordTypes ParseWordTypes(const TArguments& arguments)
{
    const auto found = arguments.Options.find("types");
    // S, the sixth letter the message below allows, is not part of this default and is searched
    // only when --types lists it.
    if (found == arguments.Options.end())
        return WordTypeBit(wtN) | WordTypeBit(wtV) | WordTypeBit(wtP) | WordTypeBit(wtA) | WordTypeBit(wtT);
    // Each letter adds its bit, so "NV" selects two types and a repeated letter changes nothing.
    TWordTypes types = 0;
    for (const char code : found->second) {
        // Translates the failed lookup into a usage error, so that a wrong letter ends with status
        // 2 and names the letter instead of ending with status 1.
        try {
            types |= WordTypeBit(CodeToWordType(std::string_view(&code, 1)));
        } catch (const EAssertionFailed&) {
            throw TUsageError("--types takes the letters N, V, P, A, S and T, not " + std::string(1, code));
        }
    }
    return types;
}

// One search of the text (UTF-8), its result lines and its "results: N" line appended to out.
void SearchOnce(TADQuery& query, const std::string& text, std::string& out)
{
    // One byte of 0x80 or more marks the text as UTF-8 beyond ASCII; pure ASCII is taken as id
    // text in Arabic mode. The cast matters because a signed char would never reach 0x80.
    const bool unicode =
        std::any_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
    // Arabic is id text, or Unicode Arabic; translations are Windows-1250 in the file, so a text
    // that Windows-1250 cannot hold occurs nowhere.
    if (query.Mode() == qmArabic)
        query.Execute(unicode ? UnicodeToId(text) : text);
    else if (const std::optional<std::string> translation = TryUtf8ToCp1250(text))
        query.Execute(*translation);
    else
        query.ClearResults();
    // Entries and examples share the TADTranslation interface, so one printer serves both. Only
    // the way to the stem differs: an example reaches it through its entry. The results belong to
    // this text alone, because the query object is reused and the branch without a search clears
    // what the previous text left.
    const auto print = [&out](const TADStem* stem, const TADTranslation& item) {
        out.append(stem->Arab().Id()).append("\t").append(item.Arab().Id()).append("\t");
        out.append(Cp1250ToUtf8(item.Translation())).append("\n");
    };
    // Entries are written first, then the examples as a block of their own, not each under its
    // entry as the export does.
    for (const TADEntry* entry : query.EntryResults())
        print(entry->Stem(), *entry);
    for (const TADEntryExample* example : query.ExampleResults())
        print(example->Entry()->Stem(), *example);
    out.append("results: ").append(std::to_string(query.ResultCount())).append("\n");
}

// The texts of a query file: one per line, empty lines skipped.
std::vector<std::string> ReadQueries(const std::string& fileName)
{
    std::vector<std::string> queries;
    TTextFile file(fileName);
    // Each line is copied into a string of its own, so the list does not depend on the file
    // object, which is gone when the function returns.
    while (!file.Eof())
        if (const std::string_view line = file.ReadLine(); !line.empty())
            queries.emplace_back(line);
    return queries;
}

int RunSearch(const TArguments& arguments)
{
    // The option checks come before any loading, so a wrong call fails at once and not after the
    // dictionary has been read.
    if (arguments.Options.count("translation") && arguments.Options.count("arabic"))
        throw TUsageError("--translation and --arabic exclude each other");
    const TWordTypes types = ParseWordTypes(arguments);
    const auto queriesOption = arguments.Options.find("queries");
    const bool fromFile = queriesOption != arguments.Options.end();
    // Catches "--queries=" with nothing behind it. A bare --queries at the end of the command line
    // is already refused by Parse.
    if (fromFile && queriesOption->second.empty())
        throw TUsageError("--queries needs a file");
    // The query file is read first: a missing one fails before the dictionary is loaded.
    const std::vector<std::string> queries =
        fromFile ? ReadQueries(queriesOption->second) : std::vector<std::string>{arguments.Positional[0]};
    LoadAlphabet(arguments);
    TArabDictionary& dictionary = ProcessDictionary();
    // The dictionary is the last argument in both forms: "TEXT FILE" without --queries, and "FILE"
    // alone with it.
    LoadDictionary(dictionary, arguments.Positional.back());
    TADQuery query(&dictionary);
    // Translation is the mode unless --arabic is given, so --translation only spells out the
    // default.
    query.SetMode(arguments.Options.count("arabic") ? qmArabic : qmTranslation);
    query.SetWordTypes(types);
    query.SetWithExamples(arguments.Options.count("examples") > 0);
    query.SetFold(arguments.Options.count("fold") > 0);
    std::string out;
    for (const std::string& text : queries) {
        if (fromFile)
            out.append("query: ").append(text).append("\n");
        SearchOnce(query, text, out);
        // Output is gathered and written in pieces of a little over 1 MiB (1048576 bytes), which
        // saves many small writes and keeps the buffer from growing with the number of queries.
        // The size is tested between queries, so one large result may exceed it.
        if (out.size() > (1u << 20)) {
            std::cout << out;
            out.clear();
        }
    }
    // Writes what is left below the limit; without it a short search would print nothing.
    std::cout << out;
    return 0;
}

// A field of the exported text: tabs and line ends would break the columns, so they become blanks.
std::string TsvField(std::string text)
{
    // Replaces one for one, so the length stays the same and a CR LF pair becomes two blanks.
    std::replace_if(
        text.begin(), text.end(), [](char ch) { return ch == '\t' || ch == '\r' || ch == '\n'; }, ' ');
    return text;
}

int RunExport(const TArguments& arguments)
{
    LoadAlphabet(arguments);
    TArabDictionary& dictionary = ProcessDictionary();
    LoadDictionary(dictionary, arguments.Positional[0]);
    const bool withExamples = arguments.Options.count("examples") > 0;
    std::string out = "# root\tword\ttranslation\ttype (N V P A S T; X: an example of the entry above)\n";
    for (const TADStem* stem : dictionary.StemList()) {
        // Converted once for each stem and shared by the lines of its entries and examples through
        // the lambda below.
        const std::string root = IdToUnicode(stem->Arab().Id());
        const auto line = [&](const TADTranslation& item, char type) {
            out.append(root).append("\t").append(TsvField(IdToUnicode(item.Arab().Id()))).append("\t");
            out.append(TsvField(Cp1250ToUtf8(item.Translation()))).append("\t").push_back(type);
            out.push_back('\n');
        };
        for (const TADEntry* entry : stem->EntryList()) {
            line(*entry, WordTypeCode(entry->WordType()));
            // An example has to follow its own entry directly, since the X line carries no other
            // link to the entry it belongs to.
            if (withExamples)
                for (const TADEntryExample* example : entry->ExampleList())
                    line(*example, 'X');
        }
        // The same limit as in RunSearch, tested after each stem, so memory stays bounded by the
        // limit plus the lines of one stem.
        if (out.size() > (1u << 20)) {
            std::cout << out;
            out.clear();
        }
    }
    std::cout << out;
    // A stream that has failed by now, for instance on a closed pipe or a full disk, gives status
    // 1 without a message.
    return std::cout.good() ? 0 : 1;
}

// Speech of id text or Unicode Arabic (taken as --verb takes it) into a wave file.
int RunSpeak(const TArguments& arguments)
{
    // Both a missing option and an empty "--out=" are refused before any speech is made.
    const auto out = arguments.Options.find("out");
    if (out == arguments.Options.end() || out->second.empty())
        throw TUsageError("speak needs --out FILE.wav");
    const std::string& text = arguments.Positional[0];
    const bool unicode =
        std::any_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
    const std::string id = unicode ? UnicodeToId(text) : text;
    // Empty input ends here, and so does Unicode text from which the conversion yields no id
    // letters.
    if (id.empty())
        throw EConvertError("no Arabic to speak in \"" + text + "\"");
    // The synthesizer must be installed before SynthesizeArabic is called.
    InstallESpeakSynthesizer();
    std::string error;
    const std::string wave = SynthesizeArabic(id, error);
    // An empty wave is the sign of failure, and the reason then stands in the error string passed
    // by reference.
    if (wave.empty())
        throw EInOutError("speech: " + error);
    // Binary mode keeps the wave bytes from being altered by line-end translation on platforms
    // that do it. An existing file is replaced.
    std::ofstream file(out->second, std::ios::binary | std::ios::trunc);
    file.write(wave.data(), static_cast<std::streamsize>(wave.size()));
    // Closing flushes the buffer, so the single test below covers a failed open, a short write and
    // an error that shows only at the flush.
    file.close();
    if (!file)
        throw EInOutError(out->second + ": the wave file could not be written");
    return 0;
}

// An integer option from low to high, or none when the option is not given.
std::optional<int> IntegerOption(const TArguments& arguments, const std::string& name, int low, int high)
{
    const auto found = arguments.Options.find(name);
    if (found == arguments.Options.end())
        return std::nullopt;
    // Text that is no number and a number outside the limits give the same message. Both limits
    // are allowed: for --form, 1 and 10 pass while 0 and 11 are refused.
    const std::optional<int> value = TryDecimalToInt(found->second);
    if (!value || *value < low || *value > high)
        throw TUsageError("--" + name + " takes a number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not \"" + found->second + "\"");
    return value;
}

// The rule file given with --rules, or "ConjugationIniFile" of the settings; made absolute.
std::string RulesFile(const TArguments& arguments)
{
    const auto found = arguments.Options.find("rules");
    if (found != arguments.Options.end())
        return ExpandFileName(found->second);
    // The result is not checked here; RunConjugate tests that the file exists before loading it.
    return ExpandFileName(TIniFile(SettingsFile(arguments)).ReadString("general", "ConjugationIniFile", ""));
}

// Every form the conjugator window can show for one verb of one case. As in the window, the persons
// come through the conjugator (which looks the case up by its id) and the derivatives from the case.
std::string ConjugationBlock(const TArabVerbConjugator& conjugator, const TConjugationCase& conjugationCase,
                             const std::string& verb, bool typedRoot = false)
{
    // The three name tables are indexed by the enum values, so their order must follow TVerbMode,
    // TVerbVoice and TVerbPerson. A count raised without a new name would leave a null pointer at
    // the end.
    static const char* const modeNames[VerbModeCount] = {"present", "perfect", "subjunctive", "jussive",
                                                         "imperative"};
    static const char* const voiceNames[VerbVoiceCount] = {"active", "passive"};
    static const char* const personNames[VerbPersonCount] = {"I",  "youM",  "youF",  "he",    "she",
                                                             "we", "youMP", "youFP", "theyM", "theyF"};
    std::string out = "form " + std::to_string(conjugationCase.VerbFormNr()) + " verb " + verb + " case " +
                      std::to_string(conjugationCase.Id()) + "\n";
    const auto line = [&out](const std::string& name, const std::string& id) {
        out.append(name).append("\t").append(id).append("\t").append(IdToUnicode(id)).append("\n");
    };
    for (int mode = 0; mode < VerbModeCount; ++mode) {
        for (int voice = 0; voice < VerbVoiceCount; ++voice) {
            // The imperative has no passive, and below it keeps only the four "you" persons. The
            // other four modes give 4 x 2 x 10 = 80 lines and the imperative 4, so a block has 84
            // person lines and three derivatives under its heading.
            if (mode == vmImperative && voice == vvPassive)
                continue;
            for (int person = 0; person < VerbPersonCount; ++person) {
                const bool you =
                    person == vpYouM || person == vpYouF || person == vpYouMP || person == vpYouFP;
                if (mode == vmImperative && !you)
                    continue;
                line(std::string(modeNames[mode]) + " " + voiceNames[voice] + " " + personNames[person],
                     conjugator.Conjugate(conjugationCase.Id(), verb, static_cast<TVerbMode>(mode),
                                          static_cast<TVerbPerson>(person), static_cast<TVerbVoice>(voice)));
            }
        }
    }
    // The two dashes stand in for voice and person, so each name has three words and a reader can
    // split the lines alike.
    line("ptcA - -", conjugationCase.ActiveParticiple(verb));
    line("ptcP - -", conjugationCase.PassiveParticiple(verb));
    // Only the verbal noun depends on typedRoot; the persons and participles are formed the same
    // way for a typed root and a sample verb.
    line("noun - -", typedRoot ? conjugationCase.RootVerbalNoun(verb) : conjugationCase.VerbalNoun(verb));
    return out;
}

int RunConjugate(const TArguments& arguments)
{
    const std::optional<int> form = IntegerOption(arguments, "form", 1, 10);
    // The limits span the whole int range, so this only requires a number; whether a case has that
    // id is found out after the rules are loaded.
    const std::optional<int> caseId =
        IntegerOption(arguments, "case", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Stays empty when --verb is not given, which makes the loop below fall back to each case's
    // first sample verb.
    std::optional<std::string> verb;
    if (const auto found = arguments.Options.find("verb"); found != arguments.Options.end()) {
        const std::string& text = found->second;
        const bool unicode = std::any_of(text.begin(), text.end(),
                                         [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
        verb = unicode ? UnicodeToId(text) : text;
    }
    // --form and --verb without --case: the typed root, with the case its type picks.
    const bool typedRoot = form && verb && !caseId;
    std::string vowels;
    if (const auto found = arguments.Options.find("vowels"); found != arguments.Options.end()) {
        // A vowel pair serves only to pick a case for a typed root, so it is refused where the
        // case is already given or no root is typed.
        if (!typedRoot)
            throw TUsageError("--vowels goes with --form and --verb, without --case");
        vowels = found->second;
        if (!IsVowelPair(vowels))
            throw TUsageError("--vowels takes au, ai, aa, ia, ii or uu, not \"" + vowels + "\"");
    }
    if (typedRoot && *form == 1 && vowels.empty())
        throw TUsageError("form I needs --vowels: au, ai, aa, ia, ii or uu");
    LoadAlphabet(arguments);
    const std::string rulesFile = RulesFile(arguments);
    ZU_CHECK(FileExists(rulesFile), "ConjugationIniFile not found: " + rulesFile);
    TArabVerbConjugator conjugator;
    conjugator.LoadFromIni(TIniFile(rulesFile));
    if (typedRoot) {
        // For forms 2 to 10 a valid pair is accepted but dropped here, so it affects neither the
        // choice of the case nor the message.
        if (*form != 1)
            vowels.clear();
        // A null case means that no rule covers the text. The root may then be absent too, so it
        // is handed on undereferenced and used through -> only after this test.
        const auto [root, picked] = conjugator.ChooseTypedRoot(*verb, *form, vowels);
        if (picked == nullptr)
            throw std::runtime_error(UncoveredRootMessage(*verb, root, *form, vowels));
        try {
            // The radicals are conjugated, not the typed text: vowel signs are gone and hamza on a
            // seat has become the bare hamza.
            std::cout << ConjugationBlock(conjugator, *picked, root->Radicals(), true) << std::flush;
        } catch (const std::exception& error) {
            throw std::runtime_error("case " + std::to_string(picked->Id()) + " verb " + root->Radicals() +
                                     ": " + error.what());
        }
        return 0;
    }
    // Without --case the pointer stays null and the loop filters by verb type instead.
    const TConjugationCase* chosen = caseId ? conjugator.FindCase(*caseId) : nullptr;
    if (caseId && chosen == nullptr)
        throw std::runtime_error("No conjugation case has the Id " + std::to_string(*caseId) + " in " +
                                 rulesFile);
    for (int index = 0; index < conjugator.CaseCount(); ++index) {
        const TConjugationCase& conjugationCase = conjugator.Cases(index);
        // With --case only the chosen object passes, whatever its verb type; without it, the cases
        // of verb type 1. The comparison is by address, so FindCase and Cases must both give the
        // conjugator's own stored objects and not copies.
        if (caseId ? &conjugationCase != chosen : conjugationCase.VerbTypeId() != 1)
            continue;
        // The form narrows the choice further. A --case whose form differs from --form therefore
        // prints nothing and still ends with status 0.
        if (form && conjugationCase.VerbFormNr() != *form)
            continue;
        // Guards the Verbs(0) below: a case without sample verbs can only be shown with a verb
        // from the command line.
        if (!verb && conjugationCase.VerbCount() == 0)
            continue;
        const std::string caseVerb = verb ? *verb : conjugationCase.Verbs(0);
        try {
            // The block is built completely before it is written, so a case that fails prints none
            // of its lines. The flush sends finished cases out before an error message can follow.
            std::cout << ConjugationBlock(conjugator, conjugationCase, caseVerb) << std::flush;
        } catch (const std::exception& error) {
            throw std::runtime_error("case " + std::to_string(conjugationCase.Id()) + " verb " + caseVerb +
                                     ": " + error.what());
        }
    }
    return 0;
}

// Built once on first use and kept until exit. Parse hands out a pointer to one of these rows and
// main uses it later, so the table must not become a temporary or change after that.
const std::vector<TCommand>& Commands()
{
    static const std::vector<TCommand> commands = {
        {"unicode", "unicode ID_TEXT", "the Unicode form of id text (UTF-8, NFC)", 1, {}, {}, RunUnicode},
        {"sortkey", "sortkey ID_TEXT", "the sort key of id text", 1, {}, {}, RunSortKey},
        {"font", "font ID_TEXT", "the font text's character codes in decimal", 1, {}, {}, RunFont},
        {"check",
         "check DICTIONARY_FILE",
         "loads and sorts a dictionary file and prints its save date and counts",
         1,
         {},
         {},
         RunCheck},
        {"export",
         "export [--examples] DICTIONARY_FILE",
         "writes the dictionary in sort order as UTF-8 with tab-separated columns root, word, translation,\n"
         "      word type (Arabic in Unicode); --examples adds each example after its entry, type X",
         1,
         {"examples"},
         {},
         RunExport},
        {"speak",
         "speak --out FILE.wav TEXT",
         "writes the speech of TEXT (id text or Unicode Arabic) as a wave file (eSpeak NG, Arabic voice)",
         1,
         {},
         {"out"},
         RunSpeak},
        {"search",
         "search [--translation | --arabic] [--types NVPAST] [--examples] [--fold] TEXT DICTIONARY_FILE\n"
         "  search [--translation | --arabic] [--types NVPAST] [--examples] [--fold] --queries FILE "
         "DICTIONARY_FILE",
         "searches translations (default) or Arabic letters; prints stem, item and translation per result;\n"
         "      --fold ignores capitals and the marks of č ć š ž đ (\"kuca\" finds \"kuća\", \"djak\" "
         "\"đak\");\n"
         "      --queries loads once and searches each non-empty line of FILE (UTF-8), each under a line "
         "\"query: TEXT\"",
         2,
         {"translation", "arabic", "examples", "fold"},
         {"types", "queries"},
         RunSearch},
        {"conjugate",
         "conjugate [--rules FILE] [--form N] [--case ID] [--verb ROOT] [--vowels PV]",
         "conjugates the first sample verb (or --verb) of each case of verb type 1 (or of case ID);\n"
         "      with --form and --verb but no --case, the root (id text or Unicode) with the case its\n"
         "      type picks; form I needs --vowels, the perfect's and present's vowel (au ai aa ia ii uu);\n"
         "      prints MODE VOICE PERSON, id text and Unicode per form",
         0,
         {},
         {"rules", "form", "case", "verb", "vowels"},
         RunConjugate},
    };
    return commands;
}

void PrintHelp()
{
    std::cout << "usage: arabtool [--settings FILE] COMMAND ARGUMENTS...\n\n"
                 "Reads the settings file of Arab (by default Arab.ini beside arabtool; an installed "
                 "arabtool without\n"
                 "one uses ~/.config/Arab/Arab.ini, made from the installed template at its first use).\n"
                 "Options start with --, wherever they stand; -- ends the options.\n\n"
                 "commands:\n";
    // A new row in Commands shows up here by itself. Continuation lines inside Usage and Help
    // carry their own indentation to match the blanks written here.
    for (const TCommand& command : Commands())
        std::cout << "  " << command.Usage << "\n      " << command.Help << '\n';
    std::cout
        << "\nExit status: 0 on success, 1 on a failure (message on standard error), 2 on a usage error.\n";
}

// Works in two passes, because options may stand before the command: the first separates options
// from positional arguments, the second checks the options against the command found. The command
// and the help flag are returned through the references.
TArguments Parse(int argc, char** argv, const TCommand*& command, bool& help)
{
    TArguments arguments;
    std::vector<std::string> raw(argv + 1, argv + argc);
    bool optionsEnded = false;
    std::vector<std::pair<std::string, std::string>> options;
    for (size_t i = 0; i < raw.size(); ++i) {
        const std::string& argument = raw[i];
        // Only a leading "--" makes an option, so "-" and "-x" are positional. After a lone "--"
        // everything is, which lets a text that begins with two dashes be passed.
        if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            arguments.Positional.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else {
            std::string name = argument.substr(2), value;
            // Splits at the first equals sign only, so "--out=a=b.wav" gives the name "out" and
            // the value "a=b.wav".
            const size_t equals = name.find('=');
            if (equals != std::string::npos) {
                value = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
            options.emplace_back(name, value);
            // Options that take a value take the next argument when it is not given with "=".
            static const std::set<std::string> valueOptions = {
                "settings", "types", "rules", "form", "case", "verb", "out", "vowels", "queries"};
            // The next argument is taken as it is, even when it begins with a dash, so "--case -3"
            // works. An option missing from the list above would keep an empty value and leave its
            // argument among the positional ones.
            if (equals == std::string::npos && valueOptions.count(name)) {
                if (i + 1 >= raw.size())
                    throw TUsageError("option --" + name + " needs a value");
                options.back().second = raw[++i];
            }
        }
    }
    help = false;
    command = nullptr;
    for (const auto& [name, value] : options)
        if (name == "help")
            help = true;
    // Help returns before the command is looked for, so "arabtool --help" works alone and also
    // beside an unknown command or option. The command pointer is still null then.
    if (help)
        return arguments;
    if (arguments.Positional.empty())
        throw TUsageError("no command given");
    for (const TCommand& candidate : Commands())
        if (arguments.Positional.front() == candidate.Name)
            command = &candidate;
    if (command == nullptr)
        throw TUsageError("unknown command: " + arguments.Positional.front());
    // Removes the command name, so that Positional[0] is the first real argument for the Run
    // functions.
    arguments.Positional.erase(arguments.Positional.begin());
    for (const auto& [name, value] : options) {
        // --settings is accepted for each command; other options must belong to the chosen one, so
        // "check --fold FILE" is refused.
        if (name != "settings" && !command->Flags.count(name) && !command->ValueOptions.count(name))
            throw TUsageError("unknown option for " + std::string(command->Name) + ": --" + name);
        // Options are stored in the order given, so the last of a repeated option wins.
        arguments.Options[name] = value;
    }
    // A search with a query file takes its texts from there, not from the command line.
    const int positionalCount = command->PositionalCount - (arguments.Options.count("queries") ? 1 : 0);
    // The Run functions index Positional without testing its size and rely on this exact count:
    // two for a plain search, one with --queries.
    if (static_cast<int>(arguments.Positional.size()) != positionalCount)
        throw TUsageError(std::string("usage: arabtool ") + command->Usage);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    const TCommand* command = nullptr;
    bool help = false;
    TArguments arguments;
    // Parsing has its own try block, so the hint about --help appears only for mistakes in the
    // command line's structure, not for those a command finds itself.
    try {
        arguments = Parse(argc, argv, command, help);
    } catch (const TUsageError& error) {
        std::cerr << "arabtool: " << error.what() << "\n(arabtool --help lists the commands)\n";
        return 2;
    }
    // Must come before the call below, because Parse leaves the command null when help is asked
    // for.
    if (help) {
        PrintHelp();
        return 0;
    }
    try {
        return command->Run(arguments);
    } catch (const TUsageError& error) {
        // Usage errors found by a command, such as a wrong --types letter, end with the same
        // status as those found by Parse.
        std::cerr << "arabtool: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        // Reached by failures at work, such as a missing file or a bad dictionary line. The
        // message is printed without the program's name in front.
        std::cerr << error.what() << '\n';
        return 1;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ArabAlphabet.h"
#include "ArabUnicode.h"
#include "ArabUtils.h"
#include "ArabVerbConjugator.h"
#include "ZU_FileUtils.h"
#include "ZU_IniUtils.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace {

const std::string DataDir = ARAB_DATA_DIR;

class ConjugationDataTest : public ::testing::Test {
protected:
    ConjugationDataTest()
    {
        CreateArabAlphabet(TIniFile(DataDir + "/alphabet.ini"), DataDir + "/ArabFont.ini");
        FConjugator.LoadFromIni(TIniFile(DataDir + "/conjugation.ini"));
    }
    ~ConjugationDataTest() override { GL_Alphabet.reset(); }

    // The case that the conjugator window shows for a form: the last case of verb type 1.
    const TConjugationCase* ShownCase(int form) const
    {
        const TConjugationCase* shown = nullptr;
        for (int i = 0; i < FConjugator.CaseCount(); ++i)
            if (FConjugator.Cases(i).VerbTypeId() == 1 && FConjugator.Cases(i).VerbFormNr() == form)
                shown = &FConjugator.Cases(i);
        return shown;
    }

    TArabVerbConjugator FConjugator;
};

bool IsYou(TVerbPerson person)
{
    return person == vpYouM || person == vpYouF || person == vpYouMP || person == vpYouFP;
}

} // namespace

TEST_F(ConjugationDataTest, EverySampleVerbConjugatesInEveryModeVoiceAndPerson)
{
    ASSERT_GT(FConjugator.CaseCount(), 10);
    EXPECT_FALSE(FConjugator.StatusText().empty());
    int forms = 0;
    for (int c = 0; c < FConjugator.CaseCount(); ++c) {
        const TConjugationCase& conjugationCase = FConjugator.Cases(c);
        for (int v = 0; v < conjugationCase.VerbCount(); ++v) {
            const std::string& verb = conjugationCase.Verbs(v);
            SCOPED_TRACE("case " + std::to_string(conjugationCase.Id()) + " verb " + verb);
            for (int mode = 0; mode < VerbModeCount; ++mode)
                for (int voice = 0; voice < VerbVoiceCount; ++voice)
                    for (int person = 0; person < VerbPersonCount; ++person) {
                        if (mode == vmImperative &&
                            (voice == vvPassive || !IsYou(static_cast<TVerbPerson>(person))))
                            continue;
                        EXPECT_NO_THROW(conjugationCase.Conjugate(verb, static_cast<TVerbMode>(mode),
                                                                  static_cast<TVerbPerson>(person),
                                                                  static_cast<TVerbVoice>(voice)));
                        ++forms;
                    }
            EXPECT_NO_THROW(conjugationCase.ActiveParticiple(verb));
            EXPECT_NO_THROW(conjugationCase.PassiveParticiple(verb));
            EXPECT_NO_THROW(conjugationCase.VerbalNoun(verb));
        }
    }
    EXPECT_GT(forms, 1000);
}

// For each form, the verb the window shows: he (perfect and present, active), you (m.) imperative and
// the verbal noun, as the grammars give them.
TEST_F(ConjugationDataTest, TheShownVerbOfEachFormHasTheGrammarsForms)
{
    struct TKnown {
        int Form;
        const char* Verb;
        const char* Perfect;
        const char* Present;
        const char* Imperative;
        const char* Noun;
    };
    const TKnown known[] = {
        {1, "vcb", "vPcPbP", "BPvScRbR", "aRvScRb", "vQcPabPCZ"},    // kataba, yaktubu, uktub, kitaaba
        {2, "hjl", "hPjTlP", "BRhPjUlR", "hPjUl", "cPhSjQBlZ"},      // darrasa, yudarrisu, darris, tadriis
        {3, "mAh", "mPaAPhP", "BRmPaAQhR", "mPaAQh", "xRmPaAPhPCZ"}, // shaahada, yushaahidu, mushaahada
        {4, "gje", "EPgSjPeP", "BRgSjQeR", "EPgSjQe", "NQgSjPaeZ"},  // akhraja, yukhriju, ikhraaj
        {5, "rwx", "cPrPwTxP", "BPcPrPwTxR", "cPrPwTx", "cPrPwVxZ"}, // ta'allama, yata'allamu, ta'allum
        {6, "bhw", "cPbPahPwP", "BPcPbPahPwR", "cPbPahPw", "cPbPahRwZ"}, // tabaadala, yatabaadalu, tabaadul
        {7, "vlj", "aQySvPlPjP", "BPySvPlQjR", "aQySvPlQj", "aQySvQlPajZ"}, // inkasara, yankasiru, inkisaar
        {8, "fjx", "aQfScPjPxP", "BPfScPjQxR", "aQfScPjQx", "aQfScQjPaxZ"}, // ihtarama, yahtarimu, ihtiraam
        {9, "fxj", "aQfSxPjT", "BPfSxPjV", "aQfSxPjT", "aQfSxQjPajZ"},      // ihmarra, yahmarru, ihmiraar
        {10, "ghx", "aQlScPgShPxP", "BPlScPgShQxR", "aQlScPgShQx", "aQlScQgShPaxZ"}, // istakhdama, istikhdaam
    };
    for (const TKnown& form : known) {
        SCOPED_TRACE("form " + std::to_string(form.Form));
        const TConjugationCase* shown = ShownCase(form.Form);
        ASSERT_NE(shown, nullptr);
        ASSERT_GT(shown->VerbCount(), 0);
        EXPECT_EQ(shown->Verbs(0), form.Verb);
        const auto check = [&](const std::string& actual, const char* expected) {
            EXPECT_EQ(actual, expected) << IdToUnicode(actual) << " instead of " << IdToUnicode(expected);
        };
        check(shown->Conjugate(form.Verb, vmPerfect, vpHe, vvActive), form.Perfect);
        check(shown->Conjugate(form.Verb, vmPresent, vpHe, vvActive), form.Present);
        check(shown->Conjugate(form.Verb, vmImperative, vpYouM, vvActive), form.Imperative);
        check(shown->VerbalNoun(form.Verb), form.Noun);
    }
    // Form IX has no passive.
    EXPECT_EQ(ShownCase(9)->Conjugate("fxj", vmPerfect, vpHe, vvPassive), "");
}

// Every sample verb of a case that serves typed roots picks that case again.
TEST_F(ConjugationDataTest, EverySampleVerbPicksItsOwnCase)
{
    int checked = 0;
    for (int c = 0; c < FConjugator.CaseCount(); ++c) {
        const TConjugationCase& conjugationCase = FConjugator.Cases(c);
        if (conjugationCase.RootTypes().empty())
            continue;
        const std::string vowels =
            conjugationCase.VerbFormNr() == 1 ? conjugationCase.VowelPairs().at(0) : "";
        for (int v = 0; v < conjugationCase.VerbCount(); ++v) {
            SCOPED_TRACE("case " + std::to_string(conjugationCase.Id()) + " verb " +
                         conjugationCase.Verbs(v));
            const std::optional<TVerbRoot> root = TVerbRoot::FromIdText(conjugationCase.Verbs(v));
            ASSERT_TRUE(root.has_value());
            EXPECT_EQ(root->Radicals(), conjugationCase.Verbs(v));
            const TConjugationCase* picked =
                FConjugator.PickCase(*root, conjugationCase.VerbFormNr(), vowels);
            EXPECT_EQ(picked ? picked->Id() : 0, conjugationCase.Id());
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// Typed roots of every covered type, and some that are refused: the picked case and the perfect and
// present of "he" (active), or no case.
TEST_F(ConjugationDataTest, TheCasePickedForEachTypeAndForm)
{
    struct TRow {
        const char* Root;
        int Form;
        const char* Vowels;
        int CaseId; // 0: refused
        const char* Perfect;
        const char* Present;
    };
    const TRow rows[] = {
        {"hjl", 1, "au", 3, "hPjPlP", "BPhSjRlR"},           // darasa yadrusu
        {"ulj", 1, "ai", 2, "uPlPjP", "BPuSlQjR"},           // qasara yaqsiru
        {"lfb", 1, "aa", 1, "lPfPbP", "BPlSfPbR"},           // sahaba yashabu
        {"tfx", 1, "ia", 29, "tPfQxP", "BPtSfPxR"},          // fahima yafhamu
        {"yrx", 1, "ii", 30, "yPrQxP", "BPySrQxR"},          // na'ima yan'imu
        {"vbj", 1, "uu", 31, "vPbRjP", "BPvSbRjR"},          // kabura yakburu
        {"jhh", 1, "au", 13, "jPhT", "BPjRhV"},              // radda yaruddu
        {"oww", 1, "ai", 14, "oPwT", "BPoQwV"},              // dalla yadillu
        {"ohh", 6, "", 77, "cPoPahT", "BPcPoPahV"},          // tadaadda
        {"zor", 1, "aa", 22, "zPoPrP", "BPoPrR"},            // wada'a yada'u
        {"zjd", 1, "ii", 78, "zPjQdP", "BPjQdR"},            // waritha yarithu
        {"zew", 1, "ia", 79, "zPeQwP", "BPzSePwR"},          // wajila yawjalu
        {"Buq", 1, "ia", 81, "BPuQqP", "BPBSuPqR"},          // yaqiza yayqazu
        {"zeh", 4, "", 82, "EPzSePhP", "BRzeQhR"},           // awjada yuujidu
        {"ztu", 8, "", 83, "aQcTtPuP", "BPcTtQuR"},          // ittafaqa yattafiqu
        {"zjh", 10, "", 84, "aQlScPzSjPhP", "BPlScPzSjQhR"}, // istawrada yastawridu
        {"nbj", 8, "", 10, "aQnSpPbPjP", "BPnSpPbQjR"},      // istabara yastabiru
        {"ivj", 8, "", 10, "aQhTvPjP", "BPhTvQjR"},          // iddakara yaddakiru
        {"ojj", 8, "", 19, "aQoSpPjT", "BPoSpPjV"},          // idtarra yadtarru
        {"kBh", 8, "", 27, "aQkShPahP", "BPkShPahR"},        // izdaada yazdaadu
        {"lzu", 1, "au", 23, "lPauP", "BPlRzuR"},            // saaqa yasuuqu
        {"lBj", 1, "ai", 24, "lPajP", "BPlQBjR"},            // saara yasiiru
        {"yzx", 1, "ia", 25, "yPaxP", "BPyPaxR"},            // naama yanaamu
        {"ABb", 1, "ia", 75, "APabP", "BPAPabR"},            // haaba yahaabu
        {"uzh", 7, "", 76, "aQySuPahP", "BPySuPahR"},        // inqaada yanqaadu
        {"mBB", 1, "ai", 0, "", ""},                         // a second and third yaa: refused
        {"mxB", 1, "ai", 40, "mPxPL", "BPmSxQB"},            // mashaa yamshii
        {"hrz", 1, "au", 41, "hPrPa", "BPhSrRz"},            // da'aa yad'uu
        {"wuB", 1, "ia", 42, "wPuQBP", "BPwSuPL"},           // laqiya yalqaa
        {"yzB", 1, "ai", 40, "yPzPL", "BPySzQB"},            // nawaa yanwii
        {"jbz", 2, "", 46, "jPbTL", "BRjPbUB"},              // rabbaa yurabbii
        {"wuB", 4, "", 48, "EPwSuPL", "BRwSuQB"},            // alqaa yulqii
        {"mjB", 8, "", 52, "aQmScPjPL", "BPmScPjQB"},        // ishtaraa yashtarii
        {"zuB", 8, "", 52, "aQcTuPL", "BPcTuQB"},            // ittaqaa yattaqii
        {"zwB", 10, "", 55, "aQlScPzSwPL", "BPlScPzSwQB"},   // istawlaa yastawlii
        {"jGB", 1, "aa", 44, "jPEPL", "BPjPL"},              // ra'aa yaraa
        {"jGB", 4, "", 56, "EPjPL", "BRjQB"},                // araa yurii
        {"zuB", 1, "ai", 43, "zPuPL", "BPuQB"},              // waqaa yaqii
        {"eBG", 1, "ai", 74, "ePaGP", "BPeQBGR"},            // jaa'a yajii'u
        {"GcB", 1, "ai", 45, "EPcPL", "BPEScQB"},            // ataa ya'tii
        {"Ggi", 1, "au", 60, "EPgPiP", "BPESgRiR"},          // akhadha ya'khudhu
        {"Gvw", 1, "au", 60, "EPvPwP", "BPESvRwR"},          // akala ya'kulu
        {"Glj", 1, "ai", 62, "EPlPjP", "BPESlQjR"},          // asara ya'siru
        {"lGw", 1, "aa", 64, "lPEPwP", "BPlSEPwR"},          // sa'ala yas'alu
        {"ujG", 1, "aa", 65, "uPjPEP", "BPuSjPER"},          // qara'a yaqra'u
        {"Gxy", 4, "", 69, "FxPyP", "BRJSxQyR"},             // aamana yu'minu
        {"lGw", 6, "", 71, "cPlPaGPwP", "BPcPlPaGPwR"},      // tasaa'ala yatasaa'alu
        {"Ggi", 8, "", 85, "aQcTgPiP", "BPcTgQiR"},          // ittakhadha yattakhidhu
        {"jGl", 1, "ii", 0, "", ""},                         // no hamzated case with ii
        {"vcb", 1, "", 0, "", ""},                           // form I without a vowel pair
        {"jxB", 9, "", 0, "", ""},                           // no final-weak form IX
        {"Gvw", 7, "", 0, "", ""},                           // no hamzated form VII
        {"zhh", 1, "aa", 0, "", ""},                         // wadda: first waw and doubled
        {"zBr", 1, "ai", 0, "", ""},                         // first waw, middle yaa
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(std::string(row.Root) + " form " + std::to_string(row.Form) + " " + row.Vowels);
        const std::optional<TVerbRoot> root = TVerbRoot::FromIdText(row.Root);
        ASSERT_TRUE(root.has_value());
        const TConjugationCase* picked = FConjugator.PickCase(*root, row.Form, row.Vowels);
        ASSERT_EQ(picked ? picked->Id() : 0, row.CaseId);
        if (picked == nullptr)
            continue;
        const auto check = [](const std::string& actual, const char* expected) {
            EXPECT_EQ(actual, expected) << IdToUnicode(actual) << " instead of " << IdToUnicode(expected);
        };
        check(picked->Conjugate(root->Radicals(), vmPerfect, vpHe, vvActive), row.Perfect);
        check(picked->Conjugate(root->Radicals(), vmPresent, vpHe, vvActive), row.Present);
    }
}

// ---------------------------------------------------------------------------------------------
// Agreement with reference tables written from the grammars (tests/data/conjugation-reference).

namespace {

// Both sides are compared in the rule file's conventions: as id text (so the order of shadda and vowel
// in Unicode does not matter), with at most one vowel sign per letter (shadda with a vowel as the one
// shadda-vowel sign, shadda with tanween as the shadda alone, otherwise the first sign) and without a
// sukuun at the end of the word (the jussive, the imperative and -tum are written without it).
std::string Normalized(const std::string& unicode)
{
    const std::string id = UnicodeToId(unicode);
    std::string result;
    bool signAfterLetter = false;
    for (size_t i = 0; i < id.size(); ++i) {
        TArabVowelEnum vowel;
        if (!VowelIdToEnum(id[i], vowel)) {
            result += id[i];
            signAfterLetter = false;
            continue;
        }
        if (!signAfterLetter)
            result += id[i];
        signAfterLetter = true;
    }
    if (!result.empty() && result.back() == VowelRow(avSukuun).IdChar)
        result.pop_back();
    return result;
}

struct TReferenceCell {
    std::string Key;
    std::string Form;
};

struct TReferenceTable {
    std::string File;
    std::string Type;
    std::string Root;
    int Form = 0;
    std::string Vowels;
    std::vector<TReferenceCell> Cells;
};

std::string HeaderField(const std::string& header, const std::string& name)
{
    const size_t start = header.find(name + ":");
    if (start == std::string::npos)
        return {};
    size_t from = start + name.size() + 1;
    while (from < header.size() && header[from] == ' ')
        ++from;
    // Fields are separated by three blanks; the root's letters by one.
    const size_t end = header.find("   ", from);
    return header.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

TReferenceTable ReadReferenceTable(const std::filesystem::path& path)
{
    TReferenceTable table;
    table.File = path.filename().string();
    std::istringstream lines(ReadFileBytes(path.string()));
    std::string line;
    std::getline(lines, line);
    std::string root = HeaderField(line, "root");
    std::erase(root, ' ');
    table.Root = UnicodeToId(root);
    table.Form = std::stoi(HeaderField(line, "form"));
    table.Vowels = HeaderField(line, "vowels");
    table.Type = HeaderField(line, "type");
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        const size_t second = line.find('\t', tab + 1);
        table.Cells.push_back(
            {line.substr(0, tab),
             line.substr(tab + 1, second == std::string::npos ? std::string::npos : second - tab - 1)});
    }
    return table;
}

// The cell of a key as arabtool prints it: "MODE VOICE PERSON" or "ptcA - -", "ptcP - -", "noun - -".
std::string OurCell(const TConjugationCase& conjugationCase, const std::string& root, const std::string& key)
{
    static const char* const modes[] = {"present", "perfect", "subjunctive", "jussive", "imperative"};
    static const char* const persons[] = {"I",  "youM",  "youF",  "he",    "she",
                                          "we", "youMP", "youFP", "theyM", "theyF"};
    if (key == "ptcA - -")
        return conjugationCase.ActiveParticiple(root);
    if (key == "ptcP - -")
        return conjugationCase.PassiveParticiple(root);
    if (key == "noun - -")
        return conjugationCase.RootVerbalNoun(root);
    std::istringstream words(key);
    std::string mode, voice, person;
    words >> mode >> voice >> person;
    for (int m = 0; m < VerbModeCount; ++m)
        for (int p = 0; p < VerbPersonCount; ++p)
            if (mode == modes[m] && person == persons[p])
                return conjugationCase.Conjugate(root, static_cast<TVerbMode>(m), static_cast<TVerbPerson>(p),
                                                 voice == "passive" ? vvPassive : vvActive);
    ADD_FAILURE() << "unknown key " << key;
    return {};
}

} // namespace

TEST_F(ConjugationDataTest, AgreesWithTheReferenceTablesCellByCell)
{
    // Cells where the reference and the rule file differ on purpose, with the reason; none at present.
    const std::map<std::pair<std::string, std::string>, std::string> knownDifferences = {};
    struct TTally {
        int Cells = 0;
        int Agreeing = 0;
        int NounsNotGiven = 0;
        int Refused = 0;
    };
    std::map<std::string, TTally> byType;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ARAB_REFERENCE_DIR))
        if (entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 40u);
    for (const std::filesystem::path& path : files) {
        const TReferenceTable table = ReadReferenceTable(path);
        SCOPED_TRACE(table.File);
        TTally& tally = byType[table.Type];
        const std::optional<TVerbRoot> root = TVerbRoot::FromIdText(table.Root);
        ASSERT_TRUE(root.has_value()) << table.Root;
        const TConjugationCase* picked =
            FConjugator.PickCase(*root, table.Form, table.Form == 1 ? table.Vowels : std::string());
        if (picked == nullptr) {
            tally.Refused += static_cast<int>(table.Cells.size());
            ADD_FAILURE() << "refused: " << UncoveredRootMessage(table.Root, root, table.Form, table.Vowels);
            continue;
        }
        for (const TReferenceCell& cell : table.Cells) {
            SCOPED_TRACE(cell.Key);
            ++tally.Cells;
            const std::string ours = OurCell(*picked, root->Radicals(), cell.Key);
            if (cell.Key == "noun - -" && ours.empty() && table.Form == 1) {
                ++tally.NounsNotGiven;
                continue;
            }
            const bool agrees = Normalized(IdToUnicode(ours)) == Normalized(cell.Form);
            tally.Agreeing += agrees ? 1 : 0;
            const bool known = knownDifferences.count({table.File, cell.Key}) > 0;
            EXPECT_NE(agrees, known) << "ours " << IdToUnicode(ours) << ", reference " << cell.Form
                                     << " (case " << picked->Id() << ")";
        }
    }
    int cells = 0, agreeing = 0;
    for (const auto& [type, tally] : byType) {
        std::cout << "[ reference ] " << type << ": " << tally.Agreeing << " / " << tally.Cells
                  << " cells agree"
                  << (tally.NounsNotGiven
                          ? ", " + std::to_string(tally.NounsNotGiven) + " lexical nouns not given"
                          : std::string())
                  << '\n';
        cells += tally.Cells;
        agreeing += tally.Agreeing;
    }
    std::cout << "[ reference ] all: " << agreeing << " / " << cells << " cells agree\n";
}

TEST_F(ConjugationDataTest, ChooseTypedRootAsTheWindowDoes)
{
    const auto ramaa = FConjugator.ChooseTypedRoot("jPxPL", 1, "ai");
    ASSERT_TRUE(ramaa.Root.has_value());
    ASSERT_NE(ramaa.Case, nullptr);
    EXPECT_EQ(ramaa.Root->Radicals(), "jxB");
    EXPECT_EQ(ramaa.Case->Id(), 40);
    EXPECT_EQ(FConjugator.Conjugate(ramaa.Case->Id(), ramaa.Root->Radicals(), vmJussive, vpHe, vvActive),
              "BPjSxQ");
    EXPECT_EQ(ramaa.Case->RootVerbalNoun(ramaa.Root->Radicals()), "jPxSBZ"); // a sample verb

    // The vowel pair counts in form I only.
    EXPECT_EQ(FConjugator.ChooseTypedRoot("nbj", 8, "au").Case->Id(), 10);
    EXPECT_EQ(FConjugator.ChooseTypedRoot("nbj", 8, "").Case->Id(), 10);
    EXPECT_EQ(FConjugator.ChooseTypedRoot("nbj", 1, "").Case, nullptr);

    const auto unsupported = FConjugator.ChooseTypedRoot("jxB", 9, "");
    EXPECT_TRUE(unsupported.Root.has_value());
    EXPECT_EQ(unsupported.Case, nullptr);
    EXPECT_EQ(UncoveredRootMessageBosnian(unsupported.Root, 9, ""),
              "Za ovakav korijen (treći yaa) nema pravila u vrsti IX: ovaj glagol se ne može promijeniti.");
    const auto notARoot = FConjugator.ChooseTypedRoot("vc", 1, "au");
    EXPECT_FALSE(notARoot.Root.has_value());
    EXPECT_EQ(notARoot.Case, nullptr);
}

TEST_F(ConjugationDataTest, AFinalNOrTOfATypedRootMergesWithTheSameLetterOfTheEnding)
{
    const struct {
        const char* Root;
        int Form;
        const char* Vowels;
        TVerbMode Mode;
        TVerbPerson Person;
        TVerbVoice Voice;
        const char* Expected;
    } rows[] = {
        {"سكن", 1, "au", vmPerfect, vpWe, vvActive, "سَكَنَّا"},
        {"سكن", 1, "au", vmPerfect, vpTheyF, vvPassive, "سُكِنَّ"},
        {"سكن", 1, "au", vmPresent, vpTheyF, vvActive, "يَسْكُنَّ"},
        {"سكن", 1, "au", vmImperative, vpYouFP, vvActive, "اُسْكُنَّ"},
        {"سكن", 1, "au", vmPerfect, vpI, vvActive, "سَكَنْتُ"},
        {"سكن", 2, "", vmPerfect, vpWe, vvActive, "سَكَّنَّا"},
        {"سكن", 4, "", vmJussive, vpYouFP, vvActive, "تُسْكِنَّ"},
        {"سكت", 1, "au", vmPerfect, vpI, vvActive, "سَكَتُّ"},
        {"سكت", 1, "au", vmPerfect, vpYouM, vvPassive, "سُكِتَّ"},
        {"سكت", 1, "au", vmPerfect, vpYouMP, vvActive, "سَكَتُّم"},
        {"سكت", 1, "au", vmPerfect, vpWe, vvActive, "سَكَتْنَا"},
        {"سكت", 10, "", vmPerfect, vpI, vvActive, "اِسْتَسْكَتُّ"},
        {"سكت", 10, "", vmPerfect, vpYouF, vvPassive, "اُسْتُسْكِتِّ"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Root) + " " + std::to_string(row.Form) + " " + std::to_string(row.Mode) +
                     " " + std::to_string(row.Person));
        const auto typed = FConjugator.ChooseTypedRoot(UnicodeToId(row.Root), row.Form, row.Vowels);
        ASSERT_TRUE(typed.Root.has_value());
        ASSERT_NE(typed.Case, nullptr);
        EXPECT_EQ(IdToUnicode(typed.Case->Conjugate(typed.Root->Radicals(), row.Mode, row.Person, row.Voice)),
                  row.Expected);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ArabAlphabet.h"
#include "ArabVerbConjugator.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

const std::string DataDir = ARAB_DATA_DIR;

TVerbPersonSet Persons(std::initializer_list<TVerbPerson> persons)
{
    TVerbPersonSet set;
    for (const TVerbPerson person : persons)
        set.Include(person);
    return set;
}

// The rule file of a test, written to a temporary folder; the alphabet supplies the id characters.
class ConjugatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CreateArabAlphabet(TIniFile(DataDir + "/alphabet.ini"), DataDir + "/ArabFont.ini");
    }

    TArabVerbConjugator& Load(const std::string& text)
    {
        FConjugator = std::make_unique<TArabVerbConjugator>();
        FConjugator->LoadFromIni(TIniFile(FFolder.Write("rules.ini", text)));
        return *FConjugator;
    }

    // A file with one case of form formNr holding the keys.
    const TConjugationCase& Case(int formNr, const std::string& keys)
    {
        Load("[Case1]\nId=1\nVerbTypeId=1\nVerbFormNr=" + std::to_string(formNr) + "\n" + keys);
        EXPECT_EQ(FConjugator->CaseCount(), 1);
        return FConjugator->Cases(0);
    }

    TTempFolder FFolder;
    std::unique_ptr<TArabVerbConjugator> FConjugator;
};

// Form I of k-t-b (kataba, yaktubu) with both voices.
const std::string SoundFormI =
    "Vowel=u\ndbpa=-1-P-2-P-3-\ndbia=-1-S-2-R-3-\ndbpp=-1-R-2-Q-3-\ndbip=-1-S-2-P-3-\n";

// Form I of m-d-d (madda, yamuddu): the alternative bases undo the doubling before consonant endings.
const std::string DoubledFormI =
    "dlr=1\nVowel=u\ndbpa=-1-P-2-\nabpa=-1-P-2-P-2-\ndbia=-1-R-2-\nabia=-1-S-2-R-2-\n"
    "PerfUseAlt=0,1,2,5,6,7,9\n";

} // namespace

TEST_F(ConjugatorTest, LoadsEveryKeyAndFindsCaseSectionsInFileOrder)
{
    const TArabVerbConjugator& conjugator =
        Load("[general]\nStatusText=Pravila\ntypecount=2\n"
             "[VerbType0]\nId=1\nDescription=sound\n"
             "[VerbType1]\nId=7\nDescription=doubled\n"
             "[cas]\nId=90\n"
             "[Case1]\nId=1\nVerbTypeId=7\nVerbFormNr=2\nDescription=form II\n"
             "dlr=1\ndbia=A1\ndbpa=A2\ndbip=A3\ndbpp=A4\n"
             "abia=A5\nabpa=A6\nabip=A7\nabpp=A8\n"
             "PtcA=P1\nPtcP=P2\nnoun=N1\nVowel=u\n"
             "verbs=vcb,,tcf, ojb,\nImpfUseAlt=3,5,\nPerfUseAlt=9\n"
             "IrrCount=2\n0IrrForm=1,3,0,-1-Pz\n1IrrForm=4,7,0,x\n"
             "[VerbType2]\nId=3\n"
             "[CASE two]\nId=2\n"
             "[xcase]\nId=91\n"
             "[caseless]\nId=3\n"
             "[case]\nId=4\n");
    EXPECT_EQ(conjugator.StatusText(), "Pravila");
    ASSERT_EQ(conjugator.VerbTypeCount(), 2);
    EXPECT_EQ(conjugator.VerbTypes(0).FId, 1);
    EXPECT_EQ(conjugator.VerbTypes(1).FDescription, "doubled");

    ASSERT_EQ(conjugator.CaseCount(), 4);
    EXPECT_EQ(conjugator.Cases(1).Id(), 2);
    EXPECT_EQ(conjugator.Cases(2).Id(), 3);
    EXPECT_EQ(conjugator.Cases(3).Id(), 4);

    const TConjugationCase& full = conjugator.Cases(0);
    EXPECT_EQ(full.Id(), 1);
    EXPECT_EQ(full.VerbTypeId(), 7);
    EXPECT_EQ(full.VerbFormNr(), 2);
    EXPECT_EQ(full.FormIndex(), 1);
    EXPECT_EQ(full.Description(), "form II");
    EXPECT_TRUE(full.Doubled());
    const std::vector<std::pair<std::pair<TBaseKind, TVerbVoice>, std::string>> bases = {
        {{bkDefaultImperfect, vvActive}, "A1"},  {{bkDefaultPerfect, vvActive}, "A2"},
        {{bkDefaultImperfect, vvPassive}, "A3"}, {{bkDefaultPerfect, vvPassive}, "A4"},
        {{bkAltImperfect, vvActive}, "A5"},      {{bkAltPerfect, vvActive}, "A6"},
        {{bkAltImperfect, vvPassive}, "A7"},     {{bkAltPerfect, vvPassive}, "A8"},
    };
    for (const auto& [kind, pattern] : bases)
        EXPECT_EQ(full.Bases(kind.first, kind.second), pattern);
    EXPECT_EQ(full.ActiveParticiplePattern(), "P1");
    EXPECT_EQ(full.PassiveParticiplePattern(), "P2");
    EXPECT_EQ(full.VerbalNounPattern(), "N1");
    EXPECT_EQ(full.Vowel(), avU);

    // Empty items are kept, blanks inside the value too.
    const std::vector<std::string> verbs = {"vcb", "", "tcf", " ojb", ""};
    ASSERT_EQ(full.VerbCount(), 5);
    for (int index = 0; index < full.VerbCount(); ++index)
        EXPECT_EQ(full.Verbs(index), verbs[static_cast<size_t>(index)]);
    EXPECT_THROW_MSG(full.Verbs(5), EListError, "List index out of bounds (5)");

    // The empty item after the trailing separator is person 0.
    EXPECT_EQ(full.ImpfUseAlt(), Persons({vpI, vpHe, vpWe}));
    EXPECT_EQ(full.PerfUseAlt(), Persons({vpTheyF}));

    ASSERT_EQ(full.IrregularityCount(), 2);
    EXPECT_EQ(full.Irregularities(0).FMode, vmPerfect);
    EXPECT_EQ(full.Irregularities(0).FPerson, vpHe);
    EXPECT_EQ(full.Irregularities(0).FVoice, vvActive);
    EXPECT_EQ(full.Irregularities(0).FPattern, "-1-Pz");
    EXPECT_EQ(full.Irregularities(1).FMode, vmImperative);
    EXPECT_EQ(full.Irregularities(1).FPerson, vpYouFP);
    EXPECT_EQ(full.Irregularities(1).FPattern, "x");

    const TConjugationCase& empty = conjugator.Cases(1);
    EXPECT_EQ(empty.VerbTypeId(), 0);
    EXPECT_EQ(empty.FormIndex(), -1);
    EXPECT_FALSE(empty.Doubled());
    EXPECT_TRUE(empty.Bases(bkDefaultImperfect, vvActive).empty());
    EXPECT_TRUE(empty.ActiveParticiplePattern().empty());
    EXPECT_EQ(empty.Vowel(), avA);
    EXPECT_EQ(empty.VerbCount(), 0);
    EXPECT_TRUE(empty.ImpfUseAlt().Empty());
    EXPECT_TRUE(empty.PerfUseAlt().Empty());
    EXPECT_EQ(empty.IrregularityCount(), 0);
}

TEST_F(ConjugatorTest, VowelAndPersonListValues)
{
    const std::vector<std::pair<std::string, TArabVowelEnum>> vowels = {
        {"Vowel=u\n", avU}, {"Vowel=i\n", avI}, {"Vowel=a\n", avA}, {"Vowel=ux\n", avU},
        {"Vowel=o\n", avA}, {"Vowel=U\n", avA}, {"Vowel=\n", avA},  {"", avA},
    };
    for (const auto& [key, vowel] : vowels)
        EXPECT_EQ(Case(1, key).Vowel(), vowel) << key;

    const std::vector<std::pair<std::string, TVerbPersonSet>> persons = {
        {"", Persons({})},
        {"ImpfUseAlt=\n", Persons({})},
        {"ImpfUseAlt=7,9\n", Persons({vpYouFP, vpTheyF})},
        {"ImpfUseAlt=8,\n", Persons({vpI, vpTheyM})},
        {"ImpfUseAlt=x,,2\n", Persons({vpI, vpYouF})},
        {"ImpfUseAlt=6,6\n", Persons({vpYouMP})},
    };
    for (const auto& [key, set] : persons)
        EXPECT_EQ(Case(1, key).ImpfUseAlt(), set) << key;
}

TEST_F(ConjugatorTest, VerbTypesFollowTheirCount)
{
    const TArabVerbConjugator& none = Load("[general]\ntypecount=0\n[VerbType0]\nId=5\n[Case1]\nId=1\n");
    EXPECT_EQ(none.VerbTypeCount(), 0);
    EXPECT_EQ(none.CaseCount(), 1);

    // A missing verb-type section gives a verb type of defaults.
    const TArabVerbConjugator& missing = Load("[general]\ntypecount=2\n[VerbType0]\nId=5\n[Case1]\nId=1\n");
    ASSERT_EQ(missing.VerbTypeCount(), 2);
    EXPECT_EQ(missing.VerbTypes(1).FId, 0);
    EXPECT_TRUE(missing.VerbTypes(1).FDescription.empty());

    TArabVerbConjugator absent;
    absent.LoadFromIni(TIniFile(FFolder.File("no-such-file.ini")));
    EXPECT_EQ(absent.CaseCount(), 0);
    EXPECT_EQ(absent.VerbTypeCount(), 0);
    EXPECT_TRUE(absent.StatusText().empty());
}

TEST_F(ConjugatorTest, ALoadErrorKeepsTheCasesBeforeIt)
{
    enum TKind { Check, Conversion, Range };
    struct TRow {
        std::string Keys;
        TKind Kind;
        std::string Message;
    };
    const std::vector<TRow> rows = {
        {"IrrCount=2\n0IrrForm=1,3,0,x\n", Check, "Irrform item must have four items!"},
        {"IrrCount=1\n0IrrForm=1,3,0\n", Check, "Irrform item must have four items!"},
        {"IrrCount=1\n0IrrForm=1,3,0,x,y\n", Check, "Irrform item must have four items!"},
        {"IrrCount=1\n0IrrForm=1,he,0,x\n", Conversion, "'he' is not a valid integer value"},
        {"IrrCount=1\n0IrrForm=1,3,,x\n", Conversion, "'' is not a valid integer value"},
        {"IrrCount=1\n0IrrForm=1,3, 0,x\n", Conversion, "' 0' is not a valid integer value"},
        {"IrrCount=1\n0IrrForm=5,3,0,x\n", Range, "Irregular form 0IrrForm: mode 5 is not between 0 and 4"},
        {"IrrCount=1\n0IrrForm=1,10,0,x\n", Range,
         "Irregular form 0IrrForm: person 10 is not between 0 and 9"},
        {"IrrCount=1\n0IrrForm=1,3,2,x\n", Range, "Irregular form 0IrrForm: voice 2 is not between 0 and 1"},
        {"ImpfUseAlt=3,10\n", Range, "Person 10 in ImpfUseAlt of section [Case2] is not between 0 and 9"},
        {"PerfUseAlt=-1\n", Range, "Person -1 in PerfUseAlt of section [Case2] is not between 0 and 9"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Keys);
        FConjugator = std::make_unique<TArabVerbConjugator>();
        const TIniFile ini(
            FFolder.Write("rules.ini", "[Case1]\nId=1\n[Case2]\nId=2\n" + row.Keys + "[Case3]\nId=3\n"));
        try {
            FConjugator->LoadFromIni(ini);
            ADD_FAILURE() << "loaded without an error";
        } catch (const EAssertionFailed& error) {
            EXPECT_EQ(row.Kind, Check);
            EXPECT_EQ(error.Message(), row.Message);
            EXPECT_EQ(error.Unit(), "ArabVerbConjugator");
        } catch (const EConvertError& error) {
            EXPECT_EQ(row.Kind, Conversion);
            EXPECT_EQ(error.what(), row.Message);
        } catch (const ERangeError& error) {
            EXPECT_EQ(row.Kind, Range);
            EXPECT_EQ(error.what(), row.Message);
        }
        ASSERT_EQ(FConjugator->CaseCount(), 1);
        EXPECT_EQ(FConjugator->Cases(0).Id(), 1);
    }
}

TEST_F(ConjugatorTest, FindCaseTakesTheFirstOfEqualIds)
{
    const TArabVerbConjugator& conjugator =
        Load("[Case1]\nId=7\nVerbFormNr=1\ndbia=-1-S-2-R-3-\n[Case2]\nId=7\nVerbFormNr=2\n");
    ASSERT_NE(conjugator.FindCase(7), nullptr);
    EXPECT_EQ(conjugator.FindCase(7)->VerbFormNr(), 1);
    EXPECT_EQ(conjugator.FindCase(8), nullptr);
    EXPECT_EQ(conjugator.Conjugate(7, "vcb", vmPresent, vpHe, vvActive), "BPvScRbR");
    EXPECT_CHECK_FAILS(conjugator.Conjugate(8, "vcb", vmPresent, vpHe, vvActive),
                       "No conjugation case has the Id 8", "ArabVerbConjugator");
}

TEST_F(ConjugatorTest, SubstituteRadicals)
{
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> rows = {
        {{"-1-S-2-R-3-", "vcb"}, "vScRb"},
        {{"-1--1--1-", "v"}, "vv-1-"}, // at most two replacements per token
        {{"-2-P-2-P-2-", "xh"}, "hPhP-2-"},
        {{"-3--2--1-", "vcb"}, "bcv"},
        {{"aPw-1-P-2-", "vc"}, "aPwvPc"},
        {{"xPvScRb", ""}, "xPvScRb"},
        {{"-1-P-2-", "PQR"}, "PPQ"}, // the verb's characters go in as they are
        {{"", "vcb"}, ""},
    };
    for (const auto& [input, result] : rows)
        EXPECT_EQ(SubstituteRadicals(input.first, input.second), result) << input.first;

    EXPECT_THROW_MSG(SubstituteRadicals("-1-S-2-R-3-", "vc"), ERangeError,
                     "The pattern \"-1-S-2-R-3-\" needs radical 3, which the verb \"vc\" does not have");
    EXPECT_THROW_MSG(SubstituteRadicals("xR-2-", ""), ERangeError,
                     "The pattern \"xR-2-\" needs radical 2, which the verb \"\" does not have");
}

TEST_F(ConjugatorTest, TheWorkedExample)
{
    const TConjugationCase& formI = Case(1, "dbia=-1-S-2-R-3-\n");
    EXPECT_EQ(formI.GetBase("vcb", bkDefaultImperfect, vvActive), "vScRb");
    EXPECT_EQ(formI.Conjugate("vcb", vmSubjunctive, vpTheyM, vvActive), "BPvScRbRza");
}

TEST_F(ConjugatorTest, PrefixVowelsByFormAndVoice)
{
    for (int formIndex = 0; formIndex < 10; ++formIndex) {
        const std::string active = formIndex >= 1 && formIndex <= 3 ? "R" : "P";
        EXPECT_EQ(PresentPrefix(formIndex, vvActive, vpHe), "B" + active) << formIndex;
        EXPECT_EQ(PresentPrefix(formIndex, vvPassive, vpHe), "BR") << formIndex;
    }
    const std::vector<std::pair<TVerbPerson, std::string>> persons = {
        {vpI, "EP"}, {vpYouF, "cP"}, {vpShe, "cP"}, {vpWe, "yP"}, {vpYouFP, "cP"}, {vpTheyF, "BP"},
    };
    for (const auto& [person, prefix] : persons)
        EXPECT_EQ(PresentPrefix(0, vvActive, person), prefix) << int(person);

    const TConjugationCase& formI = Case(1, SoundFormI);
    EXPECT_EQ(formI.Conjugate("vcb", vmPresent, vpHe, vvPassive), "BRvScPbR");
    EXPECT_EQ(formI.Conjugate("vcb", vmJussive, vpWe, vvActive), "yPvScRb");
    EXPECT_EQ(formI.Conjugate("vcb", vmPerfect, vpYouFP, vvPassive), "vRcQbScRyT");
    EXPECT_EQ(Case(4, "dbia=-1-S-2-Q-3-\n").Conjugate("vcb", vmPresent, vpTheyM, vvActive), "BRvScQbRzyP");
    EXPECT_EQ(Case(5, "dbia=cP-1-P-2-T-3-\n").Conjugate("vcb", vmPresent, vpI, vvActive), "EPcPvPcTbR");
}

TEST_F(ConjugatorTest, DoublingRule)
{
    struct TRow {
        TVerbMode Mode;
        TVerbPerson Person;
        std::string Form;
    };
    const std::vector<TRow> rows = {
        {vmJussive, vpI, "EPxRhW"},         {vmJussive, vpHe, "BPxRhW"},
        {vmJussive, vpYouF, "cPxRhUB"},     {vmJussive, vpYouMP, "cPxRhVza"},
        {vmJussive, vpYouFP, "cPxShRhSyP"}, // alternative base, ending without a vowel to double
        {vmPresent, vpHe, "BPxRhV"},        {vmPresent, vpYouF, "cPxRhUByP"},
        {vmPresent, vpTheyF, "BPxShRhSyP"}, {vmSubjunctive, vpShe, "cPxRhT"},
        {vmPerfect, vpHe, "xPhT"},          {vmPerfect, vpTheyM, "xPhVza"},
        {vmPerfect, vpI, "xPhPhScR"},       {vmImperative, vpYouM, "xRhW"},
        {vmImperative, vpYouF, "xRhUB"},
    };
    const TConjugationCase& doubled = Case(1, DoubledFormI + "ImpfUseAlt=7,9\n");
    for (const TRow& row : rows)
        EXPECT_EQ(doubled.Conjugate("xh", row.Mode, row.Person, vvActive), row.Form)
            << int(row.Mode) << " " << int(row.Person);

    // The alternative imperfect set skips the rule in the present only.
    const TConjugationCase& heAlt = Case(1, DoubledFormI + "ImpfUseAlt=3\n");
    EXPECT_EQ(heAlt.Conjugate("xh", vmPresent, vpHe, vvActive), "BPxShRhR");
    EXPECT_EQ(heAlt.Conjugate("xh", vmPresent, vpShe, vvActive), "cPxRhV");
    EXPECT_EQ(heAlt.Conjugate("xh", vmSubjunctive, vpHe, vvActive), "BPxShRhT");
    EXPECT_EQ(heAlt.Conjugate("xh", vmJussive, vpHe, vvActive), "BPxShRhW");
}

TEST_F(ConjugatorTest, ImperativePrefixes)
{
    struct TRow {
        int FormNr;
        std::string Keys;
        std::string YouM;
        std::string YouF;
    };
    const std::vector<TRow> rows = {
        {1, "Vowel=u\ndbia=-1-S-2-R-3-\n", "aRvScRb", "aRvScRbQB"},
        {1, "Vowel=a\ndbia=-1-S-2-P-3-\n", "aQvScPb", "aQvScPbQB"},
        {1, "Vowel=i\ndbia=-1-S-2-Q-3-\n", "aQvScQb", "aQvScQbQB"},
        {4, "Vowel=u\ndbia=-1-S-2-Q-3-\n", "EPvScQb", "EPvScQbQB"},
        {2, "dbia=-1-P-2-WQ-3-\n", "vPcWQb", "vPcWQbQB"},
        // The prefix is judged on the default base, also for a person with the alternative one.
        {1, "Vowel=u\ndbia=-1-S-2-R-3-\nabia=-1-R-2-R-3-\nImpfUseAlt=1\n", "aRvRcRb", "aRvScRbQB"},
    };
    for (const TRow& row : rows) {
        const TConjugationCase& conjugationCase = Case(row.FormNr, row.Keys);
        EXPECT_EQ(conjugationCase.Conjugate("vcb", vmImperative, vpYouM, vvActive), row.YouM) << row.Keys;
        EXPECT_EQ(conjugationCase.Conjugate("vcb", vmImperative, vpYouF, vvActive), row.YouF) << row.Keys;
    }
    EXPECT_EQ(Case(1, SoundFormI).Conjugate("vcb", vmImperative, vpHe, vvActive), "aRvScRbXXX");

    const TConjugationCase& noDefault = Case(1, "abia=-1-S-2-R-3-\nImpfUseAlt=1\n");
    EXPECT_CHECK_FAILS(noDefault.Conjugate("vcb", vmImperative, vpYouM, vvActive), "No BaseImperfect exists!",
                       "ArabVerbConjugator");
    EXPECT_EQ(noDefault.Conjugate("vcb", vmImperative, vpYouF, vvActive), "");
    EXPECT_CHECK_FAILS(noDefault.ImperativePrefix("v"), "No BaseImperfect exists!", "ArabVerbConjugator");
    EXPECT_CHECK_FAILS(Case(1, SoundFormI).Conjugate("vcb", vmImperative, vpYouM, vvPassive),
                       "Imperative has no passive mode!", "ArabVerbConjugator");
}

TEST_F(ConjugatorTest, NoImperfectBaseMeansNoFormsInThatVoice)
{
    // Form IX of H-m-r, with a passive perfect base but no passive imperfect one.
    const TConjugationCase& activeOnly =
        Case(9, "dbpa=aQ-1-S-2-P-3-\ndbia=-1-S-2-P-3-\ndbpp=aR-1-S-2-Q-3-\n");
    for (int mode = vmPresent; mode <= vmJussive; ++mode)
        for (int person = 0; person < VerbPersonCount; ++person)
            EXPECT_EQ(activeOnly.Conjugate("fxj", TVerbMode(mode), TVerbPerson(person), vvPassive), "")
                << mode << " " << person;
    EXPECT_EQ(activeOnly.Conjugate("fxj", vmPerfect, vpHe, vvActive), "aQfSxPjP");

    // Without a perfect base the perfect is the ending alone.
    EXPECT_EQ(Case(1, "dbia=-1-S-2-R-3-\n").Conjugate("vcb", vmPerfect, vpShe, vvActive), "PcS");
}

TEST_F(ConjugatorTest, IrregularFormsReplaceExactlyTheirForm)
{
    // No passive imperfect base, so the assembled passive forms are empty.
    const TConjugationCase& irregular =
        Case(1, "Vowel=u\ndbpa=-1-P-2-P-3-\ndbia=-1-S-2-R-3-\ndbpp=-1-R-2-Q-3-\nIrrCount=3\n"
                "0IrrForm=1,3,0,-1-Pz-2-P-3-P\n1IrrForm=1,3,0,unused\n2IrrForm=0,3,1,BRvScPbR\n");
    EXPECT_EQ(irregular.Conjugate("vcb", vmPerfect, vpHe, vvActive), "vPzcPbP");
    EXPECT_EQ(irregular.Conjugate("vcb", vmPerfect, vpHe, vvPassive), "");
    EXPECT_EQ(irregular.Conjugate("vcb", vmPerfect, vpShe, vvActive), "vPcPbPcS");
    EXPECT_EQ(irregular.Conjugate("vcb", vmPresent, vpHe, vvActive), "BPvScRbR");
    // No imperfect base is needed for an irregular form.
    EXPECT_EQ(irregular.Conjugate("vcb", vmPresent, vpHe, vvPassive), "BRvScPbR");
    EXPECT_EQ(irregular.Conjugate("vcb", vmPresent, vpShe, vvPassive), "");

    const TConjugationCase& repeated = Case(1, "dbpa=-1--1--1-\ndbia=-1-S-2-R-3-\n");
    EXPECT_EQ(repeated.Conjugate("vcb", vmPerfect, vpHe, vvActive), "vv-1-P");
}

TEST_F(ConjugatorTest, ParticiplesAndVerbalNoun)
{
    const TConjugationCase& byRule = Case(1, SoundFormI);
    EXPECT_EQ(byRule.ActiveParticiple("vcb"), "xRvScRb");
    EXPECT_EQ(byRule.PassiveParticiple("vcb"), "xRvPcPb");
    EXPECT_EQ(byRule.VerbalNoun("vcb"), "vPcPb");

    const TConjugationCase& byPattern =
        Case(1, DoubledFormI +
                    "PtcA=-1-PaQ-2-W\nPtcP=xPw-1-Rz-2-\nnoun=-1-PhS-2-\nIrrCount=1\n0IrrForm=1,3,0,x\n");
    EXPECT_EQ(byPattern.ActiveParticiple("xh"), "xPaQhW");
    EXPECT_EQ(byPattern.PassiveParticiple("xh"), "xPwxRzh");
    EXPECT_EQ(byPattern.VerbalNoun("xh"), "xPhSh");
}

TEST_F(ConjugatorTest, AVerbShorterThanThePatternsIsAnError)
{
    const TConjugationCase& formI = Case(1, SoundFormI);
    EXPECT_THROW_MSG(formI.Conjugate("vc", vmPresent, vpHe, vvActive), ERangeError,
                     "The pattern \"-1-S-2-R-3-\" needs radical 3, which the verb \"vc\" does not have");
    EXPECT_THROW_MSG(formI.ActiveParticiple(""), ERangeError,
                     "The pattern \"-1-S-2-R-3-\" needs radical 1, which the verb \"\" does not have");
}

// ---------------------------------------------------------------------------------------------
// Spelling steps

TEST_F(ConjugatorTest, HamzaTakesItsSeatFromTheVowelsAroundIt)
{
    struct TRow {
        const char* Name;
        const char* Bare;
        const char* Spelled;
    };
    const TRow rows[] = {
        {"initial with a (akala)", "GPvPwP", "EPvPwP"},
        {"initial with u (ukila)", "GRvQwP", "ERvQwP"},
        {"initial with i (idhn)", "GQiSyZ", "NQiSyZ"},
        {"medial a after a (sa'ala)", "lPGPwP", "lPEPwP"},
        {"medial i after u (su'ila)", "lRGQwP", "lRKQwP"},
        {"medial a after sukuun (yas'alu)", "BPlSGPwR", "BPlSEPwR"},
        {"medial a after u (su'aal)", "lRGPawZ", "lRJPawZ"},
        {"medial u after a (yaqra'uuna)", "BPuSjPGRzyP", "BPuSjPJRzyP"},
        {"medial u after sukuun (mas'uul)", "xPlSGRzwZ", "xPlSJRzwZ"},
        {"medial sukuun after i (ji'tu)", "eQGScR", "eQKScR"},
        {"medial sukuun after u (yu'kalu)", "BRGSvPwR", "BRJSvPwR"},
        {"medial a after long aa (tasaa'ala)", "cPlPaGPwP", "cPlPaGPwP"},
        {"medial u after long aa (tasaa'ul)", "cPlPaGRwZ", "cPlPaJRwZ"},
        {"medial i after long aa (saa'il)", "lPaGQwZ", "lPaKQwZ"},
        {"medial after yaa with sukuun (hay'a)", "APBSGPCZ", "APBSKPCZ"},
        {"medial u after long ii (yajii'uuna)", "BPeQBGRzyP", "BPeQBKRzyP"},
        {"final after a (qara'a)", "uPjPGP", "uPjPEP"},
        {"final after i (quri'a)", "uRjQGP", "uRjQKP"},
        {"final after u (jaru'a)", "ePjRGP", "ePjRJP"},
        {"final after long aa (jaa'a)", "ePaGP", "ePaGP"},
        {"final after long ii (yajii'u)", "BPeQBGR", "BPeQBGR"},
        {"final after long uu (maqruu')", "xPuSjRzGZ", "xPuSjRzGZ"},
        {"final after sukuun (juz')", "eRkSGZ", "eRkSGZ"},
        {"hamza and a before alif: madda (aakil)", "GPavQwZ", "FvQwZ"},
        {"medial madda (ta'aakala)", "cPGPavPwP", "cPFvPwP"},
        {"a'a becomes madda (aakulu)", "EPGSvRwR", "FvRwR"},
        {"u'u becomes uu (uuminu)", "ERGSxQyR", "ERzxQyR"},
        {"i'i becomes ii (iimaan)", "NQGSxPayZ", "NQBxPayZ"},
        {"seat written already, another seat corrected", "EPlSKPwR", "EPlSEPwR"},
        {"no hamza", "vPcPbP", "vPcPbP"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(SpellHamza(row.Bare), row.Spelled);
    }
}

TEST_F(ConjugatorTest, ALaamBeforeAnAlifIsWrittenAsTheirLigature)
{
    struct TRow {
        const char* Name;
        const char* Separate;
        const char* Joined;
    };
    const TRow rows[] = {
        {"laa with the laam's vowel (laaqin)", "wPacQZ", "DPcQZ"},
        {"bare laam and alif", "wa", "D"},
        {"alif with hamza above carrying the vowel (sa'ala's la')", "wEP", "0P"},
        {"alif with hamza below", "wNQ", "1Q"},
        {"alif madda", "wF", "2"},
        {"both carry a vowel: apart", "wPEP", "wPEP"},
        {"laam without alif", "lPwPv", "lPwPv"},
        {"laam at the end", "vPw", "vPw"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(JoinLaamAlif(row.Separate), row.Joined);
    }
}

TEST_F(ConjugatorTest, FormEightAssimilatesItsTaa)
{
    struct TRow {
        const char* Name;
        const char* Form;
        char FirstRadical;
        const char* Assimilated;
    };
    const TRow rows[] = {
        {"sad: istabara", "aQnScPbPjP", 'n', "aQnSpPbPjP"},
        {"dad: yadtarru", "BPoScPjV", 'o', "BPoSpPjV"},
        {"THaa: izTalama", "aQqScPwPxP", 'q', "aQqSpPwPxP"},
        {"Taa completely: ittala'a", "aQpScPwPrP", 'p', "aQpTwPrP"},
        {"zayn: izdahama", "aQkScPfPxP", 'k', "aQkShPfPxP"},
        {"daal completely: idda'aa", "aQhScPrPL", 'h', "aQhTrPL"},
        {"dhaal as daal: iddakara", "aQiScPvPjP", 'i', "aQhTvPjP"},
        {"taa completely: ittaba'a", "aQcScPbPrP", 'c', "aQcTbPrP"},
        {"waw: ittafaqa", "aQzScPtPuP", 'z', "aQcTtPuP"},
        {"waw in the verbal noun: ittifaaq", "aQzScQtPauZ", 'z', "aQcUtPauZ"},
        {"yaa in the passive: uttusira", "aRBScRlQjP", 'B', "aRcVlQjP"},
        {"a prefix taa before the radical stays", "cPzScPtQuR", 'z', "cPcTtQuR"},
        {"other letters keep the taa", "aQfScPjPxP", 'f', "aQfScPjPxP"},
        {"no infix", "vPcPbP", 'v', "vPcPbP"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(AssimilateInfixTaa(row.Form, row.FirstRadical), row.Assimilated);
    }
}

TEST_F(ConjugatorTest, LongVowelsAndDoubledLetters)
{
    EXPECT_EQ(DropLongVowelSukuun("jRxQBScR"), "jRxQBcR");     // rumiitu
    EXPECT_EQ(DropLongVowelSukuun("cPhSrRzSyP"), "cPhSrRzyP"); // tad'uuna
    EXPECT_EQ(DropLongVowelSukuun("jPxPBScR"), "jPxPBScR");    // ramaytu: a diphthong keeps it
    EXPECT_EQ(DropLongVowelSukuun("BPzSePwR"), "BPzSePwR");    // yawjalu
    EXPECT_EQ(MergeDoubledLetters("FxPySyPa"), "FxPyTa");      // aamannaa
    EXPECT_EQ(MergeDoubledLetters("BRGSxQySyP"), "BRGSxQyT");  // yu'minna
    EXPECT_EQ(MergeDoubledLetters("lPvPcScR"), "lPvPcV");      // sakattu
    EXPECT_EQ(MergeDoubledLetters("lPvPySyP"), "lPvPyT");      // sakanna
    EXPECT_EQ(MergeDoubledLetters("xPhPhScR"), "xPhPhScR");    // madadtu: a vowel between
    EXPECT_EQ(MergeDoubledLetters("vPcPbScR"), "vPcPbScR");
}

TEST_F(ConjugatorTest, ACaseSpellsOnlyWhenItsKeyAsksForIt)
{
    const std::string sound = SoundFormI + "PtcA=-1-Pa-2-Q-3-Z\nnoun=-1-Q-2-Pa-3-PCZ\n";
    const TConjugationCase& plain = Case(1, sound);
    EXPECT_EQ(plain.Spelling(), 0);
    EXPECT_EQ(plain.Conjugate("lGw", vmPerfect, vpHe, vvActive), "lPGPwP");
    EXPECT_EQ(plain.Conjugate("Gvw", vmPresent, vpI, vvActive), "EPGSvRwR");

    const TConjugationCase& spelled = Case(1, sound + "Spelling=hamza,unknown\n");
    EXPECT_EQ(spelled.Spelling(), ssHamza);
    EXPECT_EQ(spelled.Conjugate("lGw", vmPerfect, vpHe, vvActive), "lPEPwP");
    EXPECT_EQ(spelled.Conjugate("Gvw", vmPresent, vpI, vvActive), "FvRwR");
    EXPECT_EQ(spelled.Conjugate("Gvw", vmPerfect, vpHe, vvPassive), "ERvQwP");
    EXPECT_EQ(spelled.ActiveParticiple("Gvw"), "FvQwZ");
    EXPECT_EQ(spelled.VerbalNoun("ujG"), "uQjPaGPCZ");
    EXPECT_EQ(spelled.Conjugate("vcb", vmPerfect, vpHe, vvActive), "vPcPbP");

    // Irregular forms are spelled too; every step in its order.
    const TConjugationCase& all =
        Case(8, "Vowel=i\ndbpa=aQ-1-ScP-2-P-3-\ndbia=-1-ScP-2-Q-3-\n"
                "Spelling=hamza,long,merge,assimilation\nIrrCount=1\n0IrrForm=1,0,0,aQ-1-ScP-2-P-3-ScR\n");
    EXPECT_EQ(all.Spelling(), ssHamza | ssLongVowels | ssMerge | ssAssimilation);
    EXPECT_EQ(all.Conjugate("ztu", vmPerfect, vpHe, vvActive), "aQcTtPuP");
    EXPECT_EQ(all.Conjugate("ztu", vmPerfect, vpI, vvActive), "aQcTtPuScR");
    EXPECT_EQ(all.Conjugate("nbj", vmPresent, vpHe, vvActive), "BPnSpPbQjR");
    EXPECT_EQ(all.Conjugate("Gxy", vmPerfect, vpWe, vvActive), "aQKScPxPyTa");
}

// ---------------------------------------------------------------------------------------------
// Roots typed in

TEST_F(ConjugatorTest, RootsAreClassifiedByTheirRadicals)
{
    struct TRow {
        const char* Typed;
        const char* Radicals;
        const char* Type;
    };
    const TRow rows[] = {
        {"vcb", "vcb", "sound"},      {"vPcPbP", "vcb", "sound"}, {"xhh", "xhh", "doubled"},
        {"zrh", "zrh", "w1"},         {"Blj", "Blj", "y1"},       {"uzw", "uzw", "w2"},
        {"bBr", "bBr", "y2"},         {"hrz", "hrz", "w3"},       {"jxB", "jxB", "y3"},
        {"jxL", "jxB", "y3"},         {"Gvw", "Gvw", "h1"},       {"Evw", "Gvw", "h1"},
        {"Fxy", "Gxy", "h1"},         {"lJw", "lGw", "h2"},       {"lKw", "lGw", "h2"},
        {"ujE", "ujG", "h3"},         {"x0", "xwG", "h3"},        {"jGB", "jGB", "h2+y3"},
        {"eBG", "eBG", "y2+h3"},      {"zuB", "zuB", "w1+y3"},    {"GcB", "GcB", "h1+y3"},
        {"yzB", "yzB", "w2+y3"},      {"fBB", "fBB", "y2+y3"},    {"Gxx", "Gxx", "h1+doubled"},
        {"zhh", "zhh", "w1+doubled"}, {"zrG", "zrG", "w1+h3"},    {"jGG", "jGG", "h2+h3"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Typed);
        const std::optional<TVerbRoot> root = TVerbRoot::FromIdText(row.Typed);
        ASSERT_TRUE(root.has_value());
        EXPECT_EQ(root->Radicals(), row.Radicals);
        EXPECT_EQ(root->TypeName(), row.Type);
    }
    EXPECT_EQ(TVerbRoot::FromIdText("xhh")->Kind(1), rkSound);
    EXPECT_EQ(TVerbRoot::FromIdText("jGB")->Kind(1), rkHamza);
    EXPECT_EQ(TVerbRoot::FromIdText("jGB")->Kind(2), rkYaa);
    EXPECT_EQ(TVerbRoot::FromIdText("zuB")->Kind(0), rkWaw);
    for (const char* notARoot : {"", "vc", "vcbj", "vac", "vcC", "v_cb", "vDb"}) {
        SCOPED_TRACE(notARoot);
        EXPECT_FALSE(TVerbRoot::FromIdText(notARoot).has_value());
    }
    EXPECT_EQ(RootTypeDescription(*TVerbRoot::FromIdText("vcb")), "zdrav");
    EXPECT_EQ(RootTypeDescription(*TVerbRoot::FromIdText("jGB")), "drugi hamza i treći yaa");
    EXPECT_EQ(RootTypeDescription(*TVerbRoot::FromIdText("Gxx")), "prvi hamza i udvojen");
    for (const char* pair : {"au", "ai", "aa", "ia", "ii", "uu"})
        EXPECT_TRUE(IsVowelPair(pair)) << pair;
    for (const char* pair : {"", "a", "ua", "iu", "aaa", "AU"})
        EXPECT_FALSE(IsVowelPair(pair)) << pair;
}

TEST_F(ConjugatorTest, PickCaseByTypeFormAndVowels)
{
    const std::string bases = "dbpa=-1-P-2-P-3-\ndbia=-1-S-2-R-3-\n";
    const TArabVerbConjugator& conjugator =
        Load("[Case1]\nId=1\nVerbFormNr=1\nroots=sound\nvowels=au\n" + bases +
             "[Case2]\nId=2\nVerbFormNr=1\nroots=sound,w1\nvowels=ai,ia\n" + bases +
             "[Case3]\nId=3\nVerbFormNr=1\nroots=h1\nvowels=au\n" + bases +
             "[Case4]\nId=4\nVerbFormNr=1\nroots=verbs\nvowels=au\nverbs=Gvw,Ggi\n" + bases +
             "[Case5]\nId=5\nVerbFormNr=2\nroots=sound,w1\n" + bases +
             "[Case6]\nId=6\nVerbFormNr=2\nroots=sound\n" + bases +
             "[Case7]\nId=7\nVerbFormNr=3\nverbs=vcb\n" + bases);
    ASSERT_EQ(conjugator.CaseCount(), 7);
    EXPECT_EQ(conjugator.Cases(1).RootTypes(), (std::vector<std::string>{"sound", "w1"}));
    EXPECT_EQ(conjugator.Cases(1).VowelPairs(), (std::vector<std::string>{"ai", "ia"}));
    struct TRow {
        const char* Root;
        int Form;
        const char* Vowels;
        int CaseId; // 0: none
    };
    const TRow rows[] = {
        {"vcb", 1, "au", 1}, {"vcb", 1, "ia", 2}, {"zrh", 1, "ai", 2},
        {"zrh", 1, "au", 0}, {"Gxw", 1, "au", 3}, {"Gvw", 1, "au", 4}, // the sample verb before its type
        {"Gvw", 1, "ai", 0}, {"vcb", 1, "", 0},   {"vcb", 2, "", 5},   // the first in file order
        {"zrh", 2, "", 5},   {"jxB", 2, "", 0},   {"vcb", 3, "", 0},   // no roots key: never picked
        {"vcb", 4, "", 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(std::string(row.Root) + " form " + std::to_string(row.Form) + " " + row.Vowels);
        const TConjugationCase* picked =
            conjugator.PickCase(*TVerbRoot::FromIdText(row.Root), row.Form, row.Vowels);
        EXPECT_EQ(picked ? picked->Id() : 0, row.CaseId);
    }
}

TEST_F(ConjugatorTest, TheRefusalSaysWhatIsNotCovered)
{
    const std::optional<TVerbRoot> ramaa = TVerbRoot::FromIdText("jxB");
    EXPECT_EQ(
        UncoveredRootMessage("jxB", ramaa, 9, ""),
        "No conjugation case for the root \u0631\u0645\u064A (type y3) in form IX: the rule file does not "
        "cover this type");
    EXPECT_EQ(UncoveredRootMessage("jxB", ramaa, 1, "uu"),
              "No conjugation case for the root \u0631\u0645\u064A (type y3) in form I with the vowels uu: "
              "the rule "
              "file does not cover this type");
    EXPECT_EQ(UncoveredRootMessage("vcbj", std::nullopt, 1, "au"),
              "\"vcbj\" is not a root of three radicals");
    EXPECT_EQ(UncoveredRootMessageBosnian(ramaa, 9, ""),
              "Za ovakav korijen (treći yaa) nema pravila u vrsti IX: ovaj glagol se ne može promijeniti.");
    EXPECT_EQ(UncoveredRootMessageBosnian(std::nullopt, 1, "au"), "Korijen mora imati tri suglasnika.");
}

TEST_F(ConjugatorTest, TheFormOneVerbalNounOfATypedRootOnlyForSampleVerbs)
{
    const TConjugationCase& formI = Case(1, SoundFormI + "noun=-1-P-2-S-3-Z\nverbs=tcf,exr\n");
    EXPECT_EQ(formI.RootVerbalNoun("tcf"), "tPcSfZ");
    EXPECT_EQ(formI.RootVerbalNoun("ojb"), "");
    EXPECT_EQ(formI.VerbalNoun("ojb"), "oPjSbZ");
    const TConjugationCase& formII = Case(2, "dbpa=-1-P-2-T-3-\ndbia=-1-P-2-U-3-\nnoun=cP-1-S-2-QB-3-Z\n");
    EXPECT_EQ(formII.RootVerbalNoun("hjl"), "cPhSjQBlZ");
}

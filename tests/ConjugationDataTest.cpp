#include "TestSupport.h"

#include "ArabAlphabet.h"
#include "ArabUnicode.h"
#include "ArabVerbConjugator.h"
#include "ZU_IniUtils.h"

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

#include "ArabVerbConjugator.h"

#include "ArabAlphabet.h"
#include "ArabUtils.h"
#include "IntegerList.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"
#include "ZU_StringUtils.h"

#include <algorithm>
#include <memory>

namespace {

const std::array<std::string, VerbPersonCount> Prefixes = {"E", "c", "c", "B", "c", "y", "c", "c", "B", "B"};

// Rows by mode, columns by person (I, youM, youF, he, she, we, youMP, youFP, theyM, theyF).
const std::array<std::array<std::string, VerbPersonCount>, VerbModeCount> Suffixes = {{
    {"R", "R", "QByP", "R", "R", "R", "RzyP", "SyP", "RzyP", "SyP"},          // present
    {"ScR", "ScP", "ScQ", "P", "PcS", "SyPa", "ScRx", "ScRyT", "Rza", "SyP"}, // perfect
    {"P", "P", "QB", "P", "P", "P", "Rza", "SyP", "Rza", "SyP"},              // subjunctive
    {"", "", "QB", "", "", "", "Rza", "SyP", "Rza", "SyP"},                   // jussive
    {"XXX", "", "QB", "XXX", "XXX", "XXX", "Rza", "SyP", "XXX", "XXX"},       // imperative
}};

char LetterId(TArabLetterEnum letter)
{
    return GetArabAlphabet().Letters(letter).FIdChar;
}

char VowelId(TArabVowelEnum vowel)
{
    return GetArabAlphabet().Vowels(vowel).FIdChar;
}

void CheckPerson(TVerbPerson person)
{
    ZU_CHECK(person < VerbPersonCount, "Verb person " + std::to_string(person) + " out of range");
}

void CheckModeAndPerson(TVerbMode mode, TVerbPerson person)
{
    ZU_CHECK(mode < VerbModeCount, "Verb mode " + std::to_string(mode) + " out of range");
    CheckPerson(person);
}

// The doubled verb's ending: a bare shadda where there is no ending, otherwise a leading short vowel
// takes the shadda.
void AddShadda(std::string& ending)
{
    if (ending.empty()) {
        ending = VowelId(avShadda);
        return;
    }
    TArabVowelEnum vowel;
    if (VowelIdToEnum(ending[0], vowel) && (vowel == avA || vowel == avI || vowel == avU))
        ending[0] = VowelId(WithShadda(vowel));
}

// An integer item of an irregular form, which must be one of count enumeration values.
uint8_t IrregularItem(const std::string& item, int count, const char* what, const std::string& key)
{
    const int value = StrToInt(item);
    if (value < 0 || value >= count)
        throw ERangeError("Irregular form " + key + ": " + what + " " + std::to_string(value) +
                          " is not between 0 and " + std::to_string(count - 1));
    return static_cast<uint8_t>(value);
}

void LoadPersons(const TIniFile& ini, const std::string& section, const std::string& key,
                 TVerbPersonSet& persons)
{
    TIntegerList list;
    list.LoadFromIni(ini, section, key);
    for (int index = 0; index < list.Count(); ++index) {
        const int person = list.Items(index);
        if (person < 0 || person >= VerbPersonCount)
            throw ERangeError("Person " + std::to_string(person) + " in " + key + " of section [" +
                              QuoteForMessage(section) + "] is not between 0 and 9");
        persons.Include(static_cast<TVerbPerson>(person));
    }
}

} // namespace

const std::string& PrefixTable(TVerbPerson person)
{
    CheckPerson(person);
    return Prefixes[person];
}

const std::string& SuffixTable(TVerbMode mode, TVerbPerson person)
{
    CheckModeAndPerson(mode, person);
    return Suffixes[mode][person];
}

std::string SubstituteRadicals(std::string_view pattern, std::string_view verb)
{
    std::string result(pattern);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t radical = 1; radical <= 3; ++radical) {
            const char token[] = {'-', static_cast<char>('0' + radical), '-', '\0'};
            const size_t found = result.find(token);
            if (found == std::string::npos)
                continue;
            if (radical > verb.size())
                throw ERangeError("The pattern \"" + QuoteForMessage(pattern) + "\" needs radical " +
                                  std::to_string(radical) + ", which the verb \"" + QuoteForMessage(verb) +
                                  "\" does not have");
            result.replace(found, 3, 1, verb[radical - 1]);
        }
    }
    return result;
}

std::string PresentPrefix(int formIndex, TVerbVoice voice, TVerbPerson person)
{
    const bool vowelU = voice == vvPassive || (formIndex >= 1 && formIndex <= 3);
    return PrefixTable(person) + VowelId(vowelU ? avU : avA);
}

// ---------------------------------------------------------------------------------------------
// TConjugationCase

TConjugationCase::~TConjugationCase()
{
    FIrregularities.FreeAll();
}

void TConjugationCase::LoadFromIni(const TIniFile& ini, const std::string& section)
{
    FId = ini.ReadInteger(section, "Id", 0);
    FVerbTypeId = ini.ReadInteger(section, "VerbTypeId", 0);
    FVerbFormNr = ini.ReadInteger(section, "VerbFormNr", 0);
    // 0 is the default of a case without a form, which no form selects.
    if (FVerbFormNr != 0 && (FVerbFormNr < 1 || FVerbFormNr > 10))
        throw ERangeError("VerbFormNr of section [" + QuoteForMessage(section) + "] is " +
                          std::to_string(FVerbFormNr) + ": a form from 1 to 10 is needed");
    FDescription = ini.ReadString(section, "Description", "");
    FDoubled = ini.ReadBool(section, "dlr", false);

    struct TBaseKey {
        const char* Key;
        TBaseKind Kind;
        TVerbVoice Voice;
    };
    static constexpr TBaseKey BaseKeys[] = {
        {"dbia", bkDefaultImperfect, vvActive},  {"dbpa", bkDefaultPerfect, vvActive},
        {"dbip", bkDefaultImperfect, vvPassive}, {"dbpp", bkDefaultPerfect, vvPassive},
        {"abia", bkAltImperfect, vvActive},      {"abpa", bkAltPerfect, vvActive},
        {"abip", bkAltImperfect, vvPassive},     {"abpp", bkAltPerfect, vvPassive},
    };
    for (const TBaseKey& base : BaseKeys)
        FBases[base.Kind][base.Voice] = ini.ReadString(section, base.Key, "");

    FActiveParticiple = ini.ReadString(section, "PtcA", "");
    FPassiveParticiple = ini.ReadString(section, "PtcP", "");
    FVerbalNoun = ini.ReadString(section, "noun", "");

    const std::string vowel = ini.ReadString(section, "Vowel", "a");
    if (!vowel.empty()) {
        if (vowel[0] == 'a')
            FVowel = avA;
        else if (vowel[0] == 'i')
            FVowel = avI;
        else if (vowel[0] == 'u')
            FVowel = avU;
    }

    SplitString(ini.ReadString(section, "verbs", ""), FVerbs, ",");

    LoadPersons(ini, section, "ImpfUseAlt", FImpfUseAlt);
    LoadPersons(ini, section, "PerfUseAlt", FPerfUseAlt);

    const int irregularCount = ini.ReadInteger(section, "IrrCount", 0);
    std::vector<std::string> items;
    for (int n = 0; n < irregularCount; ++n) {
        const std::string key = std::to_string(n) + "IrrForm";
        SplitString(ini.ReadString(section, key, ""), items, ",");
        ZU_CHECK(items.size() == 4, "Irrform item must have four items!");
        auto irregularity = std::make_unique<TConjugationIrregularity>();
        irregularity->FMode = static_cast<TVerbMode>(IrregularItem(items[0], VerbModeCount, "mode", key));
        irregularity->FPerson =
            static_cast<TVerbPerson>(IrregularItem(items[1], VerbPersonCount, "person", key));
        irregularity->FVoice = static_cast<TVerbVoice>(IrregularItem(items[2], VerbVoiceCount, "voice", key));
        irregularity->FPattern = items[3];
        FIrregularities.Add(irregularity.release());
    }
}

const std::string& TConjugationCase::Verbs(int index) const
{
    if (index < 0 || index >= VerbCount())
        throw EListError(index);
    return FVerbs[static_cast<size_t>(index)];
}

std::string TConjugationCase::GetBase(std::string_view verb, TBaseKind kind, TVerbVoice voice) const
{
    ZU_CHECK(kind < BaseKindCount && voice < VerbVoiceCount, "Base kind or voice out of range");
    return SubstituteRadicals(FBases[kind][voice], verb);
}

std::string TConjugationCase::ImperativePrefix(std::string_view defaultActiveImperfectBase) const
{
    ZU_CHECK(defaultActiveImperfectBase.size() >= 2, "No BaseImperfect exists!");
    if (FormIndex() == 3)
        return {LetterId(alAlifHamsaTop), VowelId(avA)};
    if (defaultActiveImperfectBase[1] == VowelId(avSukuun))
        return {LetterId(alAlif), VowelId(FVowel == avU ? avU : avI)};
    return {};
}

std::string TConjugationCase::Conjugate(std::string_view verb, TVerbMode mode, TVerbPerson person,
                                        TVerbVoice voice) const
{
    CheckModeAndPerson(mode, person);
    ZU_CHECK(voice < VerbVoiceCount, "Verb voice " + std::to_string(voice) + " out of range");
    ZU_CHECK(mode != vmImperative || voice != vvPassive, "Imperative has no passive mode!");

    for (const TConjugationIrregularity* irregularity : FIrregularities)
        if (irregularity->FMode == mode && irregularity->FPerson == person && irregularity->FVoice == voice)
            return SubstituteRadicals(irregularity->FPattern, verb);

    const bool impfAlt = FImpfUseAlt.Contains(person);
    const bool perfAlt = FPerfUseAlt.Contains(person);
    const bool useAlt = (impfAlt && mode == vmPresent) || (perfAlt && mode == vmPerfect);

    // Without an imperfect base a voice has no forms at all, the perfect included.
    const std::string impfBase = GetBase(verb, impfAlt ? bkAltImperfect : bkDefaultImperfect, voice);
    if (impfBase.size() < 2)
        return {};

    std::string ending = Suffixes[mode][person];
    if (FDoubled && !useAlt)
        AddShadda(ending);

    switch (mode) {
    case vmPerfect:
        return GetBase(verb, perfAlt ? bkAltPerfect : bkDefaultPerfect, voice) + ending;
    case vmImperative:
        // Judged on the default base also for the persons that use the alternative one.
        return ImperativePrefix(GetBase(verb, bkDefaultImperfect, vvActive)) + impfBase + ending;
    default:
        return PresentPrefix(FormIndex(), voice, person) + impfBase + ending;
    }
}

std::string TConjugationCase::ActiveParticiple(std::string_view verb) const
{
    if (!FActiveParticiple.empty())
        return SubstituteRadicals(FActiveParticiple, verb);
    return std::string{LetterId(alMiim), VowelId(avU)} + GetBase(verb, bkDefaultImperfect, vvActive);
}

std::string TConjugationCase::PassiveParticiple(std::string_view verb) const
{
    if (!FPassiveParticiple.empty())
        return SubstituteRadicals(FPassiveParticiple, verb);
    return std::string{LetterId(alMiim), VowelId(avU)} + GetBase(verb, bkDefaultPerfect, vvActive);
}

std::string TConjugationCase::VerbalNoun(std::string_view verb) const
{
    if (!FVerbalNoun.empty())
        return SubstituteRadicals(FVerbalNoun, verb);
    return GetBase(verb, bkDefaultPerfect, vvActive);
}

// ---------------------------------------------------------------------------------------------
// TArabVerbConjugator

TArabVerbConjugator::~TArabVerbConjugator()
{
    FCases.FreeAll();
    FVerbTypes.FreeAll();
}

void TArabVerbConjugator::LoadFromIni(const TIniFile& ini)
{
    FStatusText = ini.ReadString("general", "StatusText", "");

    const std::vector<std::string> sections = ini.ReadSections();
    // Verb types past the file's section count could only be defaults; the bound keeps an absurd
    // count from allocating without end.
    const int typeCount = std::min<long long>(ini.ReadInteger("general", "typecount", 0),
                                              static_cast<long long>(sections.size()));
    for (int n = 0; n < typeCount; ++n) {
        const std::string section = "VerbType" + std::to_string(n);
        auto type = std::make_unique<TVerbType>();
        type->FId = ini.ReadInteger(section, "Id", 0);
        type->FDescription = ini.ReadString(section, "Description", "");
        FVerbTypes.Add(type.release());
    }

    for (const std::string& section : sections) {
        if (section.size() < 4 || LowerCase(std::string_view(section).substr(0, 4)) != "case")
            continue;
        auto conjugationCase = std::make_unique<TConjugationCase>();
        conjugationCase->LoadFromIni(ini, section);
        FCases.Add(conjugationCase.release());
    }
}

const TConjugationCase* TArabVerbConjugator::FindCase(int id) const
{
    for (const TConjugationCase* conjugationCase : FCases)
        if (conjugationCase->Id() == id)
            return conjugationCase;
    return nullptr;
}

std::string TArabVerbConjugator::Conjugate(int caseId, std::string_view verb, TVerbMode mode,
                                           TVerbPerson person, TVerbVoice voice) const
{
    const TConjugationCase* conjugationCase = FindCase(caseId);
    ZU_CHECK(conjugationCase != nullptr, "No conjugation case has the Id " + std::to_string(caseId));
    return conjugationCase->Conjugate(verb, mode, person, voice);
}

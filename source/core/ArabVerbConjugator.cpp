// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabVerbConjugator.h"

#include "ArabAlphabet.h"
#include "ArabUnicode.h"
#include "ArabUtils.h"
#include "IntegerList.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"
#include "ZU_StringUtils.h"

#include <algorithm>
#include <memory>

namespace {

// Builds Arabic verb forms, participles and verbal nouns as id text, one character per letter or
// vowel sign, from stem patterns read out of an INI rule file. The rules must be loaded first;
// they become a list of cases, and a typed root is matched to one of them by derived form, vowel
// pair and root type. The chosen case puts the radicals into a stem pattern, adds prefix and
// ending from the fixed tables, and sends the result through its spelling steps. An irregular form
// listed in the case skips that assembly but not the spelling. The conjugating methods are const
// and change nothing in the loaded rules.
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

// Guards the table lookups and the bit shifts by person. The enum's base type is unsigned, so the
// upper bound is the only one to test.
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
    // The jussive has empty endings for several persons; there the shadda closes the word by
    // itself.
    if (ending.empty()) {
        ending = VowelId(avShadda);
        return;
    }
    // Only the first character is looked at. An ending that starts with a letter or with another
    // sign, such as sukuun, is left as it is.
    TArabVowelEnum vowel;
    if (VowelIdToEnum(ending[0], vowel) && (vowel == avA || vowel == avI || vowel == avU))
        ending[0] = VowelId(WithShadda(vowel));
}

// An integer item of an irregular form, which must be one of count enumeration values.
uint8_t IrregularItem(const std::string& item, int count, const char* what, const std::string& key)
{
    // The range is tested on the full int, before the narrowing: 256 cast straight to uint8_t
    // would become 0 and pass for the first enumeration value.
    const int value = StrToInt(item);
    if (value < 0 || value >= count)
        throw ERangeError("Irregular form " + key + ": " + what + " " + std::to_string(value) +
                          " is not between 0 and " + std::to_string(count - 1));
    return static_cast<uint8_t>(value);
}

// Adds to the set without clearing it, so persons already in it stay. A number listed twice sets
// the same bit again.
void LoadPersons(const TIniFile& ini, const std::string& section, const std::string& key,
                 TVerbPersonSet& persons)
{
    TIntegerList list;
    list.LoadFromIni(ini, section, key);
    for (int index = 0; index < list.Count(); ++index) {
        const int person = list.Items(index);
        // Must come before Include, which shifts by the person: only the bits 0 to 9 have a
        // meaning in the set.
        if (person < 0 || person >= VerbPersonCount)
            throw ERangeError("Person " + std::to_string(person) + " in " + key + " of section [" +
                              QuoteForMessage(section) + "] is not between 0 and 9");
        persons.Include(static_cast<TVerbPerson>(person));
    }
}

// A letter with the vowel signs that follow it.
struct TUnit {
    char Letter;
    std::string Marks;
};

// Cuts id text into letters with their signs, so that the spelling steps can compare neighbouring
// letters without counting vowel characters. A sign at the very start has no letter to attach to
// and becomes a unit of its own; no character is lost, and Join gives back the same text.
std::vector<TUnit> Units(std::string_view form)
{
    std::vector<TUnit> units;
    for (const char ch : form) {
        TArabVowelEnum vowel;
        if (VowelIdToEnum(ch, vowel) && !units.empty())
            units.back().Marks += ch;
        else
            units.push_back({ch, {}});
    }
    return units;
}

std::string Join(const std::vector<TUnit>& units)
{
    std::string form;
    for (const TUnit& unit : units)
        form.append(1, unit.Letter).append(unit.Marks);
    return form;
}

// The short vowel of a unit, 'a', 'i' or 'u', 'o' for sukuun, 0 for none.
char VowelOf(const TUnit& unit)
{
    // The first sign that names a vowel or sukuun decides; the nunation and shadda variants count
    // as their plain vowel.
    for (const char mark : unit.Marks) {
        TArabVowelEnum vowel;
        if (!VowelIdToEnum(mark, vowel))
            continue;
        switch (vowel) {
        case avA:
        case avAShadda:
        case avNunationA:
            return 'a';
        case avI:
        case avIShadda:
        case avNunationI:
            return 'i';
        case avU:
        case avUShadda:
        case avNunationU:
            return 'u';
        case avSukuun:
            return 'o';
        // Leaves only the switch, not the loop: a separate shadda says nothing about the vowel,
        // which may follow as the next sign.
        case avShadda:
            break;
        }
    }
    return 0;
}

// The alif with madda is not among these, so one that SpellHamza has just written is not taken for
// a hamza and seated again.
bool IsHamzaSeat(char letter)
{
    return letter == LetterId(alAlifHamsaTop) || letter == LetterId(alAlifHamsaBottom) ||
           letter == LetterId(alHamsa) || letter == LetterId(alWaaHamsa) || letter == LetterId(alYaaHamsa);
}

// What stands before a medial or final hamza: a short vowel, sukuun, or a long vowel written with
// alif, waw or yaa ('A', 'U', 'I'); a yaa with sukuun counts as 'I' as well.
char BeforeHamza(const std::vector<TUnit>& units, size_t index)
{
    // Needs an index of at least 1; SeatOf deals with the initial hamza before it calls this.
    const TUnit& previous = units[index - 1];
    const char vowel = VowelOf(previous);
    // A real vowel, or sukuun on anything but yaa, settles the matter. Note that a waw with sukuun
    // ends here as 'o', even after u; it has to have lost its sukuun already to be seen as the
    // long vowel 'U'.
    if (vowel != 0 && !(vowel == 'o' && previous.Letter == LetterId(alYaaDots)))
        return vowel;
    // A bare waw is a long vowel only when the letter before it carries u, so the vowel two units
    // back is needed; at index 1 there is none.
    const char beforeThat = index >= 2 ? VowelOf(units[index - 2]) : 0;
    if (previous.Letter == LetterId(alAlif))
        return 'A';
    if (previous.Letter == LetterId(alWaa) && beforeThat == 'u')
        return 'U';
    if (previous.Letter == LetterId(alYaaDots) || previous.Letter == LetterId(alYaaNoDots))
        return 'I';
    // A bare consonant counts as one with sukuun.
    return vowel == 0 ? 'o' : vowel;
}

// Picks the hamza's letter from the vowels around it alone; the seat written in the text so far is
// not consulted. The cases are tried in order: initial, final, medial without a vowel, then medial
// by the strength of the vowels, so each test relies on the ones above having returned.
char SeatOf(const std::vector<TUnit>& units, size_t index)
{
    const char own = VowelOf(units[index]);
    if (index == 0)
        return LetterId(own == 'i' ? alAlifHamsaBottom : alAlifHamsaTop);
    const char before = BeforeHamza(units, index);
    // A final hamza ignores its own vowel. After a short vowel it takes that vowel's seat; after
    // sukuun or a long vowel it stands alone on the line.
    if (index + 1 == units.size()) {
        switch (before) {
        case 'a':
            return LetterId(alAlifHamsaTop);
        case 'u':
            return LetterId(alWaaHamsa);
        case 'i':
            return LetterId(alYaaHamsa);
        default:
            return LetterId(alHamsa);
        }
    }
    // Without a vowel of its own the hamza follows what stands before it, long or short; a, long
    // alif and sukuun all lead to the alif.
    if (own == 'o' || own == 0)
        return LetterId(before == 'i' || before == 'I'   ? alYaaHamsa
                        : before == 'u' || before == 'U' ? alWaaHamsa
                                                         : alAlifHamsaTop);
    // An i on either side wins over everything else, so this test has to precede those for u and
    // a.
    if (own == 'i' || before == 'i' || before == 'I')
        return LetterId(alYaaHamsa);
    // The i cases are gone by now. After a long u the hamza stands on the line instead of on a
    // second waw.
    if (own == 'u')
        return LetterId(before == 'U' ? alHamsa : alWaaHamsa);
    // Only a hamza with a is left here. After a long alif or waw it stands on the line, after a
    // short u on waw, and after a or sukuun on alif.
    if (before == 'A' || before == 'U')
        return LetterId(alHamsa);
    return LetterId(before == 'u' ? alWaaHamsa : alAlifHamsaTop);
}

} // namespace

// Looks for the first place where the radical, a sukuun and a taa follow each other directly, and
// rewrites just that one. A form without this sequence, or a radical outside the groups below,
// comes back unchanged.
std::string AssimilateInfixTaa(std::string_view form, char firstRadical)
{
    std::string result(form);
    const std::string infix = {firstRadical, VowelId(avSukuun), LetterId(alTaa)};
    const size_t found = result.find(infix);
    if (found == std::string::npos)
        return result;
    // The sequence found is three characters long, so the taa is its third.
    const size_t taa = found + 2;
    const auto complete = [&](TArabLetterEnum letter) {
        std::string doubled(1, LetterId(letter));
        TArabVowelEnum vowel;
        // The taa's short vowel has to take in the shadda, so it is replaced together with the
        // sequence: daal, sukuun, taa, a are four characters and become two, daal and a with
        // shadda. Without a short vowel three characters become the letter and a plain shadda.
        if (taa + 1 < result.size() && VowelIdToEnum(result[taa + 1], vowel) &&
            (vowel == avA || vowel == avI || vowel == avU)) {
            doubled += VowelId(WithShadda(vowel));
            result.replace(found, 4, doubled);
        } else {
            doubled += VowelId(avShadda);
            result.replace(found, 3, doubled);
        }
    };
    // In this group and for zayn only the taa changes. The radical keeps its sukuun and the text
    // its length.
    if (firstRadical == LetterId(alSad) || firstRadical == LetterId(alDad) ||
        firstRadical == LetterId(alTHaa))
        result[taa] = LetterId(alTTaa);
    else if (firstRadical == LetterId(alZayn))
        result[taa] = LetterId(alDaal);
    else if (firstRadical == LetterId(alTTaa))
        complete(alTTaa);
    else if (firstRadical == LetterId(alDaal) || firstRadical == LetterId(alDhaal))
        complete(alDaal);
    else if (firstRadical == LetterId(alTaa) || firstRadical == LetterId(alWaa) ||
             firstRadical == LetterId(alYaaDots))
        complete(alTaa);
    return result;
}

std::string MergeDoubledLetters(std::string_view form)
{
    std::vector<TUnit> units = Units(form);
    for (size_t i = 0; i + 1 < units.size(); ++i) {
        // The first letter must carry sukuun and nothing else. Two equal letters with a vowel
        // between them are no doubled letter and stay apart.
        if (units[i].Letter != units[i + 1].Letter || units[i].Marks != std::string(1, VowelId(avSukuun)))
            continue;
        // Refers into the vector, so it must not be used after the erase below.
        std::string& marks = units[i + 1].Marks;
        TArabVowelEnum vowel;
        if (!marks.empty() && VowelIdToEnum(marks[0], vowel) &&
            (vowel == avA || vowel == avI || vowel == avU))
            marks[0] = VowelId(WithShadda(vowel));
        else
            marks.insert(marks.begin(), VowelId(avShadda));
        // The first of the pair goes and the second, now marked, moves to its index. The merged
        // unit starts with a shadda sign and so can never match the sukuun test itself; going on
        // to the next index misses nothing.
        units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return Join(units);
}

std::string DropLongVowelSukuun(std::string_view form)
{
    std::vector<TUnit> units = Units(form);
    // Starts at the second unit because each test needs the vowel of the one before.
    for (size_t i = 1; i < units.size(); ++i) {
        const char before = VowelOf(units[i - 1]);
        const bool long_ = (units[i].Letter == LetterId(alYaaDots) && before == 'i') ||
                           (units[i].Letter == LetterId(alWaa) && before == 'u');
        // A yaa or waw that also has a shadda or a vowel is a consonant and keeps its signs.
        if (long_ && units[i].Marks == std::string(1, VowelId(avSukuun)))
            units[i].Marks.clear();
    }
    return Join(units);
}

std::string SpellHamza(std::string_view form)
{
    std::vector<TUnit> units = Units(form);
    // Goes from left to right and changes the units in place, so a hamza is judged by neighbours
    // on its left that are already spelled.
    for (size_t i = 0; i < units.size(); ++i) {
        if (!IsHamzaSeat(units[i].Letter))
            continue;
        const char own = VowelOf(units[i]);
        // A second hamza without a vowel after a hamza with one is the long vowel: aa, uu, ii.
        if (i > 0 && (own == 'o' || own == 0) && IsHamzaSeat(units[i - 1].Letter) &&
            VowelOf(units[i - 1]) != 'o' && VowelOf(units[i - 1]) != 0) {
            const char first = VowelOf(units[i - 1]);
            if (first == 'a') {
                // The two hamzas become one alif madda. With units hamza-a, hamza-sukuun, miim and
                // i at 1, the erase leaves two units with miim at index 1; stepping i back lets
                // the loop's increment land on miim. Since i is above 0 here, it cannot wrap.
                units[i - 1] = {LetterId(alAlifDouble), {}};
                units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
                --i;
            } else {
                // The first hamza keeps its letter and vowel; the second turns into the bare waw
                // or yaa that lengthens it.
                units[i] = {LetterId(first == 'u' ? alWaa : alYaaDots), {}};
            }
            continue;
        }
        units[i].Letter = SeatOf(units, i);
        // Hamza on alif with a, before a long alif: alif madda.
        if (units[i].Letter == LetterId(alAlifHamsaTop) && units[i].Marks == std::string(1, VowelId(avA)) &&
            i + 1 < units.size() && units[i + 1].Letter == LetterId(alAlif) && units[i + 1].Marks.empty()) {
            // The hamza's slot takes the madda and loses its a, then the long alif behind it is
            // removed, so the two units become one.
            units[i] = {LetterId(alAlifDouble), {}};
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i + 1));
        }
    }
    return Join(units);
}

// The reference points into a constant table and stays valid while the program runs. The same
// holds for SuffixTable.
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
            // The digit is built from the radical number, so radical 2 looks for "-2-".
            const char token[] = {'-', static_cast<char>('0' + radical), '-', '\0'};
            const size_t found = result.find(token);
            if (found == std::string::npos)
                continue;
            // Tested only once a token is found, so a short verb is accepted by any pattern that
            // does not ask for the radical it lacks.
            if (radical > verb.size())
                throw ERangeError("The pattern \"" + QuoteForMessage(pattern) + "\" needs radical " +
                                  std::to_string(radical) + ", which the verb \"" + QuoteForMessage(verb) +
                                  "\" does not have");
            // Three characters give way to one: "-1--2-" with the verb "kt" becomes "k-2-" and
            // then "kt".
            result.replace(found, 3, 1, verb[radical - 1]);
        }
    }
    return result;
}

std::string PresentPrefix(int formIndex, TVerbVoice voice, TVerbPerson person)
{
    // The index is the form number minus one. A case without a form has index -1 and so gets a in
    // the active.
    const bool vowelU = voice == vvPassive || (formIndex >= 1 && formIndex <= 3);
    return PrefixTable(person) + VowelId(vowelU ? avU : avA);
}

// ---------------------------------------------------------------------------------------------
// TConjugationCase

TConjugationCase::~TConjugationCase()
{
    // LoadFromIni passes the irregular forms to this list as raw pointers, and the case owns them.
    // Copying is deleted in the class, so no two cases hold the same ones.
    FIrregularities.FreeAll();
}

// Meant to run once on a new object: the person sets and the irregular forms are added to, not
// replaced. It can throw halfway and leave the case partly filled, so the caller must discard it
// then.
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

    // Pairs each key with its slot in FBases. In the key the first letter is d for default or a
    // for alternative, the third i for imperfect or p for perfect, the last a for active or p for
    // passive. A missing key leaves an empty pattern; for the imperfect that means the voice has
    // no regular forms.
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

    // Only the first character counts, in lower case. Any other value leaves FVowel as it was,
    // which is avA in a new case.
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

    SplitString(ini.ReadString(section, "roots", ""), FRootTypes, ",");
    SplitString(ini.ReadString(section, "vowels", ""), FVowelPairs, ",");
    std::vector<std::string> steps;
    SplitString(ini.ReadString(section, "Spelling", ""), steps, ",");
    // The names are gathered as bits, so their order in the rule file has no effect; Spell fixes
    // the order. Unknown names are skipped without an error.
    FSpelling = 0;
    for (const std::string& step : steps) {
        if (step == "assimilation")
            FSpelling |= ssAssimilation;
        else if (step == "merge")
            FSpelling |= ssMerge;
        else if (step == "long")
            FSpelling |= ssLongVowels;
        else if (step == "hamza")
            FSpelling |= ssHamza;
    }

    // The keys are numbered from 0: an IrrCount of 2 reads "0IrrForm" and "1IrrForm".
    const int irregularCount = ini.ReadInteger(section, "IrrCount", 0);
    std::vector<std::string> items;
    for (int n = 0; n < irregularCount; ++n) {
        const std::string key = std::to_string(n) + "IrrForm";
        SplitString(ini.ReadString(section, key, ""), items, ",");
        // The items are mode, person, voice and pattern, so a value starting with "1,3,0," is the
        // active perfect for he. A missing key fails this check too.
        ZU_CHECK(items.size() == 4, "Irrform item must have four items!");
        // The unique_ptr keeps the object until all its items have passed their range checks; if
        // one throws, nothing leaks and the list is unchanged.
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

// The match is on the whole text, so a sample verb in the rule file has to be written in the same
// ids as the verb asked for.
bool TConjugationCase::HasSampleVerb(std::string_view verb) const
{
    return std::find(FVerbs.begin(), FVerbs.end(), verb) != FVerbs.end();
}

bool TConjugationCase::ServesType(const std::string& typeName) const
{
    return std::find(FRootTypes.begin(), FRootTypes.end(), typeName) != FRootTypes.end();
}

bool TConjugationCase::ServesVowels(std::string_view pair) const
{
    return std::find(FVowelPairs.begin(), FVowelPairs.end(), pair) != FVowelPairs.end();
}

std::string JoinLaamAlif(std::string_view form)
{
    // A laam before an alif form is written as their ligature, as the dictionary writes it; the
    // ligature carries one vowel sign, so a laam and an alif that both carry one stay apart.
    const TArabAlphabet& alphabet = GetArabAlphabet();
    const std::pair<TArabLetterEnum, TArabLetterEnum> ligatures[] = {
        {alAlif, alLaamAlif},
        {alAlifHamsaTop, alLaamAlifHamsaTop},
        {alAlifHamsaBottom, alLaamAlifHamsaBottom},
        {alAlifDouble, alLaamAlifDoubleAlif}};
    // Includes the bounds check, so it may be asked about the position just past the end.
    const auto isVowel = [&alphabet](size_t at, std::string_view text) {
        return at < text.size() && alphabet.FindVowelById(text[at]) != nullptr;
    };
    std::string joined;
    joined.reserve(form.size());
    for (size_t i = 0; i < form.size(); ++i) {
        // The laam's own sign, if there is one, pushes the alif one place further: for laam, a,
        // alif the alif is at i + 2, otherwise at i + 1.
        const bool laamVowel = form[i] == LetterId(alLaam) && isVowel(i + 1, form);
        const size_t alif = i + (laamVowel ? 2 : 1);
        const auto ligature = std::find_if(std::begin(ligatures), std::end(ligatures), [&](const auto& pair) {
            return form[i] == LetterId(alLaam) && alif < form.size() && form[alif] == LetterId(pair.first) &&
                   !(laamVowel && isVowel(alif + 1, form));
        });
        if (ligature == std::end(ligatures)) {
            joined += form[i];
            continue;
        }
        // The ligature comes first and the laam's vowel after it, so laam, a, alif becomes
        // ligature, a.
        joined += LetterId(ligature->second);
        if (laamVowel)
            joined += form[i + 1];
        // The loop's increment then steps past the alif. A vowel on the alif, possible only when
        // the laam had none, is copied by the next round and so follows the ligature.
        i = alif;
    }
    return joined;
}

std::string TConjugationCase::Spell(std::string form, std::string_view verb) const
{
    // An empty form means that there is none, and stays empty.
    if (form.empty())
        return form;
    // Has to run before the long vowel step. In a passive with waw as first radical, that step
    // would take the sukuun off the waw after u, and the sequence searched for here would no
    // longer be found. An empty verb has no first radical to look at.
    if ((FSpelling & ssAssimilation) && !verb.empty())
        form = AssimilateInfixTaa(form, verb[0]);
    // Also before the long vowel step: a yaa with sukuun after i and before another yaa merges
    // only while the sukuun is there.
    if (FSpelling & ssMerge)
        form = MergeDoubledLetters(form);
    if (FSpelling & ssLongVowels)
        form = DropLongVowelSukuun(form);
    // After the long vowel step, because BeforeHamza recognises a long waw only without its
    // sukuun.
    if (FSpelling & ssHamza)
        form = SpellHamza(form);
    // Runs for every case, whatever its flags, and last: the steps above look for separate laam
    // and alif letters and do not know the ligatures.
    return JoinLaamAlif(form);
}

// An empty pattern gives an empty base without an error; the callers decide what that means.
std::string TConjugationCase::GetBase(std::string_view verb, TBaseKind kind, TVerbVoice voice) const
{
    ZU_CHECK(kind < BaseKindCount && voice < VerbVoiceCount, "Base kind or voice out of range");
    return SubstituteRadicals(FBases[kind][voice], verb);
}

std::string TConjugationCase::ImperativePrefix(std::string_view defaultActiveImperfectBase) const
{
    // The second character is read below, so a shorter base cannot be judged.
    ZU_CHECK(defaultActiveImperfectBase.size() >= 2, "No BaseImperfect exists!");
    // Index 3 is form IV, whose imperative has a fixed hamza with a, whatever the base looks like.
    if (FormIndex() == 3)
        return {LetterId(alAlifHamsaTop), VowelId(avA)};
    // Sukuun right after the first radical means the stem starts with two consonants and needs a
    // helping alif. Its vowel is u when the case's vowel is u, and i for both a and i. A stem
    // whose first radical has a vowel needs no prefix.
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

    // Checked before any base is built, so an irregular form is found even for a voice without an
    // imperfect base. With two entries for the same mode, person and voice the first one wins.
    for (const TConjugationIrregularity* irregularity : FIrregularities)
        if (irregularity->FMode == mode && irregularity->FPerson == person && irregularity->FVoice == voice)
            return Spell(SubstituteRadicals(irregularity->FPattern, verb), verb);

    // The set for the imperfect also chooses the stem in the subjunctive, jussive and imperative.
    // useAlt below covers the present and perfect alone, so in those three modes a doubled verb's
    // ending goes through AddShadda with either stem.
    const bool impfAlt = FImpfUseAlt.Contains(person);
    const bool perfAlt = FPerfUseAlt.Contains(person);
    const bool useAlt = (impfAlt && mode == vmPresent) || (perfAlt && mode == vmPerfect);

    // Without an imperfect base a voice has no forms at all, the perfect included.
    const std::string impfBase = GetBase(verb, impfAlt ? bkAltImperfect : bkDefaultImperfect, voice);
    if (impfBase.size() < 2)
        return {};

    // A copy, because AddShadda rewrites it and the table is shared by all cases.
    std::string ending = Suffixes[mode][person];
    if (FDoubled && !useAlt)
        AddShadda(ending);

    switch (mode) {
    // The perfect has no person prefix, just stem and ending.
    case vmPerfect:
        return Spell(GetBase(verb, perfAlt ? bkAltPerfect : bkDefaultPerfect, voice) + ending, verb);
    case vmImperative:
        // Judged on the default base also for the persons that use the alternative one.
        return Spell(ImperativePrefix(GetBase(verb, bkDefaultImperfect, vvActive)) + impfBase + ending, verb);
    // Present, subjunctive and jussive share prefix and stem; only the ending differs.
    default:
        return Spell(PresentPrefix(FormIndex(), voice, person) + impfBase + ending, verb);
    }
}

std::string TConjugationCase::ActiveParticiple(std::string_view verb) const
{
    // The case's own pattern comes first. Without one the participle is miim with u before the
    // active imperfect stem.
    if (!FActiveParticiple.empty())
        return Spell(SubstituteRadicals(FActiveParticiple, verb), verb);
    return Spell(std::string{LetterId(alMiim), VowelId(avU)} + GetBase(verb, bkDefaultImperfect, vvActive),
                 verb);
}

std::string TConjugationCase::PassiveParticiple(std::string_view verb) const
{
    if (!FPassiveParticiple.empty())
        return Spell(SubstituteRadicals(FPassiveParticiple, verb), verb);
    // The fallback uses the active perfect stem, not the passive one; the stem is what sets it
    // apart from the active participle's fallback.
    return Spell(std::string{LetterId(alMiim), VowelId(avU)} + GetBase(verb, bkDefaultPerfect, vvActive),
                 verb);
}

std::string TConjugationCase::VerbalNoun(std::string_view verb) const
{
    if (!FVerbalNoun.empty())
        return Spell(SubstituteRadicals(FVerbalNoun, verb), verb);
    // Without a pattern the active perfect stem stands in for the noun, so an empty result means
    // that this stem is empty too.
    return Spell(GetBase(verb, bkDefaultPerfect, vvActive), verb);
}

std::string TConjugationCase::RootVerbalNoun(std::string_view verb) const
{
    // In the other derived forms the noun follows from the pattern, so it is given for any root.
    if (FVerbFormNr == 1 && !HasSampleVerb(verb))
        return {};
    return VerbalNoun(verb);
}

// ---------------------------------------------------------------------------------------------
// TArabVerbConjugator

TArabVerbConjugator::~TArabVerbConjugator()
{
    // Both lists were filled with released pointers, so their objects are freed here. Pointers
    // obtained from FindCase or PickCase are invalid from then on.
    FCases.FreeAll();
    FVerbTypes.FreeAll();
}

// Adds to both lists without clearing them, so a second call would keep the earlier cases in
// front, where the searches find them first.
void TArabVerbConjugator::LoadFromIni(const TIniFile& ini)
{
    FStatusText = ini.ReadString("general", "StatusText", "");

    const std::vector<std::string> sections = ini.ReadSections();
    // Verb types past the file's section count could only be defaults; the bound keeps an absurd
    // count from allocating without end.
    const int typeCount = std::min<long long>(ini.ReadInteger("general", "typecount", 0),
                                              static_cast<long long>(sections.size()));
    // Sections are numbered from 0, as in "VerbType0". A gap in the numbering still adds a type,
    // with Id 0 and no description; a negative count adds none.
    for (int n = 0; n < typeCount; ++n) {
        const std::string section = "VerbType" + std::to_string(n);
        auto type = std::make_unique<TVerbType>();
        type->FId = ini.ReadInteger(section, "Id", 0);
        type->FDescription = ini.ReadString(section, "Description", "");
        FVerbTypes.Add(type.release());
    }

    for (const std::string& section : sections) {
        // Upper and lower case are the same here, and what follows the four letters is free:
        // "Case12" and "CASE_x" are both cases.
        if (section.size() < 4 || LowerCase(std::string_view(section).substr(0, 4)) != "case")
            continue;
        // Added to the list only after loading succeeded; when LoadFromIni throws, the half-read
        // case is deleted.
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

const TConjugationCase* TArabVerbConjugator::PickCase(const TVerbRoot& root, int form,
                                                      std::string_view vowels) const
{
    const std::string typeName = root.TypeName();
    const TConjugationCase* byType = nullptr;
    for (const TConjugationCase* conjugationCase : FCases) {
        if (conjugationCase->VerbFormNr() != form || (form == 1 && !conjugationCase->ServesVowels(vowels)))
            continue;
        // A sample verb match ends the search at once, even if a case serving the type was found
        // before it.
        if (conjugationCase->ServesType("verbs") && conjugationCase->HasSampleVerb(root.Radicals()))
            return conjugationCase;
        // Remembered, not returned, since a later case may name the root itself. If the second
        // case serves the type and the seventh lists the root as a sample verb, the seventh is
        // picked.
        if (byType == nullptr && conjugationCase->ServesType(typeName))
            byType = conjugationCase;
    }
    return byType;
}

TArabVerbConjugator::TTypedRoot TArabVerbConjugator::ChooseTypedRoot(std::string_view idText, int form,
                                                                     std::string_view vowels) const
{
    TTypedRoot typed;
    // Text that is no root leaves both members empty, and a root no case serves leaves Case null,
    // so callers have to test the two separately. Case points to an object owned by this
    // conjugator and must not outlive it.
    typed.Root = TVerbRoot::FromIdText(idText);
    if (typed.Root)
        typed.Case = PickCase(*typed.Root, form, form == 1 ? vowels : std::string_view());
    return typed;
}

std::string RomanFormNumber(int form)
{
    static const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    // The range test protects the array index. Other numbers are written in digits, so 11 gives
    // "11".
    return form >= 1 && form <= 10 ? numerals[form - 1] : std::to_string(form);
}

std::string UncoveredRootMessage(std::string_view text, const std::optional<TVerbRoot>& root, int form,
                                 std::string_view vowels)
{
    std::string message;
    // Without a root there are no radicals or type to report, so the typed text itself is quoted.
    if (!root) {
        message.append("\"").append(text).append("\" is not a root of three radicals");
        return message;
    }
    message.append("No conjugation case for the root ").append(IdToUnicode(root->Radicals()));
    message.append(" (type ").append(root->TypeName()).append(") in form ").append(RomanFormNumber(form));
    // The vowel pair is mentioned only where PickCase takes it into account.
    if (form == 1)
        message.append(" with the vowels ").append(vowels);
    return message.append(": the rule file does not cover this type");
}

std::string UncoveredRootMessageBosnian(const std::optional<TVerbRoot>& root, int form,
                                        std::string_view vowels)
{
    std::string message;
    // Unlike the English message this one does not repeat the typed text, which is why the
    // function takes no such argument.
    if (!root)
        return message.append("Korijen mora imati tri suglasnika.");
    message.append("Za ovakav korijen (")
        .append(RootTypeDescription(*root))
        .append(") nema pravila u vrsti ");
    message.append(RomanFormNumber(form));
    if (form == 1)
        message.append(" s vokalima ").append(vowels);
    return message.append(": ovaj glagol se ne može promijeniti.");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArabLetterData.h"
#include "ArabVerbRoot.h"
#include "ZU_List.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TIniFile;

// The numbers are those of the rule file.
enum TVerbPerson : uint8_t { vpI, vpYouM, vpYouF, vpHe, vpShe, vpWe, vpYouMP, vpYouFP, vpTheyM, vpTheyF };
inline constexpr int VerbPersonCount = 10;

enum TVerbMode : uint8_t { vmPresent, vmPerfect, vmSubjunctive, vmJussive, vmImperative };
inline constexpr int VerbModeCount = 5;

enum TVerbVoice : uint8_t { vvActive, vvPassive };
inline constexpr int VerbVoiceCount = 2;

// Which stem pattern of a case is meant.
enum TBaseKind : uint8_t { bkDefaultPerfect, bkAltPerfect, bkDefaultImperfect, bkAltImperfect };
inline constexpr int BaseKindCount = 4;

// A set of persons, one bit each.
class TVerbPersonSet {
public:
    bool Contains(TVerbPerson person) const { return (FBits >> person) & 1u; }
    void Include(TVerbPerson person) { FBits = static_cast<uint16_t>(FBits | (1u << person)); }
    bool Empty() const { return FBits == 0; }
    bool operator==(const TVerbPersonSet&) const = default;

private:
    uint16_t FBits = 0;
};

// The person prefixes of the imperfect-based modes and the person endings of every mode, id text.
// "XXX" marks the persons that have no imperative.
const std::string& PrefixTable(TVerbPerson person);
const std::string& SuffixTable(TVerbMode mode, TVerbPerson person);

// The pattern with "-1-", "-2-" and "-3-" replaced by the verb's radicals: two passes over the three
// tokens, so each token is replaced at most twice and a third occurrence stays as it is. A token whose
// radical the verb lacks raises ERangeError.
std::string SubstituteRadicals(std::string_view pattern, std::string_view verb);

// The person prefix with its vowel: u in the passive and in forms II to IV (form indexes 1 to 3),
// otherwise a.
std::string PresentPrefix(int formIndex, TVerbVoice voice, TVerbPerson person);

// The spelling steps a case asks for with its "Spelling" key ("assimilation", "merge", "long", "hamza"),
// run on every form of the case in this order.
enum TSpellingStep : uint8_t { ssAssimilation = 1, ssLongVowels = 2, ssHamza = 4, ssMerge = 8 };

// Form VIII: the infix taa after the first radical with sukuun becomes Taa after sad, dad and THaa, daal
// after zayn, and is assimilated completely after Taa, taa, daal and dhaal (as daal) and after waw and
// yaa (as taa).
std::string AssimilateInfixTaa(std::string_view form, char firstRadical);
// A letter with sukuun before the same letter is written once, with shadda (آمَنَّا for آمَنْنَا).
std::string MergeDoubledLetters(std::string_view form);
// A yaa after i and a waw after u are long vowels and lose their sukuun.
std::string DropLongVowelSukuun(std::string_view form);
// Every hamza placed on its seat by the vowels around it: initial on alif, medial by the strongest
// vowel (i, u, a; after a long vowel on the line), final by the vowel before it; hamza with a before
// an alif and a hamza with sukuun after a hamza with a become alif madda.
std::string SpellHamza(std::string_view form);
// Writes a laam before an alif form as their ligature letter, unless both carry a vowel sign.
std::string JoinLaamAlif(std::string_view form);

class TVerbType {
public:
    int FId = 0;
    std::string FDescription;
};

// One complete form that replaces the assembled one for its mode, person and voice.
class TConjugationIrregularity {
public:
    std::string FPattern;
    TVerbVoice FVoice = vvActive;
    TVerbMode FMode = vmPresent;
    TVerbPerson FPerson = vpI;
};

// One verb class in one derived form: its stem patterns, derivative patterns, irregular forms and
// sample verbs, read from one case section of the rule file.
class TConjugationCase {
public:
    TConjugationCase() = default;
    ~TConjugationCase();
    TConjugationCase(const TConjugationCase&) = delete;
    TConjugationCase& operator=(const TConjugationCase&) = delete;

    void LoadFromIni(const TIniFile& ini, const std::string& section);

    int Id() const { return FId; }
    int VerbTypeId() const { return FVerbTypeId; }
    int VerbFormNr() const { return FVerbFormNr; }
    int FormIndex() const { return FVerbFormNr - 1; }
    const std::string& Description() const { return FDescription; }
    bool Doubled() const { return FDoubled; }
    const std::string& Bases(TBaseKind kind, TVerbVoice voice) const { return FBases[kind][voice]; }
    TVerbPersonSet PerfUseAlt() const { return FPerfUseAlt; }
    TVerbPersonSet ImpfUseAlt() const { return FImpfUseAlt; }
    const std::string& ActiveParticiplePattern() const { return FActiveParticiple; }
    const std::string& PassiveParticiplePattern() const { return FPassiveParticiple; }
    const std::string& VerbalNounPattern() const { return FVerbalNoun; }
    TArabVowelEnum Vowel() const { return FVowel; }
    int IrregularityCount() const { return FIrregularities.Count(); }
    const TConjugationIrregularity& Irregularities(int index) const { return *FIrregularities.Items(index); }
    int VerbCount() const { return static_cast<int>(FVerbs.size()); }
    // Raises EListError outside 0 to VerbCount() - 1.
    const std::string& Verbs(int index) const;
    bool HasSampleVerb(std::string_view verb) const;
    // The root types ("roots") and form I vowel pairs ("vowels") the case serves; the item "verbs" in
    // "roots" serves exactly the sample verbs.
    const std::vector<std::string>& RootTypes() const { return FRootTypes; }
    const std::vector<std::string>& VowelPairs() const { return FVowelPairs; }
    uint8_t Spelling() const { return FSpelling; }
    bool ServesType(const std::string& typeName) const;
    bool ServesVowels(std::string_view pair) const;

    std::string GetBase(std::string_view verb, TBaseKind kind, TVerbVoice voice) const;
    std::string ImperativePrefix(std::string_view defaultActiveImperfectBase) const;
    std::string Conjugate(std::string_view verb, TVerbMode mode, TVerbPerson person, TVerbVoice voice) const;
    std::string ActiveParticiple(std::string_view verb) const;
    std::string PassiveParticiple(std::string_view verb) const;
    std::string VerbalNoun(std::string_view verb) const;
    // The verbal noun of a typed root: form I verbal nouns are lexical, so there it is empty unless the
    // root is one of the sample verbs.
    std::string RootVerbalNoun(std::string_view verb) const;

private:
    std::string Spell(std::string form, std::string_view verb) const;

    int FId = 0;
    int FVerbTypeId = 0;
    int FVerbFormNr = 0;
    std::string FDescription;
    std::array<std::array<std::string, VerbVoiceCount>, BaseKindCount> FBases;
    TVerbPersonSet FPerfUseAlt;
    TVerbPersonSet FImpfUseAlt;
    std::string FActiveParticiple;
    std::string FPassiveParticiple;
    std::string FVerbalNoun;
    TFreeingList<TConjugationIrregularity> FIrregularities;
    TArabVowelEnum FVowel = avA;
    std::vector<std::string> FVerbs;
    bool FDoubled = false;
    std::vector<std::string> FRootTypes;
    std::vector<std::string> FVowelPairs;
    uint8_t FSpelling = 0;
};

// The conjugation rule file in memory: its verb types and its cases in file order.
class TArabVerbConjugator {
public:
    TArabVerbConjugator() = default;
    ~TArabVerbConjugator();
    TArabVerbConjugator(const TArabVerbConjugator&) = delete;
    TArabVerbConjugator& operator=(const TArabVerbConjugator&) = delete;

    // A failure stops the load: the cases before the failing one stay, the rest is not read.
    void LoadFromIni(const TIniFile& ini);

    const std::string& StatusText() const { return FStatusText; }
    int VerbTypeCount() const { return FVerbTypes.Count(); }
    const TVerbType& VerbTypes(int index) const { return *FVerbTypes.Items(index); }
    int CaseCount() const { return FCases.Count(); }
    const TConjugationCase& Cases(int index) const { return *FCases.Items(index); }
    // The first case with the id, or null.
    const TConjugationCase* FindCase(int id) const;

    // Fails an internal check when no case has the id.
    std::string Conjugate(int caseId, std::string_view verb, TVerbMode mode, TVerbPerson person,
                          TVerbVoice voice) const;

    // The case for a typed root in a form (1 to 10) and, in form I, a vowel pair: a case whose sample
    // verbs the root is and that serves exactly them, else the first case in file order that serves
    // the root's type. Null when none does.
    const TConjugationCase* PickCase(const TVerbRoot& root, int form, std::string_view vowels) const;

    // A root typed as id text, in a form and (form I) a vowel pair: the root (none when the text is not
    // three radicals) and the case picked for it (none when no case serves it). Conjugate
    // Root->Radicals() with Case, its RootVerbalNoun for the verbal noun; without a case, show
    // UncoveredRootMessageBosnian.
    struct TTypedRoot {
        std::optional<TVerbRoot> Root;
        const TConjugationCase* Case = nullptr;
    };
    TTypedRoot ChooseTypedRoot(std::string_view idText, int form, std::string_view vowels) const;

private:
    TFreeingList<TVerbType> FVerbTypes;
    TFreeingList<TConjugationCase> FCases;
    std::string FStatusText;
};

// Why a typed root cannot be conjugated in a form: not a root of three radicals, or no case for its
// type (and vowel pair); English for arabtool, Bosnian (UTF-8) for the window.
std::string UncoveredRootMessage(std::string_view text, const std::optional<TVerbRoot>& root, int form,
                                 std::string_view vowels);
std::string UncoveredRootMessageBosnian(const std::optional<TVerbRoot>& root, int form,
                                        std::string_view vowels);
// The form's number as a Roman numeral, I to X.
std::string RomanFormNumber(int form);

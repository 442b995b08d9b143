// SPDX-License-Identifier: GPL-3.0-or-later
// The rule-file loader, then every form of every case for its sample verbs and a three-letter verb:
// each is a text or an error of ours; every case loaded has a form from 1 to 10, or 0 for none.
#include "ArabVerbConjugator.h"
#include "FuzzSupport.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string file = WriteFuzzFile("conjugation.ini", reinterpret_cast<const char*>(data), size);
    TArabVerbConjugator conjugator;
    try {
        conjugator.LoadFromIni(TIniFile(file));
    } catch (const EZUError&) {
    }
    FUZZ_REQUIRE(conjugator.VerbTypeCount() <= static_cast<int>(size));
    for (int index = 0; index < conjugator.CaseCount(); ++index) {
        const TConjugationCase& conjugationCase = conjugator.Cases(index);
        FUZZ_REQUIRE(conjugationCase.VerbFormNr() >= 0 && conjugationCase.VerbFormNr() <= 10);
        std::vector<std::string> verbs = {"ktb"};
        for (int v = 0; v < conjugationCase.VerbCount() && v < 2; ++v)
            verbs.push_back(conjugationCase.Verbs(v));
        for (const std::string& verb : verbs) {
            const auto form = [&](auto conjugate) {
                try {
                    const std::string text = conjugate();
                    // Patterns are the file's, so no form can be longer than they make it.
                    FUZZ_REQUIRE(text.size() <= 4 * size + 64);
                } catch (const EZUError&) {
                }
            };
            for (int mode = 0; mode < VerbModeCount; ++mode)
                for (int voice = 0; voice < VerbVoiceCount; ++voice)
                    for (int person = 0; person < VerbPersonCount; ++person) {
                        if (mode == vmImperative && voice == vvPassive)
                            continue;
                        form([&] {
                            return conjugator.Conjugate(
                                conjugationCase.Id(), verb, static_cast<TVerbMode>(mode),
                                static_cast<TVerbPerson>(person), static_cast<TVerbVoice>(voice));
                        });
                    }
            form([&] { return conjugationCase.ActiveParticiple(verb); });
            form([&] { return conjugationCase.PassiveParticiple(verb); });
            form([&] { return conjugationCase.VerbalNoun(verb); });
        }
    }
    return 0;
}

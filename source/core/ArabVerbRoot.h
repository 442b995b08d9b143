// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a radical is for the conjugation: a sound letter, a weak letter (waw, yaa) or hamza.
enum TRadicalKind : uint8_t { rkSound, rkWaw, rkYaa, rkHamza };

// A verb root of three radicals as the rule file's cases take it: id text, letters only, hamza on
// any seat written as the bare hamza and alif maqsura as yaa.
class TVerbRoot {
public:
    // The root of typed id text (vowel signs are skipped), or none when it is not three radicals.
    static std::optional<TVerbRoot> FromIdText(std::string_view text);

    const std::string& Radicals() const { return FRadicals; }
    TRadicalKind Kind(int position) const { return FKinds[static_cast<size_t>(position)]; }
    // Second and third radical the same sound letter (madda, farra).
    bool Doubled() const { return FDoubled; }

    // The type as the rule file's "roots" key names it: "sound", "doubled", or the weak and hamzated
    // positions joined by "+" ("w1", "y3", "h2", "h2+y3", "w1+y3", "h1+doubled").
    std::string TypeName() const;

private:
    std::string FRadicals;
    std::array<TRadicalKind, 3> FKinds{};
    bool FDoubled = false;
};

// The form I vowel pair: the perfect's and the present's stem vowel, "au", "ai", "aa", "ia", "ii" or
// "uu".
bool IsVowelPair(std::string_view pair);

// A root type in Bosnian words, for the conjugator window ("zdrav", "treći yaa i drugi hamza", ...).
std::string RootTypeDescription(const TVerbRoot& root);

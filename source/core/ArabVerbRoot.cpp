// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabVerbRoot.h"

#include "ArabLetterData.h"

#include <vector>

namespace {

// Turns typed id text into a verb root of three radicals and names the root's type. FromIdText
// drops vowel signs, maps each other character through RadicalsOf, and then derives the kinds and
// the doubled flag from the finished radicals. TypeName and RootTypeDescription walk the same
// positions over that result, one building the key for the rule file and the other the Bosnian
// words. The letter and vowel tables supply the id characters.
char Id(TArabLetterEnum letter)
{
    return LetterRow(letter).IdChar;
}

bool IsVowelId(char ch)
{
    for (int vowel = 0; vowel < ArabVowelCount; ++vowel)
        if (VowelRow(vowel).IdChar == ch)
            return true;
    return false;
}

// The radicals an id character stands for; empty when it cannot be part of a root.
std::string RadicalsOf(char ch)
{
    const char hamza = Id(alHamsa);
    if (ch == Id(alAlifHamsaTop) || ch == Id(alAlifHamsaBottom) || ch == Id(alAlifDouble) || ch == hamza ||
        ch == Id(alWaaHamsa) || ch == Id(alYaaHamsa))
        return std::string(1, hamza);
    if (ch == Id(alYaaNoDots))
        return std::string(1, Id(alYaaDots));
    // A lam-alif that carries hamza or madda is one id character but two radicals, so typed text
    // can be shorter than the root it gives.
    if (ch == Id(alLaamAlifHamsaTop) || ch == Id(alLaamAlifHamsaBottom) || ch == Id(alLaamAlifDoubleAlif))
        return {Id(alLaam), hamza};
    // The plain lam-alif is skipped and so ends at the empty result, which makes FromIdText refuse
    // the whole text.
    for (int letter = alBaa; letter <= alYaaDots; ++letter) {
        if (letter == alLaamAlif || letter == alLaamAlifHamsaTop || letter == alLaamAlifHamsaBottom ||
            letter == alLaamAlifDoubleAlif)
            continue;
        if (ch == Id(static_cast<TArabLetterEnum>(letter)))
            return std::string(1, ch);
    }
    return {};
}

} // namespace

std::optional<TVerbRoot> TVerbRoot::FromIdText(std::string_view text)
{
    TVerbRoot root;
    for (const char ch : text) {
        if (IsVowelId(ch))
            continue;
        const std::string radicals = RadicalsOf(ch);
        if (radicals.empty())
            return std::nullopt;
        root.FRadicals += radicals;
    }
    // The count is taken after the expansion, so two typed characters can pass when one of them is
    // a lam-alif with hamza.
    if (root.FRadicals.size() != 3)
        return std::nullopt;
    for (size_t i = 0; i < 3; ++i) {
        const char ch = root.FRadicals[i];
        root.FKinds[i] = ch == Id(alWaa)       ? rkWaw
                         : ch == Id(alYaaDots) ? rkYaa
                         : ch == Id(alHamsa)   ? rkHamza
                                               : rkSound;
    }
    // A repeated waw, yaa or hamza does not count as doubled: with yaa in both places the type is
    // "y2+y3".
    root.FDoubled = root.FRadicals[1] == root.FRadicals[2] && root.FKinds[1] == rkSound;
    return root;
}

std::string TVerbRoot::TypeName() const
{
    std::string name;
    for (int position = 0; position < 3; ++position) {
        // The doubled pair is named once, as doubled.
        if (FDoubled && position > 0)
            continue;
        const char* letter = nullptr;
        switch (FKinds[static_cast<size_t>(position)]) {
        case rkWaw:
            letter = "w";
            break;
        case rkYaa:
            letter = "y";
            break;
        case rkHamza:
            letter = "h";
            break;
        case rkSound:
            break;
        }
        if (letter == nullptr)
            continue;
        if (!name.empty())
            name += '+';
        name += letter;
        // Position 0 gives '1', so a hamza in first place becomes "h1".
        name += static_cast<char>('1' + position);
    }
    if (FDoubled)
        name += name.empty() ? "doubled" : "+doubled";
    return name.empty() ? "sound" : name;
}

bool IsVowelPair(std::string_view pair)
{
    for (const std::string_view known : {"au", "ai", "aa", "ia", "ii", "uu"})
        if (pair == known)
            return true;
    return false;
}

std::string RootTypeDescription(const TVerbRoot& root)
{
    static const char* const ordinals[3] = {"prvi", "drugi", "treći"};
    std::vector<std::string> parts;
    for (int position = 0; position < 3; ++position) {
        if (root.Doubled() && position > 0)
            continue;
        const char* letter = nullptr;
        switch (root.Kind(position)) {
        case rkWaw:
            letter = "waw";
            break;
        case rkYaa:
            letter = "yaa";
            break;
        case rkHamza:
            letter = "hamza";
            break;
        case rkSound:
            break;
        }
        if (letter != nullptr)
            parts.push_back(std::string(ordinals[position]) + " " + letter);
    }
    if (root.Doubled())
        parts.emplace_back("udvojen");
    if (parts.empty())
        return "zdrav";
    std::string text = parts[0];
    // The last part is joined with " i " and earlier ones with a comma: three weak letters read
    // "prvi waw, drugi yaa i treći waw", two only "prvi waw i treći yaa".
    for (size_t i = 1; i < parts.size(); ++i)
        text += (i + 1 == parts.size() ? " i " : ", ") + parts[i];
    return text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabUnicode.h"

#include "ArabLetterData.h"
#include "ZU_StringUtils.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Converts Arabic between the program's id characters and Unicode in UTF-8. IdToUnicode goes
// through the id text once and writes each letter with at most one vowel sign after it.
// UnicodeToId works in three passes: it collects letters with their marks, joins laam and alif
// into ligatures, then writes id characters. The zero width non-joiner carries the difference
// between the ligature letter and a separate laam and alif, so both directions have to treat it
// alike.
constexpr char32_t Fatha = 0x064E, Kasra = 0x0650, Damma = 0x064F, Sukun = 0x0652, Shadda = 0x0651;
constexpr char32_t Fathatan = 0x064B, Kasratan = 0x064D, Dammatan = 0x064C;
constexpr char32_t MaddaAbove = 0x0653, HamzaAbove = 0x0654, HamzaBelow = 0x0655;
constexpr char32_t ZeroWidthNonJoiner = 0x200C;
constexpr char32_t Laam = 0x0644, Alif = 0x0627, AlifHamzaTop = 0x0623, AlifHamzaBottom = 0x0625,
                   AlifMadda = 0x0622;

// Unicode of each letter, in catalogue order; the laam-alif ligatures are written as two letters.
constexpr std::array<std::u32string_view, ArabLetterCount> LetterText = {
    U"\u0627",
    U"\u0623",
    U"\u0625",
    U"\u0622",
    U"\u0628",
    U"\u062A",
    U"\u062B",
    U"\u062C",
    U"\u062D",
    U"\u062E",
    U"\u062F",
    U"\u0630",
    U"\u0631",
    U"\u0632",
    U"\u0633",
    U"\u0634",
    U"\u0635",
    U"\u0636",
    U"\u0637",
    U"\u0638",
    U"\u0639",
    U"\u063A",
    U"\u0641",
    U"\u0642",
    U"\u0643",
    U"\u0644",
    U"\u0644\u0627",
    U"\u0644\u0623",
    U"\u0644\u0625",
    U"\u0644\u0622",
    U"\u0645",
    U"\u0646",
    U"\u0647",
    U"\u0648",
    U"\u0624",
    U"\u064A",
    U"\u0649",
    U"\u0626",
    U"\u0629",
    U"\u0621",
    U"(",
    U")",
    U" ",
    U"-",
    U"/",
    U".",
};

// Combining marks of each vowel, in catalogue order, in canonical (NFC) order.
constexpr std::array<std::u32string_view, ArabVowelCount> VowelText = {
    U"\u064E", U"\u0650", U"\u064F", U"\u064E\u0651", U"\u0650\u0651", U"\u064F\u0651",
    U"\u0652", U"\u0651", U"\u064B", U"\u064D",       U"\u064C",
};

// Reverse lookup from an id character to its catalogue index, with -1 where there is none. The
// indexes are those of the enums, so the catalogue rows have to stay in enum order. If two rows
// shared a character, the later one would win.
struct TIdTables {
    std::array<int8_t, 256> Letter{};
    std::array<int8_t, 256> Vowel{};
    TIdTables()
    {
        Letter.fill(-1);
        Vowel.fill(-1);
        for (int i = 0; i < ArabLetterCount; ++i)
            Letter[static_cast<unsigned char>(LetterRow(i).IdChar)] = static_cast<int8_t>(i);
        for (int i = 0; i < ArabVowelCount; ++i)
            Vowel[static_cast<unsigned char>(VowelRow(i).IdChar)] = static_cast<int8_t>(i);
    }
};

const TIdTables& Tables()
{
    // Built at the first call and shared from then on.
    static const TIdTables tables;
    return tables;
}

// The leading :: reaches the global function for a single code point. Without it, name lookup
// would stop at this function, which hides the global one.
void AppendUtf8(std::string& out, std::u32string_view text)
{
    for (const char32_t cp : text)
        ::AppendUtf8(out, cp);
}

// Two-letter entries are passed over, so a ligature is never returned here; UnicodeToId forms
// ligatures in its second pass. Brackets, space and the other signs are found like letters.
int LetterOfCodePoint(char32_t cp)
{
    for (int i = 0; i < ArabLetterCount; ++i)
        if (LetterText[static_cast<size_t>(i)].size() == 1 && LetterText[static_cast<size_t>(i)][0] == cp)
            return i;
    return -1;
}

int LigatureOf(char32_t alif)
{
    switch (alif) {
    case Alif:
        return alLaamAlif;
    case AlifHamzaTop:
        return alLaamAlifHamsaTop;
    case AlifHamzaBottom:
        return alLaamAlifHamsaBottom;
    case AlifMadda:
        return alLaamAlifDoubleAlif;
    default:
        return -1;
    }
}

// Shadda is held apart from the other mark because Unicode text may give the two in either order.
struct TParsedLetter {
    int Letter;
    bool Shadda = false;
    char32_t Mark = 0;      // the last other mark
    bool Separated = false; // a non-joiner stands before it
};

bool IsAlifForm(int letter)
{
    return letter == alAlif || letter == alAlifHamsaTop || letter == alAlifHamsaBottom ||
           letter == alAlifDouble;
}

bool HasVowel(const TParsedLetter& letter)
{
    return letter.Shadda || letter.Mark != 0;
}

} // namespace

std::string IdToUnicode(std::string_view id)
{
    const TIdTables& tables = Tables();
    std::string out;
    out.reserve(id.size() * 3);
    // A laam and an alif form that are two letters (not the ligature letter) are kept apart by a
    // non-joiner, so that the text reads back as the two letters.
    const auto nextLetter = [&](size_t from) {
        // Skips vowels and unknown characters, so that a laam with a vowel still sees the alif
        // after it.
        for (size_t k = from; k < id.size(); ++k)
            if (const int letter = tables.Letter[static_cast<unsigned char>(id[k])]; letter >= 0)
                return letter;
        return -1;
    };
    for (size_t i = 0; i < id.size(); ++i) {
        const int letter = tables.Letter[static_cast<unsigned char>(id[i])];
        // Covers a vowel already written with the letter before it, and also drops a vowel that
        // does not directly follow a letter.
        if (letter < 0)
            continue;
        // Only the very next character can be this letter's vowel; the end of the text counts as
        // no vowel.
        const int vowel = i + 1 < id.size() ? tables.Vowel[static_cast<unsigned char>(id[i + 1])] : -1;
        const std::u32string_view text = LetterText[static_cast<size_t>(letter)];
        // A separate laam and alif come out as U+0644 U+200C U+0627, whereas the ligature letter
        // gives U+0644 U+0627.
        const bool separate = letter == alLaam && IsAlifForm(nextLetter(i + 1));
        if (vowel < 0) {
            AppendUtf8(out, text);
            if (separate)
                ::AppendUtf8(out, ZeroWidthNonJoiner);
            continue;
        }
        const std::u32string_view marks = VowelText[static_cast<size_t>(vowel)];
        // On laam-alif and laam-alif-madda the vowel belongs to the laam; on the hamza ligatures
        // it follows the alif with its hamza.
        if (letter == alLaamAlif || letter == alLaamAlifDoubleAlif) {
            // alLaamAlif with avA gives U+0644 U+064E U+0627, with the mark between the two
            // letters.
            AppendUtf8(out, text.substr(0, 1));
            AppendUtf8(out, marks);
            AppendUtf8(out, text.substr(1));
        } else {
            AppendUtf8(out, text);
            AppendUtf8(out, marks);
        }
        if (separate)
            ::AppendUtf8(out, ZeroWidthNonJoiner);
    }
    return out;
}

std::string UnicodeToId(std::string_view text)
{
    std::vector<TParsedLetter> letters;
    bool separated = false;
    for (const char32_t cp : Utf8ToCodePoints(text)) {
        if (cp == ZeroWidthNonJoiner) {
            // Remembered until the next character that is not a mark, so a vowel sign in between
            // does not cancel it.
            separated = true;
            continue;
        }
        if (cp == Fatha || cp == Kasra || cp == Damma || cp == Sukun || cp == Fathatan || cp == Kasratan ||
            cp == Dammatan) {
            // A mark before the first letter is dropped, and of several marks on one letter the
            // last one stays.
            if (!letters.empty())
                letters.back().Mark = cp;
            continue;
        }
        if (cp == Shadda) {
            if (!letters.empty())
                letters.back().Shadda = true;
            continue;
        }
        if ((cp == MaddaAbove || cp == HamzaAbove || cp == HamzaBelow) && !letters.empty()) {
            // Decomposed hamza and madda forms.
            TParsedLetter& last = letters.back();
            // Alif followed by U+0654 becomes alAlifHamsaTop, just as if the single code point
            // U+0623 had been read. On a letter without such a form the mark is dropped.
            if (last.Letter == alAlif)
                last.Letter = cp == MaddaAbove   ? alAlifDouble
                              : cp == HamzaAbove ? alAlifHamsaTop
                                                 : alAlifHamsaBottom;
            else if (cp == HamzaAbove && last.Letter == alWaa)
                last.Letter = alWaaHamsa;
            else if (cp == HamzaAbove && (last.Letter == alYaaNoDots || last.Letter == alYaaDots))
                last.Letter = alYaaHamsa;
            continue;
        }
        const int letter = LetterOfCodePoint(cp);
        if (letter >= 0) {
            letters.push_back({letter});
            letters.back().Separated = separated;
        }
        // Reset after an unmapped character too, so the non-joiner acts only on what stands
        // directly after it, marks aside.
        separated = false;
    }

    // Laam and a following alif form make the ligature, unless a non-joiner parts them or both
    // carry a vowel; the ligature takes the vowel of either.
    std::vector<TParsedLetter> merged;
    merged.reserve(letters.size());
    for (const TParsedLetter& parsed : letters) {
        // Once joined, the entry is no longer alLaam, so a second alif after it stays a letter of
        // its own.
        if (!merged.empty() && merged.back().Letter == alLaam && IsAlifForm(parsed.Letter) &&
            !parsed.Separated && !(HasVowel(merged.back()) && HasVowel(parsed))) {
            TParsedLetter& laam = merged.back();
            // IsAlifForm admits just the four letters that LigatureOf knows, so -1 cannot arrive
            // here and be used as an index later.
            laam.Letter = LigatureOf(LetterText[static_cast<size_t>(parsed.Letter)][0]);
            // Laam, fatha, alif keeps the laam's fatha; laam, alif, fatha takes it from the alif.
            // Both give the ligature with Mark 0x064E, so that detail of the order is not kept.
            if (!HasVowel(laam)) {
                laam.Shadda = parsed.Shadda;
                laam.Mark = parsed.Mark;
            }
            continue;
        }
        merged.push_back(parsed);
    }
    letters = std::move(merged);

    std::string id;
    id.reserve(letters.size() * 2);
    for (const TParsedLetter& parsed : letters) {
        id += LetterRow(parsed.Letter).IdChar;
        // Stays -1 when the letter has no mark besides shadda. The shadda test after the switch
        // relies on the enum order: the values below avSukuun are the short vowels, where the
        // choice of vowel already accounts for shadda.
        int vowel = -1;
        switch (parsed.Mark) {
        case Fatha:
            // Shadda with fatha becomes the one sign avAShadda, not two signs.
            vowel = parsed.Shadda ? avAShadda : avA;
            break;
        case Kasra:
            vowel = parsed.Shadda ? avIShadda : avI;
            break;
        case Damma:
            vowel = parsed.Shadda ? avUShadda : avU;
            break;
        case Sukun:
            vowel = avSukuun;
            break;
        case Fathatan:
            vowel = avNunationA;
            break;
        case Kasratan:
            vowel = avNunationI;
            break;
        case Dammatan:
            vowel = avNunationU;
            break;
        default:
            break;
        }
        // Shadda with a mark that has no shadda form of its own is written as shadda first.
        if (parsed.Shadda && (vowel < 0 || vowel >= avSukuun))
            id += VowelRow(avShadda).IdChar;
        // Written after a separate shadda: a letter with shadda and fathatan gives its own
        // character, then those of avShadda and avNunationA.
        if (vowel >= 0)
            id += VowelRow(vowel).IdChar;
    }
    return id;
}

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a large synthetic dictionary file for benchmarks.

    tools/make_large_dictionary.py [--stems 100000] [--entries 1000000] [--examples 1000000]
                                   [--seed 1] OUT

OUT is the program's own dictionary file format: Windows-1250 text with CR LF line ends; the save
date, the number of stems, then per stem its id text and entry count, per entry its id text,
translation, word type and example count, and per example its id text and translation.

The content is made up but shaped like a real dictionary:
- stems of 3 or 4 letters without vowels, drawn with the letter frequencies of a real root list
  and seldom repeated. Only about 21 000 different 3-letter roots can be written, so up to some
  ten thousand stems most have 3 letters, and in larger files most have 4;
- entries built from the stem's letters on real word patterns (vowels, prefixes m- t- a- ist-,
  endings -a, -iyy, -uuna ...), 3 to 10 letters ("_" included), about 5 % of two words, some
  with a laam-alif letter; word types N 35 %, V 20 %, P 15 %, A 15 %, T 10 %, S 5 %;
- a long-tailed number of entries per stem and of examples per entry, with exact totals;
  examples of 2 to 7 words, one of them the entry's own;
- Bosnian-looking translations made of syllables (with č ć đ š ž), 1 to 4 words for entries and
  3 to 10 for examples; the BENCHMARK_WORDS occur at fixed rates, for benchmarks that search them.

The output depends only on the arguments: the same seed writes the same bytes.
"""

import argparse
import array
import itertools
import os
import re
import random
import sys
import time

SAVE_DATE = "20-12-2026"

WORD_TYPES = (("N", 35), ("V", 20), ("P", 15), ("A", 15), ("T", 10), ("S", 5))

THREE_LETTER_SHARE = 0.77
DOUBLED_ROOT_SHARE = 0.05  # roots like m-d-d
REDUPLICATED_ROOT_SHARE = 0.08  # four-letter roots like z-l-z-l
HOMOGRAPH_SHARE = 0.005  # stems written like an earlier one
TWO_WORD_SHARE = 0.05
PLURAL_ENDING_SHARE = 0.06  # nouns and adjectives that get -uuna, -iina, -aani, -ayni
NO_EXAMPLE_SHARE = 0.5  # entries that never get an example
LONG_STEM_SHARE = 0.01  # stems with a very long entry list

ENTRY_LETTERS = (3, 10)
EXAMPLE_WORDS = ((2, 10), (3, 20), (4, 25), (5, 20), (6, 15), (7, 10))
ENTRY_TRANSLATION_WORDS = ((1, 40), (2, 32), (3, 18), (4, 10))
EXAMPLE_TRANSLATION_WORDS = ((3, 8), (4, 14), (5, 18), (6, 18), (7, 15), (8, 12), (9, 9), (10, 6))

# Words the benchmarks search for, and the share of translations (entries' and examples') that
# hold each. The made-up words never contain them, so these rates are the whole count.
BENCHMARK_WORDS = (("kuća", 0.001), ("knjiga", 0.0005), ("škola", 0.0002))

VOWEL_IDS = "PQRSTUVWXYZ"
LAAM_ALIF = {"a": "D", "E": "0", "N": "1", "F": "2"}
# Laam, its vowel, an alif form and the alif's vowel: written as one ligature letter with one vowel.
LAAM_ALIF_PATTERN = re.compile("w([P-Z]?)([aENF])([P-Z]?)")
LAAM_ALIF_LETTER = re.compile("[D012]")
LAAM_ALIF_SECOND_WORD_SHARE = 0.1  # of two-word entries: a common word written with laam-alif

# Short words of running text, as voweled id text, and their weights.
PARTICLES = (
    ("tQB", 30), ("xQyS", 25), ("NQwPL", 15), ("rPwPL", 15), ("EPyT", 10), ("ARzP", 10),
    ("AQBP", 8), ("APiPa", 8), ("APiQAQ", 6), ("D", 8), ("wPxS", 6), ("uPhS", 8), ("vPayP", 8),
    ("xPrP", 6), ("rPyS", 6), ("bPrShP", 4), ("uPbSwP", 4), ("vRwV", 5), ("ARyPaPvP", 3),
    ("a2yP", 3),
)
# Common words with the rarer laam-alif letters: al-imaam, al-insaan, al-aana, al-aakhir, al-ahl,
# al-islaam.
LAAM_ALIF_WORDS = ("a1QxPax", "a1QySlPay", "a2yP", "a2gQjR", "a0PASw", "a1QlSDxR")

# Letter counts per position of three- and four-letter roots, and word patterns with their counts
# per word type and root length (digits are the root's letters), from the stem lexicon of the
# Buckwalter Arabic Morphological Analyzer 1.0.
STEM_LETTERS = {
    (3, 0): """
    y:259 j:220 l:206 f:194 u:194 z:193 m:186 r:186 b:182 t:176 x:166 v:162 e:158 g:147 w:147 h:142
    E:132 A:123 n:118 s:112 k:111 p:93 o:61 c:57 d:49 i:42 B:36 q:15
""",
    (3, 1): """
    z:332 j:320 w:240 b:235 B:231 x:216 y:194 t:173 h:152 u:132 A:130 e:129 l:121 m:120 v:116 r:116
    f:115 k:113 c:103 p:100 n:86 g:81 s:70 i:62 o:62 E:53 d:43 q:22
""",
    (3, 2): """
    j:352 w:282 x:268 y:229 b:227 t:204 z:193 h:192 B:187 u:176 r:165 l:164 f:131 p:114 m:112 e:110
    c:108 v:99 k:91 E:80 n:75 g:63 o:59 d:52 A:51 s:35 i:27 q:21
""",
    (4, 0): """
    v:110 u:106 l:96 b:90 t:88 x:79 r:63 m:55 h:50 e:48 g:44 k:43 A:42 p:39 y:33 f:31 n:27 E:24
    s:24 w:23 j:19 c:14 z:12 o:7 B:6 d:5 i:1
""",
    (4, 1): """
    j:265 y:137 z:121 w:117 B:68 l:57 x:56 r:32 m:30 t:28 u:28 b:27 A:26 v:24 p:22 f:20 n:18 k:17
    s:17 g:14 E:11 h:11 e:10 o:8 i:6 c:5 d:4
""",
    (4, 2): """
    j:122 b:105 h:96 y:80 x:77 w:72 c:62 z:61 u:59 p:56 v:52 t:49 l:43 e:40 B:35 k:30 m:28 A:23
    r:18 s:14 n:14 f:10 g:10 d:8 i:6 E:4 o:4 q:1
""",
    (4, 3): """
    j:149 y:111 w:110 u:84 x:83 l:69 b:57 e:57 B:47 h:43 m:43 v:42 t:39 z:36 p:34 k:31 c:28 r:26
    f:18 g:17 n:15 E:10 i:9 A:6 o:6 s:5 d:3 q:1
""",
}
WORD_PATTERNS = {
    ("N", 3): """
    1P2S3:1216 cP1S2QB3:638 1P2P3:541 1P2QB3:444 1a2Q3:411 1P2Wa3:380 cP1P2V3:365 EP1S2P3:302
    1Q2a3:257 1R2Rz3:246 1Q2S3:222 NQ1S2a3:204 aQ1ScQ2a3:200 1R2S3:192 xP1S2P3:191 xR1P2U3:180
    xP1S2Rz3:179 1P2a3:177 1R2a3:154 cP1a2R3:140 xQ1S2P3:130 1P2Rz3:119 xR1P2T3:118 1P2Q3:108
    xR1a2Q3:101 xQ1S2a3:101 xRcP1P2U3:99 aQlScQ1S2a3:92 aQyS1Q2a3:75 1a2Rz3:71 xR1S2Q3:70
    xP1S2Q3:62 1R23:56 1P2P3ay:54 xR1ScP2Q3:52 1P2S3ay:49 1Q23:47 xR1ScP2P3:45 1R2Wa3:42
    xRcP1a2Q3:39
""",
    ("N", 4): """
    1P2S3P4:143 1R2S3R4:57 1R2S3Rz4:50 1P2S3Rz4:47 1Q2S3a4:46 1P2S3a4:43 cP1P2S3R4:41 xR1P2S3P4:31
    1R2S3a4:28 1Q2S3Q4:26 1Q2S3QB4:24 1P2S3QB4:23 xR1P2S3Q4:21 1P2S3P4QBW:13 xRcP1P2S3Q4:13
""",
    ("V", 3): """
    1P2P3P:1361 1P2T3P:1271 cP1P2T3P:877 EP1S2P3P:602 1P2Q3P:503 1a2P3P:357 aQ1ScP2P3P:340
    cP1a2P3P:301 aQlScP1S2P3P:252 aQyS1P2P3P:210 1P2R3P:186 aQ1S2P3T:21 aQ1T2P3P:19 aQ1SpP2P3P:15
    aQ1S2PcP3P:10 aQ1ShP2P3P:9 1PcP2T3P:6 aQ1ScPlS2P3P:5
""",
    ("V", 4): """
    1P2S3P4P:357 cP1P2S3P4P:152 aQ1S2P3P4T:9
""",
    ("P", 3): """
    1P2S3PC:558 1R2S3PC:274 1P2a3PC:272 xR1a2P3PC:227 1P2QB3PC:219 1Q2a3PC:164 1a2Q3PC:150
    1P2Wa3PC:115 1Q2S3PC:115 xP1S2P3PC:99 1P2P3PC:93 1R2Rz3PC:75 xQ1S2P3PC:75 1R2a3PC:68
    1P2S3QBTC:63 cP1S2QB3PC:50 1R2PBS3PC:44 cP1S2Q3PC:44 1R23PC:37 1P2P3QBTC:30 1P2Q3TC:27
    ER1S2Rz3PC:27 1Q23PC:26 xP1S2Rz3PC:25 1R2Rz3QBTC:23 1a2Rz3PC:22 xR1P2U3PC:22 xR1P2T3PC:20
    xP1S2Rz3QBTC:19 1a2Q3QBTC:19 1P2Q3PC:15 1R2Wa3PC:15 1R2S3QBTC:13 1Q2S3QBTC:13 1P2Rz3PC:12
    1P2a3QBTC:11 xP1S2Q3PC:11 1R2R3TC:10 1R2P3PC:9 EP1S2P3QBTC:8
""",
    ("P", 4): """
    1P2S3P4PC:309 1P2S3Rz4PC:21 1P2S3P4QBTC:14 1R2S3R4PC:12 1P2S3a4PC:9 1R2S3R4QBTC:5 1R2S3a4PC:5
    1Q2S3a4PC:5 1R2S3a4QBTC:4 1R2S3QB4PC:4 1Q2S3Q4PC:4 1P2S3QB4PC:3 1P2S3Q4TC:3 1P2a3Q4PC:3
    1R2S3P4PC:3
""",
    ("A", 3): """
    1a2Q3:315 xP1S2Rz3:292 1P2QB3:278 xR1P2T3:250 1P2S3QBW:206 xRcP1P2U3:145 1P2P3QBW:120 1P2Q3:105
    cP1S2QB3QBW:100 xR1S2Q3:90 xRcP1a2Q3:60 xR1ScP2Q3:56 1Q2a3QBW:55 xR1S2P3:53 1P2Rz3:53
    EP1S2P3:50 xR1P2U3:50 1R2S3QBW:49 1Q2S3QBW:48 1P2QB3QBW:44 1P2a3QBW:44 1P2Wa3:44 xRyS1P2Q3:44
    aQ1ScQ2a3QBW:37 cP1P2V3QBW:35 1R2Rz3QBW:35 xR1a2Q3:34 1R2a3QBW:30 1P2Q3W:29 xR1ScP2P3:28
    NQ1S2a3QBW:26 xP1S2P3QBW:23 xP1S2Q3W:23 1P2S3ay:23 1a2Q3QBW:21 cP1a2R3QBW:21 xRlScP1S2P3:18
    1R23QBW:17 xRlScP1S2Q3:17 aQlScQ1S2a3QBW:15
""",
    ("A", 4): """
    xR1P2S3P4:50 1P2S3P4QBW:36 1R2S3R4QBW:15 xR1P2S3Q4:15 xRcP1P2S3Q4:13 1R2S3Rz4QBW:12
    1R2S3a4QBW:8 1P2a3Q4QBW:5 1P2S3a4QBW:5 1P2S3QB4QBW:5 1P2a3QB4QBW:5 xR1S2P3Q4W:5 1Q2S3Q4QBW:5
    1P2S3P4:4 1Q2S3a4QBW:4
""",
    ("T", 3): """
    1P2S3P:29 1P2S3aX:20 1P2P3aX:9 1P2S3:7 1P2S3Pxa:7 1P2S3R:7 1P2a3aX:6 1a2Q3aX:6 1P2QB3aX:5
    1Q2a3aX:5 cP1S2QB3aX:5 1Q2S3P:5 xR1a2P3PCX:4 1P2S3QBWaX:4 123:4 xRcP1P2U3:3 1R2S3PCX:3
    1P2S3PCX:3 1Q2a3:3 aQ1ScQ2a3aX:3
""",
}

# Bosnian: onsets (single consonants and clusters) and vowels with rough text frequencies; a made-up
# word is one to four onset + vowel syllables, the first one sometimes without onset, and maybe a
# final consonant.
ONSETS = (
    ("n", 70), ("s", 50), ("t", 50), ("r", 50), ("j", 50), ("v", 40), ("k", 40), ("d", 40),
    ("m", 40), ("l", 30), ("p", 30), ("z", 20), ("g", 20), ("b", 20), ("č", 12), ("š", 12),
    ("c", 12), ("ž", 8), ("ć", 10), ("h", 10), ("nj", 6), ("lj", 5), ("đ", 4), ("f", 3), ("dž", 2),
    ("st", 12), ("pr", 15), ("br", 5), ("dr", 5), ("kr", 5), ("tr", 6), ("gr", 4), ("sv", 5),
    ("zn", 3), ("sl", 4), ("pl", 4), ("kl", 3), ("sk", 3), ("sp", 2), ("dv", 2), ("kn", 2),
    ("št", 3), ("šk", 2), ("čl", 1), ("zd", 1),
)
VOWELS = (("a", 115), ("i", 98), ("o", 90), ("e", 85), ("u", 43))
CODAS = (
    ("n", 30), ("j", 30), ("m", 20), ("t", 20), ("k", 15), ("l", 15), ("s", 15), ("r", 15),
    ("v", 8), ("ć", 5), ("č", 3), ("š", 3), ("ž", 2),
)
SYLLABLES_PER_WORD = ((1, 12), (2, 42), (3, 32), (4, 14))
NO_ONSET_SHARE = 0.12
CODA_SHARE = 0.3
FUNCTION_WORDS = (
    ("je", 40), ("i", 40), ("u", 35), ("na", 30), ("se", 30), ("da", 30), ("za", 20), ("su", 15),
    ("od", 15), ("ne", 15), ("sa", 10), ("po", 10), ("iz", 10), ("kao", 8), ("to", 8), ("ili", 6),
    ("što", 6), ("koji", 5), ("ali", 5), ("sam", 5),
)
FUNCTION_WORD_SHARE = 0.3  # of the words of an example's translation
CONTENT_WORD_COUNT = 40000
ARABIC_WORD_COUNT = 30000
PARTICLE_SHARE = 0.3  # of the other words of an example


class Picker:
    """Draws items by weight, fast: the items fill a bag of 65 536 slots in proportion to their
    weights (an item too light for one slot is left out), and draws pick slots by random 16-bit
    numbers made in bulk."""

    SLOTS = 1 << 16
    BATCH = 4096

    def __init__(self, rng, weighted):
        self.rng = rng
        total = sum(weight for _, weight in weighted)
        self.bag = []
        cumulative = 0
        for item, weight in weighted:
            cumulative += weight
            self.bag += [item] * (round(cumulative * self.SLOTS / total) - len(self.bag))
        self.drawn = []

    def __call__(self):
        if not self.drawn:
            self.drawn = self._draw(self.BATCH)
        return self.drawn.pop()

    def many(self, count):
        if len(self.drawn) < count:
            self.drawn += self._draw(self.BATCH + count)
        start = len(self.drawn) - count
        items = self.drawn[start:]
        del self.drawn[start:]
        return items

    def _draw(self, count):
        slots = array.array("H", self.rng.randbytes(2 * count))
        if sys.byteorder == "big":
            slots.byteswap()  # the same numbers on every machine
        return list(map(self.bag.__getitem__, slots))


def parse_counts(text):
    pairs = (field.rsplit(":", 1) for field in text.split())
    return [(item, int(count)) for item, count in pairs]


def cp1250_as_latin1(text):
    # Output is built as str whose code points are the Windows-1250 bytes, so that one latin-1
    # encode at the end (a plain copy) gives the file's bytes.
    return text.encode("cp1250").decode("latin-1")


class Pattern:
    """A word pattern: voweled id text in which the digits 1 to 4 stand for the root's letters."""

    def __init__(self, text):
        self.letters = sum(ch not in VOWEL_IDS for ch in text)
        self.format = "".join("{0[%d]}" % (int(ch) - 1) if ch.isdigit() else ch for ch in text)
        self.takes_plural = text[-1].isdigit() or (text[-1] in VOWEL_IDS and text[-2].isdigit())


class ArabicWords:
    """Made-up roots and the voweled words built on them."""

    def __init__(self, rng):
        self.rng = rng
        self.letter_pickers = {
            key: Picker(rng, parse_counts(text)) for key, text in STEM_LETTERS.items()
        }
        self.pattern_pickers = {
            key: Picker(rng, [(Pattern(p), n) for p, n in parse_counts(text)])
            for key, text in WORD_PATTERNS.items()
        }
        self.plural_endings = Picker(rng, [("RzyP", 3), ("QByP", 3), ("PayQ", 1), ("PBSyQ", 1)])

    def stem(self, length):
        pick = self.letter_pickers
        if length == 3:
            while True:
                first, second = pick[3, 0](), pick[3, 1]()
                if first != second:
                    break
            third = second if self.rng.random() < DOUBLED_ROOT_SHARE else pick[3, 2]()
            return first + second + third
        first, second = pick[4, 0](), pick[4, 1]()
        if self.rng.random() < REDUPLICATED_ROOT_SHARE and first != second:
            return first + second + first + second
        return first + second + pick[4, 2]() + pick[4, 3]()

    def patterns(self, word_type, stem_length):
        key = (word_type, stem_length)
        if key not in self.pattern_pickers:  # S, and T of four-letter roots, look like nouns
            key = ("N", stem_length)
        return self.pattern_pickers[key]

    def word(self, stem, word_type, max_letters=ENTRY_LETTERS[1], avoid=None):
        """A voweled word on the stem and its letter count (a laam-alif counts as two)."""
        picker = self.patterns(word_type, len(stem))
        for _ in range(8):
            pattern = picker()
            if pattern.letters <= max_letters and (avoid is None or pattern not in avoid):
                break
        if avoid is not None:
            avoid.add(pattern)
        text = pattern.format.format(stem)
        letters = pattern.letters
        if "Ea" in text:  # hamza and a long a are written as alif madda
            letters -= text.count("Ea")
            text = text.replace("Ea", "F")
        if (
            word_type in "NA"
            and pattern.takes_plural
            and letters + 2 <= max_letters
            and self.rng.random() < PLURAL_ENDING_SHARE
        ):
            if text[-1] in VOWEL_IDS:
                text = text[:-1]
            text += self.plural_endings()
            letters += 2
        if "w" in text:
            text = LAAM_ALIF_PATTERN.sub(join_laam_alif, text)
        return text, letters


def join_laam_alif(match):
    return LAAM_ALIF[match.group(2)] + (match.group(3) or match.group(1))


def with_article(word):
    # The article's laam carries no sukun where it joins an alif into a laam-alif.
    article = "aw" if word[0] in LAAM_ALIF else "awS"
    return LAAM_ALIF_PATTERN.sub(join_laam_alif, article + word)


def letter_count(text):
    return sum(2 if ch in "D012" else 1 for ch in text if ch not in VOWEL_IDS)


def made_up_word(onsets, vowels, codas, syllable_counts, rng):
    syllables = []
    for index in range(syllable_counts()):
        onset = "" if index == 0 and rng.random() < NO_ONSET_SHARE else onsets()
        syllables.append(onset + vowels())
    if rng.random() < CODA_SHARE:
        syllables.append(codas())
    return "".join(syllables)


def mix(weighted, extra, extra_share):
    """Both weighted lists as one, the extra items drawn extra_share of the time."""
    scale = sum(w for _, w in weighted) * extra_share / (1 - extra_share) / sum(w for _, w in extra)
    return list(weighted) + [(item, w * scale) for item, w in extra]


def zipf_weights(count, exponent):
    return [1.0 / (rank + 10) ** exponent for rank in range(count)]


class BosnianText:
    def __init__(self, rng):
        self.rng = rng
        onsets, vowels, codas = Picker(rng, ONSETS), Picker(rng, VOWELS), Picker(rng, CODAS)
        syllable_counts = Picker(rng, SYLLABLES_PER_WORD)
        reserved = [word for word, _ in BENCHMARK_WORDS]
        words = {}
        while len(words) < CONTENT_WORD_COUNT:
            word = made_up_word(onsets, vowels, codas, syllable_counts, rng)
            if len(word) > 1 and not any(r in word for r in reserved):
                words[word] = None
        content = [cp1250_as_latin1(word) for word in words]
        weights = zipf_weights(len(content), 0.8)
        self.content = Picker(rng, list(zip(content, weights)))
        function = [(cp1250_as_latin1(w), n) for w, n in FUNCTION_WORDS]
        self.running = Picker(rng, mix(list(zip(content, weights)), function, FUNCTION_WORD_SHARE))
        self.capital = {
            cp1250_as_latin1(ch): cp1250_as_latin1(ch.upper())
            for ch in "abcdefghijklmnoprstuvzčćđšž"
        }
        self.benchmark = [(cp1250_as_latin1(word), share) for word, share in BENCHMARK_WORDS]
        self.benchmark_hits = [0] * len(BENCHMARK_WORDS)
        self.entry_lengths = Picker(rng, ENTRY_TRANSLATION_WORDS)
        self.example_lengths = Picker(rng, EXAMPLE_TRANSLATION_WORDS)
        self.separators = Picker(rng, [(" ", 45), (", ", 40), ("; ", 15)])

    def plant_benchmark_word(self, words, first):
        chance = self.rng.random()
        for index, (word, share) in enumerate(self.benchmark):
            if chance < share:
                words[first + int(self.rng.random() * (len(words) - first))] = word
                self.benchmark_hits[index] += 1
                return
            chance -= share

    def entry(self):
        words = self.content.many(self.entry_lengths())
        self.plant_benchmark_word(words, 0)
        parts = [words[0]]
        for word in words[1:]:
            parts.append(self.separators())
            parts.append(word)
        return "".join(parts)

    def example(self):
        rng = self.rng
        words = self.running.many(self.example_lengths())
        self.plant_benchmark_word(words, 1)  # not first: the benchmarks look for the lower case
        words[0] = self.capital.get(words[0][0], words[0][0]) + words[0][1:]
        if rng.random() < 0.15:
            words[int(rng.random() * (len(words) - 1))] += ","
        return " ".join(words) + ("?" if rng.random() < 0.05 else ".")


def make_stems(rng, arabic, count):
    stems, seen = [], set()
    for _ in range(count):
        if stems and rng.random() < HOMOGRAPH_SHARE:
            stems.append(rng.choice(stems))
            continue
        # 3-letter roots run out (28 * 27 * 28 can be written): a repeated draw is tried again a
        # few times, then as four letters, so that repeats stay rare.
        length = 3 if rng.random() < THREE_LETTER_SHARE else 4
        for attempt in range(40):
            stem = arabic.stem(length)
            if stem not in seen:
                break
            if attempt == 7:
                length = 4
        seen.add(stem)
        stems.append(stem)
    return stems


def spread(rng, total, weights, minimum):
    """Counts per item summing to total: minimum each, the rest drawn in proportion to weights."""
    counts = [minimum] * len(weights)
    rest = total - minimum * len(weights)
    if rest > 0:
        if not any(weights):
            weights = [1.0] * len(weights)
        cumulative = list(itertools.accumulate(weights))
        for index in rng.choices(range(len(weights)), cum_weights=cumulative, k=rest):
            counts[index] += 1
    return counts


def entry_counts(rng, stem_count, entry_count):
    weights = []
    for _ in range(stem_count):
        if rng.random() < LONG_STEM_SHARE:
            weights.append(rng.uniform(12.0, 40.0))
        else:
            weights.append(min(rng.lognormvariate(0.0, 0.7), 5.0))
    return spread(rng, entry_count, weights, 1 if entry_count >= stem_count else 0)


def example_counts(rng, entry_count, example_count):
    weights = [
        0.0 if rng.random() < NO_EXAMPLE_SHARE else min(rng.lognormvariate(0.0, 1.0), 10.0)
        for _ in range(entry_count)
    ]
    return spread(rng, example_count, weights, 0)


def build_dictionary(args):
    """The file's bytes as a list of chunks, and the figures for the summary."""
    rng = random.Random(args.seed)
    arabic = ArabicWords(rng)
    bosnian = BosnianText(rng)
    word_types = Picker(rng, WORD_TYPES)

    stems = make_stems(rng, arabic, args.stems)
    per_stem = entry_counts(rng, args.stems, args.entries)
    per_entry = example_counts(rng, args.entries, args.examples)

    # Running text draws on words of other roots as well as on the entry's own word.
    pool, pool_by_letters = [], {}
    for _ in range(ARABIC_WORD_COUNT):
        word, letters = arabic.word(arabic.stem(3 if rng.random() < 0.8 else 4), word_types())
        if rng.random() < 0.3:
            word, letters = with_article(word), letters + 2
        pool.append(word)
        pool_by_letters.setdefault(letters, []).append(word)
    others = Picker(
        rng, mix(list(zip(pool, zipf_weights(len(pool), 0.7))), PARTICLES, PARTICLE_SHARE)
    )
    # A two-word entry keeps to the entry length: its first word leaves room for "_" and a
    # second word of at least the shortest length.
    shortest, longest = ENTRY_LETTERS
    longest_first = longest - 1 - shortest
    second_words = {
        room: [w for n in range(shortest, room + 1) for w in pool_by_letters.get(n, [])]
        for room in range(shortest, longest_first + 1)
    }
    laam_alif_second_words = {
        room: [w for w in LAAM_ALIF_WORDS if letter_count(w) <= room] for room in second_words
    }
    example_lengths = Picker(rng, EXAMPLE_WORDS)

    chunks, lines = [], [SAVE_DATE, str(len(stems))]
    entry_index = two_word_count = laam_alif_count = 0
    for stem, count in zip(stems, per_stem):
        lines.append(stem)
        lines.append(str(count))
        used_patterns = set()
        for _ in range(count):
            word_type = word_types()
            two_words = rng.random() < TWO_WORD_SHARE
            word, letters = arabic.word(
                stem, word_type, longest_first if two_words else longest, used_patterns
            )
            text = word
            if two_words and letters <= longest_first:
                room = longest - 1 - letters
                if rng.random() < LAAM_ALIF_SECOND_WORD_SHARE and laam_alif_second_words[room]:
                    text += "_" + rng.choice(laam_alif_second_words[room])
                else:
                    text += "_" + rng.choice(second_words[room])
                two_word_count += 1
            if LAAM_ALIF_LETTER.search(text):
                laam_alif_count += 1
            examples = per_entry[entry_index]
            entry_index += 1
            lines.append(text)
            lines.append(bosnian.entry())
            lines.append(word_type)
            lines.append(str(examples))
            for _ in range(examples):
                words = others.many(example_lengths() - 1)
                words.insert(int(rng.random() * (len(words) + 1)), word)
                lines.append("_".join(words))
                lines.append(bosnian.example())
        if len(lines) > 200000:
            chunks.append(("\r\n".join(lines) + "\r\n").encode("latin-1"))
            lines = []
    chunks.append(("\r\n".join(lines) + "\r\n").encode("latin-1"))

    summary = {
        "stems": len(stems),
        "three-letter stems": sum(len(s) == 3 for s in stems),
        "repeated stems": len(stems) - len(set(stems)),
        "entries": entry_index,
        "two-word entries": two_word_count,
        "entries with laam-alif": laam_alif_count,
        "examples": sum(per_entry),
        "largest stem": max(per_stem, default=0),
    }
    for (word, _), hits in zip(BENCHMARK_WORDS, bosnian.benchmark_hits):
        summary[f'translations with "{word}"'] = hits
    return chunks, summary


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--stems", type=int, default=100000, help="stems (100000)")
    parser.add_argument("--entries", type=int, default=1000000, help="entries (1000000)")
    parser.add_argument("--examples", type=int, default=1000000, help="examples (1000000)")
    parser.add_argument("--seed", type=int, default=1, help="random seed (1)")
    parser.add_argument("out", metavar="OUT", help="dictionary file to write")
    args = parser.parse_args()
    if min(args.stems, args.entries, args.examples) < 0:
        parser.error("counts must not be negative")
    if args.entries and not args.stems:
        parser.error("entries need at least one stem")
    if args.examples and not args.entries:
        parser.error("examples need at least one entry")

    started = time.monotonic()
    chunks, summary = build_dictionary(args)
    temporary = args.out + ".tmp"
    with open(temporary, "wb") as file:
        file.writelines(chunks)
    os.replace(temporary, args.out)

    for name, value in summary.items():
        print(f"{name}: {value}")
    size = os.path.getsize(args.out)
    print(f"{args.out}: {size} bytes ({size / 1e6:.1f} MB) in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    sys.exit(main())

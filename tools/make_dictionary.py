#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the program's dictionary file from the hand-written root lists.

    python3 tools/make_dictionary.py

reads every tools/dictionary/roots-*.txt in name order and writes data/dictionary.txt, both
relative to the repository root. --source DIR and --output FILE change those places (for
trying the script on other lists).

Source format (UTF-8, one record a line; blank lines and lines starting with # are ignored):

    R: كتب                                  a root, its letters without marks
    E: كَتَبَ | pisati, napisati | V        an entry of that root: Arabic | Bosnian | type
    X: كَتَبْتُ الدَّرْسَ | napisao sam lekciju   an example of that entry: Arabic | Bosnian

The type is one of N V P A S T. The lists keep these rules (the data-set test checks 1 to 3 on
the built file):

1. A plural ("(mn.)" in the translation) has the word type of its singular, whatever its
   ending: the plural of a masculine noun is N, of a feminine noun P, of a participle or
   adjective A (اجْتِمَاعَاتٌ N, جَامِعَاتٌ P).
2. The article before hamzat al-wasl has kasra on the laam and a bare alif (الِاجْتِمَاعُ),
   before alif madda sukuun on the laam (الْآنَ), before an alif with hamza no sign (الأَمِيرُ).
3. An expression listed under two roots is the same in both places: vowels, translation, type S.
4. Words without a root of three radicals (pronouns, demonstratives, relatives, question words,
   particles, conjunctions, prepositions, loan words, foreign names) are filed under their own
   letters as written, without vowel signs and without the article: أَنَا under أنا, هَذِهِ
   under هذه, الَّذِي under الذي, تِلِفِزْيُونٌ under تلفزيون.
5. Every root once in all the lists (the script refuses a root given twice).

The output is the program's own dictionary file: Windows-1250
text with CR LF line ends; the save date, the number of roots, then per root its Arabic as id
text and its entry count, per entry its id text, translation, type and example count, and per
example its id text and translation. Roots and entries keep the order of the lists (the program
sorts them itself when it reads the file).

Arabic is written as id text: one id character per letter, the id of the letter's vowel sign (if
any) right after it, "_" for the blank between words. A laam followed by an alif form is one
ligature letter, whose vowel sign may stand on the laam or on the alif, not on both.

Every problem stops the script with the file and line it was found on; nothing is written then.
The output depends only on the lists.
"""

import argparse
import glob
import os
import sys

SAVE_DATE = "20-12-2026"
WORD_TYPES = "NVPAST"

LETTER_IDS = {
    "\u0627": "a",  # alif
    "\u0623": "E",  # alif with hamza above
    "\u0625": "N",  # alif with hamza below
    "\u0622": "F",  # alif madda
    "\u0628": "b",
    "\u062A": "c",
    "\u062B": "d",
    "\u062C": "e",
    "\u062D": "f",
    "\u062E": "g",
    "\u062F": "h",
    "\u0630": "i",
    "\u0631": "j",
    "\u0632": "k",
    "\u0633": "l",
    "\u0634": "m",
    "\u0635": "n",
    "\u0636": "o",
    "\u0637": "p",
    "\u0638": "q",
    "\u0639": "r",
    "\u063A": "s",
    "\u0641": "t",
    "\u0642": "u",
    "\u0643": "v",
    "\u0644": "w",  # laam (unless it starts a ligature)
    "\u0645": "x",
    "\u0646": "y",
    "\u0647": "A",
    "\u0648": "z",
    "\u0624": "J",  # waw with hamza
    "\u064A": "B",  # yaa
    "\u0649": "L",  # alif maqsura
    "\u0626": "K",  # yaa with hamza
    "\u0629": "C",  # taa marbuta
    "\u0621": "G",  # hamza on the line
    "(": "H",
    ")": "I",
    " ": "_",
    "-": "-",
    "/": "/",
    ".": ".",
}

LAAM = "\u0644"
# laam + alif form -> ligature id
LIGATURE_IDS = {"\u0627": "D", "\u0623": "0", "\u0625": "1", "\u0622": "2"}

FATHA, DAMMA, KASRA = "\u064E", "\u064F", "\u0650"
SHADDA, SUKUUN = "\u0651", "\u0652"
FATHATAN, DAMMATAN, KASRATAN = "\u064B", "\u064C", "\u064D"

SINGLE_MARK_IDS = {
    FATHA: "P",
    KASRA: "Q",
    DAMMA: "R",
    SUKUUN: "S",
    SHADDA: "W",
    FATHATAN: "X",
    KASRATAN: "Y",
    DAMMATAN: "Z",
}
SHADDA_PAIR_IDS = {FATHA: "T", KASRA: "U", DAMMA: "V"}

MARK_NAMES = {
    FATHA: "fatha",
    KASRA: "kasra",
    DAMMA: "damma",
    SUKUUN: "sukuun",
    SHADDA: "shadda",
    FATHATAN: "fathatan",
    KASRATAN: "kasratan",
    DAMMATAN: "dammatan",
}


class SourceError(Exception):
    def __init__(self, path, line_no, message):
        super().__init__(f"{path}:{line_no}: {message}")


def describe(ch):
    return f"'{ch}' (U+{ord(ch):04X})"


def mark_id(marks):
    """The id of the vowel sign made of the given marks (in text order), or raises ValueError."""
    if len(marks) == 1:
        return SINGLE_MARK_IDS[marks[0]]
    if len(marks) == 2 and SHADDA in marks:
        other = marks[0] if marks[1] == SHADDA else marks[1]
        if other in SHADDA_PAIR_IDS:
            return SHADDA_PAIR_IDS[other]
    names = " + ".join(MARK_NAMES[m] for m in marks)
    raise ValueError(f"one letter carries {names}")


def arabic_to_id(text):
    """Converts Unicode Arabic to id text; raises ValueError with the reason."""
    if not text:
        raise ValueError("empty Arabic text")
    if text != text.strip(" "):
        raise ValueError("Arabic text starts or ends with a blank")
    if "  " in text:
        raise ValueError("two blanks in a row in the Arabic text")
    out = []
    i = 0
    n = len(text)
    while i < n:
        ch = text[i]
        if ch in SINGLE_MARK_IDS:
            raise ValueError(f"mark {MARK_NAMES[ch]} without a letter (position {i + 1})")
        if ch not in LETTER_IDS:
            raise ValueError(f"character {describe(ch)} is not allowed (position {i + 1})")
        start = i
        i += 1
        marks = []
        while i < n and text[i] in SINGLE_MARK_IDS:
            marks.append(text[i])
            i += 1
        letter_id = LETTER_IDS[ch]
        if ch == LAAM and i < n and text[i] in LIGATURE_IDS:
            letter_id = LIGATURE_IDS[text[i]]
            i += 1
            while i < n and text[i] in SINGLE_MARK_IDS:
                marks.append(text[i])
                i += 1
        if marks and ch in "() -/.":
            raise ValueError(f"mark on {describe(ch)} (position {start + 1})")
        out.append(letter_id)
        if marks:
            try:
                out.append(mark_id(marks))
            except ValueError as err:
                raise ValueError(f"{err} (position {start + 1})") from None
    return "".join(out)


def check_root(text):
    """A root is letters only: no marks, no blanks, no signs."""
    if not text:
        raise ValueError("empty root")
    for ch in text:
        if ch in SINGLE_MARK_IDS:
            raise ValueError(f"root carries the mark {MARK_NAMES[ch]}")
        if ch not in LETTER_IDS or ch in "() -/.":
            raise ValueError(f"character {describe(ch)} is not allowed in a root")
    return arabic_to_id(text)


def check_translation(text):
    if not text or text != text.strip():
        raise ValueError("translation is empty or has blanks at its ends")
    try:
        text.encode("cp1250")
    except UnicodeEncodeError as err:
        bad = text[err.start]
        raise ValueError(f"translation has {describe(bad)}, which Windows-1250 cannot hold") from None
    for ch in text:
        if ord(ch) < 32:
            raise ValueError(f"translation has the control character U+{ord(ch):04X}")


def split_fields(body, count):
    fields = body.split(" | ")
    if len(fields) != count:
        raise ValueError(f"expected {count} fields separated by ' | ', found {len(fields)}")
    return fields


def parse_file(path):
    """Returns the roots of one list: [(root_id, root_text, line, [(id, tr, type, [(id, tr)])])]."""
    roots = []
    with open(path, "rb") as handle:
        raw = handle.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        raw = raw[3:]
    try:
        content = raw.decode("utf-8")
    except UnicodeDecodeError as err:
        raise SourceError(path, raw[: err.start].count(b"\n") + 1, "not valid UTF-8") from None
    if "\r" in content:
        line_no = content[: content.index("\r")].count("\n") + 1
        raise SourceError(path, line_no, "CR in the file (lines must end in LF only)")
    entry = None
    for line_no, line in enumerate(content.split("\n"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            if line.startswith("R: "):
                text = line[3:]
                entry = None
                roots.append((check_root(text), text, line_no, []))
            elif line.startswith("E: "):
                if not roots:
                    raise ValueError("entry before the first root")
                arabic, translation, word_type = split_fields(line[3:], 3)
                if len(word_type) != 1 or word_type not in WORD_TYPES:
                    raise ValueError(f"word type '{word_type}' is not one of {' '.join(WORD_TYPES)}")
                check_translation(translation)
                entry = (arabic_to_id(arabic), translation, word_type, [])
                roots[-1][3].append(entry)
            elif line.startswith("X: "):
                if entry is None:
                    raise ValueError("example without an entry of the same root before it")
                arabic, translation = split_fields(line[3:], 2)
                check_translation(translation)
                entry[3].append((arabic_to_id(arabic), translation))
            else:
                raise ValueError("line starts with neither 'R: ', 'E: ', 'X: ' nor '#'")
        except ValueError as err:
            raise SourceError(path, line_no, str(err)) from None
    for root_id, text, line_no, entries in roots:
        if not entries:
            raise SourceError(path, line_no, f"root {text} has no entries")
    return roots


def build(paths):
    """Reads the lists; returns (the output lines, the roots) or raises SourceError."""
    all_roots = []
    seen = {}
    for path in paths:
        for root in parse_file(path):
            root_id, text, line_no, _ = root
            if root_id in seen:
                first_path, first_line = seen[root_id]
                raise SourceError(path, line_no,
                                  f"root {text} is already given at {first_path}:{first_line}")
            seen[root_id] = (path, line_no)
            all_roots.append(root)
    lines = [SAVE_DATE, str(len(all_roots))]
    for root_id, _, _, entries in all_roots:
        lines.append(root_id)
        lines.append(str(len(entries)))
        for entry_id, translation, word_type, examples in entries:
            lines += [entry_id, translation, word_type, str(len(examples))]
            for example_id, example_translation in examples:
                lines += [example_id, example_translation]
    return lines, all_roots


def main(argv=None):
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Builds data/dictionary.txt from the root lists.")
    parser.add_argument("--source", default=os.path.join(repo, "tools", "dictionary"),
                        help="folder with the roots-*.txt lists")
    parser.add_argument("--output", default=os.path.join(repo, "data", "dictionary.txt"),
                        help="dictionary file to write")
    args = parser.parse_args(argv)

    paths = sorted(glob.glob(os.path.join(args.source, "roots-*.txt")))
    if not paths:
        print(f"error: no roots-*.txt in {args.source}", file=sys.stderr)
        return 1
    try:
        lines, roots = build(paths)
    except SourceError as err:
        print(f"error: {err}", file=sys.stderr)
        return 1
    except OSError as err:
        print(f"error: {err}", file=sys.stderr)
        return 1

    data = "".join(line + "\r\n" for line in lines).encode("cp1250")
    out_dir = os.path.dirname(os.path.abspath(args.output))
    os.makedirs(out_dir, exist_ok=True)
    with open(args.output, "wb") as handle:
        handle.write(data)

    entries = [e for root in roots for e in root[3]]
    examples = sum(len(e[3]) for e in entries)
    per_type = {t: 0 for t in WORD_TYPES}
    for entry in entries:
        per_type[entry[2]] += 1
    for path in paths:
        print(f"read {os.path.relpath(path)}")
    print(f"roots {len(roots)}, entries {len(entries)}, examples {examples}")
    print("types " + ", ".join(f"{t} {per_type[t]}" for t in WORD_TYPES))
    print(f"wrote {os.path.relpath(args.output)} ({len(data)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

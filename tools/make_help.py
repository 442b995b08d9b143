#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's help document from its template and the alphabet file.

    python3 tools/make_help.py            # write data/help/Arab-help.html
    python3 tools/make_help.py --check    # exit 1 if the written file is not up to date

Paths are relative to the repository root; --alphabet FILE, --template FILE and --output FILE
change them.

The prose lives in tools/help-template.html (Bosnian, then English). The script fills its markers:

    @@KEYTABLE:bs@@, @@KEYTABLE:en@@   the key tables of all letters, signs and vowel signs
    @@KEY:name@@                       <kbd> with the key of one letter or vowel sign
    @@TYPE:name+name+...@@             the keys of a word, an arrow and the word in Arabic script
    @@AR:name+name+...@@               the word in Arabic script only
    @@KEYBOARD@@                       the keyboard chart (written beside the page as keyboard.svg)
    @@SHOT:name@@                      the screenshot docs/name.png (copied beside the page into images/)

A name is the English name that the program gives a letter or vowel sign ("kaaf", "a vowel
shadda"). The keys come from data/alphabet.ini, read the way the program reads it: section
"letterN" is letter N of the list below, "VowelN" vowel sign N, and the first character of
"InputChar" is the key (section and key names in any letter case, the first occurrence wins,
enclosing quotes are dropped, so '" "' is the space bar). A missing or empty key, two letters or
signs on one key, or a marker that names nothing stops the script before anything is written.

The chart shows a Bosnian QWERTZ keyboard: on every key the Arabic letter or sign that the key
types alone, with Shift and with AltGr. The outputs are UTF-8 with LF line ends and depend only on
the input files.
"""

import argparse
import html
import os
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The letters in the program's order: (program's name, Unicode, Bosnian name, English name).
# The four laam-alif ligatures are laam followed by an alif form; a vowel sign typed after one
# of them stands on its laam.
LETTERS = [
    ("alif", "\u0627", "elif", "alif"),
    ("alif hamsa top", "\u0623", "elif s hemzom iznad", "alif with hamza above"),
    ("alif hamsa bottom", "\u0625", "elif s hemzom ispod", "alif with hamza below"),
    ("alif double", "\u0622", "elif s meddom", "alif with madda"),
    ("baa", "\u0628", "be", "baa"),
    ("taa", "\u062A", "te", "taa"),
    ("thaa", "\u062B", "se (kao engl. th u „think“)", "thaa"),
    ("jiim", "\u062C", "džim", "jiim"),
    ("Haa", "\u062D", "ha (grleno h)", "Haa (throaty h)"),
    ("khaaf", "\u062E", "hi (tvrdo h)", "khaa"),
    ("daal", "\u062F", "dal", "daal"),
    ("dhaal", "\u0630", "zel (kao engl. th u „this“)", "dhaal"),
    ("raa", "\u0631", "ra", "raa"),
    ("zayn", "\u0632", "ze", "zaay"),
    ("siin", "\u0633", "sin", "siin"),
    ("shiin", "\u0634", "šin", "shiin"),
    ("sad", "\u0635", "sad (naglašeno s)", "Saad (emphatic s)"),
    ("dad", "\u0636", "dad (naglašeno d)", "Daad (emphatic d)"),
    ("Taa", "\u0637", "ta (naglašeno t)", "Taa (emphatic t)"),
    ("THaa", "\u0638", "za (naglašeno z)", "THaa (emphatic dh)"),
    ("ayn", "\u0639", "ajn", "ayn"),
    ("ghayn", "\u063A", "gajn", "ghayn"),
    ("faa", "\u0641", "fa", "faa"),
    ("qaaf", "\u0642", "kaf (duboko k)", "qaaf"),
    ("kaaf", "\u0643", "kef", "kaaf"),
    ("laam", "\u0644", "lam", "laam"),
    ("laam alif", "\u0644\u0627", "lam-elif", "laam-alif"),
    ("laam alif hamsa top", "\u0644\u0623", "lam-elif s hemzom iznad", "laam-alif with hamza above"),
    ("laam alif hamsa bottom", "\u0644\u0625", "lam-elif s hemzom ispod", "laam-alif with hamza below"),
    ("laam alif double alif", "\u0644\u0622", "lam-elif s meddom", "laam-alif with madda"),
    ("miim", "\u0645", "mim", "miim"),
    ("nuun", "\u0646", "nun", "nuun"),
    ("haa", "\u0647", "he (blago h)", "haa (soft h)"),
    ("waa", "\u0648", "vav", "waaw"),
    ("waa hamsa", "\u0624", "vav s hemzom", "waaw with hamza"),
    ("yaa dots", "\u064A", "je", "yaa"),
    ("yaa no dots", "\u0649", "elif maksura (je bez tačaka)", "alif maqsura (dotless yaa)"),
    ("yaa hamsa", "\u0626", "je s hemzom", "yaa with hamza"),
    ("taa marbuta", "\u0629", "te merbuta (okruglo te)", "taa marbuta"),
    ("hamsa", "\u0621", "hemza", "hamza"),
    ("left bracket", "(", "otvorena zagrada", "opening bracket"),
    ("right bracket", ")", "zatvorena zagrada", "closing bracket"),
    ("space", " ", "razmak između riječi", "space between words"),
    ("dash", "-", "crtica", "dash"),
    ("slash", "/", "kosa crta", "slash"),
    ("period", ".", "tačka", "full stop"),
]
LIGATURES = {"laam alif", "laam alif hamsa top", "laam alif hamsa bottom", "laam alif double alif"}
LETTER_ROWS = range(0, 40)   # letters, ligatures and hamza
SIGN_ROWS = range(40, 46)    # brackets, space and punctuation

# The vowel signs in the program's order: (program's name, Unicode marks, Bosnian, English).
VOWELS = [
    ("a vowel", "\u064E", "fetha (a)", "fatha (a)"),
    ("i vowel", "\u0650", "kesra (i)", "kasra (i)"),
    ("u vowel", "\u064F", "damma (u)", "damma (u)"),
    ("a vowel shadda", "\u0651\u064E", "šedda s fethom", "shadda with fatha"),
    ("i vowel shadda", "\u0651\u0650", "šedda s kesrom", "shadda with kasra"),
    ("u vowel shadda", "\u0651\u064F", "šedda s dammom", "shadda with damma"),
    ("sukuun", "\u0652", "sukun (bez vokala)", "sukuun (no vowel)"),
    ("shadda", "\u0651", "šedda", "shadda"),
    ("nunation a", "\u064B", "tenvin -an", "tanween -an"),
    ("nunation i", "\u064D", "tenvin -in", "tanween -in"),
    ("nunation u", "\u064C", "tenvin -un", "tanween -un"),
]
# A vowel sign is shown on a real letter: on a dotted circle some fonts let it float away or drop it.
VOWEL_BEARER = "\u0628"
TATWEEL = "\u0640"

# A Bosnian QWERTZ keyboard as printed on its keys: rows of (plain, Shift, AltGr) characters;
# None is a key this chart leaves out. The widths of the keys at a row's ends are in key units.
KEYBOARD_ROWS = [
    (0, [("¸", "¨", None), ("1", "!", "~"), ("2", '"', "ˇ"), ("3", "#", "^"), ("4", "$", "˘"),
         ("5", "%", "°"), ("6", "&", "˛"), ("7", "/", "`"), ("8", "(", "˙"), ("9", ")", "´"),
         ("0", "=", "˝"), ("'", "?", "¨"), ("+", "*", "¸")], 2.0),
    (1.5, [("q", "Q", "\\"), ("w", "W", "|"), ("e", "E", "€"), ("r", "R", None), ("t", "T", None),
           ("z", "Z", None), ("u", "U", None), ("i", "I", None), ("o", "O", None), ("p", "P", None),
           ("š", "Š", "÷"), ("đ", "Đ", "×")], 1.5),
    (1.75, [("a", "A", None), ("s", "S", None), ("d", "D", None), ("f", "F", "["), ("g", "G", "]"),
            ("h", "H", None), ("j", "J", None), ("k", "K", "ł"), ("l", "L", "Ł"), ("č", "Č", None),
            ("ć", "Ć", "ß"), ("ž", "Ž", "¤")], 1.25),
    (1.25, [("<", ">", None), ("y", "Y", None), ("x", "X", None), ("c", "C", None), ("v", "V", "@"),
            ("b", "B", "{"), ("n", "N", "}"), ("m", "M", "§"), (",", ";", None), (".", ":", None),
            ("-", "_", None)], 2.75),
]
KEY = 84          # one key unit in the chart, in pixels
KEY_GAP = 6

TEXTS = {
    "bs": {
        "letters": "Harfovi",
        "signs": "Zagrade, razmak i interpunkcija",
        "vowels": "Vokalni znakovi",
        "head": ("Tipka", "Harf", "Bosanski", "Engleski"),
        "vowel head": ("Tipka", "Znak", "Bosanski", "Engleski"),
        "space key": "razmak",
        "names": (2, 3),
    },
    "en": {
        "letters": "Letters",
        "signs": "Brackets, space and punctuation",
        "vowels": "Vowel signs",
        "head": ("Key", "Letter", "English", "Bosnian"),
        "vowel head": ("Key", "Sign", "English", "Bosnian"),
        "space key": "Space",
        "names": (3, 2),
    },
}


class HelpError(Exception):
    pass


def read_ini(path):
    """Sections of an ini file as {lower-case name: {lower-case key: value}}; first ones win."""
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    sections = {}
    current = None
    for raw in text.splitlines():
        line = raw.strip()
        if not line:
            continue
        if line.startswith("["):
            close = line.find("]")
            name = (line[1:close] if close >= 0 else line[1:]).strip().lower()
            if name in sections:
                current = {}          # a repeated section is never read
            else:
                current = sections.setdefault(name, {})
            continue
        if current is None or line.startswith(";") or "=" not in line:
            continue
        key, value = line.split("=", 1)
        key = key.strip().lower()
        value = value.strip()
        if len(value) >= 2 and value[0] in "\"'" and value[0] == value[-1]:
            value = value[1:-1]
        if key and key not in current:
            current[key] = value
    return sections


def read_keys(path):
    """The key of every letter and vowel sign, as two lists in the program's order."""
    sections = read_ini(path)

    def key_of(section):
        value = sections.get(section.lower(), {}).get("inputchar")
        if not value:
            raise HelpError("%s: [%s] has no InputChar" % (path, section))
        key = value[0]
        if not (" " <= key <= "~"):
            raise HelpError("%s: [%s] InputChar %r is not a printable ASCII key" % (path, section, key))
        return key

    letters = [key_of("letter%d" % i) for i in range(len(LETTERS))]
    vowels = [key_of("Vowel%d" % i) for i in range(len(VOWELS))]
    owners = {}
    for name, key in zip([r[0] for r in LETTERS] + [r[0] for r in VOWELS], letters + vowels):
        if key in owners:
            raise HelpError("%s: %s and %s share the key %r" % (path, owners[key], name, key))
        owners[key] = name
    return letters, vowels


class Alphabet:
    def __init__(self, letter_keys, vowel_keys):
        self.letters = {row[0]: (row, key) for row, key in zip(LETTERS, letter_keys)}
        self.vowels = {row[0]: (row, key) for row, key in zip(VOWELS, vowel_keys)}

    def key(self, name):
        if name in self.letters:
            return self.letters[name][1]
        if name in self.vowels:
            return self.vowels[name][1]
        raise HelpError("no letter or vowel sign is called %r" % name)

    def word(self, names):
        """The Unicode text (NFC) of a word given as letter and vowel-sign names in typing order."""
        out = []
        last_letter = None
        for name in names:
            if name in self.letters:
                out.append(self.letters[name][0][1])
                last_letter = name
            elif name in self.vowels:
                if last_letter is None:
                    raise HelpError("vowel sign %r has no letter before it" % name)
                marks = self.vowels[name][0][1]
                if last_letter in LIGATURES:
                    out[-1] = out[-1][0] + marks + out[-1][1:]
                else:
                    out[-1] += marks
                last_letter = None
            else:
                raise HelpError("no letter or vowel sign is called %r" % name)
        return unicodedata.normalize("NFC", "".join(out))


def kbd(key, lang):
    if key == " ":
        return "<kbd>%s</kbd>" % TEXTS[lang]["space key"]
    return "<kbd>%s</kbd>" % html.escape(key, quote=True)


def arabic(text):
    return '<span class="ar" lang="ar" dir="rtl">%s</span>' % html.escape(text, quote=False)


def letter_cell(name, text, lang):
    if name == "space":
        return '<span class="blank" title="%s"></span>' % TEXTS[lang]["space key"]
    if text in "()-/.":
        return '<span dir="ltr">%s</span>' % html.escape(text, quote=False)
    return arabic(text)


def table(head, rows, sign_class="letter"):
    out = ["<table>", "<thead><tr>%s</tr></thead>" % "".join("<th>%s</th>" % h for h in head), "<tbody>"]
    for key_cell, sign_cell, first, second in rows:
        out.append('<tr><td class="key">%s</td><td class="%s">%s</td><td>%s</td><td>%s</td></tr>'
                   % (key_cell, sign_class, sign_cell, html.escape(first, quote=False),
                      html.escape(second, quote=False)))
    out.append("</tbody>")
    out.append("</table>")
    return "\n".join(out)


def key_tables(alphabet, lang):
    t = TEXTS[lang]
    first, second = t["names"]

    def letter_rows(indexes):
        rows = []
        for i in indexes:
            row = LETTERS[i]
            rows.append((kbd(alphabet.key(row[0]), lang), letter_cell(row[0], row[1], lang), row[first], row[second]))
        return rows

    vowel_rows = [(kbd(alphabet.key(row[0]), lang), arabic(unicodedata.normalize("NFC", VOWEL_BEARER + row[1])),
                   row[first], row[second]) for row in VOWELS]
    half = (len(LETTER_ROWS) + 1) // 2
    parts = [
        "<h3>%s</h3>" % t["letters"],
        '<div class="keygrid">',
        table(t["head"], letter_rows(LETTER_ROWS[:half])),
        table(t["head"], letter_rows(LETTER_ROWS[half:])),
        "</div>",
        '<div class="keygrid">',
        "<div>",
        "<h3>%s</h3>" % t["vowels"],
        table(t["vowel head"], vowel_rows, "letter vowel"),
        "</div>",
        "<div>",
        "<h3>%s</h3>" % t["signs"],
        table(t["head"], letter_rows(SIGN_ROWS)),
        "</div>",
        "</div>",
    ]
    return "\n".join(parts)


def typed_text(alphabet, key):
    """The Arabic that a typed key gives, or None: a letter, or a vowel sign shown on a tatweel."""
    for row, letter_key in alphabet.letters.values():
        if letter_key == key:
            return None if row[0] == "space" else row[1]
    for row, vowel_key in alphabet.vowels.values():
        if vowel_key == key:
            return unicodedata.normalize("NFC", TATWEEL + row[1])
    return None


def keyboard_svg(alphabet):
    """The keyboard chart as an SVG document."""
    width = KEY * 15 + KEY_GAP
    height = KEY * 5 + KEY_GAP
    esc = lambda text: html.escape(text, quote=True)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (width, height, width, height),
           "<style>",
           "rect.cap { fill: #ffffff; stroke: #8c8575; stroke-width: 1.5; }",
           "rect.unused { fill: #ecebe6; }",
           "text { font-family: 'DejaVu Sans', sans-serif; }",
           "text.latin { font-size: 15px; fill: #5b6873; }",
           "text.latin.altgr { fill: #b03a2e; }",
           "text.ar { font-family: 'Noto Naskh Arabic', 'DejaVu Sans', sans-serif; font-size: 25px;"
           " text-anchor: middle; fill: #1f2a33; }",
           "text.ar.shift { fill: #1d4f9c; }",
           "text.ar.altgr { fill: #b03a2e; }",
           "</style>",
           '<rect x="0" y="0" width="%d" height="%d" fill="#f3f0e8"/>' % (width, height)]
    # (slot, x and y of the key's own character, x of the middle and y of the Arabic)
    slots = (("plain", 8, 70, 35, 68), ("shift", 8, 22, 38, 34), ("altgr", 62, 22, 69, 68))
    y = KEY_GAP
    for lead, keys, tail in KEYBOARD_ROWS:
        x = KEY_GAP
        caps = [(lead, None)] if lead else []
        caps += [(1.0, key) for key in keys]
        caps.append((tail, None))
        for units, key in caps:
            w = units * KEY - KEY_GAP
            if key is None:
                out.append('<rect class="cap unused" x="%g" y="%d" width="%g" height="%d" rx="6"/>'
                           % (x, y, w, KEY - KEY_GAP))
                x += units * KEY
                continue
            attrs = "".join(' data-%s="%s"' % (name, esc(char)) for (name, *_), char in zip(slots, key)
                            if char is not None)
            out.append('<g class="key"%s>' % attrs)
            out.append('<rect class="cap" x="%g" y="%d" width="%g" height="%d" rx="6"/>' % (x, y, w, KEY - KEY_GAP))
            for (name, lx, ly, ax, ay), char in zip(slots, key):
                if char is None:
                    continue
                if name != "shift" or char.lower() == char:
                    # A letter key shows its letter once, in upper case, as printed.
                    shown = char.upper() if name == "plain" and char.isalpha() and char.lower() == char else char
                    out.append('<text class="latin %s" x="%g" y="%d">%s</text>' % (name, x + lx, y + ly, esc(shown)))
                typed = typed_text(alphabet, char)
                if typed is not None:
                    direction = "rtl" if unicodedata.bidirectional(typed[0]) == "AL" else "ltr"
                    out.append('<text class="ar %s" x="%g" y="%d" direction="%s">%s</text>'
                               % (name, x + ax, y + ay, direction, esc(typed)))
            out.append("</g>")
            x += units * KEY
        y += KEY
    space_width = 7 * KEY - KEY_GAP
    space_x = KEY_GAP + 4 * KEY
    out.append('<g class="key" data-plain=" "><rect class="cap" x="%d" y="%d" width="%d" height="%d" rx="6"/></g>'
               % (space_x, y, space_width, KEY - KEY_GAP))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def section_language(template, position):
    """The language of the section the marker at position stands in ("bs" before the English part)."""
    english = template.find('<section class="language" id="en"')
    if english < 0:
        raise HelpError("the template has no English section")
    return "en" if position > english else "bs"


def strip_template_note(template):
    """Drops the template's own comment (the one that explains the markers) from the page."""
    start = template.find("<!-- Template")
    if start < 0:
        return template
    end = template.find("-->", start)
    if end < 0:
        raise HelpError("the template's note is not closed")
    end += 3
    if template.startswith("\n", end):
        end += 1
    return template[:start] + template[end:]


def fill(template, alphabet, shots):
    template = strip_template_note(template)
    out = []
    pos = 0
    while True:
        start = template.find("@@", pos)
        if start < 0:
            out.append(template[pos:])
            break
        end = template.find("@@", start + 2)
        if end < 0:
            raise HelpError("unclosed marker at offset %d" % start)
        out.append(template[pos:start])
        marker = template[start + 2:end]
        kind, _, arg = marker.partition(":")
        lang = section_language(template, start)
        if kind == "KEYTABLE":
            if arg not in TEXTS:
                raise HelpError("unknown table language %r" % arg)
            out.append(key_tables(alphabet, arg))
        elif kind == "KEY":
            out.append(kbd(alphabet.key(arg), lang))
        elif kind == "TYPE":
            names = arg.split("+")
            keys = "".join(kbd(alphabet.key(n), lang) for n in names)
            out.append('<span class="typed"><span class="keys">%s</span> → %s</span>'
                       % (keys, arabic(alphabet.word(names))))
        elif kind == "AR":
            out.append(arabic(alphabet.word(arg.split("+"))))
        elif kind == "KEYBOARD":
            out.append('<img class="chart" src="keyboard.svg" alt="%s">'
                       % ("Tastatura" if lang == "bs" else "Keyboard"))
        elif kind == "SHOT":
            if not arg.replace("-", "").isalnum():
                raise HelpError("bad screenshot name %r" % arg)
            shots.add(arg)
            out.append('<img class="shot" src="images/%s.png" alt="">' % arg)
        else:
            raise HelpError("unknown marker @@%s@@" % marker)
        pos = end + 2
    return "".join(out)


def build(alphabet_path, template_path, shots_folder):
    """The files of the help as {name relative to the help folder: bytes}."""
    letters, vowels = read_keys(alphabet_path)
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    alphabet = Alphabet(letters, vowels)
    shots = set()
    files = {"Arab-help.html": fill(template, alphabet, shots).encode("utf-8"),
             "keyboard.svg": keyboard_svg(alphabet).encode("utf-8")}
    for name in sorted(shots):
        with open(os.path.join(shots_folder, name + ".png"), "rb") as f:
            files["images/%s.png" % name] = f.read()
    return files


def main():
    parser = argparse.ArgumentParser(description="Write the help document of Arab.")
    parser.add_argument("--alphabet", default=os.path.join(ROOT, "data", "alphabet.ini"))
    parser.add_argument("--template", default=os.path.join(ROOT, "tools", "help-template.html"))
    parser.add_argument("--output", default=os.path.join(ROOT, "data", "help", "Arab-help.html"))
    parser.add_argument("--shots", default=os.path.join(ROOT, "docs"), help="folder of the screenshots")
    parser.add_argument("--check", action="store_true", help="only compare with the written files")
    args = parser.parse_args()
    try:
        files = build(args.alphabet, args.template, args.shots)
    except (HelpError, OSError) as error:
        print("make_help: %s" % error, file=sys.stderr)
        return 1
    folder = os.path.dirname(os.path.abspath(args.output))
    paths = {name: (args.output if name == "Arab-help.html" else os.path.join(folder, name)) for name in files}
    if args.check:
        for name, data in files.items():
            try:
                with open(paths[name], "rb") as f:
                    current = f.read()
            except OSError:
                current = None
            if current != data:
                print("make_help: %s is not up to date; run tools/make_help.py" % paths[name], file=sys.stderr)
                return 1
        return 0
    for name, data in files.items():
        os.makedirs(os.path.dirname(paths[name]), exist_ok=True)
        with open(paths[name], "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the program's 8-bit Arabic font "Orvan Arabic" and its description file.

    /usr/bin/python3 tools/make_font.py

writes, relative to the repository root:

    data/fonts/OrvanArabic.ttf   the font
    data/fonts/OFL.txt           its licence (SIL Open Font License 1.1)
    data/ArabFont.ini            glyph number -> character code, as the program reads it

The letter shapes and vowel signs come from Noto Naskh Arabic (Debian's fonts-noto-core); the
brackets and the slash, which that font lacks, from Noto Serif of the same package. Both are under
the SIL Open Font License 1.1.

The program draws every shape as one 8-bit code b: as the character U+F000 + b, the convention of
8-bit symbol fonts, so the font maps both U+00xx and U+F0xx to each glyph. Text is drawn left to
right in visual order and a vowel's code stands just before (to the left of) its letter's code, so a
vowel glyph has no advance and must land on the glyph that follows it. A GPOS pair adjustment on
every vowel + letter pair moves the vowel to the mark anchor the source font gives that letter.

Needs python3-fonttools only; the output depends only on the installed source fonts.
"""

import argparse
import os
import subprocess
import sys
import textwrap

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._g_l_y_f import flagOverlapSimple

FAMILY = "Orvan Arabic"
POSTSCRIPT_NAME = "OrvanArabic-Regular"
VERSION = "1.000"
FONT_FILE = "OrvanArabic.ttf"

NASKH_FILE = "NotoNaskhArabic-Regular.ttf"
SERIF_FILE = "NotoSerif-Regular.ttf"
FONT_DIR = "/usr/share/fonts/truetype/noto"
DEBIAN_COPYRIGHT = "/usr/share/doc/fonts-noto-core/copyright"

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SYMBOL_BASE = 0xF000
SPACE_CODE = 32


def code_for(number):
    """The fixed character code of a glyph number; the program's data depends on this table."""
    if 0 <= number <= 93:
        return 33 + number
    if 94 <= number <= 130:
        return 160 + (number - 94)
    if 200 <= number <= 210:
        return number
    raise ValueError(f"no code for glyph number {number}")


GLYPH_NUMBERS = list(range(0, 131)) + list(range(200, 211))


# --- Which drawing stands behind each glyph number -------------------------------------------
#
# A source is one of
#   int                      a code point of Noto Naskh Arabic's cmap (a presentation form)
#   ("parts", [names])       glyphs of Noto Naskh Arabic drawn on top of each other; the anchors
#                            of the first part place the vowels
#   ("serif", char)          a character of Noto Serif
#   ("blank", advance)       an empty glyph

def dual_joining(first, name, isolated_form):
    # Glyph numbers and presentation forms share the order isolated, final, initial, medial.
    forms = ("isol", "fina", "init", "medi")
    return [(first + k, f"{name}.{form}", isolated_form + k) for k, form in enumerate(forms)]


def right_joining(first, name, isolated_form):
    return [(first, f"{name}.isol", isolated_form), (first + 1, f"{name}.fina", isolated_form + 1)]


def laam_alif(first, name, alif_isolated, alif_final):
    # The precomposed laam-alif glyphs of the source carry no mark anchors; what its shaping
    # really draws (rlig) is a laam piece with the advance and a zero-width alif piece, and the
    # laam piece has the anchors. The vowel of a laam-alif belongs to its laam.
    return [(first, f"{name}.isol", ("parts", ["uniFEDF.rlig", alif_isolated])),
            (first + 1, f"{name}.fina", ("parts", ["uniFEE0.rlig", alif_final]))]


LETTERS = [
    *right_joining(0, "alif", 0xFE8D),
    *dual_joining(2, "baa", 0xFE8F),
    *dual_joining(6, "taa", 0xFE95),
    *dual_joining(10, "thaa", 0xFE99),
    *dual_joining(14, "jiim", 0xFE9D),
    *dual_joining(18, "Haa", 0xFEA1),
    *dual_joining(22, "khaa", 0xFEA5),
    *right_joining(26, "daal", 0xFEA9),
    *right_joining(28, "dhaal", 0xFEAB),
    *right_joining(30, "raa", 0xFEAD),
    *right_joining(32, "zayn", 0xFEAF),
    *dual_joining(34, "siin", 0xFEB1),
    *dual_joining(38, "shiin", 0xFEB5),
    *dual_joining(42, "sad", 0xFEB9),
    *dual_joining(46, "dad", 0xFEBD),
    *dual_joining(50, "Taa", 0xFEC1),
    *dual_joining(54, "THaa", 0xFEC5),
    *dual_joining(58, "ayn", 0xFEC9),
    *dual_joining(62, "ghayn", 0xFECD),
    *dual_joining(66, "faa", 0xFED1),
    *dual_joining(70, "qaaf", 0xFED5),
    *dual_joining(74, "kaaf", 0xFED9),
    *dual_joining(78, "laam", 0xFEDD),
    *dual_joining(82, "miim", 0xFEE1),
    *dual_joining(86, "nuun", 0xFEE5),
    *right_joining(90, "waa", 0xFEED),
    *dual_joining(92, "haa", 0xFEE9),
    *dual_joining(96, "yaa", 0xFEF1),
    *right_joining(100, "taa_marbuta", 0xFE93),
    *laam_alif(102, "laam_alif", "uniFE8E.rlig", "_1008"),
    *right_joining(104, "alif_hamza_above", 0xFE83),
    *right_joining(106, "alif_madda", 0xFE81),
    (108, "hamza", 0xFE80),
    # Drawn left to right, the opening bracket of a text stands at its right end and must
    # embrace the word to its left: it is the ")" shape. The closing bracket is "(".
    (109, "bracket_open", ("serif", ")")),
    (110, "bracket_close", ("serif", "(")),
    (111, "yaa_hamza.fina", 0xFE8A),
    (112, "yaa_hamza.init", 0xFE8B),
    (113, "yaa_hamza.medi", 0xFE8C),
    (114, "word_space", ("blank", None)),
    (115, "alif_maqsura.isol", 0xFEEF),
    (116, "alif_maqsura.fina", 0xFEF0),
    *right_joining(117, "alif_hamza_below", 0xFE87),
    (119, "yaa_hamza.isol", 0xFE89),
    *right_joining(120, "waa_hamza", 0xFE85),
    *laam_alif(122, "laam_alif_hamza_above", "uniFE84.rlig", "_1029"),
    *laam_alif(124, "laam_alif_hamza_below", "uniFE88.rlig", "_1031"),
    *laam_alif(126, "laam_alif_madda", "uniFE82.rlig", "_1025"),
    (128, "dash", 0x2010),
    (129, "slash", ("serif", "/")),
    (130, "period", 0x002E),
]

# The shadda combinations are the source's own ligatures of shadda and vowel, as Naskh writes
# them: the short vowel above the shadda, and for kasra a small kasra under the shadda.
VOWELS = [
    (200, "shadda", 0x0651),
    (201, "fatha", 0x064E),
    (202, "kasra", 0x0650),
    (203, "damma", 0x064F),
    (204, "shadda_fatha", "uni064E_uni0651"),
    (205, "shadda_kasra", "uni0650_uni0651"),
    (206, "shadda_damma", "uni064F_uni0651"),
    (207, "sukuun", 0x0652),
    (208, "fathatan", 0x064B),
    (209, "kasratan", 0x064D),
    (210, "dammatan", 0x064C),
]

# Mark classes of the source's mark-to-base lookup that our vowels use.
ABOVE, BELOW = 0, 1

# Without any positioning a vowel still lands roughly right: its outline is stored as if it sat
# on a medial baa (the typical narrow letter).
REFERENCE_GLYPH = "uniFE92"

# Space between the ink of a glyph without anchors (brackets, punctuation, blanks) and a vowel.
FALLBACK_GAP = 100


# --- Source fonts -------------------------------------------------------------------------------

def find_font(file_name):
    path = os.path.join(FONT_DIR, file_name)
    if os.path.exists(path):
        return path
    try:
        listing = subprocess.run(["fc-list", "--format", "%{file}\n"], check=True,
                                 capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError):
        listing = ""
    for line in sorted(listing.splitlines()):
        if os.path.basename(line) == file_name:
            return line
    sys.exit(f"{file_name} not found; install Debian's fonts-noto-core")


class SourceFont:
    def __init__(self, path):
        self.font = TTFont(path)
        self.cmap = self.font.getBestCmap()
        self.glyph_set = self.font.getGlyphSet()

    def glyph_name(self, source):
        if isinstance(source, int):
            if source not in self.cmap:
                raise KeyError(f"U+{source:04X} is not in {self.font['name'].getDebugName(4)}")
            return self.cmap[source]
        if source not in self.glyph_set:
            raise KeyError(f"glyph {source} is not in {self.font['name'].getDebugName(4)}")
        return source

    def advance(self, name):
        return self.font["hmtx"][name][0]

    def draw(self, name, pen, dx=0, dy=0):
        recording = DecomposingRecordingPen(self.glyph_set)
        self.glyph_set[name].draw(recording)
        recording.replay(TransformPen(pen, (1, 0, 0, 1, dx, dy)))

    def copyright(self):
        return self.font["name"].getDebugName(0)


def mark_anchors(font):
    """Mark-to-base anchors of the 'mark' feature.

    Returns ({base glyph: {mark class: (x, y)}}, {mark glyph: (mark class, (x, y))}).
    """
    gpos = font["GPOS"].table
    lookup_indices = sorted({index for record in gpos.FeatureList.FeatureRecord
                             if record.FeatureTag == "mark"
                             for index in record.Feature.LookupListIndex})
    bases, marks = {}, {}
    for index in lookup_indices:
        lookup = gpos.LookupList.Lookup[index]
        for subtable in lookup.SubTable:
            kind = lookup.LookupType
            if kind == 9:
                kind, subtable = subtable.ExtensionLookupType, subtable.ExtSubTable
            if kind != 4:
                continue
            for name, record in zip(subtable.MarkCoverage.glyphs, subtable.MarkArray.MarkRecord):
                anchor = record.MarkAnchor
                marks.setdefault(name, (record.Class, (anchor.XCoordinate, anchor.YCoordinate)))
            for name, record in zip(subtable.BaseCoverage.glyphs, subtable.BaseArray.BaseRecord):
                classes = bases.setdefault(name, {})
                for mark_class, anchor in enumerate(record.BaseAnchor):
                    if anchor is not None:
                        classes.setdefault(mark_class, (anchor.XCoordinate, anchor.YCoordinate))
    return bases, marks


# --- Building ----------------------------------------------------------------------------------

class Glyph:
    def __init__(self, number, name, glyph, advance, anchors):
        self.number = number
        self.name = name
        self.glyph = glyph          # a glyf table entry
        self.advance = advance
        self.anchors = anchors      # {mark class: (x, y)} for letters; {class: (x, y)} for vowels


def bounds(glyph):
    if glyph.numberOfContours == 0:
        return None
    glyph.recalcBounds(None)
    return glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax


def build_letter(number, name, source, naskh, serif, base_anchors):
    pen = TTGlyphPen(None)
    kind = source[0] if isinstance(source, tuple) else None
    if kind == "blank":
        advance = naskh.advance(naskh.glyph_name(0x20))
        return Glyph(number, name, pen.glyph(), advance, {})
    if kind == "serif":
        glyph_name = serif.glyph_name(ord(source[1]))
        serif.draw(glyph_name, pen)
        return Glyph(number, name, pen.glyph(), serif.advance(glyph_name), {})
    if kind == "parts":
        part_names = [naskh.glyph_name(part) for part in source[1]]
        for part in part_names:
            naskh.draw(part, pen)
        glyph = pen.glyph()
        glyph.flags[0] |= flagOverlapSimple
        advance = sum(naskh.advance(part) for part in part_names)
        return Glyph(number, name, glyph, advance, dict(base_anchors.get(part_names[0], {})))
    glyph_name = naskh.glyph_name(source)
    naskh.draw(glyph_name, pen)
    return Glyph(number, name, pen.glyph(), naskh.advance(glyph_name),
                 dict(base_anchors.get(glyph_name, {})))


def build_vowel(number, name, source, naskh, base_anchors, mark_anchor_table):
    glyph_name = naskh.glyph_name(source)
    mark_class, (mark_x, mark_y) = mark_anchor_table[glyph_name]
    if mark_class not in (ABOVE, BELOW):
        raise ValueError(f"{glyph_name} is neither above nor below")
    home_x, home_y = base_anchors[REFERENCE_GLYPH][mark_class]
    pen = TTGlyphPen(None)
    naskh.draw(glyph_name, pen, home_x - mark_x, home_y - mark_y)
    return Glyph(number, name, pen.glyph(), 0, {mark_class: (home_x, home_y)})


def anchor_of(letter, mark_class):
    """Where a vowel of the class sits on the letter: the source's anchor, else off its ink."""
    if mark_class in letter.anchors:
        return letter.anchors[mark_class]
    box = bounds(letter.glyph)
    if box is None:
        return letter.advance // 2, (500 if mark_class == ABOVE else -150)
    x_min, y_min, x_max, y_max = box
    x = (x_min + x_max) // 2
    return (x, y_max + FALLBACK_GAP) if mark_class == ABOVE else (x, y_min - FALLBACK_GAP)


def vowel_positions(letters, vowels):
    """(vowel, letter, dx, dy) for every pair whose vowel has to move from its stored place."""
    pairs = []
    for vowel in vowels:
        (mark_class, (home_x, home_y)), = vowel.anchors.items()
        for letter in letters:
            x, y = anchor_of(letter, mark_class)
            if (x, y) != (home_x, home_y):
                pairs.append((vowel, letter, x - home_x, y - home_y))
    return pairs


def feature_text(pairs):
    lines = ["languagesystem DFLT dflt;", "languagesystem latn dflt;",
             "languagesystem arab dflt;", "", "lookup VowelOnFollowingLetter {"]
    for vowel, letter, dx, dy in pairs:
        lines.append(f"    pos {vowel.name} {letter.name} <{dx} {dy} 0 0>;")
    lines += ["} VowelOnFollowingLetter;", ""]
    # kern is what HarfBuzz applies by default; dist as well, and it stays on when a program
    # turns kerning off.
    for tag in ("kern", "dist"):
        lines.append(f"feature {tag} {{ lookup VowelOnFollowingLetter; }} {tag};")
    return "\n".join(lines) + "\n"


def licence_text(copyrights):
    """OFL 1.1 as Debian ships it in the copyright file of fonts-noto-core, unfolded."""
    with open(DEBIAN_COPYRIGHT, encoding="utf-8") as source:
        lines = source.read().split("\n")
    start = None
    for index, line in enumerate(lines[:-1]):
        # The licence paragraph itself, not the "License:" line of a files paragraph.
        if line == "License: OFL-1.1" and lines[index + 1].startswith(" "):
            start = index + 1
            break
    if start is None:
        sys.exit(f"no OFL-1.1 licence paragraph in {DEBIAN_COPYRIGHT}")
    paragraphs, current = [], []
    for line in lines[start:]:
        if not line.startswith(" "):
            break
        if line.strip() == ".":
            paragraphs.append(" ".join(current))
            current = []
        else:
            current.append(line.strip())
    paragraphs.append(" ".join(current))
    header = [*copyrights, "",
              "This Font Software is licensed under the SIL Open Font License, Version 1.1.",
              "This license is copied below, and is also available with a FAQ at:",
              "https://openfontlicense.org", "",
              "-" * 59, "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007", "-" * 59, ""]
    body = []
    for paragraph in paragraphs:
        body += textwrap.wrap(paragraph, 78, break_on_hyphens=False) + [""]
    return "\n".join(header + body)


def build(repo_root):
    naskh = SourceFont(find_font(NASKH_FILE))
    serif = SourceFont(find_font(SERIF_FILE))
    base_anchors, mark_anchor_table = mark_anchors(naskh.font)

    letters = [build_letter(number, name, source, naskh, serif, base_anchors)
               for number, name, source in LETTERS]
    vowels = [build_vowel(number, name, source, naskh, base_anchors, mark_anchor_table)
              for number, name, source in VOWELS]
    numbered = sorted(letters + vowels, key=lambda glyph: glyph.number)
    if [glyph.number for glyph in numbered] != GLYPH_NUMBERS:
        raise AssertionError("the glyph table does not cover every glyph number exactly once")

    notdef_pen = TTGlyphPen(None)
    naskh.draw(".notdef", notdef_pen)
    space_advance = naskh.advance(naskh.glyph_name(0x20))
    glyphs = {".notdef": notdef_pen.glyph(), "space": TTGlyphPen(None).glyph()}
    advances = {".notdef": naskh.advance(".notdef"), "space": space_advance}
    cmap = {SPACE_CODE: "space", SYMBOL_BASE + SPACE_CODE: "space"}
    for glyph in numbered:
        glyphs[glyph.name] = glyph.glyph
        advances[glyph.name] = glyph.advance
        code = code_for(glyph.number)
        cmap[code] = glyph.name
        cmap[SYMBOL_BASE + code] = glyph.name
    order = [".notdef", "space"] + [glyph.name for glyph in numbered]

    builder = FontBuilder(naskh.font["head"].unitsPerEm, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    metrics = {}
    for name in order:
        box = bounds(glyphs[name])
        metrics[name] = (advances[name], box[0] if box else 0)
    builder.setupHorizontalMetrics(metrics)

    pairs = vowel_positions(letters, vowels)
    addOpenTypeFeaturesFromString(builder.font, feature_text(pairs))

    # Room for the vowels where they really land, so that nothing is clipped.
    y_max, y_min = 0, 0
    for name in order:
        box = bounds(glyphs[name])
        if box:
            y_min, y_max = min(y_min, box[1]), max(y_max, box[3])
    for vowel, _, _, dy in pairs:
        box = bounds(vowel.glyph)
        y_min, y_max = min(y_min, box[1] + dy), max(y_max, box[3] + dy)
    source_os2 = naskh.font["OS/2"]
    ascent = max(source_os2.sTypoAscender, y_max)
    descent = max(-source_os2.sTypoDescender, -y_min)

    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    copyrights = [naskh.copyright() + " (Noto Naskh Arabic)",
                  serif.copyright() + " (Noto Serif)"]
    builder.setupNameTable({
        "copyright": " ".join(copyrights),
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"{VERSION};{POSTSCRIPT_NAME}",
        "fullName": f"{FAMILY} Regular",
        "version": f"Version {VERSION}",
        "psName": POSTSCRIPT_NAME,
        "description": (f"{FAMILY} is a modified version of Noto Naskh Arabic (with brackets and "
                        "slash from Noto Serif), made for the Arab dictionary: one 8-bit code "
                        "per letter shape and vowel sign, vowels placed over the glyph that "
                        "follows them. Released under the SIL Open Font License, Version 1.1."),
        "licenseDescription": ("This Font Software is licensed under the SIL Open Font License, "
                               "Version 1.1. This license is available with a FAQ at: "
                               "https://openfontlicense.org"),
        "licenseInfoURL": "https://openfontlicense.org",
    }, mac=False)
    widths = [advance for advance in advances.values() if advance > 0]
    builder.setupOS2(
        version=4, usWeightClass=400, usWidthClass=5, fsType=0, fsSelection=0x00C0,
        achVendID="NONE", panose=source_os2.panose,
        xAvgCharWidth=round(sum(widths) / len(widths)),
        sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
        usWinAscent=ascent, usWinDescent=descent,
        # Basic Latin, Latin-1 Supplement, Private Use Area; code page Latin 1.
        ulUnicodeRange1=0b11, ulUnicodeRange2=1 << (60 - 32), ulUnicodeRange3=0, ulUnicodeRange4=0,
        ulCodePageRange1=1, ulCodePageRange2=0,
        usFirstCharIndex=min(cmap), usLastCharIndex=max(cmap),
        usDefaultChar=0, usBreakChar=SPACE_CODE, usMaxContext=2,
        yStrikeoutSize=source_os2.yStrikeoutSize, yStrikeoutPosition=source_os2.yStrikeoutPosition)
    builder.setupPost()
    # Fixed dates keep the file reproducible: those of the source font.
    source_head = naskh.font["head"]
    builder.updateHead(fontRevision=float(VERSION), created=source_head.created,
                       modified=source_head.modified)
    gasp = newTable("gasp")
    gasp.gaspRange = {0xFFFF: 0x000F}
    builder.font["gasp"] = gasp

    fonts_dir = os.path.join(repo_root, "data", "fonts")
    os.makedirs(fonts_dir, exist_ok=True)
    builder.save(os.path.join(fonts_dir, FONT_FILE))
    with open(os.path.join(fonts_dir, "OFL.txt"), "w", encoding="utf-8", newline="\n") as out:
        out.write(licence_text(copyrights + [
            f"{FAMILY}: modified from the fonts above for the Arab dictionary, "
            "under the same licence."]))
    write_description(os.path.join(repo_root, "data", "ArabFont.ini"))
    return len(pairs)


def write_description(path):
    lines = ["[general]", f"FontName={FAMILY}", f"fontfilename={FONT_FILE}", "[IdToAscii]"]
    lines += [f"id{number}={code_for(number)}" for number in GLYPH_NUMBERS]
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--repo", default=REPO,
                        help="repository root (default: the one holding this script)")
    arguments = parser.parse_args()
    pair_count = build(arguments.repo)
    print(f"wrote {FONT_FILE}, OFL.txt and ArabFont.ini ({pair_count} vowel positions)")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws docs/font-sample.png: Arabic words in the program's font, the way the program draws them.

    /usr/bin/python3 tools/render_font_sample.py

Each sample is id text (the stored form of Arabic). It is parsed into voweled letters, turned into
font text by the joining rule with the character codes of data/ArabFont.ini, and the font text is
drawn as U+F000 + code with data/fonts/OrvanArabic.ttf by HarfBuzz (hb-view, Debian's
libharfbuzz-bin), left to right. Beside it, for comparison, the same word as Unicode Arabic shaped
by HarfBuzz with Noto Naskh Arabic itself. Below the words, every letter in all its shapes.

Needs hb-view and python3-pil.
"""

import argparse
import configparser
import itertools
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT_DIR = "/usr/share/fonts/truetype/noto"
SYMBOL_BASE = 0xF000
BLANK_CODE = 32
PICTURE_NUMBERS = itertools.count()

# id character: (joins previous, joins next, glyph numbers isolated, initial, final, medial;
# 0 where the letter has no such shape), and the Unicode letters of the same letter.
LETTERS = {
    "a": (True, False, (0, 0, 1, 0), "\u0627"),
    "E": (True, False, (104, 0, 105, 0), "\u0623"),
    "N": (True, False, (117, 0, 118, 0), "\u0625"),
    "F": (True, False, (106, 0, 107, 0), "\u0622"),
    "b": (True, True, (2, 4, 3, 5), "\u0628"),
    "c": (True, True, (6, 8, 7, 9), "\u062A"),
    "d": (True, True, (10, 12, 11, 13), "\u062B"),
    "e": (True, True, (14, 16, 15, 17), "\u062C"),
    "f": (True, True, (18, 20, 19, 21), "\u062D"),
    "g": (True, True, (22, 24, 23, 25), "\u062E"),
    "h": (True, False, (26, 0, 27, 0), "\u062F"),
    "i": (True, False, (28, 0, 29, 0), "\u0630"),
    "j": (True, False, (30, 0, 31, 0), "\u0631"),
    "k": (True, False, (32, 0, 33, 0), "\u0632"),
    "l": (True, True, (34, 36, 35, 37), "\u0633"),
    "m": (True, True, (38, 40, 39, 41), "\u0634"),
    "n": (True, True, (42, 44, 43, 45), "\u0635"),
    "o": (True, True, (46, 48, 47, 49), "\u0636"),
    "p": (True, True, (50, 52, 51, 53), "\u0637"),
    "q": (True, True, (54, 56, 55, 57), "\u0638"),
    "r": (True, True, (58, 60, 59, 61), "\u0639"),
    "s": (True, True, (62, 64, 63, 65), "\u063A"),
    "t": (True, True, (66, 68, 67, 69), "\u0641"),
    "u": (True, True, (70, 72, 71, 73), "\u0642"),
    "v": (True, True, (74, 76, 75, 77), "\u0643"),
    "w": (True, True, (78, 80, 79, 81), "\u0644"),
    "D": (True, False, (102, 0, 103, 0), "\u0644\u0627"),
    "0": (True, False, (122, 0, 123, 0), "\u0644\u0623"),
    "1": (True, False, (124, 0, 125, 0), "\u0644\u0625"),
    "2": (True, False, (126, 0, 127, 0), "\u0644\u0622"),
    "x": (True, True, (82, 84, 83, 85), "\u0645"),
    "y": (True, True, (86, 88, 87, 89), "\u0646"),
    "A": (True, True, (92, 94, 93, 95), "\u0647"),
    "z": (True, False, (90, 0, 91, 0), "\u0648"),
    "J": (True, False, (120, 0, 121, 0), "\u0624"),
    "B": (True, True, (96, 98, 97, 99), "\u064A"),
    "L": (True, True, (115, 98, 116, 99), "\u0649"),
    "K": (True, True, (119, 112, 111, 113), "\u0626"),
    "C": (True, False, (100, 0, 101, 0), "\u0629"),
    "G": (False, False, (108, 0, 0, 0), "\u0621"),
    # Noto Naskh Arabic has no ASCII brackets, hyphen-minus or slash: its ornate brackets and its
    # hyphen stand in for the comparison, and the slash shows as a missing glyph there.
    "H": (False, False, (109, 0, 0, 0), "\uFD3F"),
    "I": (False, False, (110, 0, 0, 0), "\uFD3E"),
    "_": (False, False, (114, 0, 0, 0), " "),
    "-": (False, False, (128, 0, 0, 0), "\u2010"),
    "/": (False, False, (129, 0, 0, 0), "/"),
    ".": (False, False, (130, 0, 0, 0), "."),
}

# id character: (glyph number, Unicode marks)
VOWELS = {
    "P": (201, "\u064E"),
    "Q": (202, "\u0650"),
    "R": (203, "\u064F"),
    "T": (204, "\u0651\u064E"),
    "U": (205, "\u0651\u0650"),
    "V": (206, "\u0651\u064F"),
    "S": (207, "\u0652"),
    "W": (200, "\u0651"),
    "X": (208, "\u064B"),
    "Y": (209, "\u064D"),
    "Z": (210, "\u064C"),
}

ISOLATED, INITIAL, FINAL, MEDIAL = range(4)

SAMPLES = [
    ("vPcPbP", "kataba"),
    ("vQcPabZ", "kitaabun"),
    ("vQcPabXa", "kitaaban: fathatan"),
    ("xPvScPbPCZ", "maktabatun"),
    ("lPDxZ", "salaamun: laam-alif"),
    ("mPxSlZ", "shamsun"),
    ("xRhPjUlZ", "mudarrisun: shadda + kasra"),
    ("xRfPxThZ", "muhammadun: shadda + fatha"),
    ("BPxRhV", "yamuddu: shadda + damma"),
    ("bPpSyY", "batnin: kasratan"),
    ("nPhQBuZ", "sadiiqun"),
    ("aPwSxPhQBSyPCR", "al-madiinatu"),
    ("EPxSoZ", "amdun: alif hamza, dad"),
    ("lPEPwP", "sa'ala"),
    ("NQlSDxZ", "islaamun: alif hamza below"),
    ("lRJPawZ", "su'aalun: waa hamza"),
    ("bQKSjZ", "bi'run: yaa hamza"),
    ("mPBSGZ", "shay'un: hamza"),
    ("xRzlPL", "muusaa: alif maqsura"),
    ("FxPyP", "aamana: alif madda"),
    ("lRxW", "summ: shadda alone"),
    ("qRwSxZ", "zulmun"),
    ("xPeSwQlY", "majlisin: kasratan on a final siin"),
    ("xRlPwTxZ", "musallamun"),
    ("xPvScPbPCX", "maktabatan"),
    ("pPwPbP_rPwUxS", "two words, space letter"),
    ("xQy_aPwSvQcPabQ", "min al-kitaabi"),
    ("HvQcPabZI_vPcPbP/vPcPbZ_-_vPcPbP.", "brackets, slash, dash, period"),
    ("DP_bD_0_b0_1_b1_2_b2", "laam-alif forms"),
]


def find_font(file_name):
    path = os.path.join(FONT_DIR, file_name)
    if os.path.exists(path):
        return path
    listing = subprocess.run(["fc-list", "--format", "%{file}\n"], capture_output=True,
                             text=True).stdout
    for line in sorted(listing.splitlines()):
        if os.path.basename(line) == file_name:
            return line
    sys.exit(f"{file_name} not found; install Debian's fonts-noto-core")


def read_codes(ini_path):
    """Glyph number -> character code, from the font description file."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(ini_path, encoding="ascii")
    section = parser["IdToAscii"] if parser.has_section("IdToAscii") else {}
    return lambda number: int(section.get(f"id{number}", BLANK_CODE))


def parse_id(id_text):
    """Voweled letters, in reading order; a vowel counts only right after a letter."""
    items = []
    for index, char in enumerate(id_text):
        if char not in LETTERS:
            continue
        following = id_text[index + 1] if index + 1 < len(id_text) else None
        items.append((char, following if following in VOWELS else None))
    return items


def to_font(items, code_of):
    """The joining rule: font text codes in visual order, each vowel just before its letter."""
    codes = []
    for index, (letter, vowel) in enumerate(items):
        joins_previous, joins_next, forms, _ = LETTERS[letter]
        previous = LETTERS[items[index - 1][0]] if index > 0 else None
        following = LETTERS[items[index + 1][0]] if index + 1 < len(items) else None
        with_previous = previous is not None and previous[1] and joins_previous
        with_next = following is not None and joins_next and following[0]
        if with_previous and with_next:
            form = MEDIAL
        elif with_previous:
            form = FINAL
        elif with_next:
            form = INITIAL
        else:
            form = ISOLATED
        codes.insert(0, code_of(forms[form]) & 0xFF)
        if vowel is not None:
            codes.insert(0, code_of(VOWELS[vowel][0]) & 0xFF)
    return codes


def to_unicode(items):
    text = ""
    for letter, vowel in items:
        unicode_letter = LETTERS[letter][3]
        marks = VOWELS[vowel][1] if vowel else ""
        # A vowel on a laam-alif belongs to its laam.
        text += unicode_letter[0] + marks + unicode_letter[1:]
    return text


def hb_view(font_file, text, size, direction, work_dir):
    out = os.path.join(work_dir, f"{next(PICTURE_NUMBERS)}.png")
    subprocess.run(["hb-view", f"--font-file={font_file}", f"--font-size={size}",
                    f"--direction={direction}", "--language=ar", "--margin=6",
                    "-O", "png", "-o", out, f"--text={text}"], check=True)
    return Image.open(out).convert("RGB")


def compose(rows, column_titles, title_font):
    """A table of pictures with a title over each column."""
    pad = 12
    widths = [max(cell.width for cell in column) for column in zip(*rows)]
    heights = [max(cell.height for cell in row) for row in rows]
    title_height = 34
    width = sum(widths) + pad * (len(widths) + 1)
    height = title_height + sum(heights) + pad * (len(rows) + 1)
    canvas = Image.new("RGB", (width, height), "white")
    draw = ImageDraw.Draw(canvas)
    x = pad
    for title, column_width in zip(column_titles, widths):
        draw.text((x, 8), title, fill="black", font=title_font)
        x += column_width + pad
    y = title_height + pad
    for row, row_height in zip(rows, heights):
        draw.line([(0, y - pad // 2), (width, y - pad // 2)], fill=(210, 210, 210))
        x = pad
        for cell, column_width in zip(row, widths):
            canvas.paste(cell, (x, y + (row_height - cell.height) // 2))
            x += column_width + pad
        y += row_height + pad
    return canvas


def label(lines):
    """A picture of text lines, each given as (text, font, colour)."""
    measure = ImageDraw.Draw(Image.new("RGB", (1, 1)))
    boxes = [measure.textbbox((0, 0), text, font=font) for text, font, _ in lines]
    image = Image.new("RGB", (max(box[2] for box in boxes) + 4, sum(box[3] + 6 for box in boxes)),
                      "white")
    draw = ImageDraw.Draw(image)
    y = 0
    for (text, font, colour), box in zip(lines, boxes):
        draw.text((0, y), text, fill=colour, font=font)
        y += box[3] + 6
    return image


def letter_chart_ids():
    """Each letter alone, then in a word of three (initial, medial, final) or after baa (final)."""
    cells = []
    for letter, (joins_previous, joins_next, _, _) in LETTERS.items():
        if joins_previous and joins_next:
            cells.append(f"{letter}_{letter}{letter}{letter}")
        elif joins_previous:
            cells.append(f"{letter}_b{letter}")
        else:
            cells.append(letter)
    return cells


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--repo", default=REPO,
                        help="repository root (default: the one holding this script)")
    parser.add_argument("--output", help="picture to write (default: docs/font-sample.png)")
    arguments = parser.parse_args()
    output = arguments.output or os.path.join(arguments.repo, "docs", "font-sample.png")

    font_file = os.path.join(arguments.repo, "data", "fonts", "OrvanArabic.ttf")
    code_of = read_codes(os.path.join(arguments.repo, "data", "ArabFont.ini"))
    reference_font = find_font("NotoNaskhArabic-Regular.ttf")
    latin = find_font("NotoSans-Regular.ttf")
    id_font = ImageFont.truetype(latin, 20)
    gloss_font = ImageFont.truetype(latin, 15)
    title_font = ImageFont.truetype(latin, 17)

    def font_text(id_text):
        return "".join(chr(SYMBOL_BASE + code) for code in to_font(parse_id(id_text), code_of))

    with tempfile.TemporaryDirectory() as work_dir:
        rows = []
        for id_text, gloss in SAMPLES:
            text = font_text(id_text)
            rows.append([
                label([(id_text, id_font, "black"), (gloss, gloss_font, "dimgray")]),
                hb_view(font_file, text, 72, "ltr", work_dir),
                hb_view(font_file, text, 26, "ltr", work_dir),
                hb_view(reference_font, to_unicode(parse_id(id_text)), 72, "rtl", work_dir),
            ])
        words = compose(rows, ["id text", "Orvan Arabic, font text, 72 px", "26 px",
                               "Noto Naskh Arabic, Unicode (reference)"], title_font)

        chart_cells = []
        for id_text in letter_chart_ids():
            chart_cells.append([label([(id_text, gloss_font, "black")]),
                                hb_view(font_file, font_text(id_text), 48, "ltr", work_dir)])
        per_row = 6
        chart_rows = []
        for start in range(0, len(chart_cells), per_row):
            row = [cell for pair in chart_cells[start:start + per_row] for cell in pair]
            blank = Image.new("RGB", (1, 1), "white")
            chart_rows.append(row + [blank] * (2 * per_row - len(row)))
        chart = compose(chart_rows, ["every letter shape"] + [""] * (2 * per_row - 1), title_font)

    picture = Image.new("RGB", (max(words.width, chart.width), words.height + chart.height),
                        "white")
    picture.paste(words, (0, 0))
    picture.paste(chart, (0, words.height))
    os.makedirs(os.path.dirname(output), exist_ok=True)
    picture.convert("L").save(output, optimize=True)
    print(f"wrote {output}")


if __name__ == "__main__":
    main()

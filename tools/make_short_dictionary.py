#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a large dictionary file with short lines, for benchmarks beside make_large_dictionary.py.

    tools/make_short_dictionary.py [--stems 100000] [--entries 1000000] [--examples 1170000]
                                   [--seed 7] OUT

The same file format (Windows-1250, CR LF), but drawn more simply and with shorter lines (about 80 MB
for the defaults against the other's 108 MB): Arabic of 2 to 6 letters, entry translations of one to
three words, examples of four to seven. Entries per stem and examples per entry are spread evenly at random (no long tails), so the
blocks are small and many. "kuća", "knjiga" and "škola" occur in 0.1 %, 0.05 % and 0.02 % of the
translations, some of them with a capital first letter. The same arguments write the same bytes.
"""

import argparse
import random

SAVE_DATE = "21-12-2026"
LETTERS = "ybjlfuzmrtxvegwhEAnskpocdiBq"
VOWELS = "PQRS"
TYPES = "NNNNVVVPPAAATTS"
SYLLABLES = [c + v for c in "bcdfgjklmnprstvz" for v in "aeiou"] + ["\xe8a", "\xe6e", "\x9ai", "\x9eu", "\xf0o"]
PLANTED = (("ku\xe6a", 0.001), ("knjiga", 0.0005), ("\x9akola", 0.0002))


def spread(rng, total, parts):
    """total items over parts slots, each slot at least zero, in one pass."""
    counts = [0] * parts
    for _ in range(total):
        counts[rng.randrange(parts)] += 1
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--stems", type=int, default=100000)
    parser.add_argument("--entries", type=int, default=1000000)
    parser.add_argument("--examples", type=int, default=1170000)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("out")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    choice, random_ = rng.choice, rng.random

    def word():
        return "".join(choice(SYLLABLES) for _ in range(2 + (random_() < 0.5)))

    def translation(low, high):
        words = [word() for _ in range(rng.randint(low, high))]
        draw = random_()
        for planted, share in PLANTED:
            if draw < share:
                words[rng.randrange(len(words))] = planted.capitalize() if random_() < 0.2 else planted
                break
            draw -= share
        return " ".join(words)

    def arabic(stem):
        out = []
        for letter in stem + "".join(choice(LETTERS) for _ in range(rng.randint(0, 2))):
            out.append(letter)
            if random_() < 0.4:
                out.append(choice(VOWELS))
        return "".join(out)

    # Every stem gets one entry, the rest are spread; examples go to entries the same way.
    entries = [1 + n for n in spread(rng, args.entries - args.stems, args.stems)]
    examples = spread(rng, args.examples, args.entries)
    lines = [SAVE_DATE, str(args.stems)]
    entry_index = 0
    for count in entries:
        stem = "".join(choice(LETTERS) for _ in range(rng.randint(2, 4)))
        lines += [stem, str(count)]
        for _ in range(count):
            lines += [arabic(stem), translation(1, 3), choice(TYPES), str(examples[entry_index])]
            for _ in range(examples[entry_index]):
                lines += [arabic(stem) + "_" + arabic(choice(LETTERS)), translation(4, 7)]
            entry_index += 1
    with open(args.out, "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("latin-1"))
    print(f"{args.stems} stems, {args.entries} entries, {args.examples} examples")


if __name__ == "__main__":
    main()

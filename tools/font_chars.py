#!/usr/bin/env python3
"""Prints every character the game may draw, for cutting its fonts down to those glyphs:
printable ASCII, Latin-1 and common punctuation, and each character of the text files
given (assets' tables, scenes and code). A character a font lacks stays missing either way.

    font_chars.py OUT FILE...   # writes the characters, UTF-8, to OUT
"""

import sys

chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
chars |= {chr(c) for c in range(0x2010, 0x2040)}
for path in sys.argv[2:]:
    with open(path, encoding="utf-8", errors="ignore") as f:
        chars |= {c for c in f.read() if c.isprintable()}
with open(sys.argv[1], "w", encoding="utf-8") as out:
    out.write("".join(sorted(chars)))

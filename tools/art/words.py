#!/usr/bin/env python3
"""Word pictures of the playing screen, as SVG outlines of DejaVu Sans Bold:
the grade words (bundle "quorbitgrade"), the perfect-zone caption and the "+2" marker.

    python3 tools/art/words.py
"""
import os

from glyphs import Font, text_path

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GRADES = os.path.join(ROOT, "assets", "Bundles", "quorbitgrade")
PLAYING = os.path.join(ROOT, "assets", "Art", "Quorbit", "Playing")

# name: (text, top colour, bottom colour, outline colour)
GRADE_WORDS = {
    "perfect": ("PERFECT", "#fff6b0", "#ffae00", "#6b2c00"),
    "great": ("GREAT", "#c9fbff", "#27c6e8", "#0b3460"),
    "good": ("GOOD", "#d9ffc9", "#5ad35a", "#0f4a1e"),
    "keeptrying": ("KEEP TRYING", "#f1e9ff", "#a99bd6", "#352a5c"),
}


def word_svg(text, height, top, bottom, outline, font, skew=-9, tracking=0.04):
    """Bold capitals with a thick dark outline, a drop shadow and a top-to-bottom gradient,
    slanted forward."""
    path, width = text_path(text, height, font, tracking)
    pad = height * 0.22
    stroke = height * 0.16
    lean = height * abs(skew) / 57.3  # how far the slant pushes the top right
    w = width + 2 * pad + lean
    h = height + 2 * pad + height * 0.06
    ox, oy = pad, pad + height  # baseline origin
    shadow = height * 0.07
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}" viewBox="0 0 {w:.0f} {h:.0f}">
<defs><linearGradient id="fill" x1="0" y1="{-height:.1f}" x2="0" y2="0" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{top}"/><stop offset="0.55" stop-color="{bottom}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
<g transform="translate({ox + lean:.1f},{oy + shadow:.1f}) skewX({skew})"><path d="{path}" fill="#000000" fill-opacity="0.35" stroke="#000000" stroke-opacity="0.35" stroke-width="{stroke:.1f}" stroke-linejoin="round"/></g>
<g transform="translate({ox + lean:.1f},{oy:.1f}) skewX({skew})"><path d="{path}" fill="{outline}" stroke="{outline}" stroke-width="{stroke:.1f}" stroke-linejoin="round"/>
<path d="{path}" fill="url(#fill)"/></g>
</svg>
'''


def main():
    font = Font()
    os.makedirs(GRADES, exist_ok=True)
    os.makedirs(PLAYING, exist_ok=True)
    for name, (text, top, bottom, outline) in GRADE_WORDS.items():
        with open(os.path.join(GRADES, name + ".svg"), "w") as f:
            f.write(word_svg(text, 100, top, bottom, outline, font))
    with open(os.path.join(PLAYING, "perfect_zone.svg"), "w") as f:
        f.write(word_svg("PERFECT ZONE", 42, "#ffffff", "#ffd23f", "#5a2400", font, skew=-6, tracking=0.06))
    with open(os.path.join(ROOT, "assets", "Bundles", "add2", "plus2.svg"), "w") as f:
        f.write(word_svg("+2", 90, "#fff6b0", "#ffae00", "#6b2c00", font, skew=-6))


if __name__ == "__main__":
    main()

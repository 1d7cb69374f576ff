"""Crack patterns: for a planet of n segments, a zig-zag from the top of the disc to its
bottom, one band of height 1/n per segment. The same polyline draws the segment pieces and
cuts the two "Shade" masks, so the halves split exactly where the crack ran.

Planet space: the disc is 1 unit across, centre at the origin, y up."""

import math
import random

from . import svg

SIZES = range(2, 13)
PATTERNS_PER_SIZE = 2
NAMES = {2: "Two", 3: "Three", 4: "Four", 5: "Five", 6: "Six", 7: "Seven", 8: "Eight", 9: "Nine",
         10: "Ten", 11: "Eleven", 12: "Twelve"}

# Widths in world units, turned into planet units by the planet's drawn size (n / 2), so a
# crack looks the same on every planet.
RIM_WORLD = 0.075
GLOW_WORLD = (0.11, 0.05, 0.02)  # outer haze, warm body, white core

CRUST = 'fill="#2b1712"'
HOT = 'fill="#ff8a36" fill-opacity="0.92"'


def half_width(y):
    return math.sqrt(max(0.0, 0.25 - y * y))


class Pattern:
    def __init__(self, size, index):
        self.size, self.index = size, index
        rng = random.Random(1000 * size + index * 7 + 3)
        n = size
        ys = [0.5 - i / n for i in range(n + 1)]
        # Every band starts and ends on the centre line, where the crack tips are placed;
        # the zig-zag runs inside the bands.
        kinks = 3 if n == 2 else 2 if n <= 6 else 1
        sign = rng.choice((-1, 1))
        self.bands = []
        for i in range(n):
            pts = [(0.0, ys[i])]
            for k in range(kinks):
                t = (k + 1) / (kinks + 1) + rng.uniform(-0.1, 0.1) / (kinks + 1)
                y = ys[i] + (ys[i + 1] - ys[i]) * t
                limit = 0.6 * half_width(y)
                x = sign * rng.uniform(0.45, 1.0) * min(0.13, limit)
                pts.append((x, y))
                sign = -sign if rng.random() < 0.85 else sign
            pts.append((0.0, ys[i + 1]))
            self.bands.append(pts)

    @property
    def key(self):
        return f"{self.size}_{self.index}"

    @property
    def drawn_size(self):
        return self.size / 2

    def crack(self):
        pts = [self.bands[0][0]]
        for band in self.bands:
            pts.extend(band[1:])
        return pts

    def band_centre(self, i):
        return 0.5 - (i + 0.5) / self.size

    # --- the two masks -------------------------------------------------------------
    def mask_polygon(self, side):
        """The half on `side` ("left" or "right") of the crack, clipped to the disc."""
        arc = []
        count = 96
        for k in range(1, count):
            t = k / count
            theta = math.pi - t * math.pi if side == "left" else math.pi + t * math.pi
            arc.append((-0.5 * math.sin(theta), 0.5 * math.cos(theta)))
        return self.crack() + arc

    def mask_svg(self, side):
        return svg.doc(1, 1, svg.polygon(self.mask_polygon(side), 'fill="#ffffff"'))

    # --- the segment pieces ----------------------------------------------------------
    def rim(self):
        return RIM_WORLD / self.drawn_size

    def piece_polygons(self, i, side):
        band = self.bands[i]
        d = self.rim() if side == "right" else -self.rim()
        disc = svg.disc_points(0.5, 192)
        strip = band + [(x + d, y) for x, y in reversed(band)]
        hot = band + [(x + d * 0.4, y) for x, y in reversed(band)]
        return svg.clip_convex(strip, disc), svg.clip_convex(hot, disc)

    def piece_size(self, i, margin):
        extent = max(abs(x) for x, _ in self.bands[i]) + margin
        return 2 * extent, 1 / self.size

    def piece(self, i, kind):
        """Segment `i`'s picture of `kind` ("right", "left": its rim on that half; "elec": its
        glowing crack line), cut to what it draws, and where the cut's centre lies in the
        segment (the picture sits there to draw where the whole document would)."""
        return svg.cropped(self.glow_svg(i) if kind == "elec" else self.piece_svg(i, kind))

    def piece_svg(self, i, side):
        strip, hot = self.piece_polygons(i, side)
        w, h = self.piece_size(i, self.rim() + 0.01)
        cy = self.band_centre(i)
        body = ""
        if len(strip) >= 3:
            body += svg.polygon(strip, CRUST, cy)
        if len(hot) >= 3:
            body += svg.polygon(hot, HOT, cy)
        return svg.doc(w, h, body)

    def glow_svg(self, i):
        widths = [g / self.drawn_size for g in GLOW_WORLD]
        w, h = self.piece_size(i, widths[0])
        h += widths[0]
        cy = self.band_centre(i)
        band = self.bands[i]
        body = ""
        for width, colour, alpha in zip(widths, ("#ff6a1f", "#ffc35c", "#fffbe8"), (0.35, 0.85, 1.0)):
            body += svg.polyline(band, f'fill="none" stroke="{colour}" stroke-opacity="{alpha}" '
                                       f'stroke-width="{svg.fmt(width * 100)}" stroke-linejoin="round" '
                                       f'stroke-linecap="round"', cy)
        return svg.doc(w, h, body)


def patterns():
    return [Pattern(n, p) for n in SIZES for p in range(PATTERNS_PER_SIZE)]

"""Small sprites of the scene: debris, crack tips, stars, the fog cloud and the planet
details (rings, craters, moons, lava spots, halos)."""

import math
import random

from . import png, svg
from .planets import blob, crater, _ccw


def debris(kind, seed):
    """A piece 1 unit across (the debris scale makes it small)."""
    rng = random.Random(seed)
    if kind == "ember":
        defs = svg.radial("e", [(0, "#fff4c8", 1), (0.35, "#ffb347", 0.9), (1, "#ff5a1a", 0)])
        return svg.doc(1, 1, svg.circle(0, 0, 0.5, 'fill="url(#e)"'), defs)
    colours = {"rock": ("#8d7b6b", "#c8b39c", "#3f322b"), "ice": ("#a9dcf5", "#ffffff", "#4d86b5"),
               "crust": ("#5a2d22", "#ff8a36", "#1c0e0c")}[kind]
    pts = blob(rng, 0, 0, 0.32, 0.45, 9)
    # Facets: a lit and a shaded side make a chunk read as solid.
    lit = [(x * 0.7 - 0.05, y * 0.7 + 0.05) for x, y in pts]
    return svg.doc(1, 1, svg.polygon(pts, f'fill="{colours[0]}" stroke="{colours[2]}" stroke-width="4" stroke-linejoin="round"')
                   + svg.polygon(lit, f'fill="{colours[1]}" fill-opacity="0.45"'))


DEBRIS = [("rock", 1), ("rock", 2), ("rock", 3), ("ice", 4), ("crust", 5), ("ember", 6)]


def cusp_flare(colour, seed):
    """The tip drawn on the cusp holder: a four-pointed flare with a soft core."""
    rng = random.Random(seed)
    defs = svg.radial("f", [(0, "#ffffff", 1), (0.3, colour, 0.8), (1, colour, 0)])
    a = rng.uniform(0, 0.6)
    rays = ""
    for k in range(4):
        ang = a + k * math.pi / 2
        long = 0.5 if k % 2 == 0 else 0.34
        tip = (long * math.cos(ang), long * math.sin(ang))
        side = 0.05
        l = (side * math.cos(ang + math.pi / 2), side * math.sin(ang + math.pi / 2))
        rays += svg.polygon(_ccw([(l[0], l[1]), tip, (-l[0], -l[1])]), 'fill="#fffbe8" fill-opacity="0.85"')
    return svg.doc(1, 1, svg.circle(0, 0, 0.5, 'fill="url(#f)"') + rays, defs)


def cusp_dot(colour):
    """The tip placed on the planet: where the crack is still running."""
    defs = svg.radial("d", [(0, "#ffffff", 1), (0.4, colour, 0.95), (1, colour, 0)])
    return svg.doc(1, 1, svg.circle(0, 0, 0.5, 'fill="url(#d)"'), defs)


CUSPS = [("#ffb347", 11), ("#ffd36b", 12), ("#ff7a3a", 13)]
# Sizes in planet units (the tips keep their scale under the planet).
CUSP_FLARE_SIZE, CUSP_DOT_SIZE = 0.13, 0.07


def star():
    defs = svg.radial("s", [(0, "#ffffff", 1), (0.18, "#ffffff", 0.9), (0.4, "#cfe4ff", 0.35), (1, "#cfe4ff", 0)])
    return svg.doc(1, 1, svg.circle(0, 0, 0.5, 'fill="url(#s)"'), defs)


def ui_star():
    pts = []
    for k in range(8):
        r = 0.5 if k % 2 == 0 else 0.16
        a = math.pi / 2 + k * math.pi / 4
        pts.append((r * math.cos(a), r * math.sin(a)))
    defs = svg.radial("u", [(0, "#ffffff", 0.9), (1, "#bcd6ff", 0)], r=0.2)
    return svg.doc(0.4, 0.4, svg.circle(0, 0, 0.2, 'fill="url(#u)"')
                   + svg.polygon([(x * 0.4, y * 0.4) for x, y in pts], 'fill="#ffffff"'), defs)


# The fog covers the whole screen every frame, so it is baked small: a soft cloud scaled up
# looks the same, and costs a fraction of a screen-sized raster to keep and to draw.
FOG_PIXELS = 512


def fog():
    """A soft white cloud 1 unit across, tinted by its controller: overlapping glows that
    fade out before their own edges. A PNG of FOG_PIXELS square, white with alpha."""
    rng = random.Random(5)
    glows = []
    for _ in range(6):
        x, y = rng.uniform(-0.16, 0.16), rng.uniform(-0.12, 0.12)
        glows.append((x, y, rng.uniform(0.2, 0.32)))

    def glow(t):  # the gradient's opacity at t of its radius: 0.9 at the centre, 0 at the edge
        return max(0.0, 0.9 * (1 - t))

    rows = []
    for j in range(FOG_PIXELS):
        v = 0.5 - (j + 0.5) / FOG_PIXELS
        row = bytearray()
        for i in range(FOG_PIXELS):
            u = (i + 0.5) / FOG_PIXELS - 0.5
            clear = 1.0
            for x, y, r in glows:
                clear *= 1 - glow(math.hypot(u - x, v - y) / r)
            row += bytes((255, round((1 - clear) * 255)))
        rows.append(row)
    return png.encode(FOG_PIXELS, FOG_PIXELS, rows, grey_alpha=True)


# --- planet details, drawn in planet space (1 unit across) -----------------------------

# The halo is a soft glow larger than the largest planets, mostly off the screen: baked
# small and scaled up, like the fog, it looks the same for a fraction of the memory.
HALO_PIXELS = 512
HALO_WIDTH = 1.7  # planet units across


def halo():
    """White glow around the disc, HALO_WIDTH across; the planet's m_HeloColor tints it. A
    PNG of HALO_PIXELS square, white with alpha: a ring rising from clear just inside the
    planet's edge, fading out to the rim."""
    inner = 0.5 / (HALO_WIDTH / 2)
    stops = [(0, 0), (inner * 0.9, 0), (inner, 0.75), (inner + (1 - inner) * 0.35, 0.25), (1, 0)]

    def opacity(t):
        for (t0, a0), (t1, a1) in zip(stops, stops[1:]):
            if t <= t1:
                return a0 + (a1 - a0) * (t - t0) / (t1 - t0)
        return 0.0

    rows = []
    for j in range(HALO_PIXELS):
        v = (j + 0.5) / HALO_PIXELS - 0.5
        row = bytearray()
        for i in range(HALO_PIXELS):
            u = (i + 0.5) / HALO_PIXELS - 0.5
            row += bytes((255, round(opacity(2 * math.hypot(u, v)) * 255)))
        rows.append(row)
    return png.encode(HALO_PIXELS, HALO_PIXELS, rows, grey_alpha=True)


def ring_half(side, part, colour, tilt=14, rx=0.82, ry=0.2, width=0.07, double=False):
    """One quarter of a ring: the `side` half ("left"/"right"), its `part` in front of the
    planet ("front": the lower arc) or behind it ("back": the upper arc)."""
    steps = 40
    t = math.radians(tilt)
    rings = [(rx, width)] + ([(rx * 0.86, width * 0.55)] if double else [])
    body = ""
    for r, w in rings:
        a0, a1 = (math.pi, 2 * math.pi) if part == "front" else (0, math.pi)
        outer, inner = [], []
        for k in range(steps + 1):
            a = a0 + (a1 - a0) * k / steps
            x, y = math.cos(a), math.sin(a)
            if (side == "left") != (x < 0):
                continue
            for lst, rr in ((outer, r), (inner, r - w)):
                px, py = rr * x, (ry * rr / rx) * y
                lst.append((px * math.cos(t) - py * math.sin(t), px * math.sin(t) + py * math.cos(t)))
        if len(outer) >= 2:
            body += svg.polygon(_ccw(outer + inner[::-1]), f'fill="{colour}" fill-opacity="0.85"')
    return svg.doc(2, 1, body)


def surface_spots(side, kind, seed):
    """Craters or glowing lava spots kept clear of the crack (|x| > 0.2)."""
    rng = random.Random(seed)
    body = ""
    placed = 0
    while placed < 4:
        r = rng.uniform(0.035, 0.07)
        x = rng.uniform(0.2 + r, 0.45) * (1 if side == "right" else -1)
        y = rng.uniform(-0.4, 0.4)
        if math.hypot(x, y) + r > 0.46:
            continue
        placed += 1
        if kind == "crater":
            body += crater(rng, x, y, r, "#2f2620", "#e8d6bd")
        else:
            body += svg.circle(x, y, r * 1.6, 'fill="#ff5a1a" fill-opacity="0.35"')
            body += svg.circle(x, y, r, 'fill="#ffd36b"')
    return svg.doc(1, 1, body)


def moon(colour, shade):
    defs = svg.radial("m", [(0, colour, 1), (0.7, colour, 1), (1, shade, 1)], cx=-0.14, cy=0.19, r=0.77)
    rng = random.Random(9)
    body = svg.circle(0, 0, 0.48, 'fill="url(#m)"')
    for _ in range(3):
        body += svg.circle(rng.uniform(-0.2, 0.2), rng.uniform(-0.2, 0.2), rng.uniform(0.05, 0.1),
                           f'fill="{shade}" fill-opacity="0.5"')
    return svg.doc(1, 1, body, defs)

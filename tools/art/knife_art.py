"""The knife game's pictures as SVG text: wooden disks with rings and grain, the boss disks
(each a palette and a motif of its own), the knife, chips, burst chunks, and the panels'
small pictures. Deterministic: every random choice comes from a seeded generator."""

import math
import random

DISK = 472  # px: drawn at 0.55 on a 100 px-a-unit sprite, a disk 1.3 units in radius


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{body}</svg>\n")


def _stop(offset, colour):
    # The SVG reader takes #rrggbb only: a colour's alpha goes to stop-opacity.
    alpha = int(colour[7:9], 16) / 255 if len(colour) == 9 else 1
    return f'<stop offset="{offset}" stop-color="{colour[:7]}" stop-opacity="{alpha:.3g}"/>'


def _grad(gid, stops, radial=True, extra=""):
    tag = "radialGradient" if radial else "linearGradient"
    inner = "".join(_stop(o, c) for o, c in stops)
    return f'<{tag} id="{gid}" {extra}>{inner}</{tag}>'


# Wood: (rim, face light, face dark, ring line)
WOODS = {
    "disk_oak": ("#6b3f1d", "#e2b877", "#c98f4e", "#a8703a"),
    "disk_birch": ("#7d6a52", "#f3e2bf", "#dcc292", "#bfa174"),
    "disk_walnut": ("#3e2413", "#b07a4c", "#8a5530", "#6e4224"),
    "disk_cherry": ("#5a1f14", "#d9865f", "#b8603e", "#94462b"),
}


def wood_disk(name):
    rim, light, dark, line = WOODS[name]
    rng = random.Random(name)
    c, r = DISK / 2, DISK / 2 - 4
    parts = [f"<defs>{_grad('f', [(0, light), (1, dark)])}</defs>",
             f'<circle cx="{c}" cy="{c}" r="{r}" fill="{rim}"/>',
             f'<circle cx="{c}" cy="{c}" r="{r - 22}" fill="url(#f)"/>']
    ring = r - 40
    while ring > 14:
        wobble = rng.uniform(-3, 3)
        parts.append(f'<circle cx="{c + wobble:.1f}" cy="{c - wobble:.1f}" r="{ring:.1f}" fill="none" '
                     f'stroke="{line}" stroke-width="{rng.uniform(2, 4.5):.1f}" opacity="0.55"/>')
        ring -= rng.uniform(18, 30)
    for _ in range(7):  # cracks radiating from the heart
        a = rng.uniform(0, 2 * math.pi)
        r0, r1 = rng.uniform(20, 60), rng.uniform(90, r - 30)
        parts.append(f'<line x1="{c + r0 * math.cos(a):.1f}" y1="{c + r0 * math.sin(a):.1f}" '
                     f'x2="{c + r1 * math.cos(a):.1f}" y2="{c + r1 * math.sin(a):.1f}" stroke="{rim}" '
                     f'stroke-width="3" opacity="0.35" stroke-linecap="round"/>')
    parts.append(f'<circle cx="{c}" cy="{c}" r="10" fill="{rim}" opacity="0.6"/>')
    return svg(DISK, DISK, "".join(parts))


# Bosses: (rim, face light, face dark, motif, motif colour)
BOSSES = {
    "EMBER": ("#5a1c08", "#ffb347", "#e0521b", "spokes", "#ffe08a"),
    "MOSSWHEEL": ("#2d4a1b", "#a6d66b", "#5f9a33", "dots", "#e9ffc4"),
    "CANDY": ("#b02c6b", "#ffd1e8", "#ff79b5", "swirl", "#ffffff"),
    "TIDEPOOL": ("#0d4c63", "#7fe0f0", "#2f9fc4", "waves", "#e6fbff"),
    "PLANET": ("#2b2160", "#a79bff", "#5b4bd1", "band", "#ffd36e"),
    "COGWORK": ("#3b3b44", "#c8ccd6", "#858b99", "teeth", "#f1f3f7"),
    "HIVE": ("#6b4a05", "#ffd54a", "#e0a310", "hex", "#fff3b0"),
    "LANTERN": ("#6b0f12", "#ff8a5c", "#d8342e", "slats", "#ffe2a8"),
    "GLACIER": ("#1d4f7a", "#e8f7ff", "#9fd3f5", "shards", "#ffffff"),
    "SUNDIAL": ("#6b4e12", "#ffe9a3", "#f2b632", "spokes", "#7a4d00"),
    "CORALINE": ("#7a1f3a", "#ffb0a3", "#f0606e", "dots", "#fff0e8"),
    "THUNDERDRUM": ("#22203d", "#8f8cf0", "#3f3aa8", "bolt", "#fff36b"),
    "AMBERLOG": ("#5c2a00", "#ffc266", "#d97a00", "waves", "#fff1cf"),
    "STARFORGE": ("#301047", "#ff9ef0", "#9a3dd6", "star", "#fff7a8"),
    "OBSIDIAN": ("#0c0c12", "#5d5a73", "#23212e", "shards", "#c59cff"),
    "NEBULA": ("#0b1f45", "#7fd1ff", "#5640c9", "swirl", "#ffe6ff"),
}


def _motif(kind, c, r, colour, rng):
    out = []
    if kind == "spokes":
        for k in range(12):
            a = k * math.pi / 6
            out.append(f'<line x1="{c}" y1="{c}" x2="{c + r * math.cos(a):.1f}" y2="{c + r * math.sin(a):.1f}" '
                       f'stroke="{colour}" stroke-width="10" opacity="0.55" stroke-linecap="round"/>')
    elif kind == "dots":
        for _ in range(26):
            a, d = rng.uniform(0, 2 * math.pi), r * math.sqrt(rng.uniform(0.02, 0.9))
            out.append(f'<circle cx="{c + d * math.cos(a):.1f}" cy="{c + d * math.sin(a):.1f}" '
                       f'r="{rng.uniform(7, 18):.1f}" fill="{colour}" opacity="0.7"/>')
    elif kind == "swirl":
        pts = []
        for i in range(160):
            t = i / 159
            a, d = t * 5 * math.pi, t * r * 0.92
            pts.append(f"{c + d * math.cos(a):.1f},{c + d * math.sin(a):.1f}")
        out.append(f'<polyline points="{" ".join(pts)}" fill="none" stroke="{colour}" stroke-width="16" '
                   f'opacity="0.75" stroke-linecap="round"/>')
    elif kind == "waves":
        for k in range(-3, 4):
            y = c + k * r / 3.6
            out.append(f'<path d="M{c - r},{y:.1f} q{r / 4:.1f},-26 {r / 2:.1f},0 t{r / 2:.1f},0 t{r / 2:.1f},0 '
                       f't{r / 2:.1f},0" fill="none" stroke="{colour}" stroke-width="9" opacity="0.6"/>')
    elif kind == "band":
        out.append(f'<ellipse cx="{c}" cy="{c}" rx="{r * 0.98:.1f}" ry="{r * 0.28:.1f}" fill="none" '
                   f'stroke="{colour}" stroke-width="26" opacity="0.8" transform="rotate(-18 {c} {c})"/>')
        for _ in range(6):
            a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0.2, 0.8) * r
            out.append(f'<circle cx="{c + d * math.cos(a):.1f}" cy="{c + d * math.sin(a):.1f}" '
                       f'r="{rng.uniform(10, 26):.1f}" fill="#000" opacity="0.18"/>')
    elif kind == "teeth":
        for k in range(16):
            a = k * math.pi / 8
            x, y = c + (r - 10) * math.cos(a), c + (r - 10) * math.sin(a)
            out.append(f'<rect x="{x - 16:.1f}" y="{y - 16:.1f}" width="32" height="32" fill="{colour}" '
                       f'opacity="0.7" transform="rotate({math.degrees(a):.1f} {x:.1f} {y:.1f})"/>')
        out.append(f'<circle cx="{c}" cy="{c}" r="{r * 0.35:.1f}" fill="none" stroke="{colour}" stroke-width="14" '
                   f'opacity="0.7"/>')
    elif kind == "hex":
        s = 34
        for row in range(-5, 6):
            for col in range(-5, 6):
                x = c + col * s * 1.5
                y = c + row * s * math.sqrt(3) + (col % 2) * s * math.sqrt(3) / 2
                if (x - c) ** 2 + (y - c) ** 2 > (r - 24) ** 2:
                    continue
                pts = " ".join(f"{x + s * 0.9 * math.cos(k * math.pi / 3):.1f},{y + s * 0.9 * math.sin(k * math.pi / 3):.1f}"
                               for k in range(6))
                out.append(f'<polygon points="{pts}" fill="none" stroke="{colour}" stroke-width="5" opacity="0.6"/>')
    elif kind == "slats":
        for k in range(-4, 5):
            x = c + k * r / 4.5
            out.append(f'<line x1="{x:.1f}" y1="{c - r * 0.95:.1f}" x2="{x:.1f}" y2="{c + r * 0.95:.1f}" '
                       f'stroke="{colour}" stroke-width="8" opacity="0.45"/>')
    elif kind == "shards":
        for _ in range(9):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0.2, 0.75) * r
            x, y = c + d * math.cos(a), c + d * math.sin(a)
            size = rng.uniform(30, 60)
            out.append(f'<polygon points="{x:.1f},{y - size:.1f} {x + size * 0.5:.1f},{y:.1f} {x:.1f},{y + size * 0.7:.1f} '
                       f'{x - size * 0.5:.1f},{y:.1f}" fill="{colour}" opacity="0.55"/>')
    elif kind == "bolt":
        out.append(f'<polygon points="{c + 30},{c - r * 0.8:.1f} {c - 60},{c + 20} {c},{c + 20} {c - 30},{c + r * 0.8:.1f} '
                   f'{c + 60},{c - 20} {c},{c - 20}" fill="{colour}" opacity="0.9"/>')
    elif kind == "star":
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            d = r * (0.8 if k % 2 == 0 else 0.34)
            pts.append(f"{c + d * math.cos(a):.1f},{c + d * math.sin(a):.1f}")
        out.append(f'<polygon points="{" ".join(pts)}" fill="{colour}" opacity="0.85"/>')
    return "".join(out)


def boss_disk(name):
    rim, light, dark, motif, colour = BOSSES[name]
    rng = random.Random(name)
    c, r = DISK / 2, DISK / 2 - 4
    face = _grad('f', [(0, light), (1, dark)], extra='cx="0.4" cy="0.35" r="0.7"')
    body = (f"<defs>{face}</defs>"
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="{rim}"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 18}" fill="url(#f)"/>'
            + _motif(motif, c, r - 30, colour, rng) +
            f'<circle cx="{c}" cy="{c}" r="{r - 9}" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.25"/>')
    return svg(DISK, DISK, body)


def highlight():
    c = DISK / 2
    return svg(DISK, DISK, f"<defs>{_grad('g', [(0, '#ffffff'), (0.75, '#ffffff'), (1, '#ffffff00')])}</defs>"
                           f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="url(#g)"/>')


def knife(used=False):
    """Blade up, tip at the top: 30 x 110 px."""
    blade = "#5d6470" if used else "#e9eef5"
    edge = "#3d424b" if used else "#a9b4c2"
    handle = "#3a3a3a" if used else "#7a3b1c"
    band = "#4d4d4d" if used else "#e2b33c"
    return svg(30, 110, f'<path d="M15,2 L26,44 L26,62 L4,62 L4,44 Z" fill="{blade}" stroke="{edge}" stroke-width="2"/>'
                        f'<line x1="15" y1="8" x2="15" y2="58" stroke="{edge}" stroke-width="2"/>'
                        f'<rect x="1" y="60" width="28" height="8" rx="3" fill="{band}"/>'
                        f'<rect x="7" y="68" width="16" height="40" rx="6" fill="{handle}"/>'
                        f'<circle cx="15" cy="80" r="2.5" fill="{band}"/><circle cx="15" cy="96" r="2.5" fill="{band}"/>')


def chip(colour="#ffffff"):
    return svg(24, 12, f'<path d="M1,7 L8,1 L23,4 L17,11 Z" fill="{colour}"/>')


def spark():
    return svg(32, 32, f"<defs>{_grad('s', [(0, '#ffffff'), (0.4, '#fff6c8'), (1, '#ffd24a00')])}</defs>"
                       '<circle cx="16" cy="16" r="16" fill="url(#s)"/>')


def chunk(shape, colour, grain):
    """A broken piece of disk: a wedge with the rim's curve and two grain lines."""
    shapes = {
        0: "M4,40 Q30,2 76,10 L60,58 Z",
        1: "M6,20 L70,4 Q78,40 52,70 L14,58 Z",
        2: "M10,10 Q50,0 74,30 L40,74 L4,50 Z",
    }
    return svg(80, 80, f'<path d="{shapes[shape]}" fill="{colour}" stroke="{grain}" stroke-width="3"/>'
                       f'<path d="M20,40 Q40,30 60,38" stroke="{grain}" stroke-width="3" fill="none" opacity="0.7"/>')


def blob(colour):
    return svg(40, 40, f'<path d="M20,2 C34,2 38,16 36,24 C34,34 26,38 18,38 C8,38 2,30 4,20 C6,10 10,2 20,2 Z" '
                       f'fill="{colour}"/><circle cx="14" cy="13" r="4" fill="#ffffff" opacity="0.6"/>')


def backdrop():
    sky = _grad('b', [(0, '#2b1b3d'), (0.55, '#1a2340'), (1, '#0e1424')], radial=False, extra='x1="0" y1="0" x2="0" y2="1"')
    glow = _grad('v', [(0, '#ffffff22'), (1, '#ffffff00')], extra='cx="0.5" cy="0.32" r="0.5"')
    return svg(108, 192, f"<defs>{sky}{glow}</defs>"
                         '<rect width="108" height="192" fill="url(#b)"/><rect width="108" height="192" fill="url(#v)"/>')


def dot():
    return svg(40, 40, '<circle cx="20" cy="20" r="17" fill="#ffffff"/>')


def rounded(w, h, fill, radius=None, stroke=None):
    radius = h / 2 if radius is None else radius
    border = f' stroke="{stroke}" stroke-width="6"' if stroke else ""
    return svg(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{radius}" fill="{fill}"{border}/>')


def ring(colour="#5fd3ff", width=18):
    return svg(240, 240, f'<circle cx="120" cy="120" r="{120 - width / 2 - 2}" fill="none" stroke="{colour}" '
                         f'stroke-width="{width}"/>')


def heart():
    return svg(100, 90, '<path d="M50,86 C20,62 2,46 2,26 C2,12 14,2 27,2 C38,2 46,9 50,18 C54,9 62,2 73,2 '
                        'C86,2 98,12 98,26 C98,46 80,62 50,86 Z" fill="#ff4d6d"/>'
                        '<ellipse cx="30" cy="24" rx="10" ry="7" fill="#ffffff" opacity="0.55"/>')


def home():
    return svg(100, 100, '<path d="M50,12 L90,48 L78,48 L78,88 L58,88 L58,64 L42,64 L42,88 L22,88 L22,48 L10,48 Z" '
                         'fill="#ffffff"/>')


def star(fill="#ffd54a"):
    points = []
    for k in range(10):
        r = 46 if k % 2 == 0 else 19
        a = math.pi / 2 + k * math.pi / 5
        points.append(f"{50 + r * math.cos(a):.1f},{52 - r * math.sin(a):.1f}")
    return svg(100, 100, f'<polygon points="{" ".join(points)}" fill="{fill}" stroke="#6b4a05" stroke-width="3" '
                         'stroke-linejoin="round"/>')


def emblem():
    """The boss's seal for the intro and the defeat: a crowned shield."""
    gold = _grad('e', [(0, '#fff3b0'), (1, '#e0a310')], radial=False, extra='x1="0" y1="0" x2="0" y2="1"')
    return svg(300, 300, f"<defs>{gold}</defs>"
                         '<path d="M150,40 L250,80 L240,190 Q220,250 150,285 Q80,250 60,190 L50,80 Z" fill="url(#e)" '
                         'stroke="#6b4a05" stroke-width="10"/>'
                         '<path d="M95,70 L115,20 L150,55 L185,20 L205,70 Z" fill="#ffd54a" stroke="#6b4a05" stroke-width="8"/>'
                         '<path d="M150,110 L168,160 L150,230 L132,160 Z" fill="#e9eef5" stroke="#3d424b" stroke-width="6"/>')


def emblem_half(side):
    clip = "M0,0 L150,0 L150,300 L0,300 Z" if side == "left" else "M150,0 L300,0 L300,300 L150,300 Z"
    inner = emblem().split(">", 1)[1].rsplit("</svg>", 1)[0]
    return svg(300, 300, f'<defs><clipPath id="h"><path d="{clip}"/></clipPath></defs><g clip-path="url(#h)">{inner}</g>')


def burst_ring():
    return svg(300, 300, f"<defs>{_grad('r', [(0, '#ffffff00'), (0.6, '#ffffff00'), (0.8, '#fff6c8'), (1, '#ffd24a00')])}</defs>"
                         '<circle cx="150" cy="150" r="150" fill="url(#r)"/>')

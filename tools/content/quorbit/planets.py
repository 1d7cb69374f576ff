"""Planet surfaces "ball_<n>": discs 1 unit across, lit from the upper left."""

import math
import random

from . import svg

DISC = svg.disc_points(0.495, 192)


def blob(rng, cx, cy, r, wobble=0.35, count=18):
    pts = []
    phase = [rng.uniform(0, 6.3) for _ in range(3)]
    for k in range(count):
        a = 2 * math.pi * k / count
        f = 1 + wobble * (0.5 * math.sin(2 * a + phase[0]) + 0.3 * math.sin(3 * a + phase[1])
                          + 0.2 * math.sin(5 * a + phase[2]))
        pts.append((cx + r * f * math.cos(a), cy + r * f * math.sin(a)))
    return pts[::-1] if _area(pts) < 0 else pts


def _area(pts):
    return sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts))) / 2


def clipped(pts, style):
    inside = svg.clip_convex(pts, DISC)
    return svg.polygon(inside, style) if len(inside) >= 3 else ""


def band(y0, y1, wave, phase, style, steps=40):
    top = [(-0.6 + 1.2 * k / steps, y1 + wave * math.sin(7 * k / steps + phase)) for k in range(steps + 1)]
    bottom = [(0.6 - 1.2 * k / steps, y0 + wave * math.sin(6 * k / steps + phase * 1.7)) for k in range(steps + 1)]
    return clipped(_ccw(bottom + top), style)


def _ccw(pts):
    return pts[::-1] if _area(pts) < 0 else pts


def crater(rng, x, y, r, dark, light):
    # Foreshortened toward the limb.
    d = math.hypot(x, y)
    squash = max(0.45, math.sqrt(max(0.0, 1 - (d / 0.5) ** 2)))
    angle = math.degrees(math.atan2(y, x)) if d > 1e-6 else 0
    return (svg.ellipse(x + 0.008, y - 0.008, r * squash, r, f'fill="{light}" fill-opacity="0.55"', angle)
            + svg.ellipse(x, y, r * squash * 0.92, r * 0.92, f'fill="{dark}" fill-opacity="0.8"', angle))


def spots(rng, count, rmin, rmax, margin=0.04):
    out = []
    while len(out) < count:
        r = rng.uniform(rmin, rmax)
        x, y = rng.uniform(-0.45, 0.45), rng.uniform(-0.45, 0.45)
        if math.hypot(x, y) + r < 0.5 - margin:
            out.append((x, y, r))
    return out


def shell(base, light, dark, features, rim="#ffffff", rim_alpha=0.25, uid="b"):
    defs = (svg.radial(f"{uid}base", [(0, light, 1), (0.55, base, 1), (1, dark, 1)], cx=-0.15, cy=0.2, r=0.85)
            + svg.radial(f"{uid}shade", [(0, "#000000", 0), (0.55, "#000000", 0.05), (0.85, "#050210", 0.4),
                                         (1, "#050210", 0.7)], cx=-0.14, cy=0.18, r=0.78)
            + svg.radial(f"{uid}shine", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)], cx=-0.16, cy=0.2, r=0.15))
    body = (svg.circle(0, 0, 0.495, f'fill="url(#{uid}base)"') + features
            + svg.circle(0, 0, 0.495, f'fill="url(#{uid}shade)"')
            + svg.ellipse(-0.16, 0.2, 0.15, 0.1, f'fill="url(#{uid}shine)"', 35)
            + svg.circle(0, 0, 0.485, f'fill="none" stroke="{rim}" stroke-opacity="{rim_alpha}" stroke-width="1.6"'))
    return svg.doc(1, 1, body, defs)


def rocky(rng):
    f = ""
    for x, y, r in spots(rng, 5, 0.04, 0.09):
        f += clipped(blob(rng, x, y, r * 1.8, 0.4), 'fill="#7a6a5c" fill-opacity="0.5"')
    for x, y, r in spots(rng, 9, 0.02, 0.075):
        f += crater(rng, x, y, r, "#4a3f38", "#c9b8a5")
    return shell("#8d7b6b", "#cdbba6", "#3d3029", f, uid="r")


def icy(rng):
    f = ""
    for x, y, r in spots(rng, 4, 0.06, 0.12):
        f += clipped(blob(rng, x, y, r * 1.6, 0.45), 'fill="#ffffff" fill-opacity="0.45"')
    for _ in range(7):
        x, y = rng.uniform(-0.3, 0.3), rng.uniform(-0.3, 0.3)
        pts = [(x, y)]
        for _ in range(4):
            x += rng.uniform(-0.09, 0.09)
            y += rng.uniform(-0.09, 0.09)
            if math.hypot(x, y) < 0.44:
                pts.append((x, y))
        f += svg.polyline(pts, 'fill="none" stroke="#5a8fc2" stroke-opacity="0.7" stroke-width="0.9" stroke-linejoin="round"')
    f += clipped(blob(rng, 0, 0.47, 0.16, 0.15), 'fill="#ffffff" fill-opacity="0.8"')
    return shell("#9fd0ee", "#f2fbff", "#2d5a86", f, rim="#d8f3ff", rim_alpha=0.5, uid="i")


def gas(rng, colours, uid, storm=None):
    f = ""
    y = -0.55
    k = 0
    while y < 0.55:
        h = rng.uniform(0.05, 0.13)
        f += band(y, y + h, rng.uniform(0.004, 0.014), rng.uniform(0, 6), f'fill="{colours[k % len(colours)]}" '
                  f'fill-opacity="{svg.fmt(rng.uniform(0.55, 0.9))}"')
        y += h
        k += 1
    if storm:
        f += svg.ellipse(0.14, -0.14, 0.09, 0.05, f'fill="{storm[0]}" fill-opacity="0.9"', 8)
        f += svg.ellipse(0.14, -0.14, 0.05, 0.025, f'fill="{storm[1]}" fill-opacity="0.9"', 8)
    return f


def jupiter(rng):
    return shell("#d9a46a", "#f7dcb6", "#5c2d17",
                 gas(rng, ["#f1d1a6", "#b86f3d", "#e8b982", "#9c5a35", "#f6e2c4"], "j", ("#b3472d", "#e8805c")),
                 uid="j")


def lava(rng):
    f = ""
    for x, y, r in spots(rng, 6, 0.05, 0.1):
        f += clipped(blob(rng, x, y, r * 1.5, 0.5), 'fill="#1c0e0c" fill-opacity="0.7"')
    for _ in range(9):
        x, y = rng.uniform(-0.32, 0.32), rng.uniform(-0.32, 0.32)
        pts = [(x, y)]
        for _ in range(5):
            x += rng.uniform(-0.08, 0.08)
            y += rng.uniform(-0.08, 0.08)
            if math.hypot(x, y) < 0.43:
                pts.append((x, y))
        f += svg.polyline(pts, 'fill="none" stroke="#ff5a1a" stroke-opacity="0.55" stroke-width="3.2" stroke-linejoin="round" stroke-linecap="round"')
        f += svg.polyline(pts, 'fill="none" stroke="#ffd36b" stroke-width="1.1" stroke-linejoin="round" stroke-linecap="round"')
    return shell("#4a2520", "#8a4a36", "#120606", f, rim="#ff7b3a", rim_alpha=0.55, uid="l")


def ocean(rng):
    f = ""
    for x, y, r in spots(rng, 5, 0.07, 0.12, 0.0):
        f += clipped(blob(rng, x, y, r * 1.4, 0.55, 24), 'fill="#4f9a4a"')
        f += clipped(blob(rng, x + 0.01, y + 0.01, r * 0.7, 0.5), 'fill="#9c8a52" fill-opacity="0.7"')
    for k in range(4):
        f += band(-0.4 + 0.22 * k, -0.37 + 0.22 * k, 0.02, k, 'fill="#ffffff" fill-opacity="0.35"')
    return shell("#2f74c9", "#8cc7ff", "#0c1f4d", f, rim="#8fd4ff", rim_alpha=0.6, uid="o")


def violet(rng):
    return shell("#8a5ad6", "#d9c2ff", "#2a1350",
                 gas(rng, ["#c6a6ff", "#6a3fb8", "#a57ff0", "#4e2a8f", "#e4d4ff"], "v", ("#ff8fd8", "#ffd2f0")),
                 rim="#d9b8ff", rim_alpha=0.45, uid="v")


def desert(rng):
    f = ""
    for k in range(6):
        f += band(-0.45 + 0.16 * k, -0.41 + 0.16 * k, 0.03, k * 1.3, 'fill="#b07a3e" fill-opacity="0.45"')
    for x, y, r in spots(rng, 6, 0.02, 0.06):
        f += crater(rng, x, y, r, "#8a5a2e", "#ffe1a8")
    return shell("#dca45c", "#ffe3b0", "#5a3412", f, uid="d")


def toxic(rng):
    f = gas(rng, ["#c8f27a", "#5fae3a", "#a6e35a", "#3d7f2a"], "t")
    for x, y, r in spots(rng, 3, 0.04, 0.07):
        f += svg.ellipse(x, y, r * 1.6, r, 'fill="#eaff9e" fill-opacity="0.55"', 10)
    return shell("#7fcf4a", "#e3ffb0", "#1d3d12", f, rim="#d4ff8a", rim_alpha=0.5, uid="t")


def crystal(rng):
    f = ""
    for _ in range(14):
        x, y = rng.uniform(-0.38, 0.38), rng.uniform(-0.38, 0.38)
        if math.hypot(x, y) > 0.36:
            continue
        r = rng.uniform(0.04, 0.09)
        a = rng.uniform(0, 6.3)
        pts = [(x + r * math.cos(a + k * 2.1 + rng.uniform(-0.3, 0.3)), y + r * math.sin(a + k * 2.1)) for k in range(3)]
        f += svg.polygon(_ccw(pts), f'fill="{rng.choice(["#ffd2f2", "#c04a9a", "#ff9ad8"])}" fill-opacity="0.7"')
    return shell("#e06ab8", "#ffd6f4", "#4a0f3a", f, rim="#ffc4ec", rim_alpha=0.5, uid="c")


def golden(rng):
    f = gas(rng, ["#ffe9a0", "#f0a93c", "#ffd36a", "#d98a2b"], "g")
    for x, y, r in spots(rng, 5, 0.02, 0.05):
        f += svg.circle(x, y, r, 'fill="#b5561c" fill-opacity="0.6"')
    return shell("#f5b94a", "#fff2c2", "#6a2c0a", f, rim="#ffe39a", rim_alpha=0.6, uid="g")


DESIGNS = [rocky, icy, jupiter, lava, ocean, violet, desert, toxic, crystal, golden]


def surfaces():
    """ball_<n> source for each design, deterministic."""
    return [design(random.Random(77 + n)) for n, design in enumerate(DESIGNS)]


def full_mask():
    return svg.doc(1, 1, svg.polygon(svg.disc_points(0.5, 192), 'fill="#ffffff"'))

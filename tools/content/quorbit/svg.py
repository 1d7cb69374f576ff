"""Small SVG writing helpers: documents sized in engine pixels (100 px = 1 unit) with a
centred view box, polygons from point lists in a y-up unit space."""

import math
import re


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def doc(width_units, height_units, body, defs=""):
    """A document `width_units` x `height_units` engine units; drawing coordinates are
    hundredths of a unit with the origin at the centre, y down (use pt() to convert)."""
    w, h = width_units * 100, height_units * 100
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="{fmt(-w / 2)} {fmt(-h / 2)} {fmt(w)} {fmt(h)}">\n')
    d = f"<defs>\n{defs}</defs>\n" if defs else ""
    return head + d + body + "</svg>\n"


def pt(x, y, cy=0.0):
    """A point of unit space (y up), relative to a centre at height cy, in view-box terms."""
    return f"{fmt(x * 100)},{fmt(-(y - cy) * 100)}"


def polygon(points, style, cy=0.0):
    return f'<polygon points="{" ".join(pt(x, y, cy) for x, y in points)}" {style}/>\n'


def polyline(points, style, cy=0.0):
    return f'<polyline points="{" ".join(pt(x, y, cy) for x, y in points)}" {style}/>\n'


def circle(x, y, r, style, cy=0.0):
    return f'<circle cx="{fmt(x * 100)}" cy="{fmt(-(y - cy) * 100)}" r="{fmt(r * 100)}" {style}/>\n'


def ellipse(x, y, rx, ry, style, rotate=0.0):
    t = f' transform="rotate({fmt(-rotate)} {fmt(x * 100)} {fmt(-y * 100)})"' if rotate else ""
    return (f'<ellipse cx="{fmt(x * 100)}" cy="{fmt(-y * 100)}" rx="{fmt(rx * 100)}" ry="{fmt(ry * 100)}"'
            f' {style}{t}/>\n')


def radial(gid, stops, cx=0.0, cy=0.0, r=0.5, fx=None, fy=None):
    """A radial gradient in unit space (y up), centre (cx, cy), radius r, optional focus;
    stops = [(offset, colour, opacity)]. In user space: the rasteriser does not scale
    bounding-box gradients."""
    f = ""
    if fx is not None:
        f = f' fx="{fmt(fx * 100)}" fy="{fmt(-fy * 100)}"'
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}" stop-opacity="{fmt(a)}"/>' for o, c, a in stops)
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx * 100)}" cy="{fmt(-cy * 100)}" '
            f'r="{fmt(r * 100)}"{f}>{s}</radialGradient>\n')


def disc_points(r=0.5, count=160, cx=0.0, cy=0.0):
    """A circle as a convex polygon, counter-clockwise from the top."""
    return [(cx - r * math.sin(2 * math.pi * i / count), cy + r * math.cos(2 * math.pi * i / count))
            for i in range(count)]


def clip_convex(subject, clip):
    """Sutherland-Hodgman: `subject` (any simple polygon) clipped to the convex `clip`
    (counter-clockwise)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-12:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        src, out = out, []
        if not src:
            break
        prev = src[-1]
        for cur in src:
            if inside(cur, a, b):
                if not inside(prev, a, b):
                    out.append(cross(prev, cur, a, b))
                out.append(cur)
            elif inside(prev, a, b):
                out.append(cross(prev, cur, a, b))
            prev = cur
    return out


def cropped(source, margin=0.01):
    """`source` (a document from doc()) cut down to the box around its shapes, wider by
    `margin` of the document's larger side for the edges' smoothing: a picture that is mostly
    clear rasterises and uploads only where it draws. Returns the document and the box centre
    in unit space (y up), where the sprite must sit for every shape to stay where it was."""
    x0, y0, w, h = (float(v) for v in re.search(r'viewBox="([^"]+)"', source).group(1).split())
    margin *= max(w, h)
    xs, ys = [], []
    for tag in re.findall(r"<poly(?:gon|line) [^>]*>", source):
        a = dict(re.findall(r'([\w-]+)="([^"]+)"', tag))
        # A stroke's round joins and caps reach half its width past the points.
        reach = float(a.get("stroke-width", 0)) / 2
        for p in a["points"].split():
            x, y = (float(v) for v in p.split(","))
            xs += [x - reach, x + reach]
            ys += [y - reach, y + reach]
    for tag in re.findall(r"<(?:circle|ellipse) [^>]*>", source):
        a = dict(re.findall(r'(\w+)="([^"]+)"', tag))
        # A turned ellipse stays inside the circle of its larger radius.
        r = max(float(a.get(k, 0)) for k in ("r", "rx", "ry"))
        xs += [float(a["cx"]) - r, float(a["cx"]) + r]
        ys += [float(a["cy"]) - r, float(a["cy"]) + r]
    # On the hundredths the document's numbers are written in.
    def down(v): return math.floor(v * 100) / 100
    def up(v): return math.ceil(v * 100) / 100
    left, right = max(x0, down(min(xs) - margin)), min(x0 + w, up(max(xs) + margin))
    top, bottom = max(y0, down(min(ys) - margin)), min(y0 + h, up(max(ys) + margin))
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(right - left)}" height="{fmt(bottom - top)}" '
            f'viewBox="{fmt(left)} {fmt(top)} {fmt(right - left)} {fmt(bottom - top)}">\n')
    centre = ((left + right) / 200, -(top + bottom) / 200)
    return head + source.split("\n", 1)[1], centre

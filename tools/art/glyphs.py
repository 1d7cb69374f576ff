"""Letter outlines from a TrueType font as SVG path data, so word pictures need no font at
run time (the SVG rasteriser draws no <text>). Standard library only; simple glyphs only,
which covers the Latin capitals, digits and the few signs the art uses."""
import struct

DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


class Font:
    def __init__(self, path=DEFAULT_FONT):
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack_from(">H", self.data, 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        self.glyph_count = struct.unpack_from(">H", self.data, self.tables["maxp"][0] + 4)[0]
        self.metric_count = struct.unpack_from(">H", self.data, self.tables["hhea"][0] + 34)[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            sub = base + offset
            if struct.unpack_from(">H", self.data, sub)[0] == 4 and (platform, encoding) in ((3, 1), (0, 3)):
                return self._format4(sub)
        raise ValueError("no Unicode cmap of format 4")

    def _format4(self, sub):
        segs = struct.unpack_from(">H", self.data, sub + 6)[0] // 2
        ends = struct.unpack_from(">%dH" % segs, self.data, sub + 14)
        starts = struct.unpack_from(">%dH" % segs, self.data, sub + 16 + 2 * segs)
        deltas = struct.unpack_from(">%dh" % segs, self.data, sub + 16 + 4 * segs)
        range_at = sub + 16 + 6 * segs
        ranges = struct.unpack_from(">%dH" % segs, self.data, range_at)
        table = {}
        for s in range(segs):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack_from(">H", self.data, at)[0]
                    glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
                table[code] = glyph
        return table

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        return struct.unpack_from(">H", self.data, hmtx + 4 * min(glyph, self.metric_count - 1))[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            a, b = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"][0] + a, b - a

    def contours(self, glyph):
        """Closed contours of (x, y, on_curve) points in font units, y up."""
        at, length = self._glyph_range(glyph)
        if length == 0:
            return []
        n = struct.unpack_from(">h", self.data, at)[0]
        if n < 0:
            raise ValueError("composite glyph %d is not supported" % glyph)
        ends = struct.unpack_from(">%dH" % n, self.data, at + 10)
        points = ends[-1] + 1
        p = at + 10 + 2 * n
        p += 2 + struct.unpack_from(">H", self.data, p)[0]
        flags = []
        while len(flags) < points:
            flag = self.data[p]
            p += 1
            repeat = 0
            if flag & 8:
                repeat = self.data[p]
                p += 1
            flags += [flag] * (repeat + 1)
        coords = []
        for short, same in ((2, 16), (4, 32)):
            value, out = 0, []
            for flag in flags:
                if flag & short:
                    d = self.data[p]
                    p += 1
                    value += d if flag & same else -d
                elif not flag & same:
                    value += struct.unpack_from(">h", self.data, p)[0]
                    p += 2
                out.append(value)
            coords.append(out)
        result, start = [], 0
        for end in ends:
            result.append([(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(start, end + 1)])
            start = end + 1
        return result


def _contour_path(points, fmt):
    # Quadratic B-splines: two off-curve points in a row imply an on-curve point between them.
    expanded = []
    for i, (x, y, on) in enumerate(points):
        nx, ny, non = points[(i + 1) % len(points)]
        expanded.append((x, y, on))
        if not on and not non:
            expanded.append(((x + nx) / 2, (y + ny) / 2, True))
    start = next(i for i, p in enumerate(expanded) if p[2])
    expanded = expanded[start:] + expanded[:start]
    out = ["M%s" % fmt(expanded[0])]
    i = 1
    while i <= len(expanded):
        x, y, on = expanded[i % len(expanded)]
        if on:
            out.append("L%s" % fmt((x, y)))
            i += 1
        else:
            out.append("Q%s %s" % (fmt((x, y)), fmt(expanded[(i + 1) % len(expanded)])))
            i += 2
    return "".join(out) + "Z"


def text_path(text, height, font=None, tracking=0.0):
    """SVG path data for `text` with capitals `height` units tall, its baseline at y = 0 and
    its left edge at x = 0 (SVG y down). Returns (path, width)."""
    font = font or Font()
    scale = height / (0.729 * font.units_per_em)  # DejaVu's cap height is 0.729 em
    pen, parts = 0.0, []
    for ch in text:
        glyph = font.cmap.get(ord(ch), 0)
        fmt = lambda p, pen=pen: "%.1f,%.1f" % (pen + p[0] * scale, -p[1] * scale)
        for contour in font.contours(glyph):
            parts.append(_contour_path(contour, fmt))
        pen += font.advance(glyph) * scale + tracking * height
    return "".join(parts), pen - tracking * height

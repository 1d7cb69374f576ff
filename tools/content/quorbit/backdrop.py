"""Space backdrops as PNG (a raster, so zooming the cameras never re-rasterises them):
a dark gradient, nebula clouds from smoothed value noise, and faint baked-in stars."""

import math
import random

from . import png

WIDTH, HEIGHT = 720, 1280
COARSE = 4  # the noise is computed on a grid this many times coarser, then smoothed up


def _fbm(rng, w, h, octaves=5):
    grids = []
    for o in range(octaves):
        cells = 3 * 2 ** o
        grids.append((cells, [[rng.random() for _ in range(cells + 2)] for _ in range(cells * 2 + 2)]))
    field = []
    for y in range(h):
        row = []
        for x in range(w):
            v, amp, total = 0.0, 1.0, 0.0
            for cells, g in grids:
                gx, gy = x / w * cells, y / h * cells * 2
                ix, iy = int(gx), int(gy)
                fx, fy = gx - ix, gy - iy
                fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
                a = g[iy][ix] + (g[iy][ix + 1] - g[iy][ix]) * fx
                b = g[iy + 1][ix] + (g[iy + 1][ix + 1] - g[iy + 1][ix]) * fx
                v += (a + (b - a) * fy) * amp
                total += amp
                amp *= 0.55
            row.append(v / total)
        field.append(row)
    return field


def space(seed, top, bottom, clouds):
    """clouds: [(colour rgb, strength, threshold)] laid over the top-to-bottom gradient."""
    rng = random.Random(seed)
    cw, ch = WIDTH // COARSE + 1, HEIGHT // COARSE + 1
    layers = [(_fbm(rng, cw, ch), colour, strength, threshold) for colour, strength, threshold in clouds]
    stars = {}
    for _ in range(900):
        stars[(rng.randrange(WIDTH), rng.randrange(HEIGHT))] = rng.uniform(0.25, 0.9) ** 2
    rows = []
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        base = [top[i] + (bottom[i] - top[i]) * t for i in range(3)]
        gy = y / COARSE
        iy = int(gy)
        fy = gy - iy
        row = bytearray(WIDTH * 3)
        for x in range(WIDTH):
            gx = x / COARSE
            ix = int(gx)
            fx = gx - ix
            c = list(base)
            for field, colour, strength, threshold in layers:
                r0, r1 = field[iy], field[min(iy + 1, ch - 1)]
                a = r0[ix] + (r0[min(ix + 1, cw - 1)] - r0[ix]) * fx
                b = r1[ix] + (r1[min(ix + 1, cw - 1)] - r1[ix]) * fx
                v = a + (b - a) * fy
                k = max(0.0, (v - threshold + 0.04) / (1 - threshold)) ** 1.5 * strength * 1.15
                for i in range(3):
                    c[i] += (colour[i] - c[i]) * min(1.0, k)
            s = stars.get((x, y))
            if s:
                for i in range(3):
                    c[i] += (255 - c[i]) * s
            o = x * 3
            row[o] = min(255, int(c[0]))
            row[o + 1] = min(255, int(c[1]))
            row[o + 2] = min(255, int(c[2]))
        rows.append(row)
    return png.encode(WIDTH, HEIGHT, rows)


BACKDROPS = [
    (31, (8, 10, 34), (22, 12, 48), [((70, 40, 140), 1.1, 0.42), ((30, 110, 170), 0.9, 0.5), ((210, 90, 160), 0.6, 0.62)]),
    (32, (6, 16, 30), (10, 30, 46), [((20, 120, 130), 1.0, 0.44), ((60, 70, 170), 0.9, 0.5), ((220, 170, 90), 0.5, 0.64)]),
    (33, (20, 8, 26), (40, 12, 30), [((160, 50, 90), 1.0, 0.45), ((230, 120, 60), 0.7, 0.56), ((80, 40, 150), 0.8, 0.5)]),
]


def backdrops():
    return [space(seed, top, bottom, clouds) for seed, top, bottom, clouds in BACKDROPS]

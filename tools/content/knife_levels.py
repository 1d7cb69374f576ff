#!/usr/bin/env python3
"""Writes the knife game's stage table, assets/Resources/Knife/level.csv.

One row a stage: id, knives to stick, stuck positions (10 degrees each, ^-separated, -1 for
none), random extra knives (min^max), first speed, rotation legs in degrees, the speed
clamp (min^max), one acceleration a leg, and the disk picture (on a boss row, the boss).
The curve: more knives, more stuck ones, faster and twistier turns as the stage id grows;
a boss is a busy disk of its own. Deterministic: running it again rewrites the same file.
"""

import os

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "assets", "Resources", "Knife", "level.csv"))

WOODS = ["disk_oak", "disk_birch", "disk_walnut", "disk_cherry"]

# Boss kinds: eight common, five rare, three legendary; names are the disk pictures too.
COMMON = ["EMBER", "MOSSWHEEL", "CANDY", "TIDEPOOL", "PLANET", "COGWORK", "HIVE", "LANTERN"]
RARE = ["GLACIER", "SUNDIAL", "CORALINE", "THUNDERDRUM", "AMBERLOG"]
LEGENDARY = ["STARFORGE", "OBSIDIAN", "NEBULA"]


def joined(values):
    return "^".join(f"{round(v, 2):g}" if isinstance(v, float) else str(v) for v in values)


def row(id_, knives, stuck, rand, first, legs, speeds, adds, name):
    assert len(set(stuck)) == len(stuck), (id_, stuck)
    assert len(adds) >= len(legs) and speeds[0] > 0 and speeds[0] <= speeds[1]
    assert len([p for p in stuck if p >= 0]) + rand[1] <= 18
    return ",".join([str(id_), str(knives), joined(stuck or [-1]), joined(rand), f"{round(first, 2):g}", joined(legs),
                     joined(speeds), joined(adds), name])


def spread(count, start):
    """Positions evenly round the disk (36 of them), from `start`."""
    return [(start + k * 36 // count) % 36 for k in range(count)]


def normal_rows():
    rows = []
    for id_ in range(1, 24):
        if id_ % 5 == 0:
            continue
        t = (id_ - 1) / 22  # 0 at the first stage, 1 at the last
        knives = 5 + round(5 * t)
        for variant in range(2 if id_ > 3 else 1):
            stuck = [(9 * k + 4 * variant + id_) % 36 for k in range(1 + round(2 * t))] if id_ > 1 else []
            stuck = list(dict.fromkeys(stuck))
            rand = [0, round(3 * t)] if id_ > 2 else [0, 0]
            first = round(3 + 5 * t + variant, 2)
            lo, hi = round(2 + 3 * t, 2), round(6 + 9 * t + variant, 2)
            if id_ <= 3:
                legs, adds = [360], [0.0]
            elif variant == 0:
                legs, adds = [360, -180 - 60 * (id_ % 3)], [round(2 + 3 * t, 1), -round(1 + 2 * t, 1)]
            else:
                legs, adds = [240, 0, -300, 120], [round(4 * t, 1), 0.0, round(3 + 4 * t, 1), -2.5]
            rows.append(row(id_, knives, stuck, rand, first, legs, [lo, hi], adds, WOODS[(id_ + variant) % 4]))
    return rows


def boss_rows():
    rows = []
    for n, name in enumerate(COMMON):
        t = n / 7
        stuck = spread(2 + n // 3, n)
        rows.append(row(101, 7 + n // 2, stuck, [0, 1 + n // 4], 5 + 2 * t, [300, -200, 520][:2 + n % 2],
                        [3 + 2 * t, 10 + 6 * t], [3.0, -4.0, 6.0], name))
    for n, name in enumerate(RARE):
        stuck = spread(3 + n // 2, 3 * n)
        rows.append(row(102, 9 + n // 2, stuck, [1, 2], 7 + n, [420, -240, 180, -360], [5 + n * 0.5, 15 + n],
                        [5.0, -6.0, 8.0, -3.0], name))
    for n, name in enumerate(LEGENDARY):
        stuck = spread(4 + n, 2 * n + 1)
        rows.append(row(103, 11 + n, stuck, [1, 3], 9 + n, [540, -300, 90, -540, 240], [6 + n, 18 + 2 * n],
                        [8.0, -9.0, 0.0, 10.0, -6.0], name))
    return rows


def main():
    lines = ["id,knives,stuck,random,first speed,legs,speed range,accelerations,disk"]
    lines += normal_rows() + boss_rows()
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

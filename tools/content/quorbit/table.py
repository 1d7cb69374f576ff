"""The planet table: three series of ten, index = planet type. Types 0-3 of a series are
the small planets (easy norm, slow bar), 4-6 the medium ones, 9 the large one (the hardest);
7 and 8 are never chosen but are kept valid. Type 0 is the first planet of every game.

The bar's speed is 12 x m_AcceleratedSpeed on the first planet, then about
m_AcceleratedSpeed x 10..15 as the game goes on, so A = 0.2..0.32 keeps a sweep between
about 1.1 and 0.6 s. The time the bar spends above the norm on each pass is then roughly
0.45 s on a small planet, 0.2 s on a medium one and 0.1 s on a large one."""

# (m_Size, m_TextureNum, m_Forces, m_AcceleratedSpeed, m_DetailNum or None, halo colour)
SERIES = [
    [(3, 0, 0.60, 0.20, None, None),
     (2, 1, 0.58, 0.22, 1, None),
     (3, 4, 0.63, 0.23, 3, (0.45, 0.8, 1.0, 0.9)),
     (4, 6, 0.66, 0.24, 1, None),
     (5, 2, 0.74, 0.26, 0, (1.0, 0.8, 0.5, 0.9)),
     (6, 3, 0.77, 0.27, 5, (1.0, 0.45, 0.2, 0.9)),
     (7, 5, 0.79, 0.28, 4, (0.8, 0.6, 1.0, 0.9)),
     (8, 7, 0.84, 0.30, None, None),
     (10, 8, 0.88, 0.32, 3, (1.0, 0.6, 0.9, 0.9)),
     (10, 9, 0.86, 0.30, 2, (1.0, 0.85, 0.4, 0.9))],
    [(2, 4, 0.56, 0.21, 2, (0.5, 0.85, 1.0, 0.9)),
     (3, 1, 0.62, 0.22, 3, (0.7, 0.95, 1.0, 0.9)),
     (4, 0, 0.65, 0.24, 1, None),
     (4, 8, 0.68, 0.25, 3, (1.0, 0.55, 0.85, 0.9)),
     (6, 5, 0.76, 0.27, 0, (0.85, 0.7, 1.0, 0.9)),
     (5, 7, 0.73, 0.26, 3, (0.7, 1.0, 0.4, 0.9)),
     (8, 2, 0.80, 0.28, 4, (1.0, 0.8, 0.55, 0.9)),
     (8, 6, 0.84, 0.30, 1, None),
     (9, 3, 0.86, 0.31, 5, (1.0, 0.4, 0.15, 0.9)),
     (11, 9, 0.88, 0.31, 0, (1.0, 0.8, 0.35, 0.9))],
    [(2, 6, 0.57, 0.20, None, None),
     (3, 7, 0.61, 0.23, 3, (0.65, 1.0, 0.45, 0.9)),
     (3, 3, 0.64, 0.24, 5, (1.0, 0.5, 0.2, 0.9)),
     (4, 1, 0.69, 0.25, 2, (0.6, 0.9, 1.0, 0.9)),
     (5, 8, 0.75, 0.26, 3, (1.0, 0.6, 0.9, 0.9)),
     (7, 0, 0.80, 0.28, 1, None),
     (6, 4, 0.79, 0.28, 2, (0.5, 0.85, 1.0, 0.9)),
     (9, 5, 0.85, 0.30, 4, (0.8, 0.6, 1.0, 0.9)),
     (10, 2, 0.87, 0.31, 0, (1.0, 0.8, 0.5, 0.9)),
     (12, 9, 0.87, 0.32, 2, (1.0, 0.85, 0.4, 0.9))],
]


def planets():
    rows = []
    for series in SERIES:
        for size, texture, force, speed, detail, halo in series:
            rows.append({"m_Size": size, "m_TextureNum": texture, "m_Forces": force,
                         "m_AcceleratedSpeed": speed, "m_DetailNum": detail if detail is not None else 0,
                         "m_HasDetail": detail is not None,
                         "m_HeloColor": list(halo) if halo else [1, 1, 1, 1]})
    return rows

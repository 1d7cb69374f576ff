#!/usr/bin/env python3
"""Writes the content of the "VexoQuorbit" scene: planet surfaces and masks, crack
patterns, debris, details, backdrops, materials, animations, the detail prefabs and the
scene itself. Deterministic: running it again rewrites the same files.

    python3 tools/content/make_quorbit.py            # everything
    python3 tools/content/make_quorbit.py --no-png   # skip the slow backdrop rasters
"""

import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from quorbit import animation, backdrop, crack, planets, scene, sprites, svg  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))


def write(rel, data):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode) as f:
        f.write(data)


def write_png(rel, data):
    """Written as encoded, then recompressed by optipng where it is installed: the same
    pixels, colour type and depth (-nx), about a third smaller, which the web page's
    download feels most."""
    write(rel, data)
    if shutil.which("optipng"):
        subprocess.run(["optipng", "-quiet", "-o2", "-nx", os.path.join(ASSETS, rel)], check=True)


def write_json(rel, data, indent=1):
    write(rel, json.dumps(data, indent=indent) + "\n")


def fresh(rel):
    """Generated folders are rewritten whole, so a dropped pattern leaves no stale file."""
    path = os.path.join(ASSETS, rel)
    if os.path.isdir(path):
        shutil.rmtree(path)


def main():
    art = "Art/Quorbit"
    for folder in (f"{art}/Planets", f"{art}/Tears", f"{art}/Cusps", f"{art}/Debris", f"{art}/Details",
                   f"{art}/Canvas", "Bundles/ball", "Bundles/Shade") + tuple(f"Bundles/detail_{n}" for n in scene.DETAILS):
        fresh(folder)

    surfaces = planets.surfaces()
    for n, source in enumerate(surfaces):
        write(f"Bundles/ball/ball_{n}.svg", source)
    # The scene's own copy shows a planet before the game sets one.
    write(f"{art}/Planets/ball_0.svg", surfaces[0])
    write(f"{art}/Planets/alpha_full.svg", planets.full_mask())

    patterns = crack.patterns()
    for p in patterns:
        write(f"Bundles/Shade/shade_{p.key}_left.svg", p.mask_svg("left"))
        write(f"Bundles/Shade/shade_{p.key}_right.svg", p.mask_svg("right"))
        for i in range(p.size):
            for kind in ("right", "left", "elec"):
                write(f"{art}/Tears/t{p.key}_{i}_{kind}.svg", p.piece(i, kind)[0])

    for k, (colour, seed) in enumerate(sprites.CUSPS):
        write(f"{art}/Cusps/cusp_{k}_flare.svg", sprites.cusp_flare(colour, seed))
        write(f"{art}/Cusps/cusp_{k}_dot.svg", sprites.cusp_dot(colour))
    for k, (kind, seed) in enumerate(sprites.DEBRIS):
        write(f"{art}/Debris/debris_{k}.svg", sprites.debris(kind, seed))

    details = f"{art}/Details"
    # Rings and spots fill a small part of their documents: each is cut to its shapes and
    # its object moved to the cut's centre (scene.detail_prefab), so it draws where it did.
    offsets = {}

    def write_cut(name, source):
        cut, offsets[name] = svg.cropped(source)
        write(f"{details}/{name}.svg", cut)

    write_png(f"{details}/halo.png", sprites.halo())
    for side in ("left", "right"):
        for part in ("front", "back"):
            write_cut(f"ring_{side}_{part}", sprites.ring_half(side, part, "#f3d9a8"))
            write_cut(f"ring2_{side}_{part}", sprites.ring_half(side, part, "#bfe3ff", tilt=-10, rx=0.78,
                                                                ry=0.24, width=0.05, double=True))
        write_cut(f"craters_{side}", sprites.surface_spots(side, "crater", 21 if side == "left" else 22))
        write_cut(f"lava_{side}", sprites.surface_spots(side, "lava", 23 if side == "left" else 24))
    write(f"{details}/moon.svg", sprites.moon("#d8d2c8", "#6d665e"))
    for n in scene.DETAILS:
        write_json(f"Bundles/detail_{n}/detail_{n}.prefab.json", scene.detail_prefab(n, offsets))

    write(f"{art}/Backdrop/star.svg", sprites.star())
    write_png(f"{art}/Backdrop/fog.png", sprites.fog())
    write(f"{art}/Canvas/ui_star.svg", sprites.ui_star())
    if "--no-png" not in sys.argv:
        for k, png in enumerate(backdrop.backdrops()):
            write_png(f"{art}/Backdrop/space_{k}.png", png)

    write_json("Materials/QuorbitPlanet.json", {"textures": {"_AlphaTex": f"{art}/Planets/alpha_full.svg"}})
    write_json("Materials/QuorbitBackground.json", {"floats": {"_Alpha": 1}})
    for name, make in animation.FILES.items():
        write_json(f"Animation/{name}", make())

    write_json("Scenes/VexoQuorbit.json", scene.scene(patterns))


if __name__ == "__main__":
    main()

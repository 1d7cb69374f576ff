#!/usr/bin/env python3
"""Synthesises the knife game's 15 sounds into assets/Bundles/knifeaudio/ (mono, 22050 Hz,
16-bit), with the building blocks of synth.py and a fixed seed, so running it again writes
the same files:
    python3 tools/sounds/knife_sounds.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402
from synth import bell, crackle, mix, noise, silence, sweep, tone  # noqa: E402

synth.OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                          "assets", "Bundles", "knifeaudio"))


def whoosh(rng, pitch):
    """A blade through the air: filtered noise swelling and a faint falling whistle."""
    out = noise(0.16, rng, 0.06, 1.5, 0.55)
    return mix(out, sweep(1400 * pitch, 700 * pitch, 0.16, 2.0, 0.03), 0, 0.15)


def thunk(rng, pitch):
    """A blade biting into wood: a short woody knock over a crack of splinters."""
    out = sweep(260 * pitch, 120 * pitch, 0.14, 3.0)
    mix(out, tone(540 * pitch, 0.06, 0.001, 4.0, ((1, 1.0), (2.3, 0.4))), 0, 0.5)
    return mix(out, crackle(0.12, rng, 6, 0.7), 0, 0.45)


def squish(rng, pitch):
    """A blade into something soft and juicy: a wet low pop and a little splash."""
    out = sweep(420 * pitch, 150 * pitch, 0.13, 2.0, 0.004)
    mix(out, noise(0.18, rng, 0.01, 2.5, 0.8), 0.01, 0.6)
    return mix(out, tone(900 * pitch, 0.05, 0.002, 3.0), 0.02, 0.2)


def sounds():
    rng = random.Random(14)
    made = {
        # A panel pops up: a bright two-note blip.
        "knife-baokai": mix(mix(silence(0.26), tone(660, 0.1, 0.003, 2.5, ((1, 1), (2, 0.3)))),
                            tone(990, 0.16, 0.003, 2.5, ((1, 1), (2, 0.3))), 0.07),
        # A wooden disk bursts: a deep boom, crackling splinters and falling chunks.
        "knife-baozha": mix(mix(sweep(180, 45, 0.6, 2.2), crackle(0.55, rng, 26, 0.8), 0, 0.8),
                            noise(0.5, rng, 0.002, 3.0, 0.7), 0.02, 0.5),
        # Steel on steel: a sharp ring with a metallic clang.
        "knife-hit-knife": mix(mix(bell(1850, 0.45, 0.8), bell(2630, 0.35, 0.5)),
                               noise(0.05, rng, 0.0005, 4.0, 0.2), 0, 0.7),
        # The boss arrives: a rising swell under a low drum.
        "knife_boss_in": mix(mix(sweep(90, 260, 0.8, 0.6, 0.3), sweep(120, 50, 0.5, 2.0), 0.05, 0.9),
                             noise(0.8, rng, 0.35, 1.2, 0.85), 0, 0.35),
    }
    for k, pitch in enumerate((1.0, 1.12, 0.9), start=1):
        made[f"knife_{k}"] = whoosh(rng, pitch)
        made[f"knife_hit_{k}"] = thunk(rng, pitch)
        made[f"knife_shuiguohit_{k}"] = squish(rng, pitch)
    for k, pitch in enumerate((1.0, 0.8), start=1):
        # A fruit boss bursts: a big wet splat with drops pattering after.
        splat = mix(sweep(300 * pitch, 60 * pitch, 0.5, 2.0), noise(0.45, rng, 0.005, 2.2, 0.75), 0, 0.8)
        for _ in range(8):
            mix(splat, squish(rng, pitch * rng.uniform(1.4, 2.2)), rng.uniform(0.08, 0.4), 0.25)
        made[f"knife_fruit_boss{k}"] = splat
    return made


def main():
    os.makedirs(synth.OUT, exist_ok=True)
    for name, sound in sorted(sounds().items()):
        synth.write(name, sound)


if __name__ == "__main__":
    main()

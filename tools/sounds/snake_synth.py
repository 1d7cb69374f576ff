#!/usr/bin/env python3
"""Synthesises the snake game's sounds into assets/Audio/Snake/ (mono, 22050 Hz, 16-bit),
with the building blocks of the Quorbit synthesiser next to it. Fixed random seed, so
running it again writes the same files:
    python3 tools/sounds/snake_synth.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402

synth.OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Audio", "Snake"))


def eat():
    """A bright two-note gulp rising up."""
    out = synth.silence(0.22)
    synth.mix(out, synth.tone(synth.note("E5"), 0.09, curve=2.5, partials=((1, 1.0), (2, 0.25))), 0.0)
    synth.mix(out, synth.tone(synth.note("B5"), 0.13, curve=2.5, partials=((1, 1.0), (2, 0.2))), 0.06)
    return out


def bite(rng):
    """A short dull knock with a little grit: one ball taken by a block."""
    out = synth.silence(0.09)
    synth.mix(out, synth.sweep(420, 180, 0.07, curve=3.0), 0.0, gain=0.9)
    synth.mix(out, synth.noise(0.04, rng, curve=4.0, smooth=0.6), 0.0, gain=0.35)
    return out


def shield():
    """A shimmering sweep upwards as the shield comes on."""
    out = synth.silence(0.6)
    synth.mix(out, synth.sweep(300, 1200, 0.45, curve=1.5, attack=0.02), 0.0, gain=0.6)
    for k, name in enumerate(("C6", "E6", "G6")):
        synth.mix(out, synth.bell(synth.note(name), 0.3, gain=0.4), 0.15 + 0.08 * k)
    return out


def main():
    os.makedirs(synth.OUT, exist_ok=True)
    rng = random.Random(16)
    synth.write("eat", eat())
    synth.write("bite", bite(rng), peak=0.7)
    synth.write("shield", shield())


if __name__ == "__main__":
    main()

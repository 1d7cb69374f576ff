#!/usr/bin/env python3
"""Synthesises the Quorbit game's sounds into assets/Audio/Quorbit/ (mono, 22050 Hz, 16-bit).

Standard library only, with a fixed random seed, so running it again writes the same files:
    python3 tools/sounds/synth.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Audio", "Quorbit"))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0, gain=1.0, wrap=False):
    """Adds `sound` into `into` from `at` seconds; with `wrap` the tail comes round to the start (loops)."""
    start = int(at * RATE)
    n = len(into)
    for i, s in enumerate(sound):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        into[j] += s * gain
    return into


def envelope(n, attack, release, curve=1.0):
    """Attack then exponential-ish decay to zero at the end."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            x = (i - a) / max(1, n - a)
            out.append((1 - x) ** curve)
    return out


def tone(freq, seconds, attack=0.005, curve=2.0, partials=((1, 1.0),), drop=0.0, vibrato=0.0):
    """A sum of sine partials; `drop` bends the pitch down by that fraction over the sound."""
    n = int(seconds * RATE)
    env = envelope(n, attack, seconds, curve)
    out = []
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq * (1 - drop * (i / n)) * (1 + vibrato * math.sin(2 * math.pi * 5 * t))
        s = 0.0
        for k, (mult, amp) in enumerate(partials):
            phases[k] += 2 * math.pi * f * mult / RATE
            s += amp * math.sin(phases[k])
        out.append(s * env[i])
    return out


def noise(seconds, rng, attack=0.001, curve=3.0, smooth=0.0):
    """White noise under an envelope; `smooth` (0..1) is a one-pole low-pass for duller noise."""
    n = int(seconds * RATE)
    env = envelope(n, attack, seconds, curve)
    out, y = [], 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        y = smooth * y + (1 - smooth) * x
        out.append(y * env[i])
    return out


def sweep(f0, f1, seconds, curve=2.0, attack=0.002):
    """A sine gliding exponentially from f0 to f1 (the body of an impact)."""
    n = int(seconds * RATE)
    env = envelope(n, attack, seconds, curve)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 * (f1 / f0) ** (i / n)
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * env[i])
    return out


def bell(freq, seconds, gain=1.0):
    # Inharmonic partials give the glassy shimmer of a struck bell.
    return [s * gain for s in tone(freq, seconds, 0.002, 3.0, ((1, 1.0), (2.76, 0.45), (5.4, 0.25), (8.93, 0.12)))]


def crackle(seconds, rng, clicks, brightness):
    """Sharp clicks of random size at random moments: ice or rock splitting."""
    out = silence(seconds)
    for _ in range(clicks):
        at = rng.uniform(0, seconds * 0.7)
        length = rng.uniform(0.004, 0.02)
        click = noise(length, rng, 0.0005, 4.0, 1 - brightness)
        mix(out, click, at, rng.uniform(0.3, 1.0))
    return mix(out, noise(seconds, rng, 0.001, 5.0, 0.6), 0, 0.25)


def note(name):
    """'A4' → Hz."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def normalise(sound, peak=0.85):
    top = max(1e-9, max(abs(s) for s in sound))
    return [s * peak / top for s in sound]


def fade_edges(sound, seconds=0.003):
    # A few milliseconds at each end so no sound starts or stops with a click.
    n = min(len(sound) // 2, int(seconds * RATE))
    for i in range(n):
        sound[i] *= i / n
        sound[-1 - i] *= i / n
    return sound


def write(name, sound, peak=0.85, edges=True):
    sound = normalise(sound, peak)
    if edges:
        sound = fade_edges(sound)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in sound))
    print(f"{path}: {len(sound) / RATE:.2f} s")


def music(rng):
    """A calm 24 s loop: slow pad chords, a sparse bell line and a soft pulse; every tail wraps
    round to the start so the loop has no seam."""
    seconds = 24.0
    out = silence(seconds)
    chords = [("A2", "E3", "A3", "C4", "E4"), ("F2", "C3", "F3", "A3", "C4"),
              ("C3", "G3", "C4", "E4", "G4"), ("G2", "D3", "G3", "B3", "D4")]
    bar = seconds / len(chords)
    for k, chord in enumerate(chords):
        for j, name in enumerate(chord):
            f = note(name)
            # Two slightly detuned voices beat slowly, like a synth pad.
            for detune in (0.997, 1.003):
                pad = tone(f * detune, bar + 2.5, attack=1.8, curve=1.5, partials=((1, 1.0), (2, 0.18), (3, 0.05)))
                mix(out, pad, k * bar, 0.09 / (1 + 0.3 * j), wrap=True)
    melody = ["E5", "A5", "C6", "B5", "A5", "G5", "E5", "C5", "D5", "E5", "G5", "A5", "E5", "D5", "C5", "B4"]
    step = seconds / len(melody)
    for i, name in enumerate(melody):
        if i % 4 == 3 and rng.random() < 0.5:
            continue  # breathing room
        mix(out, bell(note(name), 2.2, 0.12), i * step + rng.uniform(0, 0.05), wrap=True)
    for beat in range(int(seconds / 1.5)):
        mix(out, sweep(90, 45, 0.35, 3.0, 0.01), beat * 1.5, 0.08, wrap=True)
    return out


def sounds():
    rng = random.Random(20261223)
    built = {}
    built["music"] = (music(rng), 0.7, False)
    built["click"] = (mix(tone(1400, 0.05, 0.001, 4.0, ((1, 1.0), (2, 0.3))), noise(0.01, rng, 0.0005, 3.0), 0, 0.3), 0.7, True)

    big = silence(1.2)
    mix(big, sweep(160, 38, 0.7, 2.5), 0, 1.0)
    mix(big, noise(0.35, rng, 0.0005, 4.0, 0.5), 0, 0.7)
    for i, f in enumerate((1318.5, 1975.5, 2637.0)):
        mix(big, bell(f, 1.0, 0.3), 0.03 + i * 0.06)
    built["strike_1"] = (big, 0.9, True)

    solid = silence(0.5)
    mix(solid, sweep(220, 70, 0.35, 3.0), 0, 1.0)
    mix(solid, noise(0.12, rng, 0.0005, 4.0, 0.3), 0, 0.6)
    built["strike_2"] = (solid, 0.85, True)

    thud = silence(0.35)
    mix(thud, sweep(120, 55, 0.3, 3.5, 0.004), 0, 1.0)
    mix(thud, noise(0.08, rng, 0.002, 4.0, 0.85), 0, 0.8)
    built["strike_3"] = (thud, 0.8, True)

    built["crack"] = (crackle(0.25, rng, 9, 0.8), 0.7, True)
    built["crack_2"] = (crackle(0.3, rng, 14, 0.6), 0.7, True)
    built["crack_3"] = (crackle(0.35, rng, 6, 0.95), 0.7, True)

    win = silence(1.0)
    for i, name in enumerate(("C5", "E5", "G5", "C6")):
        mix(win, tone(note(name), 0.5, 0.005, 2.0, ((1, 1.0), (2, 0.2))), i * 0.1)
    built["win"] = (win, 0.8, True)

    fail = silence(1.1)
    for i, name in enumerate(("E4", "D#4", "D4", "C#4")):
        mix(fail, tone(note(name), 0.45 if i < 3 else 0.7, 0.01, 1.5, ((1, 1.0), (3, 0.2)), vibrato=0.004 * i), i * 0.16)
    built["fail"] = (fail, 0.8, True)

    end = silence(1.6)
    for i, name in enumerate(("A3", "C4", "E4", "A4")):
        mix(end, tone(note(name), 1.4, 0.08, 2.0, ((1, 1.0), (2, 0.15))), i * 0.05, 0.6)
    built["end"] = (end, 0.75, True)

    fanfare = silence(1.8)
    for at, name, length in ((0, "G4", 0.18), (0.18, "G4", 0.12), (0.3, "C5", 0.25), (0.55, "E5", 0.2), (0.75, "G5", 0.9)):
        brass = tone(note(name), length + 0.2, 0.02, 1.2, ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15)), vibrato=0.003)
        mix(fanfare, brass, at)
    mix(fanfare, bell(note("C7"), 1.0, 0.25), 0.75)
    built["newbest"] = (fanfare, 0.85, True)

    grade = mix(silence(0.6), sweep(400, 900, 0.12, 1.0))
    built["grade"] = (mix(grade, bell(note("A5"), 0.5, 0.8), 0.08), 0.75, True)

    chime = silence(1.0)
    for i, name in enumerate(("E6", "B6", "E7")):
        mix(chime, bell(note(name), 0.8, 1.0 - 0.25 * i), i * 0.05)
    built["perfect"] = (chime, 0.8, True)

    built["score"] = (tone(2200, 0.06, 0.001, 4.0, ((1, 1.0), (1.5, 0.3))), 0.6, True)

    down = silence(1.0)
    mix(down, sweep(80, 30, 0.9, 1.5, 0.02), 0, 1.0)
    mix(down, noise(0.9, rng, 0.05, 2.0, 0.92), 0, 1.2)
    mix(down, crackle(0.4, rng, 10, 0.7), 0.02, 0.5)
    built["down_floor"] = (down, 0.85, True)
    return built


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (sound, peak, edges) in sounds().items():
        write(name, sound, peak, edges)


if __name__ == "__main__":
    main()

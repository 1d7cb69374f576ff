#!/usr/bin/env python3
"""The strike effects: one bundle per skin index and grade ("0-perfect" … "2-normal"), each a
prefab of the same name, plus their shared pictures and burst animation.

    python3 tools/art/effects.py

An effect is made under the world root at local (0, -0.5, 0.1), where the player's feet meet
the planet; the burst is drawn around the hammer's landing point, in front of the feet.
Stronger grades are bigger, brighter and throw more sparks; the skin index picks the colours
of the player's hammer.
"""
import os

import jsonfmt

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "Art", "Quorbit", "Effects")
BUNDLES = os.path.join(ROOT, "assets", "Bundles")
ANIMATION = os.path.join(ROOT, "assets", "Animation")

# The hammer head at the hit is 60 px ahead of the feet and 9 px up in the player's skeleton
# (tools/art/player.py); in world units at the scene's pixelsPerUnit for "Scene/Player".
PLAYER_PIXELS_PER_UNIT = 140
IMPACT = [round(60 / PLAYER_PIXELS_PER_UNIT, 3), round(9 / PLAYER_PIXELS_PER_UNIT, 3), 0]

# Per skin: the hot core and the main colour of the burst.
SKIN_COLOURS = [("#fff1c1", "#ffb347"), ("#ffe08a", "#ff4d5e"), ("#e9fdff", "#6ff7ff")]

# Per grade: size of the rings, brightness, sparks, their speed and size, and extras.
GRADES = {
    "perfect": {"scale": 1.25, "alpha": 1.0, "sparks": 60, "speed": 4.2, "size": 0.16, "flash": True, "shimmer": True},
    "great": {"scale": 1.0, "alpha": 0.95, "sparks": 36, "speed": 3.2, "size": 0.13, "flash": True, "shimmer": False},
    "good": {"scale": 0.8, "alpha": 0.8, "sparks": 22, "speed": 2.4, "size": 0.11, "flash": False, "shimmer": False},
    "normal": {"scale": 0.55, "alpha": 0.6, "sparks": 12, "speed": 1.6, "size": 0.09, "flash": False, "shimmer": False},
}

RING = '''<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<defs><radialGradient id="g" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.62" stop-color="#ffffff" stop-opacity="0.15"/>
<stop offset="0.84" stop-color="#ffffff" stop-opacity="1"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>
<circle cx="50" cy="50" r="50" fill="url(#g)"/>
</svg>
'''

FLASH = '''<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<defs><radialGradient id="g" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#ffffff" stop-opacity="1"/><stop offset="0.35" stop-color="#ffffff" stop-opacity="0.55"/>
<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>
<circle cx="50" cy="50" r="50" fill="url(#g)"/>
<path d="M50 2 L56 44 L98 50 L56 56 L50 98 L44 56 L2 50 L44 44 Z" fill="#ffffff"/>
<path d="M50 22 L53 47 L78 50 L53 53 L50 78 L47 53 L22 50 L47 47 Z" fill="#ffffff" transform="rotate(45 50 50)"/>
</svg>
'''

STAR = '''<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
<path d="M20 0 L23 17 L40 20 L23 23 L20 40 L17 23 L0 20 L17 17 Z" fill="#ffffff"/>
</svg>
'''


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def sprite(name, at, colour, alpha, order):
    return {"name": name, "position": at, "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": "Art/Quorbit/Effects/%s.svg" % name.lower(), "color": colour + "%02x" % round(alpha * 255),
        "sortingLayerName": "Effects", "sortingOrder": order}}]}


def particles(name, at, fields, order):
    base = {"playOnAwake": True, "looping": False, "emissionRate": 0, "duration": 0.3, "coneAngle": 75,
            "sortingLayerName": "Effects", "sortingOrder": order}
    base.update(fields)
    return {"name": name, "position": at, "components": [{"type": "ParticleSystem", "fields": base}]}


def effect(skin, grade):
    hot, main = SKIN_COLOURS[skin]
    g = GRADES[grade]
    dusty = grade in ("good", "normal")
    at = [round(v / g["scale"], 3) for v in IMPACT]  # the root's scale sizes the rings, not the spot
    children = [sprite("Ring", at, main, g["alpha"], 1)]
    if g["flash"]:
        children.append(sprite("Flash", at, hot, g["alpha"], 3))
    children.append(particles("Sparks", at, {
        "bursts": [{"time": 0, "count": g["sparks"]}], "startLifetime": 0.55, "startSpeed": g["speed"],
        "startSize": g["size"], "endSize": 0.3, "speedVariation": 0.6, "gravity": 6,
        "startColor": hot, "endColor": main + "00", "maxParticles": 100}, 2))
    if dusty:
        children.append(particles("Dust", at, {
            "bursts": [{"time": 0, "count": 10 if grade == "good" else 8}], "startLifetime": 0.7,
            "startSpeed": 0.8, "startSize": 0.22 * g["scale"], "endSize": 1.8, "coneAngle": 85,
            "gravity": 0.5, "startColor": "#d8d2e0aa", "endColor": "#8a84a000"}, 0))
    if g["shimmer"]:
        children.append(particles("Shimmer", at, {
            "sprite": "Art/Quorbit/Effects/star.svg", "emissionRate": 70, "duration": 0.45, "startLifetime": 0.5,
            "startSpeed": 0.6, "startSize": 0.22, "endSize": 0.1, "coneAngle": 180, "shapeRadius": 0.45,
            "startColor": "#ffffff", "endColor": hot + "00"}, 4))
    return {"name": "%d-%s" % (skin, grade), "layer": 0, "position": [0, 0, 0], "scale": [g["scale"]] * 2 + [1],
            "components": [{"type": "EffectDes"}, {"type": "Animator", "fields": {"controller": "QuorbitStrikeEffect"}}],
            "children": children}


def burst_clip():
    # The ring widens and fades, the flash pops and shrinks away; both within half a second,
    # well inside the effect's one-second life.
    return {"curves": [
        {"path": "Ring", "property": "scale", "keys": [[0, [0.25, 0.25, 1]], [0.12, [0.9, 0.9, 1]], [0.45, [1.3, 1.3, 1]]]},
        {"path": "Ring", "property": "alpha", "keys": [[0, 1], [0.15, 0.9], [0.45, 0]]},
        {"path": "Flash", "property": "scale", "keys": [[0, [0.3, 0.3, 1]], [0.06, [0.9, 0.9, 1]], [0.3, [0.4, 0.4, 1]]]},
        {"path": "Flash", "property": "rotation", "keys": [[0, 0], [0.3, 25]]},
        {"path": "Flash", "property": "alpha", "keys": [[0, 1], [0.1, 1], [0.3, 0]]}]}


def main():
    write(os.path.join(ART, "ring.svg"), RING)
    write(os.path.join(ART, "flash.svg"), FLASH)
    write(os.path.join(ART, "star.svg"), STAR)
    write(os.path.join(ANIMATION, "QuorbitStrikeEffect.controller.json"), jsonfmt.dumps(
        {"layers": [{"name": "Base Layer", "states": [{"name": "Burst", "clip": "QuorbitStrikeBurst"}]}]}))
    write(os.path.join(ANIMATION, "QuorbitStrikeBurst.anim.json"), jsonfmt.dumps(burst_clip()))
    for skin in range(len(SKIN_COLOURS)):
        for grade in GRADES:
            name = "%d-%s" % (skin, grade)
            write(os.path.join(BUNDLES, name, name + ".prefab.json"), jsonfmt.dumps(effect(skin, grade)))


if __name__ == "__main__":
    main()

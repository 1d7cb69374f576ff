#!/usr/bin/env python3
"""The Quorbit player: a small astronaut with a hammer, drawn as flat SVG parts under
assets/Art/Quorbit/Player/ and rigged in assets/Skeletons/Player.skel.json.

    python3 tools/art/player.py

Skeleton pixels, y up, feet at the origin, about 180 px tall (pixelsPerUnit 180 makes the
player one world unit tall). The player faces +x; the hammer comes down in front of it, onto
the planet under its feet. Poses are written as world angles of the arm and hammer (0 = hanging
straight down, counter-clockwise positive) and turned into the rig's local keys here, so a pose
can be changed in one place.
"""
import json
import math
import os

import jsonfmt

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "Art", "Quorbit", "Player")
SKELETON = os.path.join(ROOT, "assets", "Skeletons", "Player.skel.json")
OUTLINE = "#1b1f3a"

SKINS = [
    # The default explorer: white suit, orange trim, steel hammer.
    {"suit": "#eef2f7", "shade": "#b9c3d3", "accent": "#ff8a3d", "visor": "#3fa7ff", "glare": "#d8f0ff",
     "head": "#9aa6b8", "headDark": "#5f6b80", "handle": "#8a5a35"},
    # Teal suit, gold visor, a red-gold war hammer.
    {"suit": "#2ec4b6", "shade": "#1d8c83", "accent": "#ffd166", "visor": "#ffb703", "glare": "#fff3c4",
     "head": "#e63946", "headDark": "#9b1d2a", "handle": "#ffd166"},
    # Violet suit, pink trim, a glowing crystal hammer.
    {"suit": "#8e6cf0", "shade": "#5b3fb8", "accent": "#ff6fb5", "visor": "#5ff2ff", "glare": "#e6fdff",
     "head": "#7df9ff", "headDark": "#2bb3d6", "handle": "#3a2f6b"},
]


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (width, height, width, height, body))


# Each part: (file stem, width, height, picture); the sizes are the attachments' sizes.
def parts(p):
    o = OUTLINE
    return [
        ("helmet", 76, 76, f'''<rect x="14" y="60" width="48" height="12" rx="6" fill="{p["accent"]}" stroke="{o}" stroke-width="3"/>
<circle cx="38" cy="36" r="32" fill="{p["suit"]}" stroke="{o}" stroke-width="3.5"/>
<path d="M20 22 Q30 8 46 8" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
<rect x="28" y="20" width="42" height="32" rx="15" fill="{p["visor"]}" stroke="{o}" stroke-width="3"/>
<ellipse cx="56" cy="29" rx="8" ry="4.5" fill="{p["glare"]}" opacity="0.85"/>
<circle cx="14" cy="38" r="6" fill="{p["shade"]}" stroke="{o}" stroke-width="2.5"/>'''),
        ("body", 52, 62, f'''<rect x="3" y="3" width="46" height="56" rx="15" fill="{p["suit"]}" stroke="{o}" stroke-width="3.5"/>
<rect x="24" y="13" width="18" height="15" rx="4" fill="{p["accent"]}" stroke="{o}" stroke-width="2.5"/>
<circle cx="29" cy="20.5" r="2.5" fill="{o}"/><circle cx="37" cy="20.5" r="2.5" fill="#ffffff"/>
<rect x="3.5" y="38" width="45" height="9" fill="{p["shade"]}" stroke="{o}" stroke-width="2.5"/>'''),
        ("pack", 26, 50, f'''<rect x="3" y="3" width="20" height="44" rx="7" fill="{p["shade"]}" stroke="{o}" stroke-width="3"/>
<rect x="8" y="10" width="10" height="6" rx="3" fill="{p["accent"]}"/>'''),
        ("leg", 22, 46, f'''<rect x="4" y="2" width="14" height="34" rx="6" fill="{p["suit"]}" stroke="{o}" stroke-width="3"/>
<path d="M2.5 31 H17 Q21 31 21 37 V43.5 H2.5 Z" fill="{p["shade"]}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'''),
        ("arm", 18, 46, f'''<rect x="3.5" y="2" width="11" height="34" rx="5.5" fill="{p["suit"]}" stroke="{o}" stroke-width="3"/>
<circle cx="9" cy="38" r="6.5" fill="{p["accent"]}" stroke="{o}" stroke-width="3"/>'''),
        ("handle", 10, 104, f'''<rect x="2" y="1.5" width="6" height="101" rx="3" fill="{p["handle"]}" stroke="{o}" stroke-width="2.5"/>
<rect x="2" y="10" width="6" height="5" fill="{o}" opacity="0.45"/><rect x="2" y="20" width="6" height="5" fill="{o}" opacity="0.45"/>'''),
        ("hammer", 56, 36, f'''<rect x="2" y="2" width="52" height="32" rx="6" fill="{p["head"]}" stroke="{o}" stroke-width="3.5"/>
<rect x="4" y="4" width="48" height="7" rx="3" fill="#ffffff" opacity="0.45"/>
<rect x="10" y="2" width="7" height="32" fill="{p["headDark"]}" stroke="{o}" stroke-width="2.5"/>
<rect x="39" y="2" width="7" height="32" fill="{p["headDark"]}" stroke="{o}" stroke-width="2.5"/>'''),
    ]


def write_art():
    os.makedirs(ART, exist_ok=True)
    for k, palette in enumerate(SKINS):
        for stem, w, h, body in parts(palette):
            with open(os.path.join(ART, "%s-%d.svg" % (stem, k)), "w") as f:
                f.write(svg(w, h, body))


# The rig (bone, parent, x, y) in the setup pose; rotations come from the idle pose.
HIP_Y = 46
SHOULDER_FRONT = (4, 50)
SHOULDER_BACK = (-8, 50)
HAND = (0, -40)
BONES = [("root", None, 0, 0), ("hip", "root", 0, HIP_Y), ("legBack", "hip", -7, 0), ("legFront", "hip", 8, 0),
         ("torso", "hip", 0, 0), ("head", "torso", 0, 62), ("armBack", "torso", *SHOULDER_BACK),
         ("armFront", "torso", *SHOULDER_FRONT), ("hammer", "armFront", *HAND)]
# Back to front.
SLOTS = [("armBack", "armBack", "arm"), ("legBack", "legBack", "leg"), ("pack", "torso", "pack"),
         ("legFront", "legFront", "leg"), ("body", "torso", "body"), ("helmet", "head", "helmet"),
         ("handle", "hammer", "handle"), ("hammer", "hammer", "hammer"), ("armFront", "armFront", "arm")]
ATTACHMENTS = {  # slot: (attachment, x, y, width, height)
    "armBack": ("arm", 0, -20, 18, 46), "legBack": ("leg", 0, -23, 22, 46), "pack": ("pack", -27, 34, 26, 50),
    "legFront": ("leg", 0, -23, 22, 46), "body": ("body", 0, 30, 52, 62), "helmet": ("helmet", 2, 32, 76, 76),
    "handle": ("handle", 0, -40, 10, 104), "hammer": ("hammer", 0, -92, 56, 36), "armFront": ("arm", 0, -20, 18, 46),
}

# Poses: world angles of torso lean, arms and hammer; leg turns; hip drop and leg squash.
POSES = {
    "idle": {"torso": 0, "arm": 35, "armBack": 25, "hammer": 145},
    "fall": {"torso": 6, "arm": 120, "armBack": 140, "hammer": 175, "legFront": 25, "legBack": -18, "hipY": 8},
    "land": {"torso": -6, "arm": 45, "armBack": 30, "hammer": 150, "legFront": 8, "legBack": -6, "hipY": -5,
             "squash": 0.88},
    "raise": {"torso": 10, "arm": 195, "armBack": 185, "hammer": 188, "legFront": -4, "legBack": 4},
    "swing": {"torso": -8, "arm": 160, "armBack": 150, "hammer": 120},
    "impact": {"torso": -22, "arm": 110, "armBack": 100, "hammer": 0, "legFront": 12, "legBack": -10, "hipY": -4,
               "squash": 0.9},
    "recoil": {"torso": -17, "arm": 108, "armBack": 98, "hammer": 8, "legFront": 10, "legBack": -8, "hipY": -3,
               "squash": 0.93},
    "breathe": {"torso": 1.5, "arm": 33, "armBack": 23, "hammer": 148, "hipY": -1.5},
}


def local(pose):
    """Bone rotations relative to their parents, translate of the hip, scale of the legs."""
    torso = pose["torso"]
    return {
        "torso": torso,
        "armFront": pose["arm"] - torso,
        "armBack": pose["armBack"] - torso,
        "hammer": pose["hammer"] - pose["arm"],
        "legFront": pose.get("legFront", 0),
        "legBack": pose.get("legBack", 0),
        "head": -torso * 0.4,  # the head stays nearer upright than the body
        "hipY": pose.get("hipY", 0),
        "squash": pose.get("squash", 1),
    }


SETUP = local(POSES["idle"])


def animation(keys, events=(), duration=None):
    """`keys`: [(time, pose name)] → bone timelines relative to the setup pose."""
    bones = {}
    for bone in ("torso", "armFront", "armBack", "hammer", "legFront", "legBack", "head"):
        bones[bone] = {"rotate": [[t, round(local(POSES[p])[bone] - SETUP[bone], 2)] for t, p in keys]}
    bones["hip"] = {"translate": [[t, 0, local(POSES[p])["hipY"]] for t, p in keys]}
    for leg in ("legFront", "legBack"):
        bones[leg]["scale"] = [[t, 1, local(POSES[p])["squash"]] for t, p in keys]
    out = {"bones": bones}
    if events:
        out["events"] = [{"time": t, "name": n} for t, n in events]
    if duration is not None:
        out["duration"] = duration
    return out


def skeleton():
    rotation = {"torso": SETUP["torso"], "armFront": SETUP["armFront"], "armBack": SETUP["armBack"],
                "hammer": SETUP["hammer"], "head": SETUP["head"]}
    bones = []
    for name, parent, x, y in BONES:
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x or y:
            b.update({"x": x, "y": y})
        if rotation.get(name):
            b["rotation"] = rotation[name]
        bones.append(b)

    def skin(k):
        return {slot: {a: {"sprite": "Art/Quorbit/Player/%s-%d.svg" % (a, k), "x": x, "y": y, "width": w, "height": h}}
                for slot, (a, x, y, w, h) in ATTACHMENTS.items()}

    skins = {"default": skin(0)}
    for k in range(len(SKINS)):
        skins["skin-%d" % k] = skin(k)
    # The strike lands at 60 % of the attack: wind-up, a fast swing, the hit, a small recoil.
    attack = animation([(0, "idle"), (0.28, "raise"), (0.33, "swing"), (0.36, "impact"), (0.42, "recoil"),
                        (0.6, "impact")], events=[(0.36, "hit")])
    return {
        "bones": bones,
        "slots": [{"name": s, "bone": b, "attachment": a} for s, b, a in SLOTS],
        "skins": skins,
        "events": {"hit": {}},
        "animations": {
            "xiajiang": animation([(0, "fall"), (0.25, "land"), (0.4, "idle")]),
            "daiji": animation([(0, "idle"), (0.8, "breathe"), (1.6, "idle")]),
            "gongji": attack,
            "gongjiwancheng": animation([(0, "impact"), (0.2, "recoil"), (0.5, "idle")]),
        },
    }


def write_skeleton():
    os.makedirs(os.path.dirname(SKELETON), exist_ok=True)
    data = skeleton()
    with open(SKELETON, "w") as f:
        f.write(jsonfmt.dumps(data))


def hammer_head_at(pose):
    """Where the hammer head's centre is in a pose, for checking the impact point."""
    hip = (0, HIP_Y + pose.get("hipY", 0))
    t = math.radians(pose["torso"])
    sx, sy = SHOULDER_FRONT
    shoulder = (hip[0] + sx * math.cos(t) - sy * math.sin(t), hip[1] + sx * math.sin(t) + sy * math.cos(t))
    a, h = math.radians(pose["arm"]), math.radians(pose["hammer"])
    hand = (shoulder[0] + 40 * math.sin(a), shoulder[1] - 40 * math.cos(a))
    return hand[0] + 92 * math.sin(h), hand[1] - 92 * math.cos(h)


if __name__ == "__main__":
    write_art()
    write_skeleton()
    for name in ("idle", "raise", "impact"):
        print(name, "hammer head at (%.0f, %.0f)" % hammer_head_at(POSES[name]))

#!/usr/bin/env python3
"""Writes the knife game's content: the pictures and templates of the bundles "knifesprite"
and "knifeprefab", the two boss skeletons, and the "Knife" scene. The sounds come from
tools/sounds/knife_sounds.py, the stage table from tools/content/knife_levels.py.
Deterministic: running it again rewrites the same files.

    python3 tools/content/make_knife.py
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))

import jsonfmt  # noqa: E402
import knife_art as art  # noqa: E402
from knife_levels import COMMON, LEGENDARY, RARE, WOODS  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
ART = "Art/Knife"

DISK_RADIUS = 1.3   # units, the picture at scale 0.55
KNIFE_LENGTH = 1.1  # units
EMBED = 0.18        # how deep a stuck blade sits in the disk
IMG_Y = -DISK_RADIUS + EMBED - KNIFE_LENGTH / 2  # the knife picture below its object's origin


def write(rel, data):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(data)


def write_json(rel, data):
    write(rel, jsonfmt.dumps(data))


def fresh(rel):
    path = os.path.join(ASSETS, rel)
    if os.path.isdir(path):
        shutil.rmtree(path)


# --- objects -----------------------------------------------------------------------------

def obj(name, *components, children=(), pos=None, scale=None, rot=None, tag=None, active=True):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = [0, 0, rot]
    if scale is not None:
        o["scale"] = list(scale)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def sprite(picture, order=0, layer="Default", color=None):
    f = {"sortingLayerName": layer, "sortingOrder": order}
    if picture:
        f["sprite"] = picture
    if color:
        f["color"] = color
    return comp("SpriteRenderer", **f)


def particles(picture, **fields):
    base = {"sprite": picture, "playOnAwake": True, "looping": False, "emissionRate": 0, "duration": 0.3,
            "sortingLayerName": "Effects"}
    base.update(fields)
    return comp("ParticleSystem", **base)


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), stretch=False, pivot=None):
    if stretch:
        f = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    else:
        f = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        f["pivot"] = list(pivot)
    return comp("RectTransform", **f)


def image(picture=None, color=None, raycast=False, **more):
    f = {"raycastTarget": raycast}
    if picture:
        f["sprite"] = picture
    if color:
        f["color"] = color
    f.update(more)
    return comp("Image", **f)


def text(value, size, color="#ffffff", align="MiddleCenter", bold=True):
    f = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        f["fontStyle"] = "Bold"
    return comp("Text", **f)


def ui(name, *components, children=(), active=True):
    return obj(name, *components, children=children, active=active)


# --- world templates ---------------------------------------------------------------------

def knife_item():
    return obj("knifeItem",
               comp("Rigidbody2D", bodyType="Dynamic", gravityScale=0, freezeRotation=True),
               # The whole knife: a thrown one meets a stuck handle long before the disk, and at
               # 0.4 units a step it can never pass through one.
               comp("BoxCollider2D", isTrigger=True, offset=[0, IMG_Y], size=[0.16, KNIFE_LENGTH]),
               children=[obj("img", sprite("knife", 0), pos=(0, IMG_Y, 0))])


def knife_disk():
    return obj("KnifeDisk", comp("CircleCollider2D", radius=DISK_RADIUS), tag="disk",
               children=[obj("bg", sprite(None, 2), scale=(0.55, 0.55, 1),
                             children=[obj("gaoguang", sprite("gaoguang", 3, color="#ffffff00"))]),
                         obj("diskKnifeParent")])


def muxie():
    return obj("KnifeEffectMuxie",
               particles("chip", bursts=[{"time": 0, "count": 9}], startLifetime=0.55, startSpeed=3.2, startSize=0.2,
                         endSize=0.8, speedVariation=0.6, coneAngle=70, gravity=9, startColor="#dd8910",
                         endColor="#ffffff00", maxParticles=40),
               rot=180)


def pengzhuang():
    return obj("KnifeEffectPengzhuang",
               particles("spark", bursts=[{"time": 0, "count": 18}], startLifetime=0.35, startSpeed=4.5, startSize=0.22,
                         endSize=0.2, speedVariation=0.7, coneAngle=180, gravity=3, startColor="#fff6c8",
                         endColor="#ffb34700", maxParticles=40),
               pos=(0, -0.35, 0))


def teshu():
    return obj("KnifeEffectTeshu", pos=(0, 1.3, 0), children=[
        obj("Blobs", particles("blob", bursts=[{"time": 0, "count": 26}], startLifetime=1.1, startSpeed=5, startSize=0.45,
                               endSize=0.5, speedVariation=0.6, coneAngle=180, shapeRadius=0.9, gravity=9,
                               startColor="#ffffff", endColor="#ffffff00", maxParticles=60)),
        obj("Drops", particles("spark", bursts=[{"time": 0, "count": 30}], startLifetime=0.8, startSpeed=3, startSize=0.18,
                               endSize=0.3, speedVariation=0.8, coneAngle=180, shapeRadius=1.1, gravity=5,
                               startColor="#ffffff", endColor="#ffffff00", maxParticles=60)),
        obj("Ring", particles("burst_ring", bursts=[{"time": 0, "count": 1}], startLifetime=0.35, startSpeed=0,
                              startSize=2.6, endSize=1.7, sizeVariation=0, startColor="#ffffffcc",
                              endColor="#ffffff00", maxParticles=2)),
    ])


def disk_remove(n):
    pieces = [("chunk_0", "chunk_1"), ("chunk_1", "chunk_2"), ("chunk_2", "chunk_0")][n]
    return obj(["DiskRemove", "DiskRemove1", "DiskRemove2"][n], pos=(0, 1.3, 0), children=[
        obj("Pieces", particles(pieces[0], bursts=[{"time": 0, "count": 4 + n}], startLifetime=1.4, startSpeed=4.5 + n,
                                startSize=1.0, endSize=0.9, speedVariation=0.4, sizeVariation=0.3, coneAngle=180,
                                shapeRadius=0.7, gravity=11, startColor="#ffffff", endColor="#ffffffaa",
                                maxParticles=12)),
        obj("Pieces2", particles(pieces[1], bursts=[{"time": 0, "count": 3 + n}], startLifetime=1.4, startSpeed=3.5,
                                 startSize=0.75, endSize=0.8, speedVariation=0.5, coneAngle=180, shapeRadius=0.8,
                                 gravity=10, startColor="#ffffff", endColor="#ffffffaa", maxParticles=12)),
        obj("Splinters", particles("chip", bursts=[{"time": 0, "count": 24}], startLifetime=0.9, startSpeed=5,
                                   startSize=0.25, endSize=0.6, speedVariation=0.7, coneAngle=180, shapeRadius=1.0,
                                   gravity=8, startColor="#e2b877", endColor="#c98f4e00", maxParticles=40)),
    ])


# --- panels ------------------------------------------------------------------------------

def remain_knife():
    return ui("RemainKnife", rect((0.5, 0), (0, 0), (30, 66), pivot=(0.5, 0)), image(preserveAspect=True))


def knife_ui():
    dots = [ui(f"dot{k}", rect((0.5, 0.5), (-120 + 60 * k, 0), (40, 40)), image("dot")) for k in range(5)]
    head = ui("HeadUI", rect((0.5, 1), (0, -150), (1080, 300)), children=[
        ui("Score", rect((0, 0.5), (150, 40), (260, 140)), text("0", 110, "#ffffff", "MiddleLeft")),
        ui("StageCaption", rect((0.5, 0.5), (0, 70), (400, 60)), text("STAGE", 40, "#f0e906")),
        ui("Stage", rect((0.5, 0.5), (0, 10), (400, 70)), text("1", 58, "#ffffff")),
        ui("Level", rect((0.5, 0.5), (0, -60), (340, 50)), children=dots),
        ui("BossLabel", rect((0.5, 0.5), (0, -60), (600, 70)), image("label", "#00000066"), active=False,
           children=[ui("Text", rect(stretch=True), text("BOSS:", 44, "#ffffff"))]),
    ])
    bottom = ui("BottomUI", rect((0, 0), (90, 140), (80, 900), pivot=(0.5, 0)))
    touch = ui("TouchPanel", rect(stretch=True), image(color="#ffffff00", raycast=True), comp("TouchController"))
    return ui("KnifeUI", rect(stretch=True), children=[
        ui("GameUI", rect(stretch=True), children=[touch, head, bottom])])


# Buttons take their clicks through the panels' pointer listeners alone: a Button component
# on the same object would take the click first.
def button(name, pos, size, fill, label, label_size=52, children=(), color="#35c46a"):
    return ui(name, rect((0.5, 0.5), pos, size), image(fill, color, raycast=True),
              children=[ui("Label", rect(stretch=True), text(label, label_size, "#ffffff"))] + list(children))


def continue_ui():
    revive = ui("Revive", rect((0.5, 0.5), (0, 120), (420, 420)), image("circle", "#1b2a44", raycast=True), children=[
                    ui("ReviveDownTime", rect(stretch=True), image("ring", type=1, fillMethod=2, fillOrigin=2,
                                                                   fillClockwise=True, fillAmount=1)),
                    ui("life", rect((0.5, 0.5), (0, 30), (190, 170)), image("heart")),
                    ui("Hint", rect((0.5, 0.5), (0, -330), (1000, 90)), text("WATCH A VIDEO TO CONTINUE?", 48, "#50a0bb")),
                    ui("Video", rect((0.5, 0.5), (0, -110), (300, 60)), text("FREE REVIVE", 38, "#ffffff")),
                ])
    rect_children = [
        ui("Score", rect((0.5, 0.5), (0, 560), (700, 240)), children=[
            ui("Caption", rect((0.5, 0.5), (0, 70), (700, 70)), text("SCORE", 52, "#f0e906")),
            ui("Score", rect((0.5, 0.5), (0, -30), (700, 140)), text("0", 120, "#ffffff")),
        ]),
        ui("SecondTxt", rect((0.5, 0.5), (0, 560), (900, 120)), text("LAST CHANCE!", 80, "#fffe85"), active=False),
        revive,
        button("Continue", (0, -380), (520, 130), "pill", "CONTINUE", children=()),
        ui("Home", rect((0.5, 0.5), (0, -600), (150, 150)), image("circle", "#ffffff33", raycast=True),
           children=[ui("Icon", rect((0.5, 0.5), (0, 0), (90, 90)), image("home"))]),
    ]
    return ui("ContinueUI", rect(stretch=True), children=[
        ui("Shade", rect(stretch=True), image(color="#05070fd9", raycast=True)),
        ui("Rect", rect((0.5, 0.5), (0, 0), (1080, 1920)), children=rect_children)])


def round_button(name, pos, label, color="#2f3b5c", size=130):
    return ui(name, rect((0.5, 0.5), pos, (size, size)), image("circle", color, raycast=True),
              children=[ui("Label", rect(stretch=True), text(label, 30, "#ffffff"))])


def panel_root(name, children):
    # Played by the panel's code: "KnifeEnter" when it opens, "KnifeExit" when it goes.
    return ui(name, rect(stretch=True), comp("CanvasGroup", alpha=1), comp("Animator", controller="KnifePanel"),
              children=children)


def over_ui():
    row = [
        round_button("home", (0, 260), "HOME", "#ffffff33"),
        round_button("shezhi", (-225, 86), "SET"),
        round_button("rank", (-75, 86), "RANKS"),
        round_button("noads", (75, 86), "NO ADS", "#d8342e"),
        round_button("share", (225, 86), "RATE", "#e0a310"),
    ]
    return panel_root("EndUI", [
        ui("Shade", rect(stretch=True), image(color="#05070fd9", raycast=True)),
        ui("ThisScore", rect((0.5, 0.5), (0, 520), (800, 300)), children=[
            ui("Caption", rect((0.5, 0.5), (0, 90), (700, 70)), text("SCORE", 52, "#f0e906")),
            ui("Score", rect((0.5, 0.5), (0, -20), (700, 150)), text("0", 130, "#ffffff")),
            ui("hit", rect((0.5, 0.5), (0, -150), (520, 80)), image("label", "#d8342e"), active=False,
               children=[ui("Text", rect(stretch=True), text("NEW BEST!", 46, "#ffffff"))]),
        ]),
        ui("BestScore", rect((0.5, 0.5), (0, 200), (700, 200)), children=[
            ui("Caption", rect((0.5, 0.5), (0, 50), (700, 60)), text("BEST", 44, "#50a0bb")),
            ui("Score", rect((0.5, 0.5), (0, -30), (700, 100)), text("0", 84, "#ffffff")),
        ]),
        button("Restart", (0, -150), (520, 130), "pill", "RESTART"),
        ui("Button", rect((0.5, 0.5), (0, -600), (1000, 200)), children=row),
        button("KnifeBtn", (0, -820), (520, 110), "pill", "KNIVES", 44, color="#50a0bb"),
    ])


def set_ui():
    def switch(name, y, label):
        return ui(name, rect((0.5, 0.5), (0, y), (600, 140)), image("pill", "#2f3b5c", raycast=True),
                  children=[ui("Image", rect((0.5, 0.5), (-200, 0), (100, 100)), image(preserveAspect=True)),
                            ui("Label", rect((0.5, 0.5), (60, 0), (380, 100)), text(label, 46, "#ffffff"))])
    return panel_root("SetUI", [
        ui("Shade", rect(stretch=True), image(color="#05070fe6", raycast=True)),
        ui("Title", rect((0.5, 0.5), (0, 560), (900, 120)), text("SETTINGS", 90, "#f0e906")),
        ui("Button", rect((0.5, 0.5), (0, 0), (800, 900)), children=[
            switch("Sound", 300, "SOUND"),
            switch("Shake", 120, "VIBRATION"),
            button("Email", (0, -60), (600, 140), "pill", "FEEDBACK", 46, color="#50a0bb"),
            button("Share", (0, -240), (600, 140), "pill", "SHARE", 46, color="#50a0bb"),
            button("Restore", (0, -420), (600, 140), "pill", "RESTORE", 46, color="#50a0bb"),
        ]),
        ui("Down", rect((0.5, 0.5), (0, -650), (600, 200)), children=[
            button("Back", (0, 0), (520, 130), "pill", "BACK")]),
    ])


def rate_ui():
    stars = [ui(str(k), rect((0.5, 0.5), (-240 + 120 * (k - 1), 0), (110, 110)), image("star", raycast=True)) for k in range(1, 6)]
    return ui("RateUI", rect(stretch=True), children=[
        ui("Shade", rect(stretch=True), image(color="#05070fcc", raycast=True)),
        ui("board", rect((0.5, 0.5), (0, 0), (860, 700)), image("board", "#1b2a44"), comp("CanvasGroup", alpha=1),
           children=[
               ui("page1", rect(stretch=True), children=[
                   ui("Title", rect((0.5, 0.5), (0, 200), (800, 100)), text("ENJOYING THE KNIVES?", 56, "#f0e906")),
                   ui("Hint", rect((0.5, 0.5), (0, 100), (800, 70)), text("TAP A STAR TO RATE", 40, "#ffffff")),
                   ui("stars", rect((0.5, 0.5), (0, -60), (700, 140)), children=stars),
               ]),
               ui("page2", rect(stretch=True), active=False, children=[
                   ui("Title", rect((0.5, 0.5), (0, 170), (800, 160)), text("HOW CAN WE DO BETTER?", 52, "#ffffff")),
                   button("email", (0, -120), (520, 130), "pill", "WRITE TO US", 46, color="#50a0bb"),
               ]),
               ui("close", rect((0.5, 0.5), (370, 290), (100, 100)), image("circle", "#ffffff33", raycast=True), children=[ui("Label", rect(stretch=True), text("X", 50, "#ffffff"))]),
           ]),
    ])


def panel_animations():
    write_json("Animation/KnifePanel.controller.json", {"layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle"}, {"name": "KnifeEnter", "clip": "KnifePanelEnter"}, {"name": "KnifeExit", "clip": "KnifePanelExit"}]}]})
    write_json("Animation/KnifePanelEnter.anim.json", {"curves": [
        {"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [0.25, 1]]}]})
    write_json("Animation/KnifePanelExit.anim.json", {"curves": [
        {"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 1], [0.25, 0]]}]})


def boss_panel(name, skeleton, middle):
    return ui(name, rect(stretch=True), children=[
        ui("Spine", rect((0.5, 0.5), (0, 250), (600, 600)),
           comp("SkeletonGraphic", skeletonDataAsset=skeleton, raycastTarget=False)),
        ui("Rect", rect((0.5, 0.5), (0, -180), (1000, 500)), comp("CanvasGroup", alpha=0, blocksRaycasts=False),
           children=middle)])


def top_ui():
    show = boss_panel("ShowBossUI", "KnifeBossIntro", [
        ui("Caption", rect((0.5, 0.5), (0, 120), (900, 90)), text("BOSS FIGHT", 70, "#ffffff")),
        ui("BossName", rect((0.5, 0.5), (0, 10), (1000, 120)), text("", 96)),
        ui("xiyoudu", rect((0.5, 0.5), (0, -110), (420, 80)), image("pill"), active=False,
           children=[ui("Text", rect(stretch=True), text("RARE", 46, "#1b1b1b"))]),
    ])
    kill = boss_panel("KillBossUI", "KnifeBossDefeat", [
        ui("Caption", rect((0.5, 0.5), (0, 120), (900, 90)), text("BOSS DEFEATED", 70, "#f0e906")),
        ui("Plus", rect((0.5, 0.5), (-120, -20), (120, 140)), text("+", 110, "#ffffff")),
        ui("AddScore", rect((0.5, 0.5), (40, -20), (300, 140)), text("0", 120, "#ffffff", "MiddleLeft")),
    ])
    return ui("TopUI", rect(stretch=True), children=[
        ui("BlingImg", rect(stretch=True), image(color="#ffffff00")),
        continue_ui(), over_ui(), set_ui(), rate_ui(), kill, show])


# --- skeletons ---------------------------------------------------------------------------

def boss_intro():
    return {
        "bones": [{"name": "root"}, {"name": "seal", "parent": "root"}, {"name": "flash", "parent": "root"}],
        "slots": [{"name": "flash", "bone": "flash", "attachment": "flash", "color": "#ffffff00"},
                  {"name": "seal", "bone": "seal", "attachment": "seal"}],
        "skins": {"default": {"seal": {"seal": {"sprite": f"{ART}/emblem.svg", "width": 380, "height": 380}},
                              "flash": {"flash": {"sprite": f"{ART}/burst_ring.svg", "width": 560, "height": 560}}}},
        "animations": {"animation": {
            "bones": {"seal": {"scale": [[0, 0.1, 0.1], [0.25, 1.25, 1.25], [0.4, 1, 1], [1.1, 1.05, 1.05]],
                               "rotate": [[0, -30], [0.3, 6], [0.45, 0]]},
                      "flash": {"scale": [[0.2, 0.4, 0.4], [0.6, 1.3, 1.3]]}},
            "slots": {"flash": {"color": [[0.2, "#ffffffff"], [0.6, "#ffffff00"]]}},
            "duration": 1.1}},
    }


def boss_defeat():
    return {
        "bones": [{"name": "root"}, {"name": "left", "parent": "root"}, {"name": "right", "parent": "root"},
                  {"name": "flash", "parent": "root"}],
        "slots": [{"name": "flash", "bone": "flash", "attachment": "flash", "color": "#ffffff00"},
                  {"name": "left", "bone": "left", "attachment": "left"},
                  {"name": "right", "bone": "right", "attachment": "right"}],
        "skins": {"default": {"left": {"left": {"sprite": f"{ART}/emblem_left.svg", "width": 380, "height": 380}},
                              "right": {"right": {"sprite": f"{ART}/emblem_right.svg", "width": 380, "height": 380}},
                              "flash": {"flash": {"sprite": f"{ART}/burst_ring.svg", "width": 600, "height": 600}}}},
        "animations": {"animation": {
            "bones": {"left": {"translate": [[0, 0, 0], [0.25, 0, 0], [0.9, -140, -60]], "rotate": [[0.25, 0], [0.9, 25]]},
                      "right": {"translate": [[0, 0, 0], [0.25, 0, 0], [0.9, 140, -60]], "rotate": [[0.25, 0], [0.9, -25]]},
                      "flash": {"scale": [[0.2, 0.3, 0.3], [0.5, 1.2, 1.2]]}},
            "slots": {"flash": {"color": [[0.2, "#ffffffff"], [0.55, "#ffffff00"]]},
                      "left": {"color": [[0.6, "#ffffffff"], [1.0, "#ffffff00"]]},
                      "right": {"color": [[0.6, "#ffffffff"], [1.0, "#ffffff00"]]}},
            "duration": 1.0}},
    }


# --- the scene ---------------------------------------------------------------------------

def scene():
    scaler = comp("CanvasScaler", referenceResolution=[1080, 1920], matchWidthOrHeight=0.5)
    return {"objects": [
        obj("Main Camera", comp("Camera", orthographic=True, orthographicSize=5, backgroundColor="#141a2e"),
            pos=(0, 0, -10)),
        obj("Backdrop", sprite(f"{ART}/backdrop.svg", 0, "background"), pos=(0, 0, 5), scale=(6, 6, 1)),
        obj("GameRoot", children=[obj("Knifes"), obj("RemoveKnifes"), obj("RemoveMuxies")]),
        obj("Canvas", rect(stretch=True), comp("Canvas", sortingOrder=10), scaler),
        obj("TopUICanvas", rect(stretch=True), comp("Canvas", sortingOrder=20), scaler),
        obj("AudioManager", comp("AudioManager")),
    ]}


def main():
    for folder in ("Bundles/knifesprite", "Bundles/knifeprefab", ART):
        fresh(folder)
    sprites = "Bundles/knifesprite"
    for name in WOODS:
        write(f"{sprites}/{name}.svg", art.wood_disk(name))
    for name in COMMON + RARE + LEGENDARY:
        write(f"{sprites}/{name}.svg", art.boss_disk(name))
    write(f"{sprites}/remainKnife1.svg", art.knife())
    write(f"{sprites}/remainKnife2.svg", art.knife(used=True))

    prefabs = "Bundles/knifeprefab"
    pictures = {
        "knife": art.knife(), "gaoguang": art.highlight(), "chip": art.chip(), "spark": art.spark(),
        "blob": art.blob("#ffffff"), "burst_ring": art.burst_ring(), "dot": art.dot(),
        "chunk_0": art.chunk(0, "#d9a15e", "#8a5530"), "chunk_1": art.chunk(1, "#c98f4e", "#6e4224"),
        "chunk_2": art.chunk(2, "#e2b877", "#a8703a"), "circle": art.dot(), "ring": art.ring(),
        "heart": art.heart(), "home": art.home(), "pill": art.rounded(520, 130, "#ffffff"),
        "label": art.rounded(600, 70, "#ffffff"), "star": art.star(), "board": art.rounded(860, 700, "#ffffff", 60),
    }
    for name, picture in pictures.items():
        write(f"{prefabs}/{name}.svg", picture)
    for template in [knife_item(), knife_disk(), muxie(), pengzhuang(), teshu(), disk_remove(0), disk_remove(1),
                     disk_remove(2), remain_knife(), knife_ui(), top_ui()]:
        write_json(f"{prefabs}/{template['name']}.prefab.json", template)

    write(f"{ART}/backdrop.svg", art.backdrop())
    write(f"{ART}/emblem.svg", art.emblem())
    write(f"{ART}/emblem_left.svg", art.emblem_half("left"))
    write(f"{ART}/emblem_right.svg", art.emblem_half("right"))
    write(f"{ART}/burst_ring.svg", art.burst_ring())
    panel_animations()
    write_json("Skeletons/KnifeBossIntro.skel.json", boss_intro())
    write_json("Skeletons/KnifeBossDefeat.skel.json", boss_defeat())
    if "--no-scene" not in sys.argv:
        write_json("Scenes/Knife.json", scene())


if __name__ == "__main__":
    main()

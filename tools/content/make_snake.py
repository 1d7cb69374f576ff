#!/usr/bin/env python3
"""Writes the content of the "Snake" scene: the block pictures for values 1 to 50 (the
"snakeblocks" bundle), the ball, food, bar and shield pictures, the ball's animation and the
scene itself. Deterministic: running it again rewrites the same files.

    python3 tools/content/make_snake.py

Layout (world units, a 1080 x 1920 screen): the camera's half-height is 9, so the five
columns are 2.025 wide and a block fills its column; the first food row comes two units
below the first barrier row; the snake starts at (0, -5) and the
camera keeps its head 5 units below the middle of the screen."""

import colorsys
import json
import os
import shutil

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
ART = "Art/Snake"
TOP_VALUE = 50
BLOCK_PX = 180          # one column at 100 pixels a unit
BALL_PX = 32            # 0.32 units: a chain at 0.24 spacing
FOOD_PX = 56
ORTHO = 9
# One column at the 1080 x 1920 layout: a fifth of the visible width. Blocks and bars are
# drawn at 1.8 units and scaled to it.
CELL = 2 * ORTHO * (1080 / 1920) / 5
CELL_SCALE = round(CELL / (BLOCK_PX / 100), 4)
CAMERA_START = [0, 3, -10]
LABEL_START = [0, -4.1, 0]  # above the head's starting place
BACKGROUND = "#151a2e"
INK = "#ffffff"


def write(rel, text):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def fresh(rel):
    path = os.path.join(ASSETS, rel)
    if os.path.isdir(path):
        shutil.rmtree(path)


# --- pictures ---------------------------------------------------------------------------

def block_colour(value):
    """Cool and light for small values, through yellow and orange to deep red and magenta:
    the stronger the block, the hotter it looks."""
    t = (value - 1) / (TOP_VALUE - 1)
    hue = (0.36 - 0.42 * t) % 1.0
    light = 0.58 - 0.12 * t
    sat = 0.78 + 0.12 * t
    r, g, b = colorsys.hls_to_rgb(hue, light, sat)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def shade(hex_colour, factor):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c * factor))) for c in (r, g, b))


def block_svg(value):
    c = block_colour(value)
    m = 5  # the gap between neighbouring blocks, each side
    s = BLOCK_PX - 2 * m
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BLOCK_PX}" height="{BLOCK_PX}" viewBox="0 0 {BLOCK_PX} {BLOCK_PX}">'
            f'<rect x="{m}" y="{m}" width="{s}" height="{s}" rx="22" fill="{shade(c, 0.72)}"/>'
            f'<rect x="{m}" y="{m}" width="{s}" height="{s - 10}" rx="22" fill="{c}"/>'
            f'<rect x="{m + 14}" y="{m + 10}" width="{s - 28}" height="14" rx="7" fill="#ffffff" fill-opacity="0.22"/>'
            '</svg>\n')


def ball_svg():
    r = BALL_PX / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BALL_PX}" height="{BALL_PX}" viewBox="0 0 {BALL_PX} {BALL_PX}">'
            f'<circle cx="{r}" cy="{r}" r="{r - 1}" fill="#ffd23f"/>'
            f'<circle cx="{r}" cy="{r + 2}" r="{r - 5}" fill="#f5a524"/>'
            f'<circle cx="{r - 4}" cy="{r - 5}" r="4" fill="#fff6d8"/>'
            '</svg>\n')


def food_svg():
    r = FOOD_PX / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{FOOD_PX}" height="{FOOD_PX}" viewBox="0 0 {FOOD_PX} {FOOD_PX}">'
            f'<circle cx="{r}" cy="{r}" r="{r - 2}" fill="#ffd23f" fill-opacity="0.25"/>'
            f'<circle cx="{r}" cy="{r}" r="{r - 12}" fill="#ffd23f"/>'
            f'<circle cx="{r - 5}" cy="{r - 6}" r="5" fill="#fff6d8"/>'
            '</svg>\n')


def bar_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="12" height="180" viewBox="0 0 12 180">'
            '<rect x="1" y="4" width="10" height="172" rx="5" fill="#e8ecf8"/></svg>\n')


def shield_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">'
            '<circle cx="60" cy="60" r="54" fill="#5fd3ff" fill-opacity="0.18" stroke="#8ee4ff" stroke-width="6"/>'
            '</svg>\n')


def aura_svg():
    """The streak behind a shielded head."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="60" height="200" viewBox="0 0 60 200">'
            '<path d="M30 0 L58 200 L2 200 Z" fill="#8ee4ff" fill-opacity="0.35"/></svg>\n')


def score_pill_svg():
    """Behind the score, so it reads over whatever passes under it."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="150" viewBox="0 0 300 150">'
            '<rect x="0" y="0" width="300" height="150" rx="75" fill="#0b0e1c" fill-opacity="0.55"/></svg>\n')


def shield_block_svg():
    c = "#2fb6f0"
    m = 5
    s = BLOCK_PX - 2 * m
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BLOCK_PX}" height="{BLOCK_PX}" viewBox="0 0 {BLOCK_PX} {BLOCK_PX}">'
            f'<rect x="{m}" y="{m}" width="{s}" height="{s}" rx="22" fill="{shade(c, 0.7)}"/>'
            f'<rect x="{m}" y="{m}" width="{s}" height="{s - 10}" rx="22" fill="{c}"/>'
            '<path d="M90 38 L128 52 L124 100 Q118 128 90 142 Q62 128 56 100 L52 52 Z" fill="#ffffff" fill-opacity="0.35"/>'
            '</svg>\n')


def ring_svg():
    """The count-down ring around the revive button; its fill runs out radially."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">'
            '<circle cx="200" cy="200" r="184" fill="none" stroke="#ffd23f" stroke-width="28"/></svg>\n')


def heart_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="180" viewBox="0 0 200 180">'
            '<path d="M100 172 L22 92 Q-8 58 22 24 Q58 -8 100 36 Q142 -8 178 24 Q208 58 178 92 Z" fill="#ff5a6e"/>'
            '<path d="M48 40 Q62 28 78 36" stroke="#ffffff" stroke-opacity="0.5" stroke-width="10" fill="none"'
            ' stroke-linecap="round"/></svg>\n')


def disc_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">'
            '<circle cx="200" cy="200" r="198" fill="#ffffff"/></svg>\n')


def pill_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="120" viewBox="0 0 400 120">'
            '<rect x="0" y="0" width="400" height="120" rx="60" fill="#ffffff"/></svg>\n')


# --- the panels -------------------------------------------------------------------------

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), stretch=False):
    if stretch:
        return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), anchoredPosition=list(pos),
                sizeDelta=list(size))


def image(picture=None, colour=None, raycast=False, **more):
    f = {"raycastTarget": raycast}
    if picture:
        f["sprite"] = f"{ART}/{picture}.svg"
    if colour:
        f["color"] = colour
    f.update(more)
    return comp("Image", **f)


def label(value, size, colour=INK):
    return comp("Text", text=value, fontSize=size, color=colour, alignment="MiddleCenter", fontStyle="Bold",
                raycastTarget=False)


def ui(name, *components, children=(), active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    o["components"] = list(components)
    o["children"] = list(children)
    return o


def button(name, pos, size, colour, caption, caption_size=52, active=True):
    return ui(name, rect(pos=pos, size=size), image("pill", colour, raycast=True), comp("Button"),
              children=[ui("Label", rect(stretch=True), label(caption, caption_size))], active=active)


def revive_panel():
    """Children by index: the score, the revive button (ring, heart), continue, decline."""
    return ui("ReviveUI", rect(stretch=True), image(colour="#0b0e1cc0"), comp("CanvasGroup"),
              comp("Animator", controller="SnakeReviveUI"),
              comp("ReviveUIController", GM="GameController"), children=[
                  ui("Score", rect(pos=(0, 560), size=(700, 240)), children=[
                      ui("Value", rect(pos=(0, -30), size=(700, 150)), label("0", 130)),
                      ui("Caption", rect(pos=(0, 80), size=(700, 70)), label("SCORE", 52, "#ffd23f")),
                  ]),
                  ui("Revive", rect(pos=(0, 100), size=(420, 420)), image("disc", "#1f2747", raycast=True),
                     comp("Button"), children=[
                         ui("Ring", rect(stretch=True), image("ring", type=1, fillMethod=2, fillOrigin=2,
                                                              fillClockwise=True, fillAmount=1)),
                         ui("Heart", rect(pos=(0, 30), size=(190, 170)), image("heart")),
                         ui("Caption", rect(pos=(0, -110), size=(340, 60)), label("REVIVE", 44)),
                     ]),
                  button("Continue", (0, -380), (560, 140), "#35c46a", "KEEP CRAWLING"),
                  button("NoThanks", (0, -580), (360, 110), "#ffffff33", "NO, THANKS", 42, active=False),
              ], active=False, tag="SnakeReviveUI")


def round_button(name, pos, colour, caption):
    return ui(name, rect(pos=pos, size=(130, 130)), image("disc", colour, raycast=True), comp("Button"),
              children=[ui("Label", rect(stretch=True), label(caption, 24))])


def end_panel():
    """Children by index: the title, the new-best mark and score, the best, restart, home and
    the row of small buttons (settings, leaderboard, no-ads, share, rating after its backing)."""
    row = ui("Buttons", rect(pos=(0, -720), size=(1000, 300)), children=[
        ui("Backing", rect(pos=(0, 86), size=(640, 170)), image("pill", "#ffffff14")),
        round_button("Settings", (-225, 86), "#3b4a7a", "SET"),
        round_button("Leaderboard", (-75, 86), "#3b4a7a", "TOP"),
        round_button("NoAds", (75, 86), "#ff8a3d", "ADS OFF"),
        round_button("Share", (225, 86), "#3b4a7a", "SHARE"),
        ui("Rate", rect(pos=(0, -120), size=(360, 90)), image("pill", "#ffffff22", raycast=True), comp("Button"),
           children=[ui("Label", rect(stretch=True), label("RATE US", 36))]),
    ])
    return ui("EndUI", rect(stretch=True), comp("CanvasGroup"), comp("Animator", controller="SnakeEndUI"),
              comp("EndUIController", GM="GameController", SetUI="Canvas/SetUI"), children=[
                  ui("Title", rect(pos=(0, 600), size=(900, 120)), label("RUN OVER", 96, "#ffd23f")),
                  ui("Result", rect(pos=(0, 300), size=(900, 400)), children=[
                      ui("NewBest", rect(pos=(0, 150), size=(700, 80)), label("", 60, "#ff5a6e")),
                      ui("Score", rect(pos=(0, -20), size=(900, 240)), label("0", 200)),
                  ]),
                  ui("Best", rect(pos=(0, 20), size=(700, 120)), children=[
                      ui("Value", rect(pos=(0, -25), size=(700, 80)), label("0", 64)),
                      ui("Caption", rect(pos=(0, 35), size=(700, 50)), label("BEST", 40, "#8ea0d8")),
                  ]),
                  button("Restart", (0, -220), (560, 150), "#35c46a", "PLAY AGAIN", 60),
                  button("Home", (0, -400), (360, 110), "#ffffff33", "HOME", 44),
                  row,
              ], active=False)


def switch_button(name, pos, caption):
    """A switch: its picture (child 0) is set at run time, to the on or off look."""
    return ui(name, rect(pos=pos, size=(280, 330)), image(colour="#00000000", raycast=True), comp("Button"),
              children=[ui("Image", rect(pos=(0, 40), size=(200, 200)), image()),
                        ui("Label", rect(pos=(0, -125), size=(320, 60)), label(caption, 40, "#8ea0d8"))])


def settings_panel():
    """Children by index: the title, the buttons (sound, vibration, e-mail, restore, share) and
    the holder of the back button."""
    return ui("SetUI", rect(stretch=True), comp("CanvasGroup"), comp("Animator", controller="SnakeSetUI"),
              comp("SetUIController", EndUI_="Canvas/EndUI"), children=[
                  ui("Title", rect(pos=(0, 600), size=(900, 120)), label("SETTINGS", 96, "#ffd23f")),
                  ui("Buttons", rect(pos=(0, 60), size=(1000, 900)), children=[
                      switch_button("Sound", (-180, 240), "SOUND"),
                      switch_button("Shake", (180, 240), "VIBRATION"),
                      button("Email", (0, -110), (560, 140), "#3b4a7a", "E-MAIL US", 52),
                      button("Restore", (0, -450), (560, 140), "#3b4a7a", "RESTORE", 52),
                      button("Share", (0, -280), (560, 140), "#3b4a7a", "SHARE", 52),
                  ]),
                  ui("Down", rect(pos=(0, -560), size=(600, 200)), children=[
                      button("Back", (0, 0), (360, 120), "#35c46a", "BACK", 52),
                  ]),
              ], active=False)


def canvas():
    return ui("Canvas", rect(stretch=True), comp("Canvas", sortingOrder=10),
              comp("CanvasScaler", referenceResolution=[1080, 1920], matchWidthOrHeight=0.5), children=[
                  ui("Shade", rect(stretch=True), image(colour="#05070f00")),
                  revive_panel(),
                  end_panel(),
                  settings_panel(),
              ])


# --- the scene --------------------------------------------------------------------------

def obj(name, components=(), children=(), position=(0, 0, 0), scale=(1, 1, 1), active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    o.update({"active": active, "position": list(position), "scale": list(scale), "components": list(components),
              "children": list(children)})
    return o


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def sprite(path, order, layer="Default"):
    return comp("SpriteRenderer", sprite=path, sortingLayerName=layer, sortingOrder=order)


def text(value, size, order=0, colour=INK, layer="Foreground", bold=True):
    return comp("TextMesh", text=value, fontSize=10, characterSize=size, anchor="MiddleCenter", alignment="Center",
                color=colour, fontStyle="Bold" if bold else "Normal", sortingLayerName=layer, sortingOrder=order)


def burst(colour, count, seed):
    return comp("ParticleSystem", playOnAwake=False, looping=False, duration=0.3, startLifetime=0.45, startSpeed=3.5,
                startSize=0.22, endSize=0.2, coneAngle=180, shapeRadius=0.3, emissionRate=0,
                bursts=[{"time": 0, "count": count}], startColor=colour, endColor=[1, 1, 1, 0],
                sortingLayerName="Effects", randomSeed=seed)


def block_template(name, tag, picture):
    return obj(name, [
        sprite(picture, 10),
        comp("BoxCollider2D", size=[BLOCK_PX / 100, BLOCK_PX / 100]),
        comp("AutoDestroy"),
    ], [
        obj("Number", [text("1", 0.62, 11)], position=(0, 0.05, 0)),
        obj("Burst", [burst("#ffd23f", 18, 0)]),
    ], scale=(CELL_SCALE, CELL_SCALE, 1), tag=tag)


def templates():
    ball = obj("Ball", [
        sprite(f"{ART}/ball.svg", 20),
        comp("Rigidbody2D", bodyType="Dynamic", mass=1, drag=50, gravityScale=0, freezeRotation=True),
        comp("CircleCollider2D", radius=0.16),
        comp("Animator", controller="SnakeBall"),
        comp("HitBoxBehavior"),
    ], tag="Snake")
    food = obj("Food", [
        sprite(f"{ART}/food.svg", 8),
        comp("CircleCollider2D", radius=0.28, isTrigger=True),
        comp("FoodBehavior"),
    ], [obj("Amount", [text("1", 0.4, 9)], position=(0, -0.55, 0))], tag="Food")
    bar = obj("Bar", [sprite(f"{ART}/bar.svg", 6), comp("BoxCollider2D", size=[0.12, 1.8]), comp("AutoDestroyBar")],
              scale=(CELL_SCALE, CELL_SCALE, 1), tag="Bar")
    return obj("Templates", children=[
        ball,
        block_template("Box", "Box", ""),
        block_template("SimpleBox", "SimpleBox", f"{ART}/shield_block.svg"),
        food, bar,
    ], active=False)


def scene():
    camera = obj("Main Camera", [
        comp("Camera", orthographic=True, orthographicSize=ORTHO, clearFlags="SolidColor", backgroundColor=BACKGROUND,
             nearClipPlane=0.3, farClipPlane=100, depth=0),
        comp("Snake.CameraMovement", SnakeContainer="Snake", SM="Snake"),
    ], [
        # Riding with the camera, so the score stays at the top of the screen; its pill goes
        # with it when the end of a run hides it.
        obj("Score", [text("0", 1.1, 100, layer="Effects")],
            [obj("Pill", [sprite(f"{ART}/score_pill.svg", 99, "Effects")])], position=(0, ORTHO - 1.4, 10)),
    ], position=CAMERA_START, tag="MainCamera")
    length = obj("PartAmount", [text("", 0.4, 30)], [
        obj("Shield", [sprite(f"{ART}/shield.svg", 25, "Effects"), comp("ShieldMessage", Time="Snake/PartAmount/TimeText", SM="Snake")],
            position=(0, -0.9, 0), active=False),
        obj("TimeText", [text("5", 0.45, 31, colour="#8ee4ff")], position=(0.75, -0.9, 0), active=False),
        obj("Qizhao", [sprite(f"{ART}/aura.svg", 15, "Effects")], position=(0, -1.9, 0), active=False),
    ], position=LABEL_START)
    snake = obj("Snake", [
        comp("SnakeMovement", minSpeed=4, maxSpeed=7, Shield="Snake/PartAmount/Shield", TimeText="Snake/PartAmount/TimeText",
             Qizhao="Snake/PartAmount/Qizhao", GC="GameController", SnakeParticle="Snake/Burst",
             PartAmountTextMesh="Snake/PartAmount", BodyPrefab="Templates/Ball", EatAudio="Sounds/Eat",
             BiteAudio="Sounds/Bite", ShieldAudio="Sounds/Shield"),
    ], [length, obj("Burst", [burst("#ffd23f", 10, 0)])], tag="SnakeManager")
    controller = obj("GameController", [comp("Snake.GameController", SM="Snake", BM="BlocksManager", FM="FoodManager",
                                              ScoreText="Main Camera/Score", ReviveUI="Canvas/ReviveUI",
                                              EndUI="Canvas/EndUI")])
    bars = obj("BarManager", [comp("BarManager", SM="Snake", BM="BlocksManager", BarPrefab="Templates/Bar")])
    blocks = obj("BlocksManager", [comp("BlocksManager", SM="Snake", FM="FoodManager", BM="BarManager",
                                        BoxPrefab="Templates/Box", SimpleBoxPrefab="Templates/SimpleBox",
                                        simpleTime=0)], tag="BlocksManager")
    food = obj("FoodManager", [comp("FoodManager", SM="Snake", BM="BlocksManager", FoodPrefab="Templates/Food")])
    sounds = obj("Sounds", children=[
        obj("Eat", [comp("AudioSource", clip="Audio/Snake/eat.wav", volume=0.8)]),
        obj("Bite", [comp("AudioSource", clip="Audio/Snake/bite.wav", volume=0.6)]),
        obj("Shield", [comp("AudioSource", clip="Audio/Snake/shield.wav", volume=0.9)]),
    ])
    # Start-ups run in this order: the snake, the bars' geometry, the blocks (which set the
    # row height and the last barrier row), then the food that reads them.
    return {"objects": [camera, snake, controller, bars, blocks, food, sounds, templates(), canvas()]}


def animation():
    write("Animation/SnakeBall.controller.json", json.dumps(
        {"layers": [{"name": "Base Layer", "defaultState": "flying",
                     "states": [{"name": "flying", "clip": "SnakeBallFlying"}]}]}) + "\n")
    write("Animation/SnakeReviveUI.controller.json", json.dumps(
        {"layers": [{"name": "Base Layer", "defaultState": "Idle",
                     "states": [{"name": "Idle"}, {"name": "Enter", "clip": "SnakeReviveUIEnter"},
                                {"name": "Exit", "clip": "SnakeReviveUIExit"}]}]}) + "\n")
    write("Animation/SnakeEndUI.controller.json", json.dumps(
        {"layers": [{"name": "Base Layer", "defaultState": "Idle",
                     "states": [{"name": "Idle"}, {"name": "Enter", "clip": "SnakeEndUIEnter"},
                                {"name": "Exit", "clip": "SnakeEndUIExit"}]}]}) + "\n")
    write("Animation/SnakeEndUIEnter.anim.json", json.dumps(
        {"curves": [{"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [0.25, 1]]},
                    {"path": "Result", "property": "scale",
                     "keys": [[0, [0.6, 0.6, 1]], [0.2, [1.08, 1.08, 1]], [0.3, [1, 1, 1]]]}]}, indent=1) + "\n")
    write("Animation/SnakeEndUIExit.anim.json", json.dumps(
        {"curves": [{"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 1], [0.2, 0]]}]},
        indent=1) + "\n")
    write("Animation/SnakeReviveUIEnter.anim.json", json.dumps(
        {"curves": [{"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [0.25, 1]]},
                    {"path": "Revive", "property": "scale",
                     "keys": [[0, [0.5, 0.5, 1]], [0.2, [1.1, 1.1, 1]], [0.3, [1, 1, 1]]]}]}, indent=1) + "\n")
    write("Animation/SnakeReviveUIExit.anim.json", json.dumps(
        {"curves": [{"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 1], [0.25, 0]]},
                    {"path": "Revive", "property": "scale", "keys": [[0, [1, 1, 1]], [0.25, [0.8, 0.8, 1]]]}]},
        indent=1) + "\n")
    write("Animation/SnakeSetUI.controller.json", json.dumps(
        {"layers": [{"name": "Base Layer", "defaultState": "Idle",
                     "states": [{"name": "Idle"}, {"name": "Enter", "clip": "SnakeSetUIEnter"},
                                {"name": "Exit", "clip": "SnakeSetUIExit"}]}]}) + "\n")
    write("Animation/SnakeSetUIEnter.anim.json", json.dumps(
        {"curves": [{"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [0.25, 1]]},
                    {"path": "Buttons", "property": "scale",
                     "keys": [[0, [0.8, 0.8, 1]], [0.2, [1.05, 1.05, 1]], [0.3, [1, 1, 1]]]}]}, indent=1) + "\n")
    write("Animation/SnakeSetUIExit.anim.json", json.dumps(
        {"curves": [{"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 1], [0.2, 0]]}]},
        indent=1) + "\n")
    # A new ball pops in at its place at the tail.
    write("Animation/SnakeBallFlying.anim.json", json.dumps(
        {"curves": [{"path": "", "property": "scale",
                     "keys": [[0, [0.4, 0.4, 1]], [0.12, [1.15, 1.15, 1]], [0.2, [1, 1, 1]]]}]}, indent=1) + "\n")


def main():
    fresh("Bundles/snakeblocks")
    fresh(ART)
    for value in range(1, TOP_VALUE + 1):
        write(f"Bundles/snakeblocks/{value}.svg", block_svg(value))
    write(f"{ART}/ball.svg", ball_svg())
    write(f"{ART}/food.svg", food_svg())
    write(f"{ART}/bar.svg", bar_svg())
    write(f"{ART}/shield.svg", shield_svg())
    write(f"{ART}/aura.svg", aura_svg())
    write(f"{ART}/shield_block.svg", shield_block_svg())
    write(f"{ART}/score_pill.svg", score_pill_svg())
    for name, picture in (("ring", ring_svg), ("heart", heart_svg), ("disc", disc_svg), ("pill", pill_svg)):
        write(f"{ART}/{name}.svg", picture())
    animation()
    write("Scenes/Snake.json", json.dumps(scene(), indent=1) + "\n")


if __name__ == "__main__":
    main()

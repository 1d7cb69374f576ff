#!/usr/bin/env python3
"""The Quorbit playing screen as data: the "playingui" panel prefab, its pictures, its
animators and their clips, the perfect-zone skeletons and the "+2" marker ("add2").

    python3 tools/art/playingui.py     (after words.py, which draws the word pictures)

The panel covers the 1080 x 1920 canvas. Draw order is child order, and the pointer goes to
the topmost graphic that takes it: the strike area "Quorbit" comes first so that everything
else draws over it, and every other graphic but the pause button lets the pointer through.
"""
import os
import re

import jsonfmt

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "Art", "Quorbit", "Playing")
ANIMATION = os.path.join(ROOT, "assets", "Animation")
SKELETONS = os.path.join(ROOT, "assets", "Skeletons")
BUNDLES = os.path.join(ROOT, "assets", "Bundles")
PANEL = "playingui"
OUTLINE = "#1b1f3a"

BAR_WIDTH, BAR_HEIGHT = 64, 1000  # the bar spans local y -500 (0) to +500 (1) of "Slider"
BAR_AT = (400, -40)
NORM_X = -102
SCORE_Y = 430  # the grade pop, above the player's helmet


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def svg(w, h, body):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n' % (
        w, h, w, h, body)


PICTURES = {
    "bar_track": svg(BAR_WIDTH + 20, BAR_HEIGHT + 20, f'''<rect x="2" y="2" width="{BAR_WIDTH + 16}" height="{BAR_HEIGHT + 16}" rx="24" fill="#0b1433" fill-opacity="0.75" stroke="#ffffff" stroke-opacity="0.85" stroke-width="4"/>
<rect x="10" y="10" width="{BAR_WIDTH}" height="{BAR_HEIGHT}" rx="16" fill="#ffffff" fill-opacity="0.08"/>'''),
    # Cool at the bottom, hot at the top; the fill's rect shrinks with the value, so the hot
    # tip always leads.
    "bar_fill": svg(BAR_WIDTH, BAR_HEIGHT, f'''<defs><linearGradient id="g" x1="0" y1="{BAR_HEIGHT}" x2="0" y2="0" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#2ec4b6"/><stop offset="0.45" stop-color="#8be04e"/><stop offset="0.75" stop-color="#ffd23f"/>
<stop offset="0.93" stop-color="#ff7b39"/><stop offset="1" stop-color="#ff3d5a"/></linearGradient></defs>
<rect x="0" y="0" width="{BAR_WIDTH}" height="{BAR_HEIGHT}" rx="14" fill="url(#g)"/>
<rect x="10" y="6" width="12" height="{BAR_HEIGHT - 12}" rx="6" fill="#ffffff" fill-opacity="0.35"/>'''),
    "bar_cap": svg(96, 96, f'''<path d="M48 4 L59 35 L92 36 L66 56 L75 88 L48 69 L21 88 L30 56 L4 36 L37 35 Z" fill="#ffd23f" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>
<path d="M48 20 L54 38 L72 39 L58 50" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round"/>'''),
    # The norm line: what the bar has to pass to crack the planet.
    "norm_sign": svg(150, 44, f'''<rect x="4" y="17" width="112" height="10" rx="5" fill="#ffffff" stroke="{OUTLINE}" stroke-width="3"/>
<path d="M112 4 L146 22 L112 40 Z" fill="#ffffff" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="12" cy="22" r="9" fill="#ff3d5a" stroke="{OUTLINE}" stroke-width="3"/>'''),
    "pause": svg(120, 120, '''<circle cx="60" cy="60" r="54" fill="#0b1433" fill-opacity="0.55" stroke="#ffffff" stroke-width="5"/>
<rect x="41" y="36" width="13" height="48" rx="4" fill="#ffffff"/><rect x="66" y="36" width="13" height="48" rx="4" fill="#ffffff"/>'''),
    "score_bg": svg(380, 170, '''<rect x="3" y="3" width="374" height="164" rx="82" fill="#0b1433" fill-opacity="0.45" stroke="#ffffff" stroke-opacity="0.35" stroke-width="4"/>'''),
    "hint_bg": svg(900, 130, '''<rect x="3" y="3" width="894" height="124" rx="62" fill="#0b1433" fill-opacity="0.78" stroke="#ffd23f" stroke-width="5"/>'''),
    # A pointing hand, the finger up, for the tutorial.
    "hand": svg(160, 200, f'''<g stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round" fill="#ffffff">
<rect x="58" y="6" width="38" height="110" rx="19"/>
<path d="M30 96 Q30 84 44 84 Q58 84 58 96 L58 110 L96 110 L96 92 Q96 82 108 82 Q120 82 120 92 L120 100 Q122 90 132 90 Q144 90 144 102 L144 150 Q144 194 100 194 L70 194 Q42 194 34 164 L24 128 Q20 114 30 112 Z"/>
</g>
<rect x="68" y="14" width="10" height="40" rx="5" fill="#d8e3f0"/>'''),
    "bar_flash": svg(110, 200, '''<defs><radialGradient id="g" cx="55" cy="100" r="100" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#ffffff" stop-opacity="1"/><stop offset="0.3" stop-color="#fff3b0" stop-opacity="0.75"/>
<stop offset="1" stop-color="#ffd23f" stop-opacity="0"/></radialGradient></defs>
<ellipse cx="55" cy="100" rx="55" ry="100" fill="url(#g)"/>
<rect x="48" y="10" width="14" height="180" rx="7" fill="#ffffff"/>'''),
}


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=None):
    fields = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
              "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def stretch(inset=(0, 0)):
    return rect((0, 0), (1, 1), (0, 0), inset)


def image(sprite, colour="#ffffff", raycast=False, **more):
    fields = {"sprite": sprite, "color": colour, "raycastTarget": raycast}
    fields.update(more)
    return {"type": "Image", "fields": fields}


def text(value, size, colour="#ffffff", style="Bold", characters=None):
    """A label; one whose value keeps changing names the characters it shows (drawn from a
    page of just those glyphs, made with the screen)."""
    fields = {"text": value, "fontSize": size, "color": colour, "alignment": "MiddleCenter", "fontStyle": style,
              "raycastTarget": False}
    if characters:
        fields["characters"] = characters
    return {"type": "Text", "fields": fields}


def node(name, components, children=(), position=None):
    out = {"name": name}
    if position:
        out["position"] = position
    out["components"] = components
    if children:
        out["children"] = list(children)
    return out


def art(name):
    return "Art/Quorbit/Playing/%s.svg" % name


def svg_size(path):
    m = re.search(r'width="(\d+)" height="(\d+)"', open(path).read())
    return int(m.group(1)), int(m.group(2))


def panel():
    p = PANEL + "/"
    caption_w, caption_h = svg_size(os.path.join(ART, "perfect_zone.svg"))
    slider = node("Slider", [
        rect(pos=BAR_AT, size=(BAR_WIDTH, BAR_HEIGHT)),
        # Direction 2: bottom to top. Not interactable and without a tint: only code moves it.
        {"type": "Slider", "fields": {"fillRect": p + "Slider/Fill Area/Fill", "direction": 2,
                                      "interactable": False, "transition": 0, "value": 0}},
        {"type": "SliderController", "fields": {"m_Slider": p + "Slider", "m_NormForceSgin": p + "Slider/NormSign"}},
    ], [
        node("Background", [stretch((20, 20)), image(art("bar_track"))]),
        node("Fill Area", [stretch()], [node("Fill", [stretch(), image(art("bar_fill"))])]),
        node("Cap", [rect(pos=(0, BAR_HEIGHT / 2 + 30), size=(96, 96)), image(art("bar_cap"))]),
        # Where a first planet's norm would put it; the controller slides it from here.
        # The transform too, not only the layout: the controller takes the marker's start
        # from its local position, which may be read before the canvas's first layout.
        node("NormSign", [rect(pos=(NORM_X, 100), size=(150, 44)), image(art("norm_sign"))],
             position=[NORM_X, 100, 0]),
        node("perfect", [rect(pos=(0, BAR_HEIGHT / 2), size=(110, 200)),
                         {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "perfect", "raycastTarget": False}}]),
        node("perfectTxt", [rect(pos=(BAR_WIDTH / 2 - caption_w / 2, BAR_HEIGHT / 2 + 80), size=(caption_w, caption_h)),
                            {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "perfectTxt", "raycastTarget": False}}]),
    ])
    score = node("Score", [
        rect(pos=(0, SCORE_Y), size=(700, 320)),
        {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
        {"type": "Animator", "fields": {"controller": "QuorbitPlayingScore"}},
        {"type": "ScoreAniEnd"},
    ], [
        node("pingjia", [rect(pos=(0, 70), size=(640, 180))],
             [node("Image", [stretch(), image("pingjia", preserveAspect=True)])]),
        node("baiFengBi", [rect(pos=(0, -80), size=(560, 130)), text("0%", 104, characters="0123456789%"),
                           {"type": "Outline", "fields": {"effectColor": "#00ff49", "effectDistance": [5, -5]}}]),
    ])
    return node(PANEL, [
        stretch(),
        {"type": "CanvasGroup"},
        {"type": "Animator", "fields": {"controller": "QuorbitPlayingUI"}},
    ], [
        node("Quorbit", [stretch(), image("", "#00000000", raycast=True)]),
        node("ScoreBackground", [rect((0.5, 1), pos=(0, -190), size=(380, 170)), image(art("score_bg"))],
             [node("Score", [stretch()], [node("Score", [stretch(), text("0", 120, characters="0123456789")])])]),
        slider,
        score,
        node("Guidance", [
            rect(pos=(0, -560), size=(640, 420)),
            {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
            {"type": "Animator", "fields": {"controller": "QuorbitGuidance"}},
        ], [
            node("Ripple", [rect(pos=(0, 80), size=(200, 200)), image("Art/Quorbit/Effects/ring.svg", "#ffd23f")]),
            node("Hand", [rect(pos=(40, -10), size=(160, 200)), image(art("hand"))]),
            node("Label", [rect(pos=(0, -170), size=(640, 80)), text("TAP TO STRIKE", 60, "#ffd23f")]),
        ]),
        node("Guidance_2", [
            rect(pos=(0, -840), size=(900, 130)),
            {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
            {"type": "Animator", "fields": {"controller": "QuorbitGuidance2"}},
        ], [
            node("Back", [stretch(), image(art("hint_bg"))]),
            node("Label", [stretch((-40, 0)), text("Tap when the bar passes the line!", 40)]),
        ]),
        node("Pause", [rect((0, 1), pos=(105, -105), size=(120, 120)), image(art("pause"), raycast=True)]),
    ])


def clip(curves, events=None, loop=False):
    out = {}
    if loop:
        out["loop"] = True
    out["curves"] = curves
    if events:
        out["events"] = events
    return out


def curve(path, prop, keys, component=None):
    c = {"path": path, "property": prop, "keys": keys}
    if component:
        c["component"] = component
    return c


def controllers():
    """name → data of every controller and clip of the screen."""
    files = {}
    # The root plays the panel's entry and exit and, on "Play", the screen shake of a perfect
    # strike; all on one layer, since the shake is started on layer 0 and held on its first
    # frame between games.
    files["QuorbitPlayingUI.controller"] = {"parameters": {"Play": "trigger"}, "layers": [{
        "name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle"}, {"name": "Enter", "clip": "QuorbitPlayingUIEnter"},
                   {"name": "Exit", "clip": "QuorbitPlayingUIExit"}, {"name": "PerfectAni", "clip": "QuorbitPlayingUIShake"}],
        "transitions": [{"from": "Any", "to": "PerfectAni", "conditions": ["Play"]}]}]}
    # The entry only settles the scale: PlayingAniReset freezes this animator between games,
    # and a frozen first frame must still show the screen.
    files["QuorbitPlayingUIEnter.anim"] = clip([curve("", "scale", [[0, [1.04, 1.04, 1]], [0.25, [1, 1, 1]]])])
    files["QuorbitPlayingUIExit.anim"] = clip([curve("", "alpha", [[0, 1], [0.2, 0]], "CanvasGroup")])
    shake = [[0, [0, 0, 0]], [0.04, [18, -12, 0]], [0.08, [-16, 10, 0]], [0.12, [12, 8, 0]], [0.17, [-9, -7, 0]],
             [0.23, [6, 4, 0]], [0.3, [-3, -2, 0]], [0.38, [0, 0, 0]]]
    files["QuorbitPlayingUIShake.anim"] = clip([curve("", "position", shake)])

    # The grade and percentage pop; its end event disables the animator until the next pop.
    files["QuorbitPlayingScore.controller"] = {"layers": [{
        "name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle"}, {"name": "pingfendonghua", "clip": "QuorbitPlayingScorePop"}]}]}
    files["QuorbitPlayingScorePop.anim"] = clip([
        curve("", "alpha", [[0, 0], [0.08, 1], [1.0, 1], [1.3, 0]], "CanvasGroup"),
        curve("", "position", [[0, [0, SCORE_Y - 30, 0]], [0.2, [0, SCORE_Y, 0]], [1.3, [0, SCORE_Y + 40, 0]]]),
        curve("", "scale", [[0, [0.5, 0.5, 1]], [0.12, [1.12, 1.12, 1]], [0.22, [1, 1, 1]]]),
        curve("pingjia", "scale", [[0, [0, 0, 1]], [0.1, [0, 0, 1]], [0.22, [1.25, 1.25, 1]], [0.32, [1, 1, 1]]]),
    ], events=[{"time": 1.3, "function": "AniEnd"}])

    # The tutorial hand: "One" shows it tapping, "Two" sends it away, "Reset" hides it at once.
    files["QuorbitGuidance.controller"] = {"parameters": {"One": "trigger", "Two": "trigger", "Reset": "trigger"},
                                           "layers": [{
        "name": "Base Layer", "defaultState": "Hidden",
        "states": [{"name": "Hidden"}, {"name": "GuidanceOne", "clip": "QuorbitGuidanceTap"},
                   {"name": "GuidanceTwo", "clip": "QuorbitGuidanceAway"}],
        "transitions": [{"from": "Any", "to": "Hidden", "conditions": ["Reset"]},
                        {"from": "Any", "to": "GuidanceTwo", "conditions": ["Two"]},
                        {"from": "Any", "to": "GuidanceOne", "conditions": ["One"]}]}]}
    files["QuorbitGuidanceTap.anim"] = clip([
        curve("", "alpha", [[0, 1], [1.2, 1]], "CanvasGroup"),
        curve("Hand", "position", [[0, [40, -10, 0]], [0.3, [30, -30, 0]], [0.45, [30, -30, 0]], [0.8, [40, -10, 0]], [1.2, [40, -10, 0]]]),
        curve("Hand", "scale", [[0, [1, 1, 1]], [0.3, [0.88, 0.88, 1]], [0.45, [0.88, 0.88, 1]], [0.8, [1, 1, 1]]]),
        curve("Ripple", "scale", [[0, [0.2, 0.2, 1]], [0.3, [0.2, 0.2, 1]], [0.9, [1.4, 1.4, 1]], [1.2, [1.4, 1.4, 1]]]),
        curve("Ripple", "alpha", [[0, 0], [0.3, 0.9], [0.9, 0], [1.2, 0]]),
        curve("Label", "scale", [[0, [1, 1, 1]], [0.6, [1.06, 1.06, 1]], [1.2, [1, 1, 1]]]),
    ], loop=True)
    files["QuorbitGuidanceAway.anim"] = clip([
        curve("", "alpha", [[0, 1], [0.3, 0]], "CanvasGroup"),
        curve("", "scale", [[0, [1, 1, 1]], [0.3, [0.8, 0.8, 1]]]),
    ])

    # The hint after a first tap below the line: flashes, then goes; back to Idle so the next
    # refused tap can play it again.
    files["QuorbitGuidance2.controller"] = {"layers": [{
        "name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle"}, {"name": "GuidanceAni_2", "clip": "QuorbitGuidance2Flash"}],
        "transitions": [{"from": "GuidanceAni_2", "to": "Idle", "exitTime": 1}]}]}
    files["QuorbitGuidance2Flash.anim"] = clip([
        curve("", "alpha", [[0, 0], [0.1, 1], [0.4, 0.35], [0.7, 1], [1.0, 0.35], [1.3, 1], [1.8, 1], [2.2, 0]], "CanvasGroup"),
        curve("", "scale", [[0, [0.9, 0.9, 1]], [0.1, [1.05, 1.05, 1]], [0.2, [1, 1, 1]]]),
    ])

    # The "+2" marker beside the score: pops, floats up and fades; EffectDes removes it.
    files["QuorbitAdd2.controller"] = {"layers": [{"name": "Base Layer", "states": [{"name": "Float", "clip": "QuorbitAdd2Float"}]}]}
    files["QuorbitAdd2Float.anim"] = clip([
        curve("", "position", [[0, [290, 700, 0]], [0.9, [290, 820, 0]]]),
        curve("", "alpha", [[0, 0], [0.08, 1], [0.55, 1], [0.9, 0]], "CanvasGroup"),
        curve("", "scale", [[0, [0.5, 0.5, 1]], [0.12, [1.2, 1.2, 1]], [0.25, [1, 1, 1]]]),
    ])
    return files


def add2():
    return node("add2", [
        rect(pos=(290, 700), size=(200, 130)),
        {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
        {"type": "Animator", "fields": {"controller": "QuorbitAdd2"}},
        {"type": "EffectDes"},
    ], [node("Image", [stretch(), image("plus2", preserveAspect=True)])])


def skeletons():
    caption_w, caption_h = svg_size(os.path.join(ART, "perfect_zone.svg"))
    hidden = "#ffffff00"
    # A flash running up the top of the bar and a star bursting at its end.
    perfect = {
        "bones": [{"name": "root"}, {"name": "glow", "parent": "root", "y": -90}, {"name": "flare", "parent": "root"}],
        "slots": [{"name": "glow", "bone": "glow", "attachment": "glow", "color": hidden},
                  {"name": "flare", "bone": "flare", "attachment": "flare", "color": hidden}],
        "skins": {"default": {
            "glow": {"glow": {"sprite": art("bar_flash"), "width": 110, "height": 200}},
            "flare": {"flare": {"sprite": "Art/Quorbit/Effects/flash.svg", "width": 170, "height": 170}}}},
        "animations": {"jin du tiao": {
            "bones": {"glow": {"translate": [[0, 0, -160], [0.25, 0, 0], [0.5, 0, 20]],
                               "scale": [[0, 0.7, 0.8], [0.25, 1.2, 1.1], [0.5, 0.9, 1]]},
                      "flare": {"scale": [[0, 0.2, 0.2], [0.28, 0.2, 0.2], [0.4, 1.4, 1.4], [0.7, 0.7, 0.7]],
                                "rotate": [[0.28, 0], [0.7, 60]]}},
            "slots": {"glow": {"color": [[0, hidden], [0.08, "#ffffffff"], [0.3, "#ffffffff"], [0.55, hidden]]},
                      "flare": {"color": [[0, hidden], [0.28, hidden], [0.36, "#ffffffff"], [0.7, hidden]]}}}},
    }
    perfect_txt = {
        "bones": [{"name": "root"}, {"name": "caption", "parent": "root"}],
        "slots": [{"name": "caption", "bone": "caption", "attachment": "caption", "color": hidden}],
        "skins": {"default": {"caption": {"caption": {"sprite": art("perfect_zone"), "width": caption_w,
                                                      "height": caption_h}}}},
        "animations": {
            "animation": {
                "bones": {"caption": {"scale": [[0, 1, 1], [0.45, 1.08, 1.08], [0.9, 1, 1]],
                                      "translate": [[0, 0, 0], [0.45, 0, 6], [0.9, 0, 0]]}},
                "slots": {"caption": {"color": [[0, "#ffffffff"], [0.45, "#ffffffb3"], [0.9, "#ffffffff"]]}}},
            "xiao shi": {
                "bones": {"caption": {"scale": [[0, 1, 1], [0.35, 1.3, 1.3]]}},
                "slots": {"caption": {"color": [[0, "#ffffffff"], [0.35, hidden]]}}},
        },
    }
    return {"perfect": perfect, "perfectTxt": perfect_txt}


def main():
    for name, picture in PICTURES.items():
        write(os.path.join(ART, name + ".svg"), picture)
    bundle = os.path.join(BUNDLES, PANEL)
    write(os.path.join(bundle, PANEL + ".prefab.json"), jsonfmt.dumps(panel()))
    # The grade image shows a word before the first grade is set.
    write(os.path.join(bundle, "pingjia.svg"), open(os.path.join(BUNDLES, "quorbitgrade", "perfect.svg")).read())
    for name, data in controllers().items():
        write(os.path.join(ANIMATION, name + ".json"), jsonfmt.dumps(data))
    for name, data in skeletons().items():
        write(os.path.join(SKELETONS, name + ".skel.json"), jsonfmt.dumps(data))
    write(os.path.join(BUNDLES, "add2", "add2.prefab.json"), jsonfmt.dumps(add2()))


if __name__ == "__main__":
    main()

"""State animations of the scene: the planets' crack (halves drift apart, the halo flares
out, and the event that sends the cracked planet off), the camera shake, the backdrop pulse
and the details' wobble."""


def planet_controller(crack_state):
    return {"parameters": {},
            "layers": [{"name": "Base Layer", "defaultState": "idle",
                        "states": [{"name": "idle"}, {"name": crack_state, "clip": "QuorbitPlanetCrack"}],
                        "transitions": []}]}


def planet_crack_clip():
    # Planet units (the planet object is scaled by its drawn size). The halves ease apart and
    # tip outwards; the event comes early so the fly routine's 0.2 s overlap the parting.
    return {"length": 0.9,
            "curves": [
                {"path": "Left", "property": "position", "keys": [[0, [0, 0, 0]], [0.12, [-0.1, -0.01, 0]],
                                                                   [0.5, [-0.3, -0.06, 0]], [0.9, [-0.42, -0.12, 0]]]},
                {"path": "Right", "property": "position", "keys": [[0, [0, 0, 0]], [0.12, [0.1, -0.01, 0]],
                                                                    [0.5, [0.3, -0.06, 0]], [0.9, [0.42, -0.12, 0]]]},
                {"path": "Left", "property": "rotation", "keys": [[0, 0], [0.5, 5], [0.9, 9]]},
                {"path": "Right", "property": "rotation", "keys": [[0, 0], [0.5, -5], [0.9, -9]]},
                {"path": "Halo", "property": "scale", "keys": [[0, [1, 1, 1]], [0.12, [1.25, 1.25, 1]], [0.4, [0, 0, 1]],
                                                                [0.9, [0, 0, 1]]]}],
            "events": [{"time": 0.05, "function": "PlanetCrackEvent"}]}


def shake_controller():
    return {"layers": [{"name": "Base Layer", "defaultState": "still",
                        "states": [{"name": "still"}, {"name": "ShakeAni_1", "clip": "QuorbitSceneShake"}]}]}


def shake_clip():
    # A decaying shake of the three cameras inside the rig: a strong strike starts at the
    # beginning and gets all of it, a weak one only the last ripple.
    keys_x, keys_y = [], []
    steps = 12
    for k in range(steps + 1):
        t = 0.5 * k / steps
        amp = 0.16 * (1 - k / steps) ** 1.5
        sx = (1 if k % 2 == 0 else -1) * amp * (0 if k in (0, steps) else 1)
        sy = (-1 if k % 3 == 0 else 1) * amp * 0.7 * (0 if k in (0, steps) else 1)
        keys_x.append([round(t, 4), round(sx, 4)])
        keys_y.append([round(t, 4), round(sy, 4)])
    curves = []
    for cam in ("RightCam", "LeftCam", "DetailCam"):
        curves.append({"path": cam, "property": "position.x", "keys": keys_x})
        curves.append({"path": cam, "property": "position.y", "keys": keys_y})
    return {"length": 0.5, "curves": curves}


def backdrop_controller():
    return {"layers": [{"name": "Base Layer", "defaultState": "rest",
                        "states": [{"name": "rest"}, {"name": "BackgroundAni", "clip": "QuorbitBackdropPulse"}]}]}


def backdrop_clip():
    return {"length": 0.6,
            "curves": [{"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.1, [1.04, 1.04, 1]],
                                                                  [0.6, [1, 1, 1]]]}]}


def detail_controller():
    return {"parameters": {"Play": "trigger"},
            "layers": [{"name": "Base Layer", "defaultState": "rest",
                        "states": [{"name": "rest"}, {"name": "wobble", "clip": "QuorbitDetailWobble"}],
                        "transitions": [{"from": "Any", "to": "wobble", "conditions": ["Play"]},
                                        {"from": "wobble", "to": "rest", "exitTime": 1}]}]}


def detail_clip():
    return {"length": 0.45,
            "curves": [{"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.08, [1.07, 1.07, 1]],
                                                                  [0.2, [0.97, 0.97, 1]], [0.45, [1, 1, 1]]]}]}


FILES = {
    "QuorbitPlanetOne.controller.json": lambda: planet_controller("PlanetCrackAnimator"),
    "QuorbitPlanetTwo.controller.json": lambda: planet_controller("PlanetCrackAnimatorTwo"),
    "QuorbitPlanetCrack.anim.json": planet_crack_clip,
    "QuorbitSceneShake.controller.json": shake_controller,
    "QuorbitSceneShake.anim.json": shake_clip,
    "QuorbitBackdrop.controller.json": backdrop_controller,
    "QuorbitBackdropPulse.anim.json": backdrop_clip,
    "QuorbitDetail.controller.json": detail_controller,
    "QuorbitDetailWobble.anim.json": detail_clip,
}

"""The "VexoQuorbit" scene and the detail prefabs, as JSON objects.

Layout (world units): the camera rig at (0, 0, -6) looks along +z; the player's feet are at
(0, -0.5), where the strike effects land; the first planet starts at (0, -5) and rises until
its top meets the feet; the other planet waits far below until it is prepared."""

from . import crack, sprites, table

PLANET_ONE_START = [0, -5, 0]
PLANET_TWO_START = [0, -16, 0]
PLAYER_FEET = [0, -0.5, 0]
DEBRIS_PER_PLANET = 12
BACKDROP_LAYER = 8  # drawn first, by its own camera, behind everything of the world
BACKDROP_MASK = 1 << BACKDROP_LAYER
OVERLAY_LAYER = 9
OVERLAY_MASK = 1 << OVERLAY_LAYER

# Sorting orders inside the "Default" layer, back to front. The backdrop camera draws only its
# own layer: the image shown takes order 0 and the one fading in order 1 (backgroundController),
# so its stars and fog sort above both.
ORDER = {"backdrop": -100, "star": 5, "fog": 8, "halo": 2, "ring_back": 4, "planet": 10, "surface": 11,
         "rim": 12, "glow": 13, "ring_front": 14, "cusp": 15, "debris": 16, "player": 20}

ART = "Art/Quorbit"
FOG_SCALE = 7 * 100 / sprites.FOG_PIXELS  # the fog cloud 7 units across
HALO_SCALE = sprites.HALO_WIDTH * 100 / sprites.HALO_PIXELS


def obj(name, components=(), children=(), position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), layer=0,
        active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    o.update({"layer": layer, "active": active, "position": list(position), "rotation": list(rotation),
              "scale": list(scale), "components": list(components), "children": list(children)})
    return o


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def sprite(path, order, layer_name="Default", **more):
    return comp("SpriteRenderer", sprite=path, sortingLayerName=layer_name, sortingOrder=order, **more)


# --- the planets ------------------------------------------------------------------------

def debris_children(prefix):
    textures = [f"{ART}/Debris/debris_{k}.svg" for k in range(len(sprites.DEBRIS))]
    out = []
    for k in range(DEBRIS_PER_PLANET):
        size = 0.7 + 0.9 * ((k * 7) % DEBRIS_PER_PLANET) / (DEBRIS_PER_PLANET - 1)
        out.append(obj(f"Piece{k}", [sprite("", ORDER["debris"]),
                                     comp("Detritus", m_textures=textures, m_Size=round(size, 3))], scale=(0, 0, 0)))
    return out


def planet(name, start, controller):
    root = f"Scene/{name}"
    half = lambda side: obj(side, [sprite(f"{ART}/Planets/ball_0.svg", ORDER["planet"],
                                          material="Materials/QuorbitPlanet.json")])
    children = [half("Left"), half("Right"), obj("Cusp"), obj("Halo"), obj("Detritus", children=debris_children(name))]
    return obj(name, [
        comp("PlanetController", m_LeftChild=f"{root}/Left", m_RightChild=f"{root}/Right", m_CuspChild=f"{root}/Cusp",
             m_HaloChild=f"{root}/Halo", m_DetritusChild=f"{root}/Detritus", m_RendererLeft=f"{root}/Left",
             m_RendererRight=f"{root}/Right", m_PlanetCollider=root, StartAlpha=f"{ART}/Planets/alpha_full.svg",
             m_StartPos=start),
        comp("BoxCollider2D", size=[1, 1]),
        comp("Rigidbody2D", bodyType="Kinematic", gravityScale=0, freezeRotation=True),
        comp("Animator", controller=controller),
    ], children, position=start, scale=(1.5, 1.5, 1.5))


# --- crack patterns ----------------------------------------------------------------------

def tear_path(p, i):
    return f"GameMgr/Templates/Tear{p.key}/Segment{i}"


def tear_templates(patterns):
    groups = []
    for p in patterns:
        segments = []
        for i in range(p.size):
            base = f"{ART}/Tears/t{p.key}_{i}"
            path = tear_path(p, i)
            # The crack routine places each piece itself, so a cut picture's offset goes on a
            # child of its own.
            def piece(name, kind, order):
                picture = obj("Picture", [sprite(f"{base}_{kind}.svg", ORDER[order])],
                              position=(*p.piece(i, kind)[1], 0))
                return obj(name, children=[picture])

            segments.append(obj(f"Segment{i}", [comp("Tear", m_Right=f"{path}/Right", m_Left=f"{path}/Left",
                                                      m_Elec=f"{path}/Elec")], [
                piece("Right", "right", "rim"), piece("Left", "left", "rim"), piece("Elec", "elec", "glow"),
            ], position=(0, p.band_centre(i), 0)))
        groups.append(obj(f"Tear{p.key}", children=segments))
    return groups


def cusp_templates():
    flare, dot = sprites.CUSP_FLARE_SIZE, sprites.CUSP_DOT_SIZE
    return [obj(f"Cusp{k}", children=[
        obj("OnHolder", [sprite(f"{ART}/Cusps/cusp_{k}_flare.svg", ORDER["cusp"])], scale=(flare, flare, 1)),
        obj("OnPlanet", [sprite(f"{ART}/Cusps/cusp_{k}_dot.svg", ORDER["cusp"])], scale=(dot, dot, 1)),
    ]) for k in range(len(sprites.CUSPS))]


def tear_data(patterns):
    fields = {}
    for n in crack.SIZES:
        fields[f"m_Tear{crack.NAMES[n]}"] = [
            {"m_Tear": [tear_path(p, i) for i in range(p.size)],
             "m_ShadeLeft": f"shade_{p.key}_left", "m_ShadeRight": f"shade_{p.key}_right"}
            for p in patterns if p.size == n]
    fields["m_Cusp"] = [f"GameMgr/Templates/Cusp{k}" for k in range(len(sprites.CUSPS))]
    return comp("TearData", **fields)


# --- the rest of the scene --------------------------------------------------------------

def camera(name, depth, clear, mask, tag=None):
    return obj(name, [comp("Camera", orthographic=False, fieldOfView=60, nearClipPlane=0.3, farClipPlane=100,
                           depth=depth, clearFlags=clear, cullingMask=mask, backgroundColor="#04061a")], tag=tag)


def camera_rig():
    world_mask = -1 & ~(BACKDROP_MASK | OVERLAY_MASK)
    return obj("CameraRig", [
        # The score pill ends 14 % of the screen below its top (0.72 of the half height above
        # the centre): the player, 1.45 units tall with its hammer, stays a little under it.
        comp("CamearController", m_RightCam="CameraRig/RightCam", m_LeftCam="CameraRig/LeftCam",
             m_DetailCam="CameraRig/DetailCam", m_Player="Scene/Player", m_PlayerHeight=1.45, m_ClearTop=0.62),
        comp("Animator", controller="QuorbitSceneShake"),
    ], [
        # LeftCam paints the backdrop (clearing the screen), RightCam the world over it,
        # DetailCam the overlay layer on top; their fields of view move together.
        camera("RightCam", 0, "Depth", world_mask, tag="MainCamera"),
        camera("LeftCam", -1, "SolidColor", BACKDROP_MASK),
        camera("DetailCam", 1, "Depth", OVERLAY_MASK),
    ], position=(0, 0, -6))


def backdrop():
    L = BACKDROP_LAYER
    images = [obj(f"Space{k}", [sprite(f"{ART}/Backdrop/space_{k}.png", ORDER["backdrop"], "background")],
                  scale=(5.6, 5.6, 1), layer=L, active=(k == 0)) for k in range(3)]
    star = obj("Star", [sprite(f"{ART}/Backdrop/star.svg", ORDER["star"]), comp("StarController")],
               scale=(0.12, 0.12, 1), layer=L)
    stars = obj("Stars", children=[star], position=(0, 0, -4), scale=(13, 13, 1), layer=L)
    return obj("Backdrop", [
        comp("backgroundController", m_BackgroundSprite=[f"Scene/Backdrop/Space{k}" for k in range(3)],
             m_Backgroundmat="Materials/QuorbitBackground.json", m_SterParent="Scene/Backdrop/Stars",
             m_Star="Scene/Backdrop/Stars/Star", m_MaxStars=80),
        comp("Animator", controller="QuorbitBackdrop"),
    ], images + [stars], position=(0, 0, 14), layer=L)


def player():
    return obj("Player", [
        # About 1.3 units tall: a little shorter than the first planet is wide.
        comp("SkeletonAnimation", skeletonDataAsset="Player", initialSkinName="skin-0", AnimationName="daiji",
             loop=True, sortingOrder=ORDER["player"], pixelsPerUnit=140),
        comp("Player"),
        # The feet: the rising planet's top touches this box.
        comp("BoxCollider2D", size=[0.34, 0.3], offset=[0, 0.15]),
        comp("Rigidbody2D", bodyType="Dynamic", gravityScale=0, freezeRotation=True, freezePosition=True),
    ], position=PLAYER_FEET)


def scene_root():
    return obj("Scene", children=[
        backdrop(),
        obj("Fog", [sprite(f"{ART}/Backdrop/fog.png", ORDER["fog"], color=[0.5, 0.5, 0.5, 0.2]),
                    comp("FogConltroller", m_Sprite="Scene/Fog", m_Speed=0.6)],
            scale=(FOG_SCALE, FOG_SCALE, 1), layer=BACKDROP_LAYER),
        player(),
        planet("PlanetOne", PLANET_ONE_START, "QuorbitPlanetOne"),
        planet("PlanetTwo", PLANET_TWO_START, "QuorbitPlanetTwo"),
        # The strike effects' skeletal glow slot; frozen and restored with the rest.
        obj("Effect", [comp("SkeletonAnimation", sortingOrder=ORDER["player"] + 1)], position=PLAYER_FEET),
        obj("CaptureScore", [comp("TextMesh", text="0", fontSize=6, characterSize=1, anchor="MiddleCenter",
                                  alignment="Center", color="#ffffff", sortingLayerName="Foreground")],
            position=(0, 2.2, 0), active=False),
    ])


def game_manager(patterns):
    return obj("GameMgr", [
        comp("GameMgr", m_Player="Scene/Player", m_PlanetOne="Scene/PlanetOne", m_PlanetTwo="Scene/PlanetTwo",
             m_Camear="CameraRig", m_PlantArray=table.planets(), StartAlpha=f"{ART}/Planets/alpha_full.svg",
             m_CaptureScore="Scene/CaptureScore", m_SenceRoot="Scene", m_CanvasScaler="Canvas"),
        comp("LevelController"),
        tear_data(patterns),
        comp("AnimatorController", m_PlayerAni="Scene/Player", m_EffectAni="Scene/Effect",
             m_PlanetOne="Scene/PlanetOne", m_PlanetTwo="Scene/PlanetTwo", m_ObjectAni="CameraRig",
             m_BackgroundAni="Scene/Backdrop"),
    ], [
        # Templates the crack routine copies; inactive so they never draw themselves.
        obj("Templates", children=tear_templates(patterns) + cusp_templates(), active=False),
    ])


STRETCH = comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
SCALER = comp("CanvasScaler", referenceResolution=[1080, 1920], matchWidthOrHeight=0.5)


def canvas():
    return obj("Canvas", [comp("RectTransform"), comp("Canvas", sortingOrder=10), SCALER], [obj("UI", [STRETCH])])


def backdrop_canvas():
    """The stars drifting between games: a screen canvas drawn by the backdrop camera, so they
    stay behind the world and the panels."""
    star = obj("Star", [comp("RectTransform", sizeDelta=[40, 40]),
                        comp("Image", sprite=f"{ART}/Canvas/ui_star.svg", raycastTarget=False),
                        comp("UIStar")], layer=BACKDROP_LAYER)
    return obj("BackdropCanvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode=1, sortingOrder=ORDER["star"]),
        SCALER,
    ], [
        obj("Backdrop", [STRETCH, comp("UIBackground", m_Star="BackdropCanvas/Backdrop/Star",
                                       m_Child="BackdropCanvas/Backdrop", m_MaxStars=120)],
            [star], layer=BACKDROP_LAYER),
    ], layer=BACKDROP_LAYER)


def scene(patterns):
    return {"objects": [camera_rig(), scene_root(), game_manager(patterns), backdrop_canvas(), canvas()]}


# --- detail prefabs ("detail_<n>" bundles) ---------------------------------------------------

def detail_prefab(n, offsets):
    """`offsets`: where each cut detail picture's centre lies in its object (make_quorbit)."""
    name = f"detail_{n}"
    art = f"{ART}/Details"
    wobble = comp("Animator", controller="QuorbitDetail")

    def part(side, pieces, animated=True):
        return obj(side, ([wobble] if animated else []), pieces)

    def halo_part(tinted):
        return obj("Halo", [wobble], [obj("Glow", [sprite(f"{art}/halo.png", ORDER["halo"],
                                                          color=[1, 1, 1, 1] if tinted else [1, 0.85, 0.6, 0.8])],
                                          scale=(HALO_SCALE, HALO_SCALE, 1))])

    def cut(name, picture, order):
        return obj(name, [sprite(f"{art}/{picture}.svg", ORDER[order])], position=(*offsets[picture], 0))

    def ring(side, double):
        kind = "ring2" if double else "ring"
        return [cut("Back", f"{kind}_{side}_back", "ring_back"), cut("Front", f"{kind}_{side}_front", "ring_front")]

    parts, fields = [], {"m_ColorChange": False}
    if n in (0, 4):
        parts += [part("Left", ring("left", n == 4)), part("Right", ring("right", n == 4))]
        parts.append(halo_part(n == 0))
        fields["m_ColorChange"] = n == 0
    elif n == 1:
        parts += [part("Left", [cut("Craters", "craters_left", "surface")], False),
                  part("Right", [cut("Craters", "craters_right", "surface")], False)]
    elif n == 2:
        parts += [part("Left", [cut("Craters", "craters_left", "surface")], False),
                  part("Right", [obj("Moon", [sprite(f"{art}/moon.svg", ORDER["ring_front"])],
                                     position=(0.72, 0.38, 0), scale=(0.22, 0.22, 1))])]
        parts.append(halo_part(True))
        fields["m_ColorChange"] = True
    elif n == 3:
        parts.append(halo_part(True))
        fields["m_ColorChange"] = True
    elif n == 5:
        parts += [part("Left", [cut("Lava", "lava_left", "surface")]),
                  part("Right", [cut("Lava", "lava_right", "surface")])]
        parts.append(halo_part(True))
        fields["m_ColorChange"] = True
    names = [p["name"] for p in parts]
    refs = {"m_Leftdetail": "Left", "m_Rightdetail": "Right", "m_Halo": "Halo"}
    for field, child in refs.items():
        fields[field] = f"{name}/{child}" if child in names else None
    return obj(name, [comp("PlanetDetail", **fields)], parts)


DETAILS = range(6)

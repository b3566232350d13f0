#!/usr/bin/env python3
"""Writes the in-level tutorials' content.

  UI/Tutorial/SoftBand.png (white, the alpha carries the shape, so an image colour tints it),
  Prefabs/UITutorial (the overlay: its camera, a canvas between the 3D view and the interface,
  the vignette (the HUD's picture UI/Vignette), the hand, the two hints and the bottom one's soft
  background), Prefabs/_Level/TutorialBump (the bumper prop from the generated cube and cylinder
  meshes) and LevelPrefabs/tutorial_001_v01 (the tutorial strip: a straight course with one zone
  for each tutorial, in the order the start target lists them). Run from anywhere:
    scripts/tutorial_content.py [repository root]
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_template_parts as ui  # noqa: E402
from ui_registry_template import CLEAR_DEPTH  # noqa: E402
from snowflake_texture import chunk  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"
ref = ui.ref

# ---------------------------------------------------------------------------------------------
# Pictures


def png(width, height, alpha):
    rows = b"".join(
        b"\x00" + b"".join(bytes((255, 255, 255, alpha(x, y))) for x in range(width))
        for y in range(height))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def smooth(edge0, edge1, x):
    t = min(1.0, max(0.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def soft_band(x, y, width=256, height=128):
    # A soft-edged lozenge behind the hint: solid in the middle, fading out on every side.
    u = abs((x + 0.5) / width * 2 - 1)
    v = abs((y + 0.5) / height * 2 - 1)
    return round(255 * (1 - smooth(0.55, 1.0, u)) * (1 - smooth(0.35, 1.0, v)))


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------------------------
# The overlay

# Between the game camera and the interface's (UIMainCamera draws at depth 10).
OVERLAY_DEPTH = 5
# The hand's fingertip (the atlas picture points up) is where the gesture is.
HAND_PIVOT = (0.41, 0.97)
HAND_SIZE = 240


def caption(text, size):
    label = ui.label(text, size)
    label["lineSpacing"] = 1.0
    return [label, {"type": "Outline", "effectColor": ui.OUTLINE,
                    "effectDistance": ui.vec2(size / 16, -size / 16), "useGraphicAlpha": True}]


def sprite_image(resource, tint):
    return {"type": "Image", "color": tint, "raycastTarget": False, "sprite": {"resource": resource}}


def overlay():
    canvas = ui.node("Canvas", [
        ui.full(),
        {"type": "Canvas", "renderMode": 1, "worldCamera": ref("UITutorialCamera"),
         "planeDistance": 100, "sortingOrder": -10},
        {"type": "CanvasScaler", "referenceResolution": ui.vec2(1080, 1920), "matchWidthOrHeight": 1},
    ], [
        # Drawn first: everything else of the overlay sits on the darkened view. Nothing here
        # takes taps, so the swipes reach the ball.
        ui.node("Vignette", [ui.full(), sprite_image("UI/Vignette", ui.colour(0, 0, 0, 0))]),
        ui.node("LabelTop", [ui.rect((0.5, 1), (0.5, 1), (0, -360), (1000, 220))] + caption("", 72)),
        ui.node("LabelBottomBg", [ui.rect((0.5, 0), (0.5, 0), (0, 300), (1080, 420)),
                                  sprite_image("UI/Tutorial/SoftBand", ui.colour(0, 0, 0, 0))]),
        ui.node("LabelBottom", [ui.rect((0.5, 0), (0.5, 0), (0, 300), (1000, 260))] + caption("", 72)),
        ui.node("Hand", [ui.rect((0.5, 0.5), (0.5, 0.5), (0, 0), (HAND_SIZE, HAND_SIZE), HAND_PIVOT),
                         ui.image("hand", ui.colour(1, 1, 1, 0)),
                         {"type": "Outline", "effectColor": ui.OUTLINE,
                          "effectDistance": ui.vec2(5, -5), "useGraphicAlpha": True}]),
    ])
    return {"format": 1, "root": ui.node("UITutorial", [
        {"type": "UITutorial", "canvasCamera": ref("UITutorialCamera"), "canvasRT": ref("Canvas"),
         "hand": ref("Canvas/Hand"), "handImage": ref("Canvas/Hand"),
         "vignette": ref("Canvas/Vignette"), "labelTop": ref("Canvas/LabelTop"),
         "labelBottom": ref("Canvas/LabelBottom"), "labelBottomBg": ref("Canvas/LabelBottomBg")},
    ], [
        ui.node("UITutorialCamera", [
            {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000,
             "depth": OVERLAY_DEPTH, "cullingMask": 0, "clearFlags": CLEAR_DEPTH},
        ]),
        canvas,
    ])}


# ---------------------------------------------------------------------------------------------
# The bump

LM = lambda n: {"resource": "Prefabs/_Level/Materials/" + n}  # noqa: E731
COILS = 4


def mesh_node(name, mesh, material, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1),
              children=None):
    n = {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
         "components": [{"type": "MeshFilter", "mesh": {"resource": "Meshes/" + mesh}},
                        {"type": "MeshRenderer", "materials": [LM(material)]}]}
    if children:
        n["children"] = children
    return n


def leg(name, side):
    # Laid along its local z from the base anchor to the bumper's; the piston cylinder is turned
    # onto z and is 1 / 1.56232 long at unit scale, the coils are rings around it.
    path = "Legs/" + name
    piston = {"name": "Piston", "components": [], "children": [
        mesh_node("Rod", "Cylinder", "Theme01_TerrainSides", (0, 0, 0.32), (90, 0, 0),
                  (0.12, 0.32, 0.12))]}
    coils = [mesh_node("Coil %d" % i, "Torus", "Key", (0, 0, 0), (90, 0, 0), (0.34, 0.34, 0.34))
             for i in range(COILS)]
    return {"name": name, "components": [
        {"type": "TutorialBumpLeg", "leg_0": ref("Base/Anchor" + side), "leg_1": ref("Bumper/Anchor" + side),
         "piston": ref(path + "/Piston"), "coils": [ref(path + "/Coil %d" % i) for i in range(COILS)]},
    ], "children": [piston] + coils}


def shaped(name, mesh, material, position, scale):
    # The layout scales and places the piece; its shape sits in a child so it keeps its own.
    return {"name": name, "components": [], "children": [
        mesh_node("Shape", mesh, material, position, scale=scale)]}


def bump():
    bar = {"name": "Bumper", "components": [], "children": [
        shaped("BumperC", "Cube", "Theme01_TerrainTop", (0, 0.5, 0), (1, 0.8, 0.5)),
        shaped("BumperL", "Cylinder", "Theme01_TerrainTopSides", (0, 0.5, 0), (0.5, 0.4, 0.5)),
        shaped("BumperR", "Cylinder", "Theme01_TerrainTopSides", (0, 0.5, 0), (0.5, 0.4, 0.5)),
        {"name": "AnchorR", "components": []},
        {"name": "AnchorL", "components": []},
    ]}
    base = {"name": "Base", "components": [], "children": [
        shaped("Plate", "Cube", "Theme01_TerrainSides", (0, 0.1, -0.1), (1, 0.2, 0.2)),
        {"name": "AnchorR", "components": []},
        {"name": "AnchorL", "components": []},
    ]}
    return {"format": 1, "root": {"name": "TutorialBump", "components": [
        {"type": "TutorialBump", "bumperBase": ref("Base/Plate"), "bumperL": ref("Bumper/BumperL"),
         "bumperC": ref("Bumper/BumperC"), "bumperR": ref("Bumper/BumperR"),
         "leg_R_0": ref("Base/AnchorR"), "leg_R_1": ref("Bumper/AnchorR"),
         "leg_L_0": ref("Base/AnchorL"), "leg_L_1": ref("Bumper/AnchorL"),
         "leg_R": ref("Legs/LegR"), "leg_L": ref("Legs/LegL"), "bumper": ref("Bumper"),
         "size": 3, "bumperFinalExtent": 1.2, "bumperFinalAngle": 0,
         "bumperInitialExtent": 0.5, "bumperInitialAngle": 0},
    ], "children": [base, bar, {"name": "Legs", "components": [], "children": [
        leg("LegR", "R"), leg("LegL", "L")]}]}}


# ---------------------------------------------------------------------------------------------
# The strip

STRIP = "tutorial_001_v01"
TERRAIN = [LM("Theme01_TerrainSides"), LM("Theme01_TerrainTopSides"), LM("Theme01_TerrainTop"),
           LM("Theme01_TerrainBottom")]
WIDTH = 8
ZONE_LENGTH = 8
# Zones from here on, one every SPACING metres, in the start target's order.
FIRST_ZONE = 16
SPACING = 18
TUTORIALS = ["SwipeStart", "LeftRight", "SwipeUp", "SwipeMore", "SwipeDown", "SwipeTurn",
             "SwipeTurnBack"]
GUIDED = {"SwipeStart", "LeftRight"}
# Coins inside these zones: the swipe-turn hint runs until they are taken, the swipe-down ones
# sway across the course.
ZONE_COINS = {"SwipeTurn": [(-2.5, 0.8, -2), (2.5, 0.8, 0), (-2.5, 0.8, 2)],
              "SwipeDown": [(0, 0.8, -1), (0, 0.8, 2)]}
CAMERA_STEP = 2


def zone_centre(i):
    return FIRST_ZONE + SPACING * i


FINISH = zone_centre(len(TUTORIALS) - 1) + ZONE_LENGTH / 2 + 8


def terrain_block(name, z0, z1):
    path = "Terrain/" + name
    return {"name": name, "layer": "Terrain Static", "position": [0, -0.5, (z0 + z1) / 2],
            "scale": [WIDTH, 1, z1 - z0], "components": [
                {"type": "MeshFilter", "mesh": {"resource": "Meshes/TerrainBlock"}},
                {"type": "MeshRenderer", "materials": TERRAIN},
                {"type": "BoxCollider"},
                {"type": "Terrain", "level": ref("."), "appearance": 0, "theRenderer": ref(path)}]}


def rail(name, x, z0, z1):
    return {"name": name, "layer": "Obstacle", "position": [x, 0.5, (z0 + z1) / 2],
            "scale": [0.4, 1, z1 - z0], "components": [
                {"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
                {"type": "MeshRenderer", "materials": [LM("Theme01_TerrainSides")]},
                {"type": "BoxCollider"}]}


def curve(name, points):
    # A left-right hand path in the tutorial's space: points with their handles a third of the
    # way to the neighbours.
    return {"name": name, "components": [
        {"type": "BezierCurve", "resolution": 10, "points": [
            {"position": {"x": p[0], "y": p[1], "z": p[2]},
             "handle1": {"x": 0, "y": 0, "z": -1.5}, "handle2": {"x": 0, "y": 0, "z": 1.5}}
            for p in points]},
        {"type": "BezierCurveMover", "duration": 1, "pauseDuration": 0.3}]}


def tutorial(i, name, coins):
    path = "Tutorials/" + name
    component = {"type": "Tutorial" + name, "level": ref("."),
                 "tutorialZoneTrigger": ref(path + "/Zone")}
    children = [{"name": "Zone", "position": [0, 1.5, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True,
         "size": {"x": WIDTH, "y": 3, "z": ZONE_LENGTH}},
        {"type": "TutorialZoneTrigger"}]}]
    if name in GUIDED:
        component["ballSnapLocation"] = ref(path + "/Snap")
        children.append({"name": "Snap", "position": [0, 0.55, -1], "components": []})
    if name == "LeftRight":
        component["helpText"] = "SWIPE TO TURN"
        component["curveMovers"] = [ref(path + "/PathLeft"), ref(path + "/PathRight")]
        children.append(curve("PathLeft", [(0, 0.5, -2), (-2, 0.5, 1), (-2, 0.5, 4)]))
        children.append(curve("PathRight", [(-2, 0.5, 4), (0, 0.5, 7), (2, 0.5, 10)]))
    node = {"name": name, "position": [0, 0, zone_centre(i)], "components": [
        {"type": "TutorialZone", "level": ref(".")}, component], "children": children}
    for n, (x, y, z) in enumerate(ZONE_COINS.get(name, [])):
        coins.append({"name": "%s Coin %d" % (name, n + 1), "position": [x, y, zone_centre(i) + z],
                      "components": [{"type": "CollectableContainer",
                                      "uniqueID": 1000 + 10 * i + n, "level": ref("."),
                                      "collectableGroup": 0}]})
    return node


def key(z):
    # The level's one key, of difficulty 0, past the last zone.
    part = lambda name, mesh, position, rotation, scale: {  # noqa: E731
        "name": name, "position": position, "rotation": rotation, "scale": scale, "components": [
            {"type": "MeshFilter", "mesh": {"resource": "Meshes/" + mesh}},
            {"type": "MeshRenderer", "materials": [LM("Key")]}]}
    return {"name": "Key 0", "tag": "LevelKey", "position": [0, 1.0, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": {"x": 1.2, "y": 1.6, "z": 1.2}},
        {"type": "CollectableKey", "level": ref("."), "uniqueID": 3001, "difficulty": 0,
         "triggerCollider": ref("Keys/Key 0"), "key": ref("Keys/Key 0/Key")}],
        "children": [{"name": "Key", "components": [], "children": [
            part("Ring", "Torus", [0, 0.3, 0], [90, 0, 0], [0.6, 0.6, 0.6]),
            part("Shaft", "Cube", [0, -0.15, 0], [0, 0, 0], [0.1, 0.6, 0.1]),
            part("Bit", "Cube", [0.1, -0.35, 0], [0, 0, 0], [0.2, 0.1, 0.1])]}]}


def strip():
    blocks = [terrain_block("Start", -8, 6), terrain_block("Strip", 6, FINISH)]
    rails = [rail("RailLeft", -WIDTH / 2 - 0.2, -8, FINISH), rail("RailRight", WIDTH / 2 + 0.2, -8, FINISH)]
    coins = []
    tutorials = [tutorial(i, name, coins) for i, name in enumerate(TUTORIALS)]
    steps = int((FINISH + 8) / CAMERA_STEP) + 1
    camera = {"points": [[0, 0.5, -8 + CAMERA_STEP * k] for k in range(steps)],
              "isOnGround": [True] * steps, "length": CAMERA_STEP * (steps - 1),
              "pointsStep": CAMERA_STEP, "calculationRadius": 50}
    level = {"type": "Level", "id": 1, "version": 1, "prefix": "tutorial",
             "levelTheme": {"resource": "Prefabs/_Level/Themes/LevelTheme_01"},
             "activeLevelSetup": 0, "environmentID": 0,
             "skinBoxes": 0, "skinCrates": 0, "skinWalls": 0, "skinSpikes": 0, "skinSliders": 0,
             "skinHammers": 0, "skinPropellers": 0, "skinBarriers": 0,
             "hasSpawnPointStart": True, "spawnPointStart": {"position": [0, 0.55, 0]},
             "pointStart": {"position": [0, 0, 0]}, "pointFinish": {"position": [0, 0, FINISH]},
             "staticColliders": [ref("Terrain/" + b["name"]) for b in blocks]
             + [ref("Rails/" + r["name"]) for r in rails],
             "collectableContainers": [ref("Pickups/" + c["name"]) for c in coins],
             "collectableKeys": [ref("Keys/Key 0")],
             "cameraPaths": [camera]}
    return {"format": 1, "root": {"name": STRIP, "components": [level], "children": [
        {"name": "Terrain", "components": [], "children": blocks},
        {"name": "Rails", "components": [], "children": rails},
        {"name": "Pickups", "components": [], "children": coins},
        {"name": "Keys", "components": [], "children": [key(FINISH - 4)]},
        {"name": "Tutorials", "components": [], "children": tutorials},
    ]}}


def main():
    write_bytes(C + "/UI/Tutorial/SoftBand.png", png(256, 128, soft_band))
    ui.write(C + "/Prefabs/UITutorial.object.json", overlay())
    ui.write(C + "/Prefabs/_Level/TutorialBump.object.json", bump())
    ui.write(C + "/LevelPrefabs/" + STRIP + "/" + STRIP + ".object.json", strip())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The bonus level's box games: the swinging boxes the interface registry holds beside its canvas
(bonus_boxes(), nested by scripts/ui_registry_template.py) and the eight-box wheel layout the
tests load (Prefabs/UI/MiniGameBonusBoxesWheel), with their materials under
Prefabs/UI/Materials/ and the "x" labels as generated textures under Prefabs/UI/Textures/.

Box 0 sits at the +36 degree end of the arc, which the camera (looking down -z) shows on the
left. The factors are fair: the big one only in the middle. Run from anywhere:
    scripts/bonus_boxes_templates.py [repository root]
"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_template_parts import UI3D, colour, node, ref, write  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"

FACTORS = (2, 3, 5, 3, 2)
WHEEL_FACTORS = (2, 3, 2, 5, 2, 3, 2, 10)
ANGLE, RADIUS, CENTRE_Z, BALL_H, BALL_DROP = 36, 4, -3.6, 1.3, 0.25
# Far from every other camera's view; the game's own camera frames it.
POSITION = [0, 4000, 0]
CLEAR_DEPTH = 2
# Box tints by factor: (normal, highlighted).
TINTS = {
    2: ((0.18, 0.45, 0.3), (0.3, 0.95, 0.55)),
    3: ((0.2, 0.3, 0.55), (0.35, 0.6, 1.0)),
    5: ((0.55, 0.42, 0.12), (1.0, 0.82, 0.2)),
    10: ((0.55, 0.16, 0.2), (1.0, 0.3, 0.35)),
}

# 5x7 glyphs, rows top to bottom.
GLYPHS = {
    "x": ["00000", "00000", "10001", "01010", "00100", "01010", "10001"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
}
SCALE = 8


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def label_png(text):
    # White glyphs with a one-cell dark rim on a clear ground; the box tints them.
    cols = len(text) * 6 + 1
    width, height = cols * SCALE + 2 * SCALE, 9 * SCALE
    ink = [[0] * width for _ in range(height)]
    for i, ch in enumerate(text):
        for r, line in enumerate(GLYPHS[ch]):
            for c, bit in enumerate(line):
                if bit == "1":
                    for y in range(SCALE):
                        for x in range(SCALE):
                            ink[(r + 1) * SCALE + y][(i * 6 + c + 1) * SCALE + SCALE + x] = 1
    rows = []
    for y in range(height):
        row = bytearray([0])
        # The cube's front face maps u from right to left as the camera sees it.
        for x in reversed(range(width)):
            if ink[y][x]:
                row += bytes([255, 255, 255, 255])
            else:
                near = any(ink[yy][xx] for yy in range(max(0, y - 3), min(height, y + 4))
                           for xx in range(max(0, x - 3), min(width, x + 4)))
                row += bytes([20, 20, 30, 230]) if near else bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    raw = b"".join(rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")), width / height


def mesh(name, mesh_name, material, position=(0, 0, 0), scale=(1, 1, 1), rotation=None):
    extra = {"position": list(position), "scale": list(scale)}
    if rotation:
        extra["rotation"] = list(rotation)
    return node(name, [
        {"type": "MeshFilter", "mesh": {"resource": "Meshes/" + mesh_name}},
        {"type": "MeshRenderer", "materials": [{"resource": "Prefabs/UI/Materials/" + material}],
         "castShadows": False, "receiveShadows": False},
    ], layer=UI3D, **extra)


def box(name, factor, position, rotation=None, collider=None):
    normal, lit = TINTS[factor]
    # The label is the first child, the box the second: the box paints both.
    children = [
        mesh("Label", "Cube", "BonusBoxLabelX%d" % factor, (0, 0.05, 0.56), (0.95, 0.42, 0.02)),
        mesh("Box", "Cube", "BonusBox", (0, 0, 0), (1.1, 0.85, 1.1)),
    ]
    components = [{"type": "MiniGameBonusBoxesBox", "multiplier": factor,
                   "colorNormal": colour(*normal), "colorHighLight": colour(*lit),
                   "colorTextNormal": colour(0.75, 0.75, 0.75), "colorTextHighLight": colour(1, 1, 1)}]
    if collider:
        # Solid and as wide as a spoke's share of the ring, so the falling ball's trigger meets one.
        components += [{"type": "BoxCollider", "size": {"x": 2.1, "y": 0.6, "z": 1.2}},
                       {"type": "MiniGameBonusBoxesBoxCollider", "box": ref(collider)}]
    extra = {"position": list(position)}
    if rotation:
        extra["rotation"] = list(rotation)
    return node(name, components, children, layer=UI3D, **extra)


def burst():
    return node("Burst", [
        {"type": "ParticleSystem", "materials": [{"resource": "Fx/Sprites/ParticleSparkle"}],
         "playOnAwake": False, "looping": False, "duration": 0.1,
         "rateOverTime": 0, "bursts": [{"time": 0, "count": 24}],
         "startLifetime": {"min": 0.5, "max": 0.9}, "startSpeed": {"min": 2.5, "max": 5},
         "startSize": {"min": 0.12, "max": 0.25}, "startColor": colour(1, 0.85, 0.25),
         "gravityModifier": 0.6, "simulationSpace": 0, "shape": 0, "shapeRadius": 0.3,
         "maxParticles": 24,
         "colorOverLifetime": {"keys": [{"time": 0, "color": colour(1, 1, 1)},
                                        {"time": 0.7, "color": colour(1, 1, 1)},
                                        {"time": 1, "color": colour(1, 1, 1, 0)}]}},
    ], layer=UI3D, active=False)


def bonus_boxes():
    boxes = []
    for i, factor in enumerate(FACTORS):
        theta = math.radians(ANGLE - i * ANGLE / 2)
        x = round(RADIUS * math.sin(theta), 4)
        z = round(CENTRE_Z + RADIUS * math.cos(theta), 4)
        boxes.append(box("Box%d" % i, factor, (x, 0, z)))
    ball = node("Ball", [
        {"type": "MeshFilter", "mesh": {"resource": "Meshes/Sphere"}},
        {"type": "MeshRenderer", "materials": [{"resource": "Prefabs/UI/Materials/BonusBall"}],
         "castShadows": False, "receiveShadows": False},
    ], layer=UI3D, position=[0, BALL_H, CENTRE_Z + RADIUS], scale=[0.8, 0.8, 0.8])
    camera = node("Camera", [
        {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 50,
         "depth": 25, "cullingMask": 1 << UI3D, "clearFlags": CLEAR_DEPTH},
    ], layer=UI3D, position=[0, 2.94, 13.2], rotation=[4, 180, 0])
    game = node("MiniGameBonusBoxes", [
        {"type": "MiniGameBonusBoxes", "theCamera": ref("MiniGameBonusBoxes/Camera"),
         "particles": ref("MiniGameBonusBoxes/Burst"),
         "boxes": [ref("MiniGameBonusBoxes/Box%d" % i) for i in range(len(FACTORS))],
         "theBall": ref("MiniGameBonusBoxes/Ball"), "angle": ANGLE, "circRadius": RADIUS,
         "circCenterZ": CENTRE_Z, "ballH": BALL_H, "ballDrop": BALL_DROP},
    ], [camera] + boxes + [ball, burst()], layer=UI3D, active=False)
    game["position"] = POSITION
    return game


def wheel():
    n = len(WHEEL_FACTORS)
    spokes = []
    for i, factor in enumerate(WHEEL_FACTORS):
        # Child i rests under the drop point at 360 - i * 45 degrees.
        angle = i * (360 // n)
        spoke = node("Spoke%d" % i, [], [
            box("Box", factor, (0, 0, 2.6), collider="Wheel/Spoke%d/Box" % i)], layer=UI3D,
            rotation=[0, angle, 0])
        spokes.append(spoke)
    ring = node("Wheel", [{"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
                spokes, layer=UI3D)
    ball = node("Ball", [
        {"type": "SphereCollider", "radius": 0.5, "isTrigger": True},
        {"type": "Rigidbody", "isKinematic": True, "mass": 1},
        {"type": "MiniGameBonusBoxesDropBall"},
        {"type": "MeshFilter", "mesh": {"resource": "Meshes/Sphere"}},
        {"type": "MeshRenderer", "materials": [{"resource": "Prefabs/UI/Materials/BonusBall"}]},
    ], layer=UI3D, position=[0, 1.5, 0], scale=[0.8, 0.8, 0.8])
    # The drop point: above the ring of boxes; the game places the ball relative to it.
    holder = node("DropPoint", [], [ball], layer=UI3D, position=[0, 0, 2.6])
    return {"format": 1, "root": node("MiniGameBonusBoxesWheel", [
        {"type": "MiniGameBonusBoxesWheel", "particles": ref("Burst"), "wheel": ref("Wheel"),
         "ball": ref("DropPoint/Ball")},
    ], [ring, holder, burst()], layer=UI3D)}


def main():
    materials = C + "/Prefabs/UI/Materials/"
    write(materials + "BonusBox.material.json", {"shader": "Unlit", "colors": {"_Color": "#7F7F7F"}})
    write(materials + "BonusBall.material.json", {"shader": "Unlit", "colors": {"_Color": "#E8E8F0"}})
    for factor in sorted(set(FACTORS) | set(WHEEL_FACTORS)):
        png, _ = label_png("x%d" % factor)
        path = C + "/Prefabs/UI/Textures/BonusBoxX%d.png" % factor
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)
        write(materials + "BonusBoxLabelX%d.material.json" % factor,
              {"shader": "Unlit/Transparent", "colors": {"_Color": "#FFFFFF"},
               "textures": {"_MainTex": {"resource": "Prefabs/UI/Textures/BonusBoxX%d" % factor}}})
    write(C + "/Prefabs/UI/MiniGameBonusBoxesWheel.object.json", wheel())


if __name__ == "__main__":
    main()

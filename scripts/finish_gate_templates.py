#!/usr/bin/env python3
"""Writes the finish gates, the gate lock, the finish platforms and their materials and meshes.

  Prefabs/_Level/FinishGate, FinishGateHalloween, FinishGateLock, LevelFinishPlatform,
  LevelFinishPlatformRaces, LevelFinishPlatformRacesSG (templates), their materials under
  Prefabs/_Level/Materials/ and the platform's meshes under Meshes/ (boxes, one submesh per
  material slot). The coin chest is copied in from Prefabs/_Level/CoinChest with its references
  re-rooted. A gate faces +z: the ball comes from -z, crosses the line at z = 1 and leaves at +z.
Run from anywhere:
    scripts/finish_gate_templates.py [repository root]
"""
import copy
import json
import math
import os
import sys

from template_refs import reroot

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"
MAT = "Prefabs/_Level/Materials/"
SETS = "Prefabs/_Level/Themes/Sets/"

# Flat toy colours.
MATERIALS = {
    "GateArch": ("Standard", "#F4EBDD"),
    "GateTrim": ("Standard", "#3A7BD5"),
    "GateRing1": ("Standard", "#F0524F"),
    "GateRing2": ("Standard", "#FAD140"),
    "GateRing3": ("Standard", "#3FC1C9"),
    "GatePortalFrame": ("Standard", "#8E6CEF"),
    "GatePortalSurface": ("Unlit", "#A8E6FF"),
    "GateConfetti": ("Particles/Alpha Blended", "#FFD35C", "Fx/Sprites/ParticleChip"),
    "XmassBulbOff": ("Standard", "#5A5A66"),
    "XmassBulbRed": ("Unlit", "#FF3B3B"),
    "XmassBulbGreen": ("Unlit", "#37E06A"),
    "XmassBulbGold": ("Unlit", "#FFD23F"),
    "XmassBulbBlue": ("Unlit", "#4DA3FF"),
    "XmassWire": ("Standard", "#2E6B3A"),
    "HalloweenArch": ("Standard", "#5B3A8C"),
    "HalloweenDoor": ("Standard", "#F28C28"),
    "HalloweenDoorTrim": ("Standard", "#2B2233"),
    "GateLockBody": ("Standard", "#FAD140"),
    "GateLockShackle": ("Standard", "#B8BCC6"),
    "FinishBarrierKeyOff": ("Standard", "#9AA0AA"),
    "FinishBarrierKeyOn": ("Unlit", "#FFD23F"),
    "FinishBarrierLockClosed": ("Standard", "#E0483E"),
    "FinishBarrierLockOpened": ("Unlit", "#4CD964"),
    "FinishBarrierBody": ("Standard", "#F4EBDD"),
    "FinishLedOff": ("Standard", "#4A4F5A"),
    "FinishLedOn": ("Unlit", "#6FF2FF"),
    "FinishMarginOff": ("Standard", "#7D8594"),
    "FinishMarginOn": ("Standard", "#3A7BD5"),
    "FinishMarginTileOff": ("Standard", "#A9B0BC"),
    "FinishMarginTileOn": ("Standard", "#FAD140"),
    "FinishMiddleTileOff": ("Standard", "#C9CED6"),
    "FinishMiddleTileOn": ("Standard", "#F4EBDD"),
    "FinishKeySlot": ("Standard", "#2F3440"),
    "FinishCheckerDark": ("Standard", "#2B2B33"),
    "FinishCheckerLight": ("Standard", "#F7F7F7"),
    "FinishRacesPost": ("Standard", "#F0524F"),
    "FinishRacesPostSG": ("Standard", "#FAD140"),
}


def ref(path):
    return {"ref": path}


def res(path):
    return {"resource": path}


def mat(name):
    return res(MAT + name)


def node(name, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), components=None,
         children=None, active=True, layer=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if layer is not None:
        n["layer"] = layer
    n["position"] = [round(v, 4) for v in position]
    n["rotation"] = [round(v, 4) for v in rotation]
    n["scale"] = [round(v, 4) for v in scale]
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def shape(mesh, materials):
    return [{"type": "MeshFilter", "mesh": res("Meshes/" + mesh)},
            {"type": "MeshRenderer", "materials": [mat(m) for m in materials]}]


def box(name, position, size, material, rotation=(0, 0, 0), extra=None, **kw):
    return node(name, position, rotation, size, shape("Cube", [material]) + (extra or []), **kw)


def box_collider(size, center=(0, 0, 0), trigger=False):
    c = {"type": "BoxCollider", "size": {"x": size[0], "y": size[1], "z": size[2]}}
    if any(center):
        c["center"] = {"x": center[0], "y": center[1], "z": center[2]}
    if trigger:
        c["isTrigger"] = True
    return c


def particles(material, **settings):
    p = {"type": "ParticleSystem", "materials": [mat(material)], "playOnAwake": False,
         "duration": 1}
    p.update(settings)
    return p


def embed(template, name, position, rotation, active=True):
    root = json.load(open(C + "/" + template + ".object.json"))["root"]
    child = reroot(copy.deepcopy(root), name)
    child["name"] = name
    child["position"] = list(position)
    child["rotation"] = list(rotation)
    if not active:
        child["active"] = False
    return child


# The gate: an 8 m wide, 5.5 m high opening between two pillars.
OPENING_WIDTH = 8
OPENING_HEIGHT = 5.5
PILLAR_X = 4.5
RING_PIVOT_Y = 4.0
RING_SEGMENTS = 9


def arch(name, material, trim, active=True, extra_children=None):
    children = [
        box("PillarLeft", (-PILLAR_X, 3.25, 0), (1, 6.5, 1.2), material),
        box("PillarRight", (PILLAR_X, 3.25, 0), (1, 6.5, 1.2), material),
        box("Beam", (0, 6.0, 0), (10, 1, 1.2), material),
        box("BeamTrim", (0, 6.0, -0.62), (10.04, 0.3, 0.06), trim),
        box("PillarTrimLeft", (-PILLAR_X, 3.25, -0.62), (0.3, 6.5, 0.06), trim),
        box("PillarTrimRight", (PILLAR_X, 3.25, -0.62), (0.3, 6.5, 0.06), trim),
    ]
    return node(name, children=children + (extra_children or []), active=active)


def ring(name, radius, material):
    segments = []
    half = math.pi / (2 * RING_SEGMENTS)
    length = 2 * radius * math.sin(half) * 1.08
    for i in range(RING_SEGMENTS):
        theta = math.pi + math.pi * (i + 0.5) / RING_SEGMENTS
        segments.append(box("Segment%d" % i, (radius * math.cos(theta), radius * math.sin(theta), 0),
                            (length, 0.32, 0.32), material,
                            rotation=(0, 0, math.degrees(theta) + 90)))
    return node(name, (0, RING_PIVOT_Y, 0), children=segments)


def christmass_lights():
    bulbs = []
    places = [(-PILLAR_X, 0.8 + 1.2 * i) for i in range(5)]
    places += [(-4 + i, 6.55) for i in range(9)]
    places += [(PILLAR_X, 5.6 - 1.2 * i) for i in range(5)]
    colours = ["XmassBulbRed", "XmassBulbGreen", "XmassBulbGold", "XmassBulbBlue"]
    for i, (x, y) in enumerate(places):
        name = "Bulb%02d" % i
        order = colours[i % 4:] + colours[:i % 4]
        bulbs.append(node(name, (x, y, -0.7), scale=(0.28, 0.28, 0.28),
                          components=shape("Sphere", ["XmassBulbOff"]) + [{
                              "type": "GateChristmassLightShow",
                              "defaultMaterial": mat("XmassBulbOff"),
                              "materials": [mat(m) for m in order],
                              "changeInterval": 0.5,
                              "theRenderer": ref("ChristmassLights/" + name)}]))
    wires = [box("WireLeft", (-PILLAR_X, 3.2, -0.66), (0.05, 4.9, 0.05), "XmassWire"),
             box("WireBeam", (0, 6.55, -0.66), (8.2, 0.05, 0.05), "XmassWire"),
             box("WireRight", (PILLAR_X, 3.2, -0.66), (0.05, 4.9, 0.05), "XmassWire")]
    return node("ChristmassLights", children=wires + bulbs, active=False), [
        ref("ChristmassLights/" + b["name"]) for b in bulbs]


def gate_root(name, gate_type, normal_material, extra_fields, extra_children):
    lights, shows = christmass_lights()
    floor_materials = ["Theme01_TerrainSides", "Theme01_TerrainTopSides", "Theme01_TerrainTop",
                       "Theme01_TerrainBottom"]
    floor = [
        node("Floor", (0, -0.12, 0), scale=(9.6, 0.3, 3), components=shape("TerrainBlock",
                                                                            floor_materials)),
        node("PillarBaseLeft", (-PILLAR_X, -0.05, 0), scale=(1.6, 0.5, 1.8),
             components=shape("TerrainBlock", floor_materials)),
        node("PillarBaseRight", (PILLAR_X, -0.05, 0), scale=(1.6, 0.5, 1.8),
             components=shape("TerrainBlock", floor_materials)),
    ]
    colliders = node("Arch", children=[
        node("ColliderLeft", (-PILLAR_X, 3.25, 0), components=[box_collider((1, 6.5, 1.2))]),
        node("ColliderRight", (PILLAR_X, 3.25, 0), components=[box_collider((1, 6.5, 1.2))]),
        node("ColliderBeam", (0, 6.0, 0), components=[box_collider((10, 1, 1.2))]),
    ])
    portal = arch("PortalArch", "GatePortalFrame", "GateTrim", active=False, extra_children=[
        # Layer 1 keeps the surface out of the portal camera's own picture.
        node("PortalSurface", (0, OPENING_HEIGHT / 2, 0), scale=(OPENING_WIDTH, OPENING_HEIGHT,
                                                                  0.02),
             components=shape("Cube", ["GatePortalSurface"]), layer=1),
        # Its sky component is added on the first activation.
        node("PortalCamera", components=[{"type": "Camera", "depth": -10}]),
    ])
    pipes = node("Pipes", children=[
        node("PipeLeft", (-PILLAR_X, 0.3, 5), (90, 0, 0), (0.6, 4, 0.6),
             components=shape("Cylinder", ["Theme01_Pipe"]) + [
                 {"type": "Pipe", "theRenderer": ref("Pipes/PipeLeft")}], active=False),
        node("PipeRight", (PILLAR_X, 0.3, 5), (90, 0, 0), (0.6, 4, 0.6),
             components=shape("Cylinder", ["Theme01_Pipe"]) + [
                 {"type": "Pipe", "theRenderer": ref("Pipes/PipeRight")}], active=False),
    ])
    fields = {
        "type": gate_type,
        "blockCollider": ref("Block"),
        "triggerCollider": ref("."),
        "line": ref("Line"),
        "finishParticles": ref("FinishParticles"),
        "normalGate": ref("NormalArch"),
        "portalGate": ref("PortalArch"),
        "portalRenderer": ref("PortalArch/PortalSurface"),
        "portalCamera": ref("PortalArch/PortalCamera"),
        "audioSource": ref("."),
        "soundOpen": res("Sounds/Gates/GateOpen"),
        "soundClose": res("Sounds/Gates/GateClose"),
        "terrainRenderers": [ref("Floor"), ref("PillarBaseLeft"), ref("PillarBaseRight")],
        "materialsTerrainNormal": res(SETS + "Theme01_TerrainNormal"),
        "materialsTerrainBonus": res(SETS + "Theme01_TerrainBonus"),
        "materialsTerrainBonusNew": res(SETS + "Theme01_TerrainBonus"),
        "pipes": [ref("Pipes/PipeLeft"), ref("Pipes/PipeRight")],
        "coinChest": ref("CoinChest"),
        "gateChristmassLightsParent": ref("ChristmassLights"),
        "gateChristmassLightShows": shows,
    }
    fields.update(extra_fields)
    children = [
        arch("NormalArch", normal_material, "GateTrim"),
        portal,
        colliders,
        # Stands while the barrier is less than half open.
        node("Block", (0, OPENING_HEIGHT / 2, 0),
             components=[box_collider((OPENING_WIDTH, OPENING_HEIGHT, 0.4))]),
        node("Line", (0, OPENING_HEIGHT / 2, 1), components=[
            box_collider((OPENING_WIDTH, OPENING_HEIGHT, 0.2), trigger=True),
            {"type": "FinishGateLine"}]),
        node("FinishParticles", (0, 5.2, 0.5), (-90, 0, 0), components=[particles(
            "GateConfetti", startLifetime={"min": 0.8, "max": 1.4}, startSpeed={"min": 4, "max": 7},
            startSize={"min": 0.12, "max": 0.25}, rateOverTime=0,
            bursts=[{"time": 0, "count": 60, "cycles": 1, "interval": 0.01}], shape=1,
            shapeRadius=3.5, shapeAngle=35, gravityModifier=0.6, maxParticles=80)]),
    ] + floor + extra_children + [
        pipes,
        embed("Prefabs/_Level/CoinChest", "CoinChest", (6.2, 0, 1.5), (0, -90, 0), active=False),
        lights,
    ]
    return {"format": 1, "root": {
        "name": name,
        "components": [fields, box_collider((OPENING_WIDTH, OPENING_HEIGHT, 3),
                                            (0, OPENING_HEIGHT / 2, 0), trigger=True),
                       {"type": "AudioSource"}],
        "children": children}}


def finish_gate():
    rings = [ring("Ring1", 3.7, "GateRing1"), ring("Ring2", 2.95, "GateRing2"),
             ring("Ring3", 2.2, "GateRing3")]
    return gate_root("FinishGate", "FinishGate", "GateArch",
                     {"ring1": ref("Ring1"), "ring2": ref("Ring2"), "ring3": ref("Ring3")}, rings)


def finish_gate_halloween():
    # Door 1 hangs on the left pillar, door 2 on the right one, turned half round so that both
    # panels reach the middle.
    def door(name, x, rotation):
        return node(name, (x, 0, 0), (0, rotation, 0), children=[
            box("Panel", (2, 2.6, 0), (3.96, 5.2, 0.25), "HalloweenDoor"),
            box("Band", (2, 3.6, -0.14), (3.96, 0.3, 0.04), "HalloweenDoorTrim"),
            box("Eye", (2.9, 4.2, -0.14), (0.5, 0.5, 0.04), "HalloweenDoorTrim"),
        ])
    doors = [node("Doors", children=[door("Door1", -4, 0), door("Door2", 4, -180)])]
    return gate_root("FinishGateHalloween", "FinishGateHalloween", "HalloweenArch",
                     {"gate1": ref("Doors/Door1"), "gate2": ref("Doors/Door2")}, doors)


def finish_gate_lock():
    return {"format": 1, "root": {
        "name": "FinishGateLock",
        "components": [{"type": "FinishGateLock"}],
        "children": [
            box("Body", (0, 7.3, 0), (1.4, 1.1, 0.5), "GateLockBody"),
            node("Shackle", (0, 7.95, 0), (90, 0, 0), (1.0, 1.4, 1.0),
                 components=shape("Torus", ["GateLockShackle"])),
            box("Keyhole", (0, 7.25, -0.27), (0.2, 0.45, 0.04), "FinishKeySlot"),
        ]}}


# Finish platform meshes: boxes, one submesh per material slot.
def cube_faces():
    cube = json.load(open(C + "/Meshes/Cube.mesh.json"))
    return cube["vertices"], cube["normals"], cube["uv0"]["data"], cube["submeshes"][0]["indices"]


def write_mesh(name, submesh_boxes):
    cv, cn, cu, ci = cube_faces()
    vertices, normals, uvs, submeshes = [], [], [], []
    for boxes in submesh_boxes:
        indices = []
        for centre, size in boxes:
            base = len(vertices) // 3
            for i in range(len(cv) // 3):
                vertices += [round(cv[3 * i + a] * size[a] + centre[a], 5) for a in range(3)]
            normals += cn
            uvs += cu
            indices += [base + i for i in ci]
        submeshes.append({"topology": "triangles", "indices": indices})
    mesh = {"name": name, "vertices": vertices, "normals": normals, "uv0": {"dim": 2, "data": uvs},
            "submeshes": submeshes}
    with open(C + "/Meshes/" + name + ".mesh.json", "w") as out:
        out.write(json.dumps(mesh, separators=(",", ":")) + "\n")


PLATFORM_LENGTH = 12
PLATFORM_WIDTH = 6


def platform_meshes():
    L, W = PLATFORM_LENGTH, PLATFORM_WIDTH
    # The middle: tiles, then the two LED strips along its edges. Top at y = 0.
    write_mesh("FinishPlatformMiddle", [
        [((0, -0.2, 0), (W, 0.4, L))],
        [((-W / 2 + 0.15, 0.01, 0), (0.12, 0.03, L)), ((W / 2 - 0.15, 0.01, 0), (0.12, 0.03, L))],
    ])
    # A margin: the curb, its top tiles, an LED strip on top.
    write_mesh("FinishPlatformMargin", [
        [((0, -0.05, 0), (1, 0.5, L))],
        [((0, 0.22, 0), (0.9, 0.04, L - 0.1))],
        [((0, 0.25, 0), (0.12, 0.03, L - 0.2))],
    ])
    # A barrier wing reaches 3 m along -x from its hinge. The left wing's slots are body, key
    # stripe, lock; the right wing's body, lock, key stripe.
    body = [((-1.5, 0, 0), (3, 0.35, 0.25))]
    key = [((-0.8, 0, 0), (0.25, 0.37, 0.27)), ((-1.4, 0, 0), (0.25, 0.37, 0.27))]
    lock = [((-2.6, 0, 0), (0.5, 0.45, 0.32))]
    write_mesh("FinishBarrierWingLeft", [body, key, lock])
    write_mesh("FinishBarrierWingRight", [body, lock, key])


def bowling_pins():
    pins = []
    rows = [(1, 8.0), (2, 8.7), (3, 9.4), (4, 10.1)]
    for count, z in rows:
        for i in range(count):
            x = (i - (count - 1) / 2) * 0.8
            pins.append(node("Pin%02d" % len(pins), (x, 0.45, z), scale=(0.32, 0.45, 0.32),
                             components=shape("Capsule", ["FinishMiddleTileOn"]) + [
                                 {"type": "CapsuleCollider", "radius": 0.5, "height": 2},
                                 {"type": "Rigidbody", "mass": 0.4},
                                 {"type": "BowlingPin"}]))
    return node("BowlingPins", children=pins)


def level_finish_platform():
    L, W = PLATFORM_LENGTH, PLATFORM_WIDTH
    z = L / 2
    keys = [node("Key%d" % i, (-1 + i, 0.26, 3.6), scale=(0.5, 0.04, 0.5),
                 components=shape("Cube", ["FinishBarrierKeyOff"])) for i in range(3)]
    root = {
        "name": "LevelFinishPlatform",
        "components": [{
            "type": "FinishPlatform",
            "triggerCollider": ref("Trigger"),
            "bobyMiddle": ref("BodyMiddle"),
            "bobyEndLeft": ref("BodyEndLeft"),
            "bobyEndRight": ref("BodyEndRight"),
            "barrierLeft": ref("BarrierLeft"),
            "barrierRight": ref("BarrierRightMount/BarrierRight"),
            "keysBgTile": ref("KeysBgTile"),
            "keysBgCap": ref("KeysBgCap"),
            "bowlingPinsParent": ref("BowlingPins"),
            "keys": [ref("Keys/" + k["name"]) for k in keys],
            "rendMiddle": ref("BodyMiddle"),
            "rendMarginLeft": ref("BodyEndLeft"),
            "rendMarginRight": ref("BodyEndRight"),
            "rendBarrierLeft": ref("BarrierLeft"),
            "rendBarrierRight": ref("BarrierRightMount/BarrierRight"),
            "matBarrierKeyOff": mat("FinishBarrierKeyOff"),
            "matBarrierKeyOn": mat("FinishBarrierKeyOn"),
            "matBarrierLockClosed": mat("FinishBarrierLockClosed"),
            "matBarrierLockOpened": mat("FinishBarrierLockOpened"),
            "matLedOff": mat("FinishLedOff"),
            "matLedOn": mat("FinishLedOn"),
            "matMarginOff": mat("FinishMarginOff"),
            "matMarginOn": mat("FinishMarginOn"),
            "matMarginTileOff": mat("FinishMarginTileOff"),
            "matMarginTileOn": mat("FinishMarginTileOn"),
            "matMiddleTileOff": mat("FinishMiddleTileOff"),
            "matMiddleTileOn": mat("FinishMiddleTileOn"),
            "finishCamera": ref("FinishCamera"),
        }],
        "children": [
            node("BodyMiddle", (0, 0, z), components=shape(
                "FinishPlatformMiddle", ["FinishMiddleTileOff", "FinishLedOff"]) + [
                    box_collider((W, 0.4, L), (0, -0.2, 0))], layer="Terrain Static"),
            node("BodyEndLeft", (-W / 2 - 0.5, 0, z), components=shape(
                "FinishPlatformMargin", ["FinishMarginOff", "FinishMarginTileOff", "FinishLedOff"]) + [
                    box_collider((1, 0.5, L), (0, -0.05, 0))], layer="Terrain Static"),
            node("BodyEndRight", (W / 2 + 0.5, 0, z), components=shape(
                "FinishPlatformMargin", ["FinishMarginOff", "FinishMarginTileOff", "FinishLedOff"]) + [
                    box_collider((1, 0.5, L), (0, -0.05, 0))], layer="Terrain Static"),
            # The wings swing up about their hinges at the platform's edges; the right one hangs
            # upside down so that its swing goes up too.
            node("BarrierLeft", (-W / 2, 0.45, 3), (0, 180, 0), components=shape(
                "FinishBarrierWingLeft",
                ["FinishBarrierBody", "FinishBarrierKeyOff", "FinishBarrierLockClosed"])),
            node("BarrierRightMount", (W / 2, 0.45, 3), (180, 0, 0), children=[
                node("BarrierRight", components=shape(
                    "FinishBarrierWingRight",
                    ["FinishBarrierBody", "FinishBarrierLockClosed", "FinishBarrierKeyOff"]))]),
            box("KeysBgTile", (0, 0.23, 3.6), (3, 0.02, 0.8), "FinishKeySlot"),
            box("KeysBgCap", (0, 0.23, 4.05), (3.2, 0.03, 0.1), "FinishMarginOn"),
            node("Keys", children=keys),
            bowling_pins(),
            node("Trigger", (0, 1.5, z), components=[box_collider((W, 3, L), trigger=True)]),
            node("FinishCamera", (0, 4.5, L + 6), (18, 180, 0), active=False,
                 components=[{"type": "Camera", "depth": 5}]),
        ]}
    return {"format": 1, "root": root}


def level_finish_platform_races(name, post):
    squares = []
    for i in range(16):
        for row in range(2):
            dark = (i + row) % 2 == 0
            squares.append(box("Square%02d_%d" % (i, row), (-3.75 + 0.5 * i, 0.01, -0.25 + 0.5 * row),
                               (0.5, 0.02, 0.5), "FinishCheckerDark" if dark else "FinishCheckerLight"))
    return {"format": 1, "root": {
        "name": name,
        "components": [{"type": "FinishPlatformRaces", "triggerCollider": ref("Trigger"),
                        "finishParticles": ref("FinishParticles")}],
        "children": [
            node("Line", children=squares),
            box("PostLeft", (-4.3, 1.75, 0), (0.4, 3.5, 0.4), post),
            box("PostRight", (4.3, 1.75, 0), (0.4, 3.5, 0.4), post),
            box("Banner", (0, 3.3, 0), (8.6, 0.5, 0.2), "FinishCheckerDark"),
            node("Trigger", (0, 1.5, 0), components=[box_collider((8, 3, 0.6), trigger=True)]),
            node("FinishParticles", (0, 3.2, 0), (-90, 0, 0), components=[particles(
                "GateConfetti", startLifetime={"min": 0.8, "max": 1.4},
                startSpeed={"min": 4, "max": 7}, startSize={"min": 0.12, "max": 0.25},
                rateOverTime=0, bursts=[{"time": 0, "count": 60, "cycles": 1, "interval": 0.01}],
                shape=1, shapeRadius=3.5, shapeAngle=35, gravityModifier=0.6, maxParticles=80)]),
        ]}}


def write(path, document):
    with open(C + "/" + path, "w") as out:
        out.write(json.dumps(document, indent=2) + "\n")


def main():
    for name, (shader, colour, *texture) in MATERIALS.items():
        material = {"shader": shader, "colors": {"_Color": colour}}
        if texture:
            # Particles need a sprite: without one each particle draws as a solid square.
            material["textures"] = {"_MainTex": {"resource": texture[0]}}
        write(MAT + name + ".material.json", material)
    platform_meshes()
    write("Prefabs/_Level/FinishGate.object.json", finish_gate())
    write("Prefabs/_Level/FinishGateHalloween.object.json", finish_gate_halloween())
    write("Prefabs/_Level/FinishGateLock.object.json", finish_gate_lock())
    write("Prefabs/_Level/LevelFinishPlatform.object.json", level_finish_platform())
    write("Prefabs/_Level/LevelFinishPlatformRaces.object.json",
          level_finish_platform_races("LevelFinishPlatformRaces", "FinishRacesPost"))
    write("Prefabs/_Level/LevelFinishPlatformRacesSG.object.json",
          level_finish_platform_races("LevelFinishPlatformRacesSG", "FinishRacesPostSG"))


if __name__ == "__main__":
    main()

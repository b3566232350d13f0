#!/usr/bin/env python3
"""Writes content/LevelPrefabs/demo_003_v01, the course of the level parts.

The reward stations and the cinematic camera piece are copied in from their templates under
Prefabs/_Level/ (references re-rooted, level parts bound to the level); the camera path is sampled
along the course centre with the ground flags of its blocks. Run from anywhere:
    scripts/demo_003_layout.py [repository root]
"""
import copy
import json
import os
import sys

from template_refs import reroot
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + '/content'
NAME = 'demo_003_v01'
M = lambda n: {"resource": "Prefabs/_Level/Materials/" + n}
TERRAIN_MATS = [M("Theme01_TerrainSides"), M("Theme01_TerrainTopSides"), M("Theme01_TerrainTop"), M("Theme01_TerrainBottom")]
LEVEL_PARTS = {"SlotMachine", "PickGameCards", "RVTicket", "Roullete", "PachinkoMachine", "CoinPot",
               "CoinChestTarget", "ObjectSpawner", "ProjectileSpawner"}
static_colliders = []

def ref(p): return {"ref": p}

def block(name, z0, z1, width=8, x=0, appearance=0, extra=None):
    path = "Terrain/" + name
    static_colliders.append(ref(path))
    comps = [{"type": "MeshFilter", "mesh": {"resource": "Meshes/TerrainBlock"}},
             {"type": "MeshRenderer", "materials": TERRAIN_MATS},
             {"type": "BoxCollider"},
             {"type": "Terrain", "level": ref("."), "appearance": appearance, "theRenderer": ref(path)}]
    if extra: comps += extra(path)
    return {"name": name, "layer": "Terrain Static", "position": [x, -0.5, (z0 + z1) / 2],
            "scale": [width, 1, z1 - z0], "components": comps}

def embed(template, name, parent, position, rotation=(0, 0, 0), scale=None):
    root = copy.deepcopy(json.load(open(C + "/Prefabs/_Level/" + template + ".object.json"))["root"])
    prefix = parent + "/" + name
    root = reroot(root, prefix)
    root["name"] = name
    root["position"] = list(position)
    root["rotation"] = list(rotation)
    if scale: root["scale"] = list(scale)
    def bind(n):
        for c in n.get("components", []):
            if c["type"] in LEVEL_PARTS: c["level"] = ref(".")
        for ch in n.get("children", []): bind(ch)
    bind(root)
    return root

def cube(name, pos, scale, mat, layer=None, comps=None, rot=(0, 0, 0)):
    n = {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
         "components": [{"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
                        {"type": "MeshRenderer", "materials": [M(mat)]}] + (comps or [])}
    if layer: n["layer"] = layer
    return n

# ---- course: start at z 0, finish at z 150
blocks = [block("StartBlock", -4, 6, extra=lambda p: [{"type": "StartPlatform", "platformRenderer": ref(p), "animationSpeed": 1}]),
          block("Spawners", 6, 36), block("Pushers", 36, 66), block("Stations", 66, 102),
          block("Wheel", 102, 118, width=12),
          block("Approach", 124, 140), block("FinishBlock", 140, 150)]
# a gap 118..124 the ball jumps over from a ramp lip: the camera path marks it off the ground
rails = [cube("RailLeft", (-4.2, 0.25, 50), (0.4, 0.5, 28), "Rail", "Obstacle", [{"type": "BoxCollider"}]),
         cube("RailRight", (4.2, 0.25, 50), (0.4, 0.5, 28), "Rail", "Obstacle", [{"type": "BoxCollider"}])]
static_colliders += [ref("Rails/RailLeft"), ref("Rails/RailRight")]
lip = cube("Lip", (0, 0.25, 116.5), (12, 0.5, 3), "Theme01_PlatformTop", "Terrain Static",
           [{"type": "BoxCollider"}], rot=(-12, 0, 0))
static_colliders.append(ref("Lip"))

# ---- spawners
def portal(name, pos=(0, 0, 0), rot=(0, 0, 0), size=(2.4, 2.4)):
    ring = {"name": "Frame", "rotation": [90, 0, 0], "scale": [size[0], 0.08, size[1]],
            "components": [{"type": "MeshFilter", "mesh": {"resource": "Meshes/Torus"}},
                           {"type": "MeshRenderer", "materials": [M("SpawnerPortal")]}]}
    return {"name": name, "position": list(pos), "rotation": list(rot),
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": {"x": size[0], "y": size[1], "z": 0.1}}],
            "children": [ring]}

def object_spawner(name, pos, rot, fields, children=()):
    sp = {"type": "ObjectSpawner", "level": ref("."), "portal": ref("Spawners/" + name + "/Portal"),
          "objectOffset": 0.8}
    sp.update(fields)
    return {"name": name, "position": list(pos), "rotation": list(rot), "components": [sp],
            "children": [portal("Portal")] + list(children)}

spawners = {"name": "Spawners", "children": [
    object_spawner("BallSpawner", (-2.5, 3.5, 14), (20, 0, 0),
                   {"objectType": 0, "delay": 0.5, "interval": 2.5, "intervalVariation": 1,
                    "spawningSpeed": 3, "objectSize": {"x": 1, "y": 1, "z": 1}}),
    object_spawner("BoxSpawner", (2.5, 3.5, 20), (20, 0, 0),
                   {"objectType": 1, "delay": 1, "interval": 3, "intervalVariation": 1,
                    "spawningSpeed": 3, "objectSize": {"x": 1, "y": 1, "z": 1},
                    "spawningObject": {"template": "Prefabs/_Level/SpawnerBox"}}),
    {"name": "ProjectileSpawner", "position": [-6, 1, 28], "rotation": [0, 90, 0],
     "components": [{"type": "ProjectileSpawner", "level": ref("."),
                     "portalStart": ref("Spawners/ProjectileSpawner/Start"),
                     "portalEnd": ref("Spawners/ProjectileSpawner/End"),
                     "delay": 0.3, "interval": 1.6, "intervalVariation": 0.4,
                     "projectileSpeed": 5, "projectileSize": 0.8, "objectOffset": 0.5}],
     "children": [portal("Start", size=(1.6, 1.6)), portal("End", (0, 0, 12), (0, 180, 0), size=(1.6, 1.6))]},
]}

# ---- push objects
def push(kind, name, pos, size, mat, fields=None, sphere=False, mass=1, tag="PushBox", emitter=0):
    part = {"type": kind, "level": ref("."), "theRenderer": ref("Pushers/" + name + "/Model")}
    part.update(fields or {})
    collider = {"type": "SphereCollider", "radius": 0.5} if sphere else {"type": "BoxCollider"}
    model = {"name": "Model", "components": [
        {"type": "MeshFilter", "mesh": {"resource": "Meshes/Sphere" if sphere else "Meshes/Cube"}},
        {"type": "MeshRenderer", "materials": [M(mat)]}]}
    children = [model]
    if fields and fields.get("isExplosive"):
        children.append({"name": "Band", "scale": [1.04, 0.25, 1.04], "components": [
            {"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
            {"type": "MeshRenderer", "materials": [M("ExplosiveBand")]}]})
    return {"name": name, "tag": tag, "position": list(pos), "scale": list(size),
            "components": [collider, {"type": "Rigidbody", "mass": mass},
                           {"type": "SoundEmitter", "level": ref("."), "emitterType": emitter}, part],
            "children": children}

pushers = [push("PushBall", "Push Ball", (-1.5, 0.8, 40), (1.6, 1.6, 1.6), "PushBall", sphere=True, mass=2,
                tag="PushBall", emitter=2),
           push("PushBox", "Push Box", (1.8, 0.75, 44), (1.5, 1.5, 1.5), "PushBox", mass=3, emitter=0)]
n = 0
for row, count in enumerate([3, 2, 1]):
    for i in range(count):
        n += 1
        x = (i - (count - 1) / 2) * 0.72
        pushers.append(push("PushSmallBox", "Small Box %d" % n, (x, 0.35 + row * 0.7, 50), (0.7, 0.7, 0.7),
                            "PushSmallBox", {"drag": 0, "angularDrag": 0}, mass=0.5, emitter=7))
pushers.append(push("PushBox", "Explosive Box", (0, 0.6, 58), (1.2, 1.2, 1.2), "ExplosiveBox",
                    {"isExplosive": True}, mass=1, emitter=0))
pushers_group = {"name": "Pushers", "children": pushers}

# ---- tutorial pieces
def trigger(name, pos, size, comp):
    return {"name": name, "position": list(pos),
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": {"x": size[0], "y": size[1], "z": size[2]}},
                           {"type": comp}]}
tutorial = {"name": "Tutorial", "children": [
    {"name": "Zone", "position": [0, 0, 8], "components": [{"type": "TutorialZone", "level": ref(".")}],
     "children": [trigger("Trigger", (0, 1.5, 4), (8, 3, 8), "TutorialZoneTrigger")]},
    trigger("Hint", (0, 1.5, 36), (8, 3, 2), "TutorialHintTrigger")]}
targets = []
for i, z in enumerate([60, 62, 64]):
    nm = "Target %d" % i
    targets.append({"name": nm, "position": [0, 0.05, z], "components": [
        {"type": "MeshFilter", "mesh": {"resource": "Meshes/Cylinder"}},
        {"type": "MeshRenderer", "enabled": False, "materials": [M("TutorialMarker")]},
        {"type": "TutorialTarget", "level": ref("."), "group": 1, "index": i,
         "theRenderer": ref("Tutorial/Targets/" + nm), "triggerCollider": ref("Tutorial/Targets/" + nm + "/Trigger")}],
        "children": [{"name": "Trigger", "position": [0, 1, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": {"x": 8, "y": 2, "z": 0.5}}]}]})
tutorial["children"].append({"name": "Targets", "children": targets})

# ---- stations (the templates of the reward stations, placed)
stations = {"name": "Stations", "children": [
    embed("CoinPot", "CoinPot", "Stations", (-2.6, 0, 70)),
    embed("SlotMachine", "SlotMachine", "Stations", (2.6, 0, 76), (0, 180, 0)),
    embed("PickGameCards", "PickGameCards", "Stations", (-2.6, 0, 84), (0, 180, 0)),
    embed("RVTicket", "RVTicket", "Stations", (2.6, 0, 90)),
    embed("CoinChestTarget", "CoinChestTarget", "Stations", (0, 0, 98)),
    embed("Roullete", "Roullete", "Stations", (0, 0.01, 110), scale=(1, 1, 1)),
]}

cinematic = embed("CinematicCamera", "CinematicCamera", "Scenery", (0, 0, 102))
cinematic["name"] = "CinematicCamera"
scenery = {"name": "Scenery", "children": [cinematic]}

# ---- spawnpoints and coins
def spawnpoint(num, z):
    nm = "Spawnpoint %d" % num
    return {"name": nm, "position": [0, 0, z], "components": [
        {"type": "Spawnpoint", "level": ref("."), "spawnpointNumber": num,
         "spawnPoint": {"position": [0, 0.55, z], "rotation": [0, 0, 0]},
         "triggerCollider": ref("Spawnpoints/" + nm + "/Trigger"), "body": ref("Spawnpoints/" + nm + "/Pad")}],
        "children": [{"name": "Pad", "position": [0, 0.05, 0], "scale": [1.6, 0.1, 1.6], "components": [
            {"type": "MeshFilter", "mesh": {"resource": "Meshes/SpawnpointPad"}},
            {"type": "MeshRenderer", "materials": [M("Theme01_SpawnpointMain"), M("Theme01_SpawnpointLed")]}]},
            {"name": "Trigger", "tag": "Spawnpoint", "position": [0, 1, 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": {"x": 8, "y": 2, "z": 1}}]}]}
sps = [spawnpoint(1, 34), spawnpoint(2, 66), spawnpoint(3, 126)]
coins = [{"name": "Coin %d" % (i + 1), "position": [0, 0.7, z], "components": [
    {"type": "CollectableContainer", "level": ref("."), "uniqueID": i + 1, "collectableGroup": 0}]}
    for i, z in enumerate([3, 5, 10, 24, 32, 38, 54, 68, 80, 94, 106, 128, 134, 144])]

# ---- the camera path, sampled along the course centre 1 m up, every 0.5 m
def on_ground(z):
    grounds = [(-4, 118), (124, 150)]
    return any(a - 1 <= z <= b + 1 for a, b in grounds)
L = 150.0; step = 0.5
zs = [0.0] + [step * i for i in range(1, int(L / step)) if step * i <= L - step + 1e-4] + [L]
path = {"points": [[0, 1, z] for z in zs], "isOnGround": [on_ground(z) for z in zs],
        "length": L, "pointsStep": step, "calculationRadius": 50}

# keys copied from the obstacle course, moved onto this one
d2 = json.load(open(C + "/LevelPrefabs/demo_002_v01/demo_002_v01.object.json"))["root"]
keys = copy.deepcopy([c for c in d2["children"] if c["name"] == "Keys"][0])
for key, (x, z) in zip(keys["children"], [(1.5, 46), (-1.5, 92), (1.5, 132)]):
    key["position"] = [x, 0.8, z]
level = {"type": "Level", "id": 3, "version": 1, "prefix": "demo",
         "levelTheme": {"resource": "Prefabs/_Level/Themes/LevelTheme_01"},
         "activeLevelSetup": 0, "environmentID": 0,
         "hasSpawnPointStart": True, "spawnPointStart": {"position": [0, 0.55, 0]},
         "pointStart": {"position": [0, 0, 0]}, "pointFinish": {"position": [0, 0, 150]},
         "panoramaPoint": {"position": [0, 26, 40], "rotation": [35, 0, 0]},
         "hasBonusLevelPortalLocation": True,
         "bonusLevelPortalLocation": {"position": [0, 0, 146], "rotation": [0, 0, 0]},
         "spawnpoints": [ref("Spawnpoints/" + s["name"]) for s in sps],
         "staticColliders": static_colliders,
         "collectableContainers": [ref("Pickups/" + c["name"]) for c in coins],
         "collectableKeys": [ref("Keys/" + k["name"]) for k in keys["children"]],
         "cameraPaths": [path],
         "coinPot": ref("Stations/CoinPot"), "slotMachine": ref("Stations/SlotMachine"),
         "pickGameCards": ref("Stations/PickGameCards"), "rvTicket": ref("Stations/RVTicket"),
         "tutorialTargets": [ref("Tutorial/Targets/" + t["name"]) for t in targets]}
doc = {"format": 1, "root": {"name": NAME, "components": [level], "children": [
    {"name": "Terrain", "children": blocks}, {"name": "Rails", "children": rails}, lip,
    spawners, pushers_group, tutorial, stations, scenery,
    {"name": "Spawnpoints", "children": sps}, {"name": "Pickups", "children": coins}, keys]}}
os.makedirs(C + "/LevelPrefabs/" + NAME, exist_ok=True)
json.dump(doc, open(C + "/LevelPrefabs/%s/%s.object.json" % (NAME, NAME), "w"), indent=1)
print("written", len(json.dumps(doc)))

#!/usr/bin/env python3
"""Writes content/LevelPrefabs/000_Demo, the small section pool: a start, two middles and an end.

Sections join finish to start, so each one begins at its own origin heading +z. The start runs
straight; the first middle turns right, so its finish faces +x; the second middle weaves between
low walls between two pipes; the end closes with the finish block. Every section belongs to a world of its own (the
joint portals show the next one) and carries a key of difficulty 0 (a composite keeps only the
first). Both middles carry a coin pot (a composite adopts the first). The pool details list the
four sections. Run from anywhere:
    scripts/demo_sections_layout.py [repository root]
"""
import copy
import json
import os
import sys

from template_refs import reroot
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + '/content'
POOL = 'Demo'
FOLDER = C + '/LevelPrefabs/000_' + POOL
ID, VERSION = 1, 1
M = lambda n: {"resource": "Prefabs/_Level/Materials/" + n}
TERRAIN_MATS = [M("Theme01_TerrainSides"), M("Theme01_TerrainTopSides"), M("Theme01_TerrainTop"), M("Theme01_TerrainBottom")]
STEP = 0.5


def ref(p): return {"ref": p}


class Section:
    def __init__(self, kind, number, world):
        self.name = "%03d_v%02d_%s_%d" % (ID, VERSION, kind, number)
        self.kind, self.number, self.world = kind, number, world
        self.static, self.children = [], {}
        self.coins, self.spawnpoints, self.path = [], [], []
        self.unique = 1000 * (number + {"Start": 0, "Mid": 10, "End": 20}[kind])
        self.extra = {}
        self.pipes = []

    def group(self, name):
        return self.children.setdefault(name, [])

    def block(self, name, center, size, appearance=0, extra=None):
        path = "Terrain/" + name
        self.static.append(ref(path))
        comps = [{"type": "MeshFilter", "mesh": {"resource": "Meshes/TerrainBlock"}},
                 {"type": "MeshRenderer", "materials": TERRAIN_MATS},
                 {"type": "BoxCollider"},
                 {"type": "Terrain", "level": ref("."), "appearance": appearance, "theRenderer": ref(path)}]
        if extra: comps += extra(path)
        self.group("Terrain").append({"name": name, "layer": "Terrain Static",
                                      "position": [center[0], -0.5, center[1]],
                                      "scale": [size[0], 1, size[1]], "components": comps})

    def wall(self, group, name, center, size, mat="Rail", height=0.5):
        self.static.append(ref(group + "/" + name))
        self.group(group).append({"name": name, "layer": "Obstacle",
                                  "position": [center[0], height / 2, center[1]],
                                  "scale": [size[0], height, size[1]],
                                  "components": [{"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
                                                 {"type": "MeshRenderer", "materials": [M(mat)]},
                                                 {"type": "BoxCollider"}]})

    def coin(self, x, z):
        self.unique += 1
        nm = "Coin %d" % (len(self.coins) + 1)
        self.coins.append({"name": nm, "position": [x, 0.7, z], "components": [
            {"type": "CollectableContainer", "level": ref("."), "uniqueID": self.unique, "collectableGroup": 0}]})

    def spawnpoint(self, x, z, yaw=0):
        num = len(self.spawnpoints) + 1
        nm = "Spawnpoint %d" % num
        self.spawnpoints.append({"name": nm, "position": [x, 0, z], "rotation": [0, yaw, 0], "components": [
            {"type": "Spawnpoint", "level": ref("."), "spawnpointNumber": num,
             "spawnPoint": {"position": [x, 0.55, z], "rotation": [0, yaw, 0]},
             "triggerCollider": ref("Spawnpoints/" + nm + "/Trigger"), "body": ref("Spawnpoints/" + nm + "/Pad")}],
            "children": [{"name": "Pad", "position": [0, 0.05, 0], "scale": [1.6, 0.1, 1.6], "components": [
                {"type": "MeshFilter", "mesh": {"resource": "Meshes/SpawnpointPad"}},
                {"type": "MeshRenderer", "materials": [M("Theme01_SpawnpointMain"), M("Theme01_SpawnpointLed")]}]},
                {"name": "Trigger", "tag": "Spawnpoint", "position": [0, 1, 0], "components": [
                    {"type": "BoxCollider", "isTrigger": True, "size": {"x": 8, "y": 2, "z": 1}}]}]})

    def key(self, x, z):
        self.unique += 1
        nm = "Key 0"
        part = lambda name, pos, rot, scale, mesh: {
            "name": name, "position": pos, "rotation": rot, "scale": scale, "components": [
                {"type": "MeshFilter", "mesh": {"resource": "Meshes/" + mesh}},
                {"type": "MeshRenderer", "materials": [M("Key")]}]}
        self.group("Keys").append({"name": nm, "tag": "LevelKey", "position": [x, 1.0, z], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": {"x": 1.2, "y": 1.6, "z": 1.2}},
            {"type": "CollectableKey", "level": ref("."), "uniqueID": self.unique, "difficulty": 0,
             "triggerCollider": ref("Keys/" + nm), "key": ref("Keys/" + nm + "/Key")}],
            "children": [{"name": "Key", "children": [
                part("Ring", [0, 0.3, 0], [90, 0, 0], [0.6, 0.6, 0.6], "Torus"),
                part("Shaft", [0, -0.15, 0], [0, 0, 0], [0.1, 0.6, 0.1], "Cube"),
                part("Bit", [0.1, -0.35, 0], [0, 0, 0], [0.2, 0.1, 0.1], "Cube")]}]})

    def coin_pot(self, x, z, yaw=0):
        root = copy.deepcopy(json.load(open(C + "/Prefabs/_Level/CoinPot.object.json"))["root"])
        root = reroot(root, "Stations/CoinPot")
        root["name"] = "CoinPot"
        root["position"], root["rotation"] = [x, 0, z], [0, yaw, 0]
        for comp in root["components"]:
            if comp["type"] == "CoinPot": comp["level"] = ref(".")
        self.group("Stations").append(root)
        self.extra["coinPot"] = ref("Stations/CoinPot")

    def pipe(self, name, center, length):
        # A tube along the course; the level finds its pipes among its direct children.
        self.pipes.append({"name": name, "tag": "Pipe", "position": [center[0], 0.35, center[1]],
                           "rotation": [90, 0, 0], "scale": [0.5, length, 0.5], "components": [
                               {"type": "MeshFilter", "mesh": {"resource": "Meshes/Cylinder"}},
                               {"type": "MeshRenderer", "materials": [M("Theme01_Pipe")]},
                               {"type": "Pipe", "level": ref("."), "theRenderer": ref(name)}]})

    def walk(self, points):
        # The camera path: the course centre 1 m up, sampled every STEP metres along the polyline.
        out = []
        for (ax, az), (bx, bz) in zip(points, points[1:]):
            length = ((bx - ax) ** 2 + (bz - az) ** 2) ** 0.5
            n = int(round(length / STEP))
            for i in range(n):
                t = i / n
                out.append([round(ax + (bx - ax) * t, 4), 1, round(az + (bz - az) * t, 4)])
        out.append([points[-1][0], 1, points[-1][1]])
        self.path = out

    def document(self, finish, finish_yaw=0, start_platform=True):
        length = STEP * (len(self.path) - 1)
        level = {"type": "Level", "id": ID, "version": VERSION, "prefix": "",
                 "levelTheme": {"resource": "Prefabs/_Level/Themes/LevelTheme_01"},
                 "activeLevelSetup": 0, "environmentID": self.world,
                 "hasSpawnPointStart": True, "spawnPointStart": {"position": [0, 0.55, 0]},
                 "pointStart": {"position": [0, 0, 0]},
                 "pointFinish": {"position": [finish[0], 0, finish[1]], "rotation": [0, finish_yaw, 0]},
                 "spawnpoints": [ref("Spawnpoints/" + s["name"]) for s in self.spawnpoints],
                 "staticColliders": self.static,
                 "collectableContainers": [ref("Pickups/" + c["name"]) for c in self.coins],
                 "collectableKeys": [ref("Keys/" + k["name"]) for k in self.children.get("Keys", [])],
                 "cameraPaths": [{"points": self.path, "isOnGround": [True] * len(self.path),
                                  "length": length, "pointsStep": STEP, "calculationRadius": 50}]}
        level.update(self.extra)
        groups = dict(self.children)
        groups["Spawnpoints"] = self.spawnpoints
        groups["Pickups"] = self.coins
        children = [{"name": name, "children": nodes} for name, nodes in groups.items() if nodes]
        children += self.pipes
        return {"format": 1, "root": {"name": self.name, "components": [level], "children": children}}


def start_pad(path):
    return [{"type": "StartPlatform", "platformRenderer": ref(path), "animationSpeed": 1}]


sections = []

# Start: 28 m straight, in world 1.
s = Section("Start", 1, 1)
s.block("StartBlock", (0, 1), (8, 10), extra=start_pad)
s.block("Straight", (0, 17), (8, 22))
s.wall("Rails", "RailLeft", (-4.2, 17), (0.4, 22))
s.wall("Rails", "RailRight", (4.2, 17), (0.4, 22))
for z in (6, 9, 12, 20, 23):
    s.coin(0, z)
s.key(1.5, 16)
s.spawnpoint(0, 14)
s.walk([(0, 0), (0, 28)])
sections.append((s, (0, 28), 0))

# Middle 1: 14 m ahead, a corner, 12 m to the right; its finish faces +x. World 2.
s = Section("Mid", 1, 2)
s.block("Entry", (0, 7), (8, 14))
s.block("Corner", (0, 18), (8, 8), appearance=9)
s.block("Exit", (10, 18), (12, 8))
s.wall("Rails", "RailOuterLeft", (-4.2, 11.1), (0.4, 22.2))
s.wall("Rails", "RailOuterTop", (6, 22.2), (20, 0.4))
s.wall("Rails", "RailInnerRight", (4.2, 7), (0.4, 14))
s.wall("Rails", "RailInnerBottom", (10, 13.8), (12, 0.4))
for x, z in ((0, 4), (0, 8), (0, 12), (-1, 16), (2, 18), (7, 18), (11, 18)):
    s.coin(x, z)
s.key(-1.5, 10)
s.coin_pot(-2.4, 20.2)
s.spawnpoint(6, 18, 90)
s.walk([(0, 0), (0, 18), (16, 18)])
sections.append((s, (16, 18), 90))

# Middle 2: 30 m weaving between low walls, in the snow world.
s = Section("Mid", 2, 806)
s.block("Straight", (0, 15), (8, 30), appearance=2)
s.wall("Rails", "RailLeft", (-4.2, 15), (0.4, 30))
s.wall("Rails", "RailRight", (4.2, 15), (0.4, 30))
for i, (x, z) in enumerate(((-1.8, 9), (1.8, 15), (-1.8, 21))):
    s.wall("Walls", "Wall %d" % (i + 1), (x, z), (4.4, 0.6), mat="PushBox", height=0.8)
for x, z in ((0, 3), (2, 9), (-2, 15), (2, 21), (0, 27)):
    s.coin(x, z)
s.key(0, 12)
s.coin_pot(2.4, 26)
s.pipe("Pipe Left", (-4.8, 15), 30)
s.pipe("Pipe Right", (4.8, 15), 30)
s.spawnpoint(0, 5)
s.walk([(0, 0), (0, 30)])
sections.append((s, (0, 30), 0))

# End: 16 m to the finish block, in the night world 6.
s = Section("End", 1, 6)
s.block("Straight", (0, 6), (8, 12))
s.block("FinishBlock", (0, 14), (8, 4), appearance=9)
s.wall("Rails", "RailLeft", (-4.2, 8), (0.4, 16))
s.wall("Rails", "RailRight", (4.2, 8), (0.4, 16))
for z in (3, 6, 9):
    s.coin(0, z)
s.key(-1.5, 7)
s.spawnpoint(0, 4)
s.walk([(0, 0), (0, 16)])
sections.append((s, (0, 16), 0))

details = []
for s, finish, yaw in sections:
    os.makedirs(FOLDER + "/" + s.name, exist_ok=True)
    with open("%s/%s/%s.object.json" % (FOLDER, s.name, s.name), "w") as f:
        json.dump(s.document(finish, yaw), f, indent=1)
        f.write("\n")
    details.append({"levelSceneName": s.name, "levelScenePath": "LevelPrefabs/000_%s/%s/" % (POOL, s.name),
                    "isValid": True, "levelID": ID, "levelVersion": VERSION, "levelPrefix": "",
                    "sectionType": {"Start": 1, "Mid": 2, "End": 3}[s.kind], "sectionNumber": s.number,
                    "sectionPoolName": POOL, "hasPortal": False, "isUnique": False, "hasHardSection": False})
with open(FOLDER + "/000_PoolDetails.asset.json", "w") as f:
    json.dump({"sections": details}, f, indent=1)
    f.write("\n")
print("written", ", ".join(s.name for s, _, _ in sections))

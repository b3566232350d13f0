#!/usr/bin/env python3
"""Writes tests/fixtures/LevelPrefabs: small hand-made campaign levels for the level chain.

Campaign levels 1-23 and 69-75 as the chain loads them (NNN_v01; the multiples of 4 are played by
the bonus objects bonus_001_v01 ... bonus_007_v01), the hardcore start piece hardstart_001_v04
with its glowing gate, and the hardcore level pieces hardlevel_001_v01 ... hardlevel_009_v01.
Every level is a floor with rails from 7 m before its start (its origin, heading +z; the gate
after the previous level covers the rest of the 9 m between levels) to its finish, a few
coins, a key of difficulty 0, a spawnpoint and a camera path; some end turned, so the chain
winds. Levels 5, 6 and 13 belong to worlds of their own (their gates open portals), levels 9 and
17 carry a world portal (9 at a place of its own), 71 and 73 an entry into a hardcore detour.
Copy the folder into a content copy's LevelPrefabs/ to play the campaign. Run from anywhere:
    scripts/campaign_fixtures.py [repository root]
"""
import json
import math
import os
import shutil
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = ROOT + '/tests/fixtures/LevelPrefabs'
M = lambda n: {"resource": "Prefabs/_Level/Materials/" + n}
TERRAIN = [M("Theme01_TerrainSides"), M("Theme01_TerrainTopSides"), M("Theme01_TerrainTop"),
           M("Theme01_TerrainBottom")]
BONUS_TERRAIN = [M("Theme01_TerrainSides"), M("Theme01_TerrainTopSides"), M("Theme01_BonusTop"),
                 M("Theme01_TerrainBottom")]
STEP = 0.5
WIDTH = 8
# From the previous gate's floor (2 m past the previous finish) to the start: the gap is 9 m.
APRON = 7


def ref(p): return {"ref": p}


def r(v): return round(v, 4)


class Course:
    """A floor along a polyline of straight legs, each leg a block turned along it."""

    def __init__(self, name, level_id, version, prefix, legs, world=0, bonus=False):
        self.name, self.id, self.version, self.prefix = name, level_id, version, prefix
        self.world, self.bonus = world, bonus
        self.children = {"Terrain": [], "Rails": [], "Pickups": [], "Keys": [], "Spawnpoints": []}
        self.static = []
        self.extra = {}
        self.unique = 100
        # legs: (length, turn in degrees at the leg's end)
        self.points, self.yaws = [(0.0, 0.0)], [0.0]
        # The apron before the start reaches back to the previous gate's floor.
        self.block("Apron", (0.0, -APRON), 0.0, APRON, False)
        yaw = 0.0
        for i, (length, turn) in enumerate(legs):
            x, z = self.points[-1]
            a = math.radians(yaw)
            self.points.append((x + math.sin(a) * length, z + math.cos(a) * length))
            self.block("Floor %d" % (i + 1), (x, z), yaw, length, i + 1 < len(legs))
            yaw += turn
            self.yaws.append(yaw)
        self.finish = self.points[-1]
        self.finish_yaw = yaw

    def block(self, name, start, yaw, length, corner):
        a = math.radians(yaw)
        # A leg before a turn reaches half the width past its end, covering the corner; the last
        # one ends on the finish.
        reach = length + (WIDTH / 2 if corner else 0)
        cx, cz = start[0] + math.sin(a) * reach / 2, start[1] + math.cos(a) * reach / 2
        path = "Terrain/" + name
        self.static.append(ref(path))
        self.children["Terrain"].append({
            "name": name, "layer": "Terrain Static", "position": [r(cx), -0.5, r(cz)],
            "rotation": [0, yaw, 0], "scale": [WIDTH, 1, r(reach)], "components": [
                {"type": "MeshFilter", "mesh": {"resource": "Meshes/TerrainBlock"}},
                {"type": "MeshRenderer", "materials": BONUS_TERRAIN if self.bonus else TERRAIN},
                {"type": "BoxCollider"},
                {"type": "Terrain", "level": ref("."), "appearance": 0, "theRenderer": ref(path)}]})
        for side, sign in (("Left", -1), ("Right", 1)):
            rail = "%s %s" % (name, side)
            ox, oz = math.cos(a) * sign * (WIDTH / 2 + 0.2), -math.sin(a) * sign * (WIDTH / 2 + 0.2)
            self.static.append(ref("Rails/" + rail))
            self.children["Rails"].append({
                "name": rail, "layer": "Obstacle", "position": [r(cx + ox), 0.25, r(cz + oz)],
                "rotation": [0, yaw, 0], "scale": [0.4, 0.5, r(reach)], "components": [
                    {"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
                    {"type": "MeshRenderer", "materials": [M("Rail")]}, {"type": "BoxCollider"}]})

    def along(self, leg, t):
        (ax, az), (bx, bz) = self.points[leg], self.points[leg + 1]
        return ax + (bx - ax) * t, az + (bz - az) * t

    def coins(self, count):
        for i in range(count):
            x, z = self.along(0, (i + 1) / (count + 2))
            self.unique += 1
            self.children["Pickups"].append({"name": "Coin %d" % (i + 1), "position": [r(x), 0.7, r(z)],
                                             "components": [{"type": "CollectableContainer", "level": ref("."),
                                                             "uniqueID": self.unique, "collectableGroup": 0}]})

    def key(self):
        x, z = self.along(len(self.points) - 2, 0.5)
        self.unique += 1
        self.children["Keys"].append({"name": "Key 0", "tag": "LevelKey", "position": [r(x + 1.5), 1.0, r(z)],
                                      "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": {"x": 1.2, "y": 1.6, "z": 1.2}},
            {"type": "CollectableKey", "level": ref("."), "uniqueID": self.unique, "difficulty": 0,
             "triggerCollider": ref("Keys/Key 0"), "key": ref("Keys/Key 0/Key")}],
            "children": [{"name": "Key", "rotation": [90, 0, 0], "scale": [0.6, 0.6, 0.6], "components": [
                {"type": "MeshFilter", "mesh": {"resource": "Meshes/Torus"}},
                {"type": "MeshRenderer", "materials": [M("Key")]}]}]})

    def spawnpoint(self):
        x, z = self.along(0, 0.6)
        yaw = self.yaws[0]
        name = "Spawnpoint 1"
        self.children["Spawnpoints"].append({"name": name, "position": [r(x), 0, r(z)], "rotation": [0, yaw, 0],
                                             "components": [
            {"type": "Spawnpoint", "level": ref("."), "spawnpointNumber": 1,
             "spawnPoint": {"position": [r(x), 0.55, r(z)], "rotation": [0, yaw, 0]},
             "triggerCollider": ref("Spawnpoints/%s/Trigger" % name), "body": ref("Spawnpoints/%s/Pad" % name)}],
            "children": [{"name": "Pad", "position": [0, 0.05, 0], "scale": [1.6, 0.1, 1.6], "components": [
                {"type": "MeshFilter", "mesh": {"resource": "Meshes/SpawnpointPad"}},
                {"type": "MeshRenderer", "materials": [M("Theme01_SpawnpointMain"), M("Theme01_SpawnpointLed")]}]},
                {"name": "Trigger", "tag": "Spawnpoint", "position": [0, 1, 0], "components": [
                    {"type": "BoxCollider", "isTrigger": True, "size": {"x": 8, "y": 2, "z": 1}}]}]})

    def hardcore_entry(self):
        # A marker beside the course where the detour hangs: shown once the detour is loaded.
        x, z = self.along(len(self.points) - 2, 0.3)
        yaw = self.yaws[-2]
        a = math.radians(yaw + 90)
        lx, lz = x + math.sin(a) * 10, z + math.cos(a) * 10
        self.children["Hardcore"] = [{"name": "Entry", "active": False, "position": [r(x + math.sin(a) * 5), 0.1, r(z + math.cos(a) * 5)],
                                      "rotation": [0, yaw + 90, 0], "scale": [2, 0.2, 2], "components": [
                                          {"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
                                          {"type": "MeshRenderer", "materials": [M("Rail")]}]}]
        self.extra["hardcoreSectionEntry"] = [ref("Hardcore/Entry")]
        self.extra["hardcoreSectionLocation"] = {"position": [r(lx), 0, r(lz)], "rotation": [0, yaw + 90, 0]}

    def bonus_portal_place(self):
        # Beside the second leg, facing back across the course.
        x, z = self.along(len(self.points) - 2, 0.5)
        yaw = self.yaws[-2]
        a = math.radians(yaw - 90)
        self.extra["hasBonusLevelPortalLocation"] = True
        self.extra["bonusLevelPortalLocation"] = {
            "position": [r(x + math.sin(a) * 2.5), 0, r(z + math.cos(a) * 2.5)], "rotation": [0, yaw + 90, 0]}

    def portal_location(self, t):
        x, z = self.along(0, t)
        self.extra["hasPortalLocation"] = True
        self.extra["portalLocation"] = {"position": [r(x), 0, r(z)], "rotation": [0, self.yaws[0], 0]}

    def document(self):
        path = []
        for (ax, az), (bx, bz) in zip(self.points, self.points[1:]):
            n = max(1, int(round(math.hypot(bx - ax, bz - az) / STEP)))
            path += [[r(ax + (bx - ax) * i / n), 1, r(az + (bz - az) * i / n)] for i in range(n)]
        path.append([r(self.finish[0]), 1, r(self.finish[1])])
        level = {"type": "Level", "id": self.id, "version": self.version, "prefix": self.prefix,
                 "levelTheme": {"resource": "Prefabs/_Level/Themes/LevelTheme_01"},
                 "activeLevelSetup": 0, "environmentID": self.world,
                 "hasSpawnPointStart": True, "spawnPointStart": {"position": [0, 0.55, 0]},
                 "pointStart": {"position": [0, 0, 0]},
                 "pointFinish": {"position": [r(self.finish[0]), 0, r(self.finish[1])],
                                 "rotation": [0, self.finish_yaw, 0]},
                 "spawnpoints": [ref("Spawnpoints/" + s["name"]) for s in self.children["Spawnpoints"]],
                 "staticColliders": self.static,
                 "collectableContainers": [ref("Pickups/" + c["name"]) for c in self.children["Pickups"]],
                 "collectableKeys": [ref("Keys/" + k["name"]) for k in self.children["Keys"]],
                 "cameraPaths": [{"points": path, "isOnGround": [True] * len(path),
                                  "length": STEP * (len(path) - 1), "pointsStep": STEP,
                                  "calculationRadius": 50}]}
        level.update(self.extra)
        children = [{"name": k, "children": v} for k, v in self.children.items() if v]
        return {"format": 1, "root": {"name": self.name, "components": [level], "children": children}}


def hard_gate(course):
    # The detour's gate: a body drawing its frame and its light, and three light lines across.
    x, z = course.along(0, 0.15)
    lines = []
    for i, h in enumerate((1.0, 2.0, 3.0)):
        lines.append({"name": "Light %d" % (i + 1), "components": [
            {"type": "LineRenderer", "useWorldSpace": False, "widthMultiplier": 0.1,
             "positions": [{"x": -3.5, "y": h, "z": 0}, {"x": 3.5, "y": h, "z": 0}], "materials": [M("Theme01_SpawnpointLed")]}]})
    course.children["Gate"] = [{"name": "HardSectionGate", "position": [r(x), 0, r(z)], "components": [
        {"type": "HardSectionGate", "theRenderer": ref("Gate/HardSectionGate/Body"),
         "light1": ref("Gate/HardSectionGate/Light 1"), "light2": ref("Gate/HardSectionGate/Light 2"),
         "light3": ref("Gate/HardSectionGate/Light 3")}],
        "children": [{"name": "Body", "position": [0, 2, 0], "scale": [8, 4, 0.4], "components": [
            {"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
            {"type": "MeshRenderer", "materials": [M("Rail"), M("Theme01_SpawnpointLed")]}]}] + lines}]


def write(course):
    folder = "%s/%s" % (OUT, course.name)
    os.makedirs(folder, exist_ok=True)
    with open("%s/%s.object.json" % (folder, course.name), "w") as f:
        json.dump(course.document(), f, indent=1)
        f.write("\n")


def campaign(level_id):
    turn = (30, -30, 0, 45, 0, -45)[level_id % 6]
    world = {5: 3, 6: 3, 13: 8}.get(level_id, 0)
    course = Course("%03d_v01" % level_id, level_id, 1, "", [(16 + 2 * (level_id % 5), turn), (10, 0)],
                    world)
    course.coins(3 + level_id % 3)
    course.key()
    course.spawnpoint()
    course.bonus_portal_place()
    if level_id == 9:
        course.portal_location(0.5)
    if level_id in (71, 73):
        course.hardcore_entry()
    return course


# Section pools (000_<pool>) beside the levels are written by their own scripts: left alone.
if os.path.isdir(OUT):
    for name in os.listdir(OUT):
        if not name.startswith("000_"):
            shutil.rmtree(os.path.join(OUT, name))
written = []
for n in list(range(1, 24)) + list(range(69, 76)):
    if n % 4:
        written.append(campaign(n))
for n in range(1, 8):
    c = Course("bonus_%03d_v01" % n, n, 1, "bonus", [(24, 0)], bonus=True)
    c.coins(8)
    c.key()
    written.append(c)
start = Course("hardstart_001_v04", 1, 4, "hardstart", [(14, 0)])
hard_gate(start)
written.append(start)
for n in range(1, 10):
    c = Course("hardlevel_%03d_v01" % n, n, 1, "hardlevel", [(12 + n, 90 if n % 2 else -90), (8, 0)])
    c.coins(2)
    written.append(c)
for course in written:
    write(course)
print("written", len(written), "templates to", OUT)

#!/usr/bin/env python3
"""Writes tests/fixtures/LevelPrefabs/000_Tiled, the section pool of the generated campaign levels
for the tests and the reviewer's folder (a copy of content/ with the fixtures copied into its
LevelPrefabs/).

The sections are the old levels' table rows 21, 22, 23, 26, 27, 33 and 35, so the table rebuilds
those levels and the seeded draw has 7 starts, 12 middles and 6 ends to pick from (22's second
middle is unique: only the table reaches it). Each section is a straight run heading +z from its
own origin, with rails, a few coins and a spawnpoint; a start also carries a key and the apron
that reaches back to the previous level's gate, an end the finish block. Lengths and worlds vary so courses look different end to end. Folders carry the
resource name; the pool details carry the scene name with its flags. Run from anywhere:
    scripts/tiled_fixture_layout.py [repository root]
"""
import json
import os
import shutil
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
POOL = 'Tiled'
FOLDER = ROOT + '/tests/fixtures/LevelPrefabs/000_' + POOL
VERSION = 1
TYPES = {"Start": 1, "Mid": 2, "End": 3}
ROWS = {
    21: ["Start_0", "Mid_0", "Mid_1_P", "End_0"],
    22: ["Start_0", "Mid_2_U+P"],
    23: ["Start_0_P", "Mid_0", "End_0"],
    26: ["Start_0", "Mid_0", "Mid_1_P", "End_0"],
    27: ["Start_0", "Mid_0_P", "Mid_1", "End_0"],
    33: ["Start_0", "Mid_0_HD", "Mid_1", "End_0_P"],
    35: ["Start_0", "Mid_0_P", "Mid_1", "Mid_2_HD", "End_0"],
}
WORLDS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 806]
STEP = 0.5
APRON = 7


def M(name): return {"resource": "Prefabs/_Level/Materials/" + name}


def ref(path): return {"ref": path}


TERRAIN = [M("Theme01_TerrainSides"), M("Theme01_TerrainTopSides"), M("Theme01_TerrainTop"),
           M("Theme01_TerrainBottom")]


def block(name, z0, z1, appearance=0):
    return {"name": name, "layer": "Terrain Static", "position": [0, -0.5, (z0 + z1) / 2],
            "scale": [8, 1, z1 - z0], "components": [
                {"type": "MeshFilter", "mesh": {"resource": "Meshes/TerrainBlock"}},
                {"type": "MeshRenderer", "materials": TERRAIN},
                {"type": "BoxCollider"},
                {"type": "Terrain", "level": ref("."), "appearance": appearance,
                 "theRenderer": ref("Terrain/" + name)}]}


def rail(name, x, length):
    return {"name": name, "layer": "Obstacle", "position": [x, 0.25, length / 2],
            "scale": [0.4, 0.5, length], "components": [
                {"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
                {"type": "MeshRenderer", "materials": [M("Rail")]}, {"type": "BoxCollider"}]}


def coin(number, unique, x, z):
    return {"name": "Coin %d" % number, "position": [x, 0.7, z], "components": [
        {"type": "CollectableContainer", "level": ref("."), "uniqueID": unique,
         "collectableGroup": 0}]}


def spawnpoint(z):
    name = "Spawnpoint 1"
    return {"name": name, "position": [0, 0, z], "components": [
        {"type": "Spawnpoint", "level": ref("."), "spawnpointNumber": 1,
         "spawnPoint": {"position": [0, 0.55, z], "rotation": [0, 0, 0]},
         "triggerCollider": ref("Spawnpoints/" + name + "/Trigger"),
         "body": ref("Spawnpoints/" + name + "/Pad")}], "children": [
        {"name": "Pad", "position": [0, 0.05, 0], "scale": [1.6, 0.1, 1.6], "components": [
            {"type": "MeshFilter", "mesh": {"resource": "Meshes/SpawnpointPad"}},
            {"type": "MeshRenderer", "materials": [M("Theme01_SpawnpointMain"),
                                                   M("Theme01_SpawnpointLed")]}]},
        {"name": "Trigger", "tag": "Spawnpoint", "position": [0, 1, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": {"x": 8, "y": 2, "z": 1}}]}]}


def key(unique, z):
    name = "Key 0"
    return {"name": name, "tag": "LevelKey", "position": [1.5, 1.0, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": {"x": 1.2, "y": 1.6, "z": 1.2}},
        {"type": "CollectableKey", "level": ref("."), "uniqueID": unique, "difficulty": 0,
         "triggerCollider": ref("Keys/" + name), "key": ref("Keys/" + name + "/Key")}],
        "children": [{"name": "Key", "children": [
            {"name": "Ring", "position": [0, 0.3, 0], "rotation": [90, 0, 0],
             "scale": [0.6, 0.6, 0.6], "components": [
                 {"type": "MeshFilter", "mesh": {"resource": "Meshes/Torus"}},
                 {"type": "MeshRenderer", "materials": [M("Key")]}]}]}]}


def section(level, item, index):
    parts = item.split("_")
    kind, number = parts[0], int(parts[1])
    flags = parts[2] if len(parts) > 2 else ""
    resource = "%03d_v%02d_%s_%d" % (level, VERSION, kind, number)
    scene = resource + ("_" + flags if flags else "")
    length = 16 + 4 * ((level + index) % 4)
    world = WORLDS[(level + index) % len(WORLDS)]
    unique = 1000 * level + 100 * index
    terrain = [block("Run", 0, length - 4 if kind == "End" else length)]
    if kind == "Start":
        # The gate after the previous level covers 2 m of the 9 m before a level: the rest is ours.
        terrain.insert(0, block("Apron", -APRON, 0))
    if kind == "End":
        terrain.append(block("FinishBlock", length - 4, length, appearance=9))
    coins = [coin(i + 1, unique + i + 1, (-1.5, 0, 1.5)[i % 3], 3 + 4 * i)
             for i in range(int(length // 4) - 1)]
    children = [{"name": "Terrain", "children": terrain},
                {"name": "Rails", "children": [rail("RailLeft", -4.2, length),
                                               rail("RailRight", 4.2, length)]},
                {"name": "Pickups", "children": coins},
                {"name": "Spawnpoints", "children": [spawnpoint(length / 2)]}]
    level_component = {
        "type": "Level", "id": level, "version": VERSION, "prefix": "",
        "levelTheme": {"resource": "Prefabs/_Level/Themes/LevelTheme_01"},
        "activeLevelSetup": 0, "environmentID": world,
        "hasSpawnPointStart": True, "spawnPointStart": {"position": [0, 0.55, 0]},
        "pointStart": {"position": [0, 0, 0]}, "pointFinish": {"position": [0, 0, length]},
        "spawnpoints": [ref("Spawnpoints/Spawnpoint 1")],
        "staticColliders": [ref("Terrain/" + b["name"]) for b in terrain] +
                           [ref("Rails/RailLeft"), ref("Rails/RailRight")],
        "collectableContainers": [ref("Pickups/" + c["name"]) for c in coins],
        "collectableKeys": [],
        "cameraPaths": [{"points": [[0, 1, i * STEP] for i in range(int(length / STEP) + 1)],
                         "isOnGround": [True] * (int(length / STEP) + 1), "length": length,
                         "pointsStep": STEP, "calculationRadius": 50}]}
    if kind == "Start":
        children.append({"name": "Keys", "children": [key(unique + 99, length / 2 + 2)]})
        level_component["collectableKeys"] = [ref("Keys/Key 0")]
    document = {"format": 1, "root": {"name": resource, "components": [level_component],
                                      "children": children}}
    details = {"levelSceneName": scene, "levelScenePath": "LevelPrefabs/000_%s/%s/" % (POOL, resource),
               "isValid": True, "levelID": level, "levelVersion": VERSION, "levelPrefix": "",
               "sectionType": TYPES[kind], "sectionNumber": number, "sectionPoolName": POOL,
               "hasPortal": "P" in flags.split("+"), "isUnique": "U" in flags.split("+"),
               "hasHardSection": "HD" in flags.split("+")}
    return resource, document, details


if os.path.isdir(FOLDER):
    shutil.rmtree(FOLDER)
pool = []
for level, items in sorted(ROWS.items()):
    for index, item in enumerate(items):
        resource, document, details = section(level, item, index)
        os.makedirs(FOLDER + "/" + resource)
        with open("%s/%s/%s.object.json" % (FOLDER, resource, resource), "w") as f:
            json.dump(document, f, indent=1)
            f.write("\n")
        pool.append(details)
with open(FOLDER + "/000_PoolDetails.asset.json", "w") as f:
    json.dump({"sections": pool}, f, indent=1)
    f.write("\n")
print("written", len(pool), "sections to", FOLDER)

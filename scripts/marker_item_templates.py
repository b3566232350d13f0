#!/usr/bin/env python3
"""Writes the authoring templates of the start, finish, dummy, checkpoint and spawnpoint items
(content/Prefabs/_Authoring/) and the source meshes their gates are fitted from
(content/Meshes/FinishSource*, CheckpointV2Source*). Flat-shaded boxes in the toy look.

The finish item's level object is the runtime finish platform (Prefabs/_Level/
LevelFinishPlatform) copied in and laid out for the item's fixed 4.3 m width; the spawnpoint's is
the runtime spawnpoint itself.

Run from the repository root: python3 scripts/marker_item_templates.py
"""
import copy
import json
import pathlib

from template_refs import reroot

CONTENT = pathlib.Path("content")
MAT = "Prefabs/_Level/Materials/"

# Faces of a box: outward normal, then the four corners (counter-clockwise seen from outside).
FACES = {
    "top": ((0, 1, 0), lambda b: [(b[1], b[3], b[4]), (b[0], b[3], b[4]), (b[0], b[3], b[5]),
                                  (b[1], b[3], b[5])]),
    "bottom": ((0, -1, 0), lambda b: [(b[0], b[2], b[4]), (b[1], b[2], b[4]), (b[1], b[2], b[5]),
                                      (b[0], b[2], b[5])]),
    "right": ((1, 0, 0), lambda b: [(b[1], b[2], b[4]), (b[1], b[3], b[4]), (b[1], b[3], b[5]),
                                    (b[1], b[2], b[5])]),
    "left": ((-1, 0, 0), lambda b: [(b[0], b[2], b[5]), (b[0], b[3], b[5]), (b[0], b[3], b[4]),
                                    (b[0], b[2], b[4])]),
    "front": ((0, 0, 1), lambda b: [(b[1], b[2], b[5]), (b[1], b[3], b[5]), (b[0], b[3], b[5]),
                                    (b[0], b[2], b[5])]),
    "back": ((0, 0, -1), lambda b: [(b[0], b[2], b[4]), (b[0], b[3], b[4]), (b[1], b[3], b[4]),
                                    (b[1], b[2], b[4])]),
}


def box_mesh(name, bounds, submesh_of_face, submeshes):
    """bounds: (x0, x1, y0, y1, z0, z1); submesh_of_face: face name -> sub-mesh index."""
    vertices, normals, uvs = [], [], []
    indices = [[] for _ in range(submeshes)]
    for face, (normal, corners) in FACES.items():
        base = len(vertices) // 3
        points = corners(bounds)
        for p in points:
            vertices.extend(round(c, 6) for c in p)
            normals.extend(normal)
            # Planar uvs in metres: the fitting rewrites u where it matters.
            if normal[1] != 0:
                uvs.extend([round(p[0], 6), round(p[2], 6)])
            elif normal[0] != 0:
                uvs.extend([round(p[2], 6), round(p[1], 6)])
            else:
                uvs.extend([round(p[0], 6), round(p[1], 6)])
        # Two triangles (A, B, C), (A, C, D): counter-clockwise from outside, as the engine draws.
        indices[submesh_of_face[face]].extend([base, base + 1, base + 2, base, base + 2, base + 3])
    return {"name": name, "vertices": vertices, "normals": normals,
            "uv0": {"dim": 2, "data": uvs},
            "submeshes": [{"topology": "triangles", "indices": i} for i in indices]}


def write_mesh(mesh):
    path = CONTENT / "Meshes" / (mesh["name"] + ".mesh.json")
    path.write_text(json.dumps(mesh, separators=(",", ":")) + "\n")


def cube(name, position, scale, materials, rotation=(0, 0, 0), collider=False, layer=None):
    node = {"name": name, "position": list(position), "rotation": list(rotation),
            "scale": list(scale),
            "components": [{"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
                           {"type": "MeshRenderer",
                            "materials": [{"resource": MAT + m} for m in materials]}]}
    if collider:
        node["components"].append({"type": "BoxCollider"})
    if layer:
        node["layer"] = layer
    return node


def arrow(position):
    """The pointer whose pose becomes a spawn pose: its +z is the ball's forward."""
    return {"name": "Arrow", "position": list(position), "children": [
        cube("Shaft", (0, 0, -0.15), (0.12, 0.05, 0.5), ["Arrow"]),
        cube("Head", (0, 0, 0.2), (0.35, 0.05, 0.35), ["Arrow"], rotation=(0, 45, 0))]}


def body(name, position, mesh, materials, collider_size, collider_center, rotation=(0, 0, 0)):
    return {"name": name, "layer": "Terrain Static", "position": list(position),
            "rotation": list(rotation), "scale": [1, 1, 1],
            "components": [{"type": "MeshFilter", "mesh": {"resource": "Meshes/" + mesh}},
                           {"type": "MeshRenderer",
                            "materials": [{"resource": MAT + m} for m in materials]},
                           {"type": "BoxCollider", "size": dict(zip("xyz", collider_size)),
                            "center": dict(zip("xyz", collider_center))}]}


def item(cls, level_object, fields=None):
    """The item's template: the item component on the root, the level object below it (its
    references, written from the level object, counted from the root again)."""
    component = {"type": cls}
    component.update(fields or {})
    return {"format": 1, "root": {"name": cls, "components": [component],
                                  "children": [reroot(level_object, "LevelObject")]}}


def write_template(cls, document):
    path = CONTENT / "Prefabs" / "_Authoring" / (cls + ".object.json")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=2) + "\n")


# --- finish -------------------------------------------------------------------------------------

FINISH_LENGTH = 12.0
FINISH_HALF = 4.3 / 2 - 0.74  # the middle's half width once fitted


def finish():
    # Middle: its x is snapped to the fitted half width, so any width will do.
    write_mesh(box_mesh("FinishSourceMiddle", (-1, 1, -0.4, 0, 0, FINISH_LENGTH),
                        {"top": 0, "bottom": 1, "left": 1, "right": 1, "front": 1, "back": 1}, 2))
    # Side: the margin block outward of its origin (x from −0.74 to 0); sub-mesh 1 is the top
    # strip that tiles on from the middle. The right side is the same mesh turned half round.
    write_mesh(box_mesh("FinishSourceSide", (-0.74, 0, -0.5, 0.1, 0, FINISH_LENGTH),
                        {"top": 1, "bottom": 0, "left": 0, "right": 0, "front": 0, "back": 0}, 2))
    runtime = json.loads((CONTENT / "Prefabs/_Level/LevelFinishPlatform.object.json").read_text())
    platform = copy.deepcopy(runtime["root"])
    platform["name"] = "LevelObject"
    children = {c["name"]: c for c in platform["children"]}
    middle = children["BodyMiddle"]
    middle["position"] = [0, 0, 0]
    middle["components"][0]["mesh"] = {"resource": "Meshes/FinishSourceMiddle"}
    middle["components"][2].update({"size": {"x": 2 * FINISH_HALF, "y": 0.4, "z": FINISH_LENGTH},
                                    "center": {"x": 0, "y": -0.2, "z": FINISH_LENGTH / 2}})
    for name, x, turn in (("BodyEndLeft", -FINISH_HALF, 0), ("BodyEndRight", FINISH_HALF, 180)):
        end = children[name]
        end["position"] = [x, 0, 0]
        end["rotation"] = [0, turn, 0]
        end["components"][0]["mesh"] = {"resource": "Meshes/FinishSourceSide"}
        end["components"][1]["materials"] = end["components"][1]["materials"][:2]
        end["components"][2].update({"size": {"x": 0.74, "y": 0.6, "z": FINISH_LENGTH},
                                     "center": {"x": -0.37, "y": -0.2, "z": FINISH_LENGTH / 2}})
    # The item scales the trigger's object to the platform's width: a unit-wide box.
    trigger = children["Trigger"]
    trigger["components"][0]["size"]["x"] = 1
    outer = FINISH_HALF + 0.74
    children["BarrierLeft"]["position"][0] = -outer
    children["BarrierRightMount"]["position"][0] = outer
    write_template("LevelFinish", item("LevelFinish", platform, {
        "originalMeshMiddle": {"resource": "Meshes/FinishSourceMiddle"},
        "originalMeshSide": {"resource": "Meshes/FinishSourceSide"}}))


# --- second-style checkpoint --------------------------------------------------------------------

def checkpoint_v2():
    write_mesh(box_mesh("CheckpointV2SourceMiddle", (-1, 1, 2.1, 2.4, -0.15, 0.15),
                        {"top": 0, "bottom": 0, "left": 0, "right": 0, "front": 1, "back": 1}, 2))
    # A post outward of its origin (x from −0.41 to 0); sub-mesh 1 is its inner face and top.
    write_mesh(box_mesh("CheckpointV2SourceSide", (-0.41, 0, 0, 2.6, -0.2, 0.2),
                        {"top": 1, "bottom": 0, "left": 0, "right": 1, "front": 0, "back": 0}, 2))
    level_object = {
        "name": "LevelObject",
        "components": [{
            "type": "CheckpointV2",
            "triggerCollider": {"ref": "Trigger"},
            "bobyMiddle": {"ref": "BodyMiddle"}, "bobyEndLeft": {"ref": "BodyEndLeft"},
            "bobyEndRight": {"ref": "BodyEndRight"}, "bobySpawnpoint": {"ref": "BodySpawnpoint"},
            "materialLedActivated": {"resource": MAT + "FinishLedOn"},
            "materialLedNotActivated": {"resource": MAT + "FinishLedOff"},
            "materialBodyActivated": {"resource": MAT + "GateRing2"},
            "materialBodyNotActivated": {"resource": MAT + "GateArch"}}],
        "children": [
            body("BodyMiddle", (0, 0, 0), "CheckpointV2SourceMiddle", ["GateArch", "FinishLedOff"],
                 (1, 0.3, 0.3), (0, 2.25, 0)),
            body("BodyEndLeft", (-2.09, 0, 0), "CheckpointV2SourceSide", ["GateArch", "GateTrim"],
                 (0.41, 2.6, 0.4), (-0.205, 1.3, 0)),
            body("BodyEndRight", (2.09, 0, 0), "CheckpointV2SourceSide", ["GateArch", "GateTrim"],
                 (0.41, 2.6, 0.4), (-0.205, 1.3, 0), rotation=(0, 180, 0)),
            cube("BodySpawnpoint", (0, 0.02, 1.2), (1.6, 0.04, 1.6),
                 ["Theme00_SpawnpointMain", "Theme00_SpawnpointLed"]),
            {"name": "Trigger", "position": [0, 1.2, 0],
             "components": [{"type": "BoxCollider", "size": {"x": 1, "y": 2.4, "z": 0.5},
                             "isTrigger": True}]},
            arrow((0, 0.55, 1.2))]}
    write_template("LevelCheckpointV2", item("LevelCheckpointV2", level_object, {
        "originalMeshMiddle": {"resource": "Meshes/CheckpointV2SourceMiddle"},
        "originalMeshSide": {"resource": "Meshes/CheckpointV2SourceSide"}}))


# --- first-style checkpoint ---------------------------------------------------------------------

def checkpoint():
    pin = {"name": "Body", "position": [0, 0.45, 0], "scale": [0.32, 0.45, 0.32],
           "components": [{"type": "MeshFilter", "mesh": {"resource": "Meshes/Capsule"}},
                          {"type": "MeshRenderer", "materials": [{"resource": MAT + "Pin"}]},
                          {"type": "CapsuleCollider", "radius": 0.5, "height": 2},
                          {"type": "Rigidbody", "mass": 0.4}, {"type": "BowlingPin"}]}
    level_object = {
        "name": "LevelObject",
        "components": [{"type": "Checkpoint", "triggerCollider": {"ref": "Trigger"},
                        "body": {"ref": "Body"}, "partKey": {"ref": "Key"},
                        "partFrame": {"ref": "Frame"},
                        "partShineContainer": {"ref": "ShineContainer"},
                        "partShine": {"ref": "ShineContainer/Shine"}}],
        "children": [
            pin,
            cube("Key", (0, 1.6, 0), (0.25, 0.5, 0.08), ["Key"]),
            {"name": "Frame", "position": [0, 1.6, 0], "rotation": [90, 0, 0],
             "scale": [0.9, 0.1, 0.9],
             "components": [{"type": "MeshFilter", "mesh": {"resource": "Meshes/Torus"}},
                            {"type": "MeshRenderer",
                             "materials": [{"resource": MAT + "GateRing1"}]}]},
            {"name": "ShineContainer", "position": [0, 1.6, -0.1], "children": [
                cube("Shine", (0, 0, 0), (1.2, 1.2, 0.02), ["StationSparkle"],
                     rotation=(0, 0, 45))]},
            {"name": "Trigger", "tag": "Checkpoint", "position": [0, 1, 0],
             "components": [{"type": "BoxCollider", "size": {"x": 4, "y": 2, "z": 0.5},
                             "isTrigger": True}]}]}
    write_template("LevelCheckpoint", item("LevelCheckpoint", level_object))


# --- spawnpoint, start and dummies --------------------------------------------------------------

def spawnpoint():
    write_template("LevelSpawnpoint", item("LevelSpawnpoint", {
        "name": "LevelObject", "template": "Prefabs/_Level/Spawnpoint"}))


SLAB = ["Theme00_PlatformTop"]


def start():
    write_template("LevelStart", item("LevelStart", {
        "name": "LevelObject", "children": [
            cube("StartPlatform", (0, -0.2, 0), (6, 0.4, 6), SLAB, collider=True,
                 layer="Terrain Static"),
            arrow((0, 0.55, 0))]}))


def dummy(cls, with_arrow):
    children = [
        # Their z scale is the platform's length.
        cube("Normal", (0, -0.2, 0), (4.5, 0.4, 10), SLAB, collider=True, layer="Terrain Static"),
        dict(cube("Races", (0, -0.2, 0), (3, 0.4, 6), ["Theme00_RaceStripesTop"], collider=True,
                  layer="Terrain Static"), active=False)]
    if with_arrow:
        children.append(arrow((0, 0.55, 0)))
    write_template(cls, item(cls, {"name": "LevelObject", "children": children}))


def main():
    finish()
    checkpoint_v2()
    checkpoint()
    spawnpoint()
    start()
    dummy("LevelDummyStart", True)
    dummy("LevelDummyFinish", False)


if __name__ == "__main__":
    main()

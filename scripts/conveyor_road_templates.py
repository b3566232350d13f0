#!/usr/bin/env python3
"""Writes the authoring templates of the conveyor, roadblock and trampoline items
(content/Prefabs/_Authoring/LevelConveyor, LevelRoadblock, LevelTrampoline), the meshes they are
fitted from (content/Meshes/ConveyorSource*, ConveyorLid, RoadblockSource, Trampoline*) and their
materials (content/Prefabs/_Level/Materials/Conveyor*, Roadblock*, Trampoline*). Flat-shaded
prisms in the toy look, modelled to the sizes the items lay them out for:

- conveyor: the step end piece 1 m wide (x from -0.5 to 0.5), 0.5 m deep behind its origin
  (z from -0.5 to 0) and level with the step solids (top 0.015 above the belt); the belt a
  0.72 m deep box whose top (sub-mesh 0, the scrolling belt) lies in the belt plane; the lid a
  side cap outward of its origin (x from -0.08 to 0), wound both ways because two of the four
  lids are mirrored;
- roadblock: the barrier 1.5 m high and 0.7 m deep, symmetric about x = 0 (the item snaps its
  two halves to the authored width);
- trampoline: a unit-diameter base and pad below a body that the item scales to (size, 1.9,
  size), turned so that the body's up is the level object's forward, the runtime launch axis.
  A trampoline that launches straight up is therefore authored turned -90 degrees about x.

Run from the repository root: python3 scripts/conveyor_road_templates.py
"""
import json
import math
import pathlib
import struct
import zlib

from template_refs import reroot

CONTENT = pathlib.Path("content")
MAT = "Prefabs/_Level/Materials/"

MATERIALS = {
    # The belt's texture scrolls along v; one chevron a metre.
    "ConveyorBelt": {"shader": "Standard", "colors": {"_Color": "#FFFFFF"},
                     "textures": {"_MainTex": {"resource": MAT + "ConveyorChevrons",
                                               "scale": [4, 4]}}},
    "ConveyorBody": {"shader": "Standard", "colors": {"_Color": "#3A7BD5"}},
    "ConveyorStep": {"shader": "Standard", "colors": {"_Color": "#FAD140"}},
    "ConveyorLid": {"shader": "Standard", "colors": {"_Color": "#F0524F"}},
    "RoadblockBody": {"shader": "Standard", "colors": {"_Color": "#F4EBDD"}},
    "RoadblockStripe": {"shader": "Standard", "colors": {"_Color": "#F0524F"}},
    "TrampolineBase": {"shader": "Standard", "colors": {"_Color": "#8E6CEF"}},
    "TrampolinePad": {"shader": "Standard", "colors": {"_Color": "#3FC1C9"}},
}


# --- belt texture -------------------------------------------------------------------------------

CHEVRON_SIZE = 32
BELT_DARK = (0x3C, 0x42, 0x50)
BELT_LIGHT = (0xFA, 0xD1, 0x40)


def write_chevrons():
    """Light chevrons pointing along +v on the dark belt, tiling both ways."""
    rows = b""
    n = CHEVRON_SIZE
    # PNG rows run top down; v runs bottom up.
    for row in range(n):
        v = (n - 1 - row) / n
        rows += b"\x00"
        for col in range(n):
            u = (col + 0.5) / n
            band = (v - abs(u - 0.5) * 0.8) % 1.0
            rows += bytes(BELT_LIGHT if band < 0.25 else BELT_DARK)
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    folder = CONTENT / "Prefabs" / "_Level" / "Materials"
    (folder / "ConveyorChevrons.png").write_bytes(png)
    (folder / "ConveyorChevrons.texture.json").write_text(
        json.dumps({"wrapMode": "Repeat"}, indent=2) + "\n")


# --- meshes -------------------------------------------------------------------------------------

class MeshBuilder:
    """Faces of their own vertices, flat normals, wound as the engine draws them."""

    def __init__(self, name, submeshes):
        self.name = name
        self.vertices, self.normals, self.uvs = [], [], []
        self.indices = [[] for _ in range(submeshes)]

    def face(self, points, normal, uvs, submesh, both_ways=False):
        """A convex polygon, its corners in order around it, fanned from the first."""
        a, b, c = points[0], points[1], points[2]
        ab = [b[i] - a[i] for i in range(3)]
        ac = [c[i] - a[i] for i in range(3)]
        cross = [ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                 ab[0] * ac[1] - ab[1] * ac[0]]
        if sum(cross[i] * normal[i] for i in range(3)) < 0:
            points, uvs = points[::-1], uvs[::-1]
        base = len(self.vertices) // 3
        for p, uv in zip(points, uvs):
            self.vertices.extend(round(v, 6) for v in p)
            self.normals.extend(round(v, 6) for v in normal)
            self.uvs.extend(round(v, 6) for v in uv)
        fan = []
        for i in range(1, len(points) - 1):
            fan.extend([base, base + i, base + i + 1])
        self.indices[submesh].extend(fan)
        if both_ways:
            for i in range(0, len(fan), 3):
                self.indices[submesh].extend([fan[i], fan[i + 2], fan[i + 1]])

    def extrude(self, profile, x0, x1, submesh_of_edge, cap_submesh, both_ways=False):
        """A prism along x of a convex (z, y) profile, anticlockwise in that plane; its long
        faces take v along the profile, the caps planar (z, y) uvs."""
        run = 0.0
        n = len(profile)
        for i in range(n):
            (z0, y0), (z1, y1) = profile[i], profile[(i + 1) % n]
            length = math.hypot(z1 - z0, y1 - y0)
            normal = (0.0, -(z1 - z0) / length, (y1 - y0) / length)
            points = [(x0, y0, z0), (x1, y0, z0), (x1, y1, z1), (x0, y1, z1)]
            uvs = [(x0, run), (x1, run), (x1, run + length), (x0, run + length)]
            self.face(points, normal, uvs, submesh_of_edge[i], both_ways)
            run += length
        for x, nx in ((x0, -1.0), (x1, 1.0)):
            points = [(x, y, z) for z, y in profile]
            self.face(points, (nx, 0.0, 0.0), [(z, y) for z, y in profile], cap_submesh, both_ways)

    def document(self):
        return {"name": self.name, "vertices": self.vertices, "normals": self.normals,
                "uv0": {"dim": 2, "data": self.uvs},
                "submeshes": [{"topology": "triangles", "indices": i} for i in self.indices]}


def write_mesh(builder):
    path = CONTENT / "Meshes" / (builder.name + ".mesh.json")
    path.write_text(json.dumps(builder.document(), separators=(",", ":")) + "\n")


def anticlockwise(profile):
    """The profile ordered anticlockwise in the (z, y) plane, so that extrude's edge normals
    point out."""
    area = sum(z0 * y1 - z1 * y0 for (z0, y0), (z1, y1) in zip(profile, profile[1:] + profile[:1]))
    return profile if area > 0 else profile[::-1]


STEP_TOP = 0.015
STEP_BOTTOM = -0.735
BELT_BOTTOM = -0.72


def conveyor_meshes():
    # Step: (z, y) corners from the outer bottom round to the nose that meets the belt at z = 0.
    step = anticlockwise([(-0.5, STEP_BOTTOM), (-0.5, STEP_TOP), (-0.12, STEP_TOP),
                          (0.0, -0.03), (0.0, STEP_BOTTOM)])
    builder = MeshBuilder("ConveyorSourceStep", 2)
    surface = {((-0.5, STEP_TOP), (-0.12, STEP_TOP)), ((-0.12, STEP_TOP), (-0.5, STEP_TOP)),
               ((-0.12, STEP_TOP), (0.0, -0.03)), ((0.0, -0.03), (-0.12, STEP_TOP))}
    edges = [0 if (step[i], step[(i + 1) % len(step)]) in surface else 1
             for i in range(len(step))]
    builder.extrude(step, -0.5, 0.5, edges, 1)
    write_mesh(builder)

    # Belt: the top (sub-mesh 0) scrolls; its sides and underside are the body.
    belt = anticlockwise([(-0.5, BELT_BOTTOM), (-0.5, 0.0), (0.5, 0.0), (0.5, BELT_BOTTOM)])
    builder = MeshBuilder("ConveyorSourceBelt", 2)
    edges = [0 if belt[i][1] == 0.0 and belt[(i + 1) % 4][1] == 0.0 else 1 for i in range(4)]
    builder.extrude(belt, -0.5, 0.5, edges, 1)
    write_mesh(builder)

    lid = anticlockwise([(-0.5, STEP_BOTTOM), (-0.5, 0.09), (-0.05, 0.09), (0.0, 0.04),
                         (0.0, STEP_BOTTOM)])
    builder = MeshBuilder("ConveyorLid", 1)
    builder.extrude(lid, -0.08, 0.0, [0] * len(lid), 0, both_ways=True)
    write_mesh(builder)


ROADBLOCK_HEIGHT = 1.5
ROADBLOCK_HALF_DEPTH = 0.35


def roadblock_mesh():
    d = ROADBLOCK_HALF_DEPTH
    profile = anticlockwise([(-d, 0.0), (-d, 1.2), (-0.2, ROADBLOCK_HEIGHT),
                             (0.2, ROADBLOCK_HEIGHT), (d, 1.2), (d, 0.0)])
    builder = MeshBuilder("RoadblockSource", 2)
    # The top and its two chamfers carry the stripe.
    edges = [1 if min(profile[i][1], profile[(i + 1) % 6][1]) >= 1.2 else 0 for i in range(6)]
    builder.extrude(profile, -0.5, 0.5, edges, 0)
    write_mesh(builder)


SIDES = 16


def disc_mesh(name, radius, y0, y1):
    builder = MeshBuilder(name, 1)
    ring = [(radius * math.cos(2 * math.pi * i / SIDES), radius * math.sin(2 * math.pi * i / SIDES))
            for i in range(SIDES)]
    for i in range(SIDES):
        (x0, z0), (x1, z1) = ring[i], ring[(i + 1) % SIDES]
        mid = math.pi * (2 * i + 1) / SIDES
        normal = (math.cos(mid), 0.0, math.sin(mid))
        builder.face([(x0, y0, z0), (x1, y0, z1), (x1, y1, z1), (x0, y1, z0)], normal,
                     [(i / SIDES, 0), ((i + 1) / SIDES, 0), ((i + 1) / SIDES, 1), (i / SIDES, 1)],
                     0)
    for y, ny in ((y1, 1.0), (y0, -1.0)):
        builder.face([(x, y, z) for x, z in ring], (0.0, ny, 0.0),
                     [(x + 0.5, z + 0.5) for x, z in ring], 0)
    write_mesh(builder)


# Heights in the body's frame, which the item scales by 1.9.
BASE_TOP = 0.1
PAD_THICKNESS = 0.02


def trampoline_meshes():
    disc_mesh("TrampolineBase", 0.5, 0.0, BASE_TOP)
    disc_mesh("TrampolinePad", 0.42, 0.0, PAD_THICKNESS)


# --- templates ----------------------------------------------------------------------------------

def ref(path):
    return {"ref": path}


def res(path):
    return {"resource": path}


def node(name, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), components=None,
         children=None, layer=None):
    n = {"name": name}
    if layer:
        n["layer"] = layer
    n.update({"position": list(position), "rotation": list(rotation), "scale": list(scale)})
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def shape(mesh, materials):
    return [{"type": "MeshFilter", "mesh": res("Meshes/" + mesh)},
            {"type": "MeshRenderer", "materials": [res(MAT + m) for m in materials]}]


def unit_box(trigger=False):
    box = {"type": "BoxCollider", "size": {"x": 1, "y": 1, "z": 1}}
    if trigger:
        box["isTrigger"] = True
    return box


def item(cls, level_object, fields):
    component = {"type": cls}
    component.update(fields)
    return {"format": 1, "root": {"name": cls, "components": [component],
                                  "children": [reroot(level_object, "LevelObject")]}}


def write_template(cls, document):
    path = CONTENT / "Prefabs" / "_Authoring" / (cls + ".object.json")
    path.write_text(json.dumps(document, indent=2) + "\n")


def conveyor():
    # Laid out for the item's defaults (4 x 4); every refresh places and scales them again.
    solid = "Terrain Dynamic"
    pieces = [
        node("Body Solid", (0, -0.36, 0), scale=(4, 0.72, 3.34), layer=solid,
             components=[unit_box(), {"type": "Rigidbody", "isKinematic": True}]),
        node("Front Step Solid", (0, -0.36, 1.725), scale=(4.06, 0.75, 0.55), layer=solid,
             components=[unit_box()]),
        node("Back Step Solid", (0, -0.36, -1.725), scale=(4.06, 0.75, 0.55), layer=solid,
             components=[unit_box()]),
        # The names are what the level root's mesh step and combining look for.
        node("Conveyor Belt", components=shape("ConveyorSourceBelt",
                                               ["ConveyorBelt", "ConveyorBody"])),
        node("Conveyor Step Front", (0, 0, 1.5), (0, 180, 0),
             components=shape("ConveyorSourceStep", ["ConveyorStep", "ConveyorBody"])),
        node("Conveyor Step Back", (0, 0, -1.5),
             components=shape("ConveyorSourceStep", ["ConveyorStep", "ConveyorBody"])),
        node("Conveyor Lid Front Left", (-2, 0, 1.5), (0, 180, 0),
             components=shape("ConveyorLid", ["ConveyorLid"])),
        node("Conveyor Lid Front Right", (2, 0, 1.5), (0, 180, 0), (-1, 1, 1),
             components=shape("ConveyorLid", ["ConveyorLid"])),
        node("Conveyor Lid Back Left", (-2, 0, -1.5), scale=(-1, 1, 1),
             components=shape("ConveyorLid", ["ConveyorLid"])),
        node("Conveyor Lid Back Right", (2, 0, -1.5),
             components=shape("ConveyorLid", ["ConveyorLid"])),
    ]
    part = {"type": "Conveyor", "speed": 10, "rigidBody": ref("Body Solid"),
            "mainBody": ref("Body Solid"), "frontStep": ref("Front Step Solid"),
            "backStep": ref("Back Step Solid"), "visualBelt": ref("Conveyor Belt"),
            "visualStepFront": ref("Conveyor Step Front"),
            "visualStepBack": ref("Conveyor Step Back"),
            "visualLidFrontLeft": ref("Conveyor Lid Front Left"),
            "visualLidFrontRight": ref("Conveyor Lid Front Right"),
            "visualLidBackLeft": ref("Conveyor Lid Back Left"),
            "visualLidBackRight": ref("Conveyor Lid Back Right")}
    level_object = node("LevelObject", components=[part], children=pieces)
    write_template("LevelConveyor", item("LevelConveyor", level_object, {
        "originalMeshVisualStep": res("Meshes/ConveyorSourceStep"),
        "originalMeshVisualBelt": res("Meshes/ConveyorSourceBelt")}))


def roadblock():
    barrier = node("Barrier", layer="Obstacle",
                   components=shape("RoadblockSource", ["RoadblockBody", "RoadblockStripe"]) + [
                       {"type": "BoxCollider", "size": {"x": 2, "y": 1.5, "z": 0.7},
                        "center": {"x": 0, "y": 0.75, "z": 0}}])
    write_template("LevelRoadblock", item("LevelRoadblock", node("LevelObject", children=[barrier]),
                                          {"originalMeshSerialized": res("Meshes/RoadblockSource")}))


def trampoline():
    # The body's up is the level object's forward: the axis the runtime part launches along.
    pad = node("Pad", (0, BASE_TOP, 0), components=shape("TrampolinePad", ["TrampolinePad"]))
    body = node("Body", rotation=(90, 0, 0), scale=(1.9, 1.9, 1.9),
                components=shape("TrampolineBase", ["TrampolineBase"]) + [
                    {"type": "BoxCollider", "size": {"x": 0.9, "y": BASE_TOP, "z": 0.9},
                     "center": {"x": 0, "y": BASE_TOP / 2, "z": 0}}],
                children=[pad])
    trigger = node("Trigger", (0, 0, 0.3), (90, 0, 0), (1.197, 0.1, 1.197),
                   components=[unit_box(trigger=True),
                               {"type": "TrampolineTrigger", "target": ref(".")}])
    part = {"type": "Trampoline", "triggerCollider": ref("Trigger"), "trampoline": ref("Body/Pad"),
            "rendererBase": ref("Body"), "rendererPad": ref("Body/Pad"), "force": 10}
    level_object = node("LevelObject", components=[part], children=[body, trigger])
    write_template("LevelTrampoline", item("LevelTrampoline", level_object, {}))


def main():
    for name, material in MATERIALS.items():
        (CONTENT / "Prefabs" / "_Level" / "Materials" / (name + ".material.json")).write_text(
            json.dumps(material, indent=2) + "\n")
    write_chevrons()
    conveyor_meshes()
    roadblock_mesh()
    trampoline_meshes()
    conveyor()
    roadblock()
    trampoline()


if __name__ == "__main__":
    main()

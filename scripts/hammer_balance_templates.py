#!/usr/bin/env python3
"""Writes the authoring templates of the balance and hinge platforms
(content/Prefabs/_Authoring/LevelBalancePlatform, LevelHingePlatform), the nut, flap, mount and
knuckle meshes they show (content/Meshes/Balance*, Hinge*) and the hinge's materials. Flat-shaded
primitives in the toy look.

Sizes the items lay these out for: the balance nuts are modelled for a 0.4 m bearing (the item
scales them by middleHeight / 0.4, and their depth by a further 0.67) and stand outward along their
+x; the hinge flap is a unit box whose large faces face z; the mount's bar is 0.6935 m wide (it is
stretched to the flap's width less 0.3065 m) and the flap's two knuckles take the 0.3065 m left at
the ends (each 0.15325 m, modelled at the ends of a 1 m flap). Also the hammer's look
(Prefabs/_Authoring/Materials/Hammer, one material per sub-mesh), which its bake puts on.

Run from the repository root: python3 scripts/hammer_balance_templates.py
"""
import json
import math
import pathlib

from template_refs import reroot

CONTENT = pathlib.Path("content")
LEVEL_MAT = "Prefabs/_Level/Materials/"
OWN_MAT = "Prefabs/_Authoring/Materials/"


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


class MeshBuilder:
    """Every face has its own vertices and its face normal; triangles face their normal by the
    engine's rule (cross(b - a, c - a) along the normal)."""

    def __init__(self, name, submeshes):
        self.name = name
        self.vertices, self.normals, self.uvs = [], [], []
        self.indices = [[] for _ in range(submeshes)]

    def polygon(self, points, normal, submesh, uvs=None):
        base = len(self.vertices) // 3
        for i, p in enumerate(points):
            self.vertices.extend(round(c, 6) for c in p)
            self.normals.extend(round(c, 6) for c in normal)
            self.uvs.extend(round(c, 6) for c in (uvs[i] if uvs else (p[0], p[1])))
        for i in range(1, len(points) - 1):
            tri = [0, i, i + 1]
            face = cross(sub(points[tri[1]], points[0]), sub(points[tri[2]], points[0]))
            if dot(face, normal) < 0:
                tri = [0, i + 1, i]
            self.indices[submesh].extend(base + t for t in tri)

    def document(self):
        return {"name": self.name, "vertices": self.vertices, "normals": self.normals,
                "uv0": {"dim": 2, "data": self.uvs},
                "submeshes": [{"topology": "triangles", "indices": i} for i in self.indices]}


def prism_x(builder, x0, x1, radius, sides, submesh_side, submesh_cap, phase=0.0):
    """A regular prism about the x axis from x0 to x1."""
    ring = [(math.cos(phase + 2 * math.pi * k / sides) * radius,
             math.sin(phase + 2 * math.pi * k / sides) * radius) for k in range(sides)]
    for k in range(sides):
        (y0, z0), (y1, z1) = ring[k], ring[(k + 1) % sides]
        mid = ((y0 + y1) / 2, (z0 + z1) / 2)
        length = math.hypot(*mid)
        normal = [0, mid[0] / length, mid[1] / length]
        quad = [(x0, y0, z0), (x1, y0, z0), (x1, y1, z1), (x0, y1, z1)]
        builder.polygon(quad, normal, submesh_side, [(q[0], k) for q in quad])
    for x, nx in ((x0, -1), (x1, 1)):
        cap = [(x, y, z) for (y, z) in ring]
        builder.polygon(cap, [nx, 0, 0], submesh_cap, [(0.5 + y, 0.5 + z) for (_, y, z) in cap])


def box(builder, bounds, submesh_of):
    """bounds: (x0, x1, y0, y1, z0, z1); submesh_of(normal) picks the face's sub-mesh."""
    x0, x1, y0, y1, z0, z1 = bounds
    faces = [
        ([1, 0, 0], [(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)]),
        ([-1, 0, 0], [(x0, y0, z0), (x0, y1, z0), (x0, y1, z1), (x0, y0, z1)]),
        ([0, 1, 0], [(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)]),
        ([0, -1, 0], [(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)]),
        ([0, 0, 1], [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)]),
        ([0, 0, -1], [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)]),
    ]
    for normal, quad in faces:
        builder.polygon(quad, normal, submesh_of(normal))


def write_mesh(builder):
    path = CONTENT / "Meshes" / (builder.name + ".mesh.json")
    path.write_text(json.dumps(builder.document(), separators=(",", ":")) + "\n")


def write_material(name, colour):
    path = CONTENT / OWN_MAT / (name + ".material.json")
    path.write_text(json.dumps({"shader": "Standard", "colors": {"_Color": colour}}, indent=2)
                    + "\n")


def shown(name, mesh, materials, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1),
          extra=None, children=None, layer=None):
    node = {"name": name, "position": list(position), "rotation": list(rotation),
            "scale": list(scale),
            "components": [{"type": "MeshFilter", "mesh": {"resource": "Meshes/" + mesh}},
                           {"type": "MeshRenderer",
                            "materials": [{"resource": m} for m in materials]}] + (extra or [])}
    if children:
        node["children"] = children
    if layer:
        node["layer"] = layer
    return node


def item(cls, level_object):
    return {"format": 1, "root": {"name": cls, "components": [{"type": cls}],
                                  "children": [reroot(level_object, "LevelObject")]}}


def write_template(cls, document):
    path = CONTENT / "Prefabs" / "_Authoring" / (cls + ".object.json")
    path.write_text(json.dumps(document, indent=2) + "\n")


# --- balance platform ---------------------------------------------------------------------------

NUT_DEPTH = 0.13 / 0.67  # 0.13 m outside the slab once scaled for a 0.4 m bearing


def balance():
    # The fixed nut: a hexagonal bearing block the height of the bearing; the moving one a round
    # cap on the axle, a little narrower, standing 0.01 m further out.
    fixed = MeshBuilder("BalanceNutStationary", 1)
    prism_x(fixed, 0, NUT_DEPTH, 0.2 / math.cos(math.pi / 6), 6, 0, 0, phase=math.pi / 6)
    write_mesh(fixed)
    moving = MeshBuilder("BalanceNutMoving", 1)
    prism_x(moving, 0, NUT_DEPTH, 0.14, 10, 0, 0)
    write_mesh(moving)
    nut = [LEVEL_MAT + "Theme00_BalanceNut"]
    level_object = {
        "name": "LevelObject",
        "children": [
            shown("BalanceNutStationary1", "BalanceNutStationary", nut),
            shown("BalanceNutStationary2", "BalanceNutStationary", nut),
            {"name": "PlatformObject", "layer": "Terrain Dynamic",
             "components": [{"type": "SelectParent"}],
             "children": [shown("BalanceNutMoving1", "BalanceNutMoving", nut),
                          shown("BalanceNutMoving2", "BalanceNutMoving", nut)]},
        ]}
    write_template("LevelBalancePlatform", item("LevelBalancePlatform", level_object))


# --- hinge platform -----------------------------------------------------------------------------

MOUNT_STRETCHED = 0.6935
KNUCKLE = (1 - MOUNT_STRETCHED) / 2


def hinge():
    write_material("HingeTop", "#7FB8E6")
    write_material("HingeSide", "#3D6F99")
    write_material("HingeMount", "#8C8C99")
    write_material("HingeFoot", "#5A5A66")
    # Unit flap: sub-mesh 0 its two large faces (the item re-tiles their uvs), 1 the rims.
    flap = MeshBuilder("HingeFlap", 2)
    box(flap, (-0.5, 0.5, -0.5, 0.5, -0.5, 0.5), lambda n: 0 if n[2] else 1)
    write_mesh(flap)
    # Mount bar about the hinge axis, with a foot below it: stretched along x.
    mount = MeshBuilder("HingeMount", 2)
    prism_x(mount, -MOUNT_STRETCHED / 2, MOUNT_STRETCHED / 2, 0.12, 8, 0, 0)
    box(mount, (-MOUNT_STRETCHED / 2, MOUNT_STRETCHED / 2, -0.25, -0.1, -0.2, 0.2), lambda n: 1)
    write_mesh(mount)
    # Knuckles on the flap's side of the hinge, at the ends of a 1 m flap.
    for name, x0, x1 in (("HingeKnuckleLeft", -0.5, -0.5 + KNUCKLE),
                         ("HingeKnuckleRight", 0.5 - KNUCKLE, 0.5)):
        knuckle = MeshBuilder(name, 1)
        prism_x(knuckle, x0, x1, 0.16, 8, 0, 0)
        write_mesh(knuckle)

    level_object = {
        "name": "LevelObject",
        "layer": "Obstacle",
        "components": [{"type": "HingePlatform",
                        "platformParent": {"ref": "PlatformParent"},
                        "mount": {"ref": "Mount"},
                        "mountCollider": {"ref": "MountCollider"},
                        "nut1": {"ref": "PlatformParent/Nut1"},
                        "nut2": {"ref": "PlatformParent/Nut2"},
                        "platform": {"ref": "PlatformParent/Platform"},
                        "rendererPlatform": {"ref": "PlatformParent/Platform"},
                        "rendererMount": {"ref": "Mount"},
                        "rendererNut1": {"ref": "PlatformParent/Nut1"},
                        "rendererNut2": {"ref": "PlatformParent/Nut2"}}],
        "children": [
            shown("Mount", "HingeMount", [OWN_MAT + "HingeMount", OWN_MAT + "HingeFoot"],
                  layer="Obstacle"),
            {"name": "MountCollider", "layer": "Obstacle",
             "components": [{"type": "BoxCollider"}]},
            {"name": "PlatformParent", "rotation": [-90, 0, 0], "children": [
                # The flap hangs along its parent's +z from 0.25 m off the axis, its +y end at
                # the hinge.
                shown("Platform", "HingeFlap", [OWN_MAT + "HingeTop", OWN_MAT + "HingeSide"],
                      position=(0, 0, 2.25), rotation=(-90, 0, 0), scale=(1, 4, 0.25),
                      extra=[{"type": "BoxCollider"}], layer="Obstacle"),
                # Turned like the flap: the game re-parents them under the flap, whose scale is
                # not uniform, and only aligned axes keep their shape there.
                shown("Nut1", "HingeKnuckleLeft", [OWN_MAT + "HingeMount"], rotation=(-90, 0, 0),
                      layer="Obstacle"),
                shown("Nut2", "HingeKnuckleRight", [OWN_MAT + "HingeMount"], rotation=(-90, 0, 0),
                      layer="Obstacle"),
            ]},
        ]}
    write_template("LevelHingePlatform", item("LevelHingePlatform", level_object))


# --- hammer -------------------------------------------------------------------------------------

# The hammer's look, one material per sub-mesh of its generated mesh: head body, bands, caps,
# handle, handle link, hinge. The bake dresses the hammer in it.
HAMMER_PARTS = (("body", "HammerBody", "#D9503F"), ("collar", "HammerCollar", "#F2C14E"),
                ("face", "HammerFace", "#B83A2C"), ("handle", "HammerHandle", "#A8774A"),
                ("handleLink", "HammerHandleLink", "#8C8C99"), ("hinge", "HammerHinge", "#5A5A66"))


def hammer():
    for _, name, colour in HAMMER_PARTS:
        write_material(name, colour)
    asset = {field: {"resource": OWN_MAT + name} for field, name, _ in HAMMER_PARTS}
    path = CONTENT / OWN_MAT / "Hammer.asset.json"
    path.write_text(json.dumps(asset, indent=2) + "\n")


if __name__ == "__main__":
    balance()
    hinge()
    hammer()

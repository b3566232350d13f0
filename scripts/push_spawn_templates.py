#!/usr/bin/env python3
"""Writes the authoring templates of the push ball and the two spawners, their materials and the
push objects' physics materials:

  content/Prefabs/_Authoring/LevelPushBall, LevelObjectSpawner, LevelProjectileSpawner
  content/Materials/SpawnerBox1, SpawnerBox2 (the spawner box's edges and faces)
  content/PhysicsMaterials/PushBox, PushBoxBouncy

Each template is the item on its root and its level object "LevelObject" with exactly what the
item looks up: the push ball's body and renderer (a 1 m ball: the item scales it to its size), the
object spawner's part and portal (its ring 1.47 m across at size 1, 0.04 m deep, an arrow along the
spawn direction), the projectile spawner's part and its two portals (rings 1 m across at size 1,
the end one turned back at the start one, an arrow on the start one). Flat toy colours.

Run from the repository root: python3 scripts/push_spawn_templates.py
"""
import json
import pathlib

CONTENT = pathlib.Path("content")
LEVEL_MATERIALS = "Prefabs/_Level/Materials/"

BOX_MATERIALS = {
    "SpawnerBox1": "#F28C28",  # bevels, corners and borders
    "SpawnerBox2": "#FFD166",  # the tiled middles
}

PHYSICS = {
    "PushBox": {"dynamicFriction": 0.5, "staticFriction": 0.5, "bounciness": 0.1,
                "frictionCombine": 0, "bounceCombine": 0},
    # Small boxes spring apart when a stack is hit.
    "PushBoxBouncy": {"dynamicFriction": 0.35, "staticFriction": 0.4, "bounciness": 0.6,
                      "frictionCombine": 0, "bounceCombine": 3},
}


def mesh(name, shape, material, position=(0, 0, 0), scale=(1, 1, 1), rotation=None):
    node = {"name": name, "position": list(position), "scale": list(scale)}
    if rotation is not None:
        node["rotation"] = list(rotation)
    node["components"] = [
        {"type": "MeshFilter", "mesh": {"resource": "Meshes/" + shape}},
        {"type": "MeshRenderer", "materials": [{"resource": material}]},
    ]
    return node


def arrow(position):
    """Points along +z, the way spawned things leave."""
    material = LEVEL_MATERIALS + "Arrow"
    return {
        "name": "Arrow",
        "position": list(position),
        "children": [
            mesh("Shaft", "Cube", material, (0, 0, 0.25), (0.08, 0.08, 0.5)),
            mesh("Head", "Cube", material, (0, 0, 0.55), (0.24, 0.08, 0.12), (0, 45, 0)),
        ],
    }


def ring(diameter):
    """A portal ring in the x-y plane, `diameter` across its outer edge."""
    across = diameter / 1.2  # the torus mesh is 1.2 across
    return mesh("Ring", "Torus", LEVEL_MATERIALS + "SpawnerPortal", (0, 0, 0),
                (across, across, across), (90, 0, 0))


def portal(name, diameter, position=(0, 0, 0), rotation=(0, 0, 0), extra=None):
    node = {
        "name": name,
        "position": list(position),
        "rotation": list(rotation),
        "components": [{"type": "BoxCollider", "isTrigger": True,
                        "size": {"x": diameter, "y": diameter, "z": 0.04}}],
        "children": [ring(diameter)] + (extra or []),
    }
    return node


def item(item_class, level_object):
    return {"format": 1, "root": {"name": item_class, "components": [{"type": item_class}],
                                  "children": [level_object]}}


def push_ball():
    level_object = {
        "name": "LevelObject",
        "layer": "Obstacle",
        "components": [
            {"type": "SphereCollider", "radius": 0.5},
            {"type": "Rigidbody", "mass": 1.309},
            {"type": "MeshFilter", "mesh": {"resource": "Meshes/Sphere"}},
            {"type": "MeshRenderer", "materials": [{"resource": LEVEL_MATERIALS + "PushBall"}]},
            {"type": "SelectParent"},
        ],
    }
    return item("LevelPushBall", level_object)


def object_spawner():
    level_object = {
        "name": "LevelObject",
        "components": [
            {"type": "ObjectSpawner", "portal": {"ref": "LevelObject/Portal"}},
            {"type": "SelectParent"},
        ],
        "children": [portal("Portal", 1.47), arrow((0, 0, 0.1))],
    }
    return item("LevelObjectSpawner", level_object)


def projectile_spawner():
    level_object = {
        "name": "LevelObject",
        "components": [
            {"type": "ProjectileSpawner", "portalStart": {"ref": "LevelObject/PortalStart"},
             "portalEnd": {"ref": "LevelObject/PortalEnd"}},
            {"type": "SelectParent"},
        ],
        "children": [
            portal("PortalStart", 1.0, (0, 0, -4), extra=[arrow((0, 0, 0.1))]),
            portal("PortalEnd", 1.0, (0, 0, 4), (0, 180, 0)),
        ],
    }
    return item("LevelProjectileSpawner", level_object)


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=2) + "\n")


def main():
    templates = CONTENT / "Prefabs" / "_Authoring"
    write(templates / "LevelPushBall.object.json", push_ball())
    write(templates / "LevelObjectSpawner.object.json", object_spawner())
    write(templates / "LevelProjectileSpawner.object.json", projectile_spawner())
    for name, colour in BOX_MATERIALS.items():
        write(CONTENT / "Materials" / (name + ".material.json"),
              {"shader": "Standard", "colors": {"_Color": colour}})
    for name, values in PHYSICS.items():
        write(CONTENT / "PhysicsMaterials" / (name + ".physics.json"), values)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the authoring templates of the pickup, station, portal, camera-path, tutorial and other
placed items: content/Prefabs/_Authoring/<ItemClass>.object.json, plus the markers' materials
under content/Prefabs/_Authoring/Materials/.

Each template is the item's component on the root and its level object, the child
"LevelObject". Where the level runtime ships the part's template (the reward stations, the coin
chest, the roulette, the bonus portals) the level object is an instance of it, so the authored
level shows exactly what will be played. Markers that only leave a pose in the level get a small
flat-shaded preview that the bake removes with the item.

Run from the repository root: python3 scripts/pickup_item_templates.py
"""
import json
import pathlib

OUT = pathlib.Path("content/Prefabs/_Authoring")
MATERIALS = "Prefabs/_Authoring/Materials/"

# The markers' own colours, toy bright; the level's look belongs to the runtime templates.
MARKER_COLOURS = {
    "SeasonItem": "#FF5AA5",
    "SeasonPack": "#7A5CFF",
    "WorldPortal": "#33D6C4",
    "WorldPortalSurface": "#BFF5EE",
    "DebugSpawn": "#FF7A33",
    "CustomizableBase": "#8FD16A",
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


def marker(colour):
    return MATERIALS + colour


def arrow(name="Arrow", position=(0, 0.6, 0)):
    """A spawn pose: the object's own pose is what the bake reads; the shaft shows +z."""
    material = "Prefabs/_Level/Materials/Arrow"
    return {
        "name": name,
        "position": list(position),
        "children": [
            mesh("Shaft", "Cube", material, (0, 0, 0.3), (0.15, 0.15, 0.6)),
            mesh("Head", "Cube", material, (0, 0, 0.7), (0.35, 0.15, 0.2)),
        ],
    }


def item(item_class, level_object, components=None):
    root = {
        "name": item_class,
        "components": [{"type": item_class, **(components or {})}],
        "children": [level_object],
    }
    return {"format": 1, "root": root}


def instance(runtime_template, **extra):
    return {"name": "LevelObject", "template": runtime_template, **extra}


def collectable():
    # The container alone: the preview pickup is loaded into it by the item's refresh.
    return item("LevelCollectable",
                {"name": "LevelObject", "components": [{"type": "CollectableContainer"}]})


def collectable_key():
    gold = "Prefabs/_Level/Materials/Key"
    key = {
        "name": "Key",
        "position": [0, 1, 0],
        "children": [
            mesh("Bow", "Torus", gold, (0, 0.45, 0), (0.55, 0.55, 0.55), (90, 0, 0)),
            mesh("Shaft", "Cube", gold, (0, -0.15, 0), (0.16, 0.9, 0.16)),
            mesh("Bit1", "Cube", gold, (0.16, -0.45, 0), (0.18, 0.12, 0.14)),
            mesh("Bit2", "Cube", gold, (0.16, -0.25, 0), (0.12, 0.1, 0.14)),
        ],
    }
    trigger = {
        "name": "Trigger",
        "tag": "LevelKey",
        "position": [0, 1, 0],
        "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.9}],
    }
    level_object = {
        "name": "LevelObject",
        "components": [{
            "type": "CollectableKey",
            "triggerCollider": {"ref": "LevelObject/Trigger"},
            "key": {"ref": "LevelObject/Key"},
        }],
        "children": [trigger, key],
    }
    return item("LevelCollectableKey", level_object)


def season_marker(item_class, colour, shape, scale):
    level_object = {
        "name": "LevelObject",
        "children": [mesh("Preview", shape, marker(colour), (0, 1, 0), scale, (0, 45, 0))],
    }
    return item(item_class, level_object)


def bonus_portal(item_class, runtime_template, portal_type):
    return item(item_class, instance(runtime_template), {"portalType": portal_type})


def portal_location():
    frame = marker("WorldPortal")
    # The first child of the level object is what showPortal turns on and off.
    preview = {
        "name": "WorldPortalPreview",
        "children": [
            mesh("PostLeft", "Cube", frame, (-3.2, 3, 0), (0.6, 6, 0.6)),
            mesh("PostRight", "Cube", frame, (3.2, 3, 0), (0.6, 6, 0.6)),
            mesh("Lintel", "Cube", frame, (0, 6.3, 0), (7, 0.6, 0.6)),
            mesh("Surface", "Cube", marker("WorldPortalSurface"), (0, 3, 0), (5.8, 6, 0.05)),
        ],
    }
    return item("LevelPortalLocation", {"name": "LevelObject", "children": [preview]})


def camera_path():
    # The curve's points come from the authored level.
    level_object = {
        "name": "LevelObject",
        "components": [{"type": "BezierCurve"}, {"type": "CameraPath"}],
    }
    return item("LevelCameraPath", level_object)


def tutorial_zone():
    level_object = {
        "name": "LevelObject",
        "components": [{"type": "TutorialZone"}],
        "children": [{
            "name": "Zone",
            "position": [0, 1, 0],
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": {"x": 6, "y": 2, "z": 4}},
                {"type": "TutorialZoneTrigger"},
            ],
        }],
    }
    return item("LevelTutorialZone", level_object)


def tutorial_target():
    level_object = {
        "name": "LevelObject",
        "components": [
            {"type": "SphereCollider", "isTrigger": True, "radius": 1},
            {
                "type": "TutorialTarget",
                "theRenderer": {"ref": "LevelObject/Marker"},
                "triggerCollider": {"ref": "LevelObject"},
            },
        ],
        "children": [
            mesh("Marker", "Cylinder", "Prefabs/_Level/Materials/TutorialMarker", (0, 0.05, 0),
                 (1.6, 0.05, 1.6)),
        ],
    }
    return item("LevelTutorialTarget", level_object)


def push_box(name, x):
    return {
        "name": name,
        "tag": "PushBox",
        "position": [x, 0.95, 0],
        "scale": [1.2, 1.2, 1.2],
        "components": [
            {"type": "BoxCollider"},
            {"type": "Rigidbody", "mass": 3},
            {"type": "SoundEmitter", "emitterType": 0},
            {"type": "PushBox", "theRenderer": {"ref": "LevelObject/" + name + "/Model"}},
        ],
        "children": [mesh("Model", "Cube", "Prefabs/_Level/Materials/PushBox")],
    }


def customizable_item():
    # A free-form group: a base with two push boxes, each a level part with its sound emitter.
    level_object = {
        "name": "LevelObject",
        "components": [{"type": "CustomizableItem"}],
        "children": [
            mesh("Base", "Cube", marker("CustomizableBase"), (0, 0.15, 0), (4, 0.3, 2)),
            push_box("Push Box A", -1),
            push_box("Push Box B", 1),
        ],
    }
    return item("LevelCustomizableItem", level_object)


def debug_spawn():
    level_object = {
        "name": "LevelObject",
        "children": [
            mesh("Pad", "Cylinder", marker("DebugSpawn"), (0, 0.05, 0), (1.2, 0.05, 1.2)),
            arrow(),
        ],
    }
    return item("LevelDebugSpawn", level_object)


TEMPLATES = {
    "LevelCollectable": collectable,
    "LevelCollectableKey": collectable_key,
    "LevelCoinPot": lambda: item("LevelCoinPot", instance("Prefabs/_Level/CoinPot")),
    "LevelSlotMachine": lambda: item("LevelSlotMachine", instance("Prefabs/_Level/SlotMachine")),
    "LevelPickGameCards":
        lambda: item("LevelPickGameCards", instance("Prefabs/_Level/PickGameCards")),
    "LevelRVTicket": lambda: item("LevelRVTicket", instance("Prefabs/_Level/RVTicket")),
    "LevelCoinChestTarget":
        lambda: item("LevelCoinChestTarget", instance("Prefabs/_Level/CoinChestTarget")),
    # The wheel measures 8 m across and 0.5 m high: the item's unit scale.
    "LevelRoullete": lambda: item("LevelRoullete", instance("Prefabs/_Level/Roullete")),
    "LevelSeasonCollectItem":
        lambda: season_marker("LevelSeasonCollectItem", "SeasonItem", "Sphere", (0.9, 0.9, 0.9)),
    "LevelSeasonCollectPack":
        lambda: season_marker("LevelSeasonCollectPack", "SeasonPack", "Cube", (1.2, 0.8, 1.2)),
    "LevelBonusLevelPortal":
        lambda: bonus_portal("LevelBonusLevelPortal", "Prefabs/_Level/BonusLevelPortal", 0),
    "LevelBonusLevelPortalGate":
        lambda: bonus_portal("LevelBonusLevelPortal", "Prefabs/_Level/BonusLevelPortalGate", 1),
    "LevelBonusLevelHardcorePortal":
        lambda: bonus_portal("LevelBonusLevelPortal", "Prefabs/_Level/BonusLevelParticlesPortal",
                             2),
    "LevelPortalLocation": portal_location,
    "LevelCameraPath": camera_path,
    "LevelTutorialZone": tutorial_zone,
    "LevelTutorialTarget": tutorial_target,
    "LevelCustomizableItem": customizable_item,
    "LevelDebugSpawn": debug_spawn,
}


def main():
    (OUT / "Materials").mkdir(parents=True, exist_ok=True)
    for name, colour in MARKER_COLOURS.items():
        material = {"shader": "Standard", "colors": {"_Color": colour}}
        (OUT / "Materials" / (name + ".material.json")).write_text(
            json.dumps(material, indent=2) + "\n")
    for name, make in TEMPLATES.items():
        (OUT / (name + ".object.json")).write_text(json.dumps(make(), indent=2) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the authoring templates of the skinable obstacle items, Prefabs/_Authoring/<Item>.

Each holds the item and exactly what it looks up: the level object, and for the turning and
travelling kinds the child that carries the runtime part. The look itself is the skin the part
loads, so no mesh is made here.

  python3 scripts/skinable_item_templates.py [--content content]
"""
import argparse
import json
import pathlib

# item class: (runtime part, carrier child or None when the level object carries the part)
ITEMS = {
    "LevelSkinableBox": ("SkinableBox", None),
    "LevelSkinableCrate": ("SkinableCrate", None),
    "LevelSkinableWall": ("SkinableWall", None),
    "LevelSkinableBarrier": ("SkinableBarrier", "Skinable Barrier"),
    "LevelSkinableHammer": ("SkinableHammer", "Skinable Hammer"),
    "LevelSkinablePropeller": ("SkinablePropeller", "Skinable Propeller"),
    "LevelSkinableSlider": ("SkinableSlider", "PlatformObject"),
    "LevelSkinableSpike": ("SkinableSpike", "PlatformObject"),
}


def obstacle_object(name, components, children=None):
    node = {"name": name, "layer": "Obstacle",
            "components": [{"type": "SelectParent"}] + components}
    if children:
        node["children"] = children
    return node


def template(item, part, carrier):
    if carrier is None:
        level_object = obstacle_object("LevelObject", [{"type": part}])
    else:
        level_object = obstacle_object("LevelObject", [],
                                       [obstacle_object(carrier, [{"type": part}])])
    return {"format": 1,
            "root": {"name": item, "components": [{"type": item}], "children": [level_object]}}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", default="content")
    args = parser.parse_args()
    folder = pathlib.Path(args.content) / "Prefabs" / "_Authoring"
    folder.mkdir(parents=True, exist_ok=True)
    for item, (part, carrier) in ITEMS.items():
        path = folder / (item + ".object.json")
        path.write_text(json.dumps(template(item, part, carrier), indent=2) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Prints a station template (or any part template) as a child object of a level template.

Level templates hold their parts inline, so a part written as its own template (the reward
stations of Prefabs/_Level/) is copied in: the root is renamed and placed, every reference in it
is re-rooted under the new child's name, and each level part on it names the level's root.

  python3 scripts/inline_template.py Prefabs/_Level/SlotMachine "Slot Machine" \
      --position 0 0 30 --rotation 0 180 0 > slot.json
"""
import argparse
import json
import pathlib

from template_refs import reroot

LEVEL_PARTS = {
    "SlotMachine", "PachinkoMachine", "PickGameCards", "RVTicket", "Roullete", "FinishPlatform",
    "FinishPlatformRaces",
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("template", help="path below content/, without .object.json")
    parser.add_argument("name", help="the child's object name in the level")
    parser.add_argument("--position", nargs=3, type=float, default=[0, 0, 0])
    parser.add_argument("--rotation", nargs=3, type=float, default=[0, 0, 0])
    parser.add_argument("--content", default="content")
    args = parser.parse_args()
    path = pathlib.Path(args.content) / (args.template + ".object.json")
    root = json.loads(path.read_text())["root"]
    child = reroot(root, args.name)
    child["name"] = args.name
    child["position"] = args.position
    child["rotation"] = args.rotation
    for component in child.get("components", []):
        if component.get("type") in LEVEL_PARTS:
            component["level"] = {"ref": "."}
    print(json.dumps(child, indent=2))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the side modes' recipes, levels/recipes/modes/<family>/<name>.recipe.json, which
vantu-levelcompose turns into levels/modes/<family>/<name>.level.json.

Families: race levels race_001_v01 .. race_008_v01, banana courses Bananas_001_v01 ..
Bananas_004_v01, bonus-portal sections newbonus_001_v01 .. newbonus_031_v01, the portal-run pools
dif01 .. dif05 (dif03_007_v01), the tournament's lead-in races0_001_v01 and its sections
races_001_v02 .. races_035_v02 with their training copies races_001_v01 .. races_034_v01 (the
same recipe under version 1).

Every course turns only in pairs of bends that turn back by the same angle, so it ends facing the
way it starts and any chain of them runs forward. Portal-run sections open on flat ground, where
the ball is put back after a seam's portal. Run from anywhere, then compose:
    scripts/mode_recipes.py [repository root]
    vantu-levelcompose levels/recipes/modes/*/*.recipe.json
"""
import json
import os
import random
import shutil
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = ROOT + '/levels/recipes/modes'

NO_EXTRAS = {"seasonItem": False, "seasonPack": False}


def straight(length, width=None):
    piece = {"kind": "straight", "length": length}
    if width is not None:
        piece["width"] = width
    return piece


def bend_pair(rng, gap, angle_range, radius_range):
    """A bend, a straight and the bend back: the heading ends as it began."""
    angle = rng.randint(*angle_range) * rng.choice([-1, 1])
    radius = rng.randint(*radius_range)
    return [{"kind": "bend", "angle": angle, "radius": radius}, straight(gap),
            {"kind": "bend", "angle": -angle, "radius": radius}]


def recipe(family, prefix, number, version, seed, width, difficulty, theme, pieces, markers):
    name = "%03d_v%02d" % (number, version)
    full = "%s_%s" % (prefix, name)
    body = {
        "format": 1,
        "name": name,
        "prefix": prefix,
        "output": "modes/%s/%s.level.json" % (family, full),
        "seed": seed,
        "length": max(10, sum(p.get("length", 0) for p in pieces)),
        "width": width,
        "difficulty": difficulty,
        "theme": theme,
        "pieces": pieces,
        "markers": markers,
    }
    return family, full, body


def race_level(n):
    """Wide and fast: long straights and drops, sweeping bends, coins down the lines."""
    rng = random.Random(1000 + n)
    width = 14
    pieces = [straight(16, width)]
    for _ in range(4):
        pieces.append(straight(rng.randint(14, 22)))
        pieces.append({"kind": "drop", "length": rng.randint(18, 26), "height": rng.randint(2, 4)})
        pieces += bend_pair(rng, rng.randint(12, 20), (15, 30), (40, 60))
    pieces.append(straight(20))
    markers = dict(NO_EXTRAS, spawnpoints=4, keys=0)
    return recipe("race", "race", n, 1, 1000 + n, width, 0.1, 1 + (n - 1) % 4, pieces, markers)


def banana_level(n):
    """An open field for a 30 s scramble: wide straights and gentle slopes strewn with bananas."""
    rng = random.Random(2000 + n)
    width = 16
    pieces = [straight(14, width)]
    for _ in range(3):
        pieces.append(straight(rng.randint(16, 24)))
        pieces.append({"kind": rng.choice(["climb", "drop"]), "length": 16, "height": 1.5})
        pieces += bend_pair(rng, 14, (15, 25), (40, 55))
    pieces.append(straight(18))
    markers = dict(NO_EXTRAS, spawnpoints=3, keys=0, coins=False, bananas=30 + 10 * (n - 1))
    return recipe("bananas", "Bananas", n, 1, 2000 + n, width, 0.05, 1 + (n - 1) % 4, pieces,
                  markers)


def newbonus_section(n):
    """20 to 40 m of easy coin ground; every third bends and bends back."""
    rng = random.Random(3000 + n)
    width = 10
    if n % 3 == 0:
        # The coin line runs between the bends.
        pieces = [straight(6, width)] + bend_pair(rng, 13, (15, 20), (18, 20)) + [straight(6)]
    else:
        pieces = [straight(6, width), straight(rng.randint(12, 26)),
                  {"kind": "drop", "length": 8, "height": 1}]
    markers = dict(NO_EXTRAS, spawnpoints=1, keys=0, coinLines=3)
    return recipe("newbonus", "newbonus", n, 1, 3000 + n, width, 0.0, 1 + (n - 1) % 4, pieces,
                  markers)


# The portal-run pools: how many sections, how hard, which obstacles they draw, how many.
POOLS = [
    ("dif01", 14, 0.1, ["bumps", "boxes"], 1),
    ("dif02", 21, 0.25, ["bumps", "boxes", "crates", "walls", "sliders"], 2),
    ("dif03", 18, 0.45, ["crates", "walls", "sliders", "hammers", "spikes", "pushboxes"], 2),
    ("dif04", 17, 0.65, ["hammers", "spikes", "propeller", "barriers", "roadblocks", "seesaw"], 3),
    ("dif05", 19, 0.85, ["propeller", "barriers", "roadblocks", "spawners", "projectiles",
                         "curtains", "conveyor", "skinhammers"], 3),
]


def portal_section(pool, number, difficulty, kinds, obstacles, index):
    """Flat open ground first (the respawn past a seam's portal), then the pool's obstacles."""
    seed = 4000 + 100 * index + number
    rng = random.Random(seed)
    width = 9
    pieces = [straight(12, width)]
    for k in range(obstacles):
        pieces.append({"kind": rng.choice(kinds)})
        pieces.append(straight(8))
        if k == 0 and number % 2 == 0:
            # A run-up after the bend back: the next obstacle is met square on.
            pieces += bend_pair(rng, 8, (15, 30), (20, 30)) + [straight(8)]
    pieces.append(straight(8))
    markers = dict(NO_EXTRAS, spawnpoints=1, keys=0, coins=False)
    return recipe(pool, pool, number, 1, seed, width, difficulty, 1 + index % 4, pieces, markers)


def tournament_section(number, version):
    """A wide section for the agents: their guide path is its camera path."""
    seed = 5000 + number
    rng = random.Random(seed)
    width = 12
    pieces = [straight(12, width), straight(rng.randint(10, 18))]
    pieces.append({"kind": rng.choice(["climb", "drop"]), "length": 16, "height": 1.5})
    pieces += bend_pair(rng, 10, (15, 30), (30, 45))
    pieces.append(straight(14))
    markers = dict(NO_EXTRAS, spawnpoints=2, keys=0)
    return recipe("races", "races", number, version, seed, width, 0.1, 1 + (number - 1) % 4, pieces,
                  markers)


def tournament_lead_in():
    """The start: a straight broad enough for both start grids, then one easy stretch."""
    width = 20
    pieces = [straight(30, width), straight(14, 14), straight(14)]
    markers = dict(NO_EXTRAS, spawnpoints=3, keys=0)
    return recipe("races", "races0", 1, 1, 5000, width, 0.0, 1, pieces, markers)


def all_recipes():
    out = [race_level(n) for n in range(1, 9)]
    out += [banana_level(n) for n in range(1, 5)]
    out += [newbonus_section(n) for n in range(1, 32)]
    for index, (pool, count, difficulty, kinds, obstacles) in enumerate(POOLS):
        out += [portal_section(pool, n, difficulty, kinds, obstacles, index)
                for n in range(1, count + 1)]
    out.append(tournament_lead_in())
    out += [tournament_section(n, 2) for n in range(1, 36)]
    out += [tournament_section(n, 1) for n in range(1, 35)]
    return out


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    for family, name, body in all_recipes():
        folder = os.path.join(OUT, family)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + '.recipe.json'), 'w') as f:
            json.dump(body, f, indent=2)
            f.write('\n')


if __name__ == '__main__':
    main()

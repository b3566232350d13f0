#!/usr/bin/env python3
"""Writes the campaign's level themes LevelTheme_01 ... LevelTheme_04 (content/Prefabs/_Level/Themes)
with their material sets (Themes/Sets/ThemeNN_*) and materials (Materials/ThemeNN_*).

Every theme gives each of the thirteen terrain looks a set of its own and its own balance
platform, moving platform, pipe, spawnpoint and coin sets, so a look a level uses never falls back
to another look's colours. The four palettes differ in every top, side and part colour, so a
level's theme reads at a glance on a contact sheet. Theme 01 keeps the colours it began with.
Theme 00 belongs to the authoring tools and is not written here. Run from anywhere:
    scripts/level_themes.py [repository root]
"""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVEL = ROOT + "/content/Prefabs/_Level"
ARROWS = {"resource": "Prefabs/_Level/Materials/Overlays/RampArrows", "scale": [2, 2]}

# The terrain looks in the theme's field order: look X is the field terrainX, drawn with the set
# TerrainX.
LOOKS = ["Normal", "Ramp", "Arrows", "Temporary", "Slippery", "Test1", "Test2", "Bonus", "BonusNew",
         "RaceSimple", "RaceStripes", "Checkers", "RaceCorner"]
# Looks drawn with the moving arrows over their colour.
OVERLAID = {"Ramp", "Arrows", "Test1", "Test2"}
# What each look is for; the normal look's is each theme's own ("normal").
DESCRIPTIONS = {
    "Ramp": "ramps",
    "Arrows": "arrows",
    "Temporary": "pieces that disappear",
    "Slippery": "slippery ground",
    "Test1": "first test look",
    "Test2": "second test look",
    "Bonus": "bonus levels",
    "BonusNew": "new bonus levels",
    "RaceSimple": "plain race ground",
    "RaceStripes": "striped race ground",
    "Checkers": "races",
    "RaceCorner": "race corners",
}

# Per theme and look: the top colour and the top sides colour (None: the normal look's, as the
# looks theme 01 began with have it).
THEMES = {
    1: {"description": "Theme 01: flat toy colours",
        "normal": "flat teal tops on cream sides",
        "looks": {"Normal": ("#8CCCC7", "#73B3B3"),
                  "Ramp": ("#F2B866", None),
                  "Arrows": ("#F28C66", None),
                  "Temporary": ("#D9A6E6", None),
                  "Slippery": ("#B3E0FF", None),
                  "Test1": ("#B3A6F2", "#8C80CC"),
                  "Test2": ("#8CE0B3", "#66B38C"),
                  "Bonus": ("#FFD94D", None),
                  "BonusNew": ("#FFB84D", "#E68C40"),
                  "RaceSimple": ("#F2F2EB", "#BFBFB3"),
                  "RaceStripes": ("#F27373", "#BF5959"),
                  "Checkers": ("#E6E6E6", None),
                  "RaceCorner": ("#73C6E6", "#5999B3")},
        "sides": "#EDE6CC", "bottom": "#9E9485",
        "balance": ("#F2D98C", "#E68CA6", "#807A73"), "moving": ("#F58C40", "#8C8073", "#A6D98C"),
        "pipe": "#F58C40", "spawnpoint": ("#D9DCE6", "#666666"), "coin": "#FFC733"},
    2: {"description": "Theme 02: desert sunset, sand on terracotta",
        "normal": "sand tops on terracotta sides",
        "looks": {"Normal": ("#E8C78E", "#C99A5B"),
                  "Ramp": ("#E39A4F", "#C99A5B"),
                  "Arrows": ("#D9693B", "#C99A5B"),
                  "Temporary": ("#C98BB9", "#A86F99"),
                  "Slippery": ("#9FD3E0", "#7FB0BD"),
                  "Test1": ("#C2A1E0", "#9F7FBD"),
                  "Test2": ("#A7D08C", "#84AD69"),
                  "Bonus": ("#FFE066", "#E0B84A"),
                  "BonusNew": ("#FFC14D", "#E09A2E"),
                  "RaceSimple": ("#F5EBDC", "#D1C2AB"),
                  "RaceStripes": ("#E0604A", "#B8493A"),
                  "Checkers": ("#3A2E2A", "#F5EBDC"),
                  "RaceCorner": ("#5FA8A0", "#46857E")},
        "sides": "#B5573A", "bottom": "#6E3B2A",
        "balance": ("#E8A35B", "#7FB0BD", "#5A4A40"), "moving": ("#D9693B", "#5A4A40", "#E8C78E"),
        "pipe": "#B5573A", "spawnpoint": ("#F5EBDC", "#7A5A40"), "coin": "#FFD23F"},
    3: {"description": "Theme 03: night neon, violet on ink",
        "normal": "violet tops on ink sides",
        "looks": {"Normal": ("#6A4FB3", "#9B7BFF"),
                  "Ramp": ("#B34FA8", "#9B7BFF"),
                  "Arrows": ("#E0407A", "#9B7BFF"),
                  "Temporary": ("#40B3A8", "#2E8C83"),
                  "Slippery": ("#66D9FF", "#40A6CC"),
                  "Test1": ("#8C66E0", "#6A4FB3"),
                  "Test2": ("#40C98C", "#2E9E6A"),
                  "Bonus": ("#FFD740", "#E0A82E"),
                  "BonusNew": ("#FF9E40", "#E07A2E"),
                  "RaceSimple": ("#3A3F5C", "#5C6185"),
                  "RaceStripes": ("#FF4F6A", "#C93A50"),
                  "Checkers": ("#1A1A2E", "#E6E6FF"),
                  "RaceCorner": ("#2EC9E0", "#2196A8")},
        "sides": "#262340", "bottom": "#12101F",
        "balance": ("#3A3F5C", "#FF4FA8", "#8C8CA6"), "moving": ("#2EC9E0", "#262340", "#9B7BFF"),
        "pipe": "#FF4FA8", "spawnpoint": ("#3A3F5C", "#2EF2E0"), "coin": "#FFE14D"},
    4: {"description": "Theme 04: meadow, grass on earth",
        "normal": "grass tops on earth sides",
        "looks": {"Normal": ("#7CC45A", "#5E9E42"),
                  "Ramp": ("#C4B85A", "#5E9E42"),
                  "Arrows": ("#E08C3A", "#5E9E42"),
                  "Temporary": ("#B38CD9", "#8C6AB3"),
                  "Slippery": ("#A8E6F0", "#80C2CC"),
                  "Test1": ("#9C8CE0", "#7A6AB8"),
                  "Test2": ("#4FC2A8", "#3A9E86"),
                  "Bonus": ("#FFE04F", "#E0BD3A"),
                  "BonusNew": ("#FFAA4F", "#E0883A"),
                  "RaceSimple": ("#EDEBD9", "#C7C4AD"),
                  "RaceStripes": ("#D94F4F", "#B33A3A"),
                  "Checkers": ("#2A3A22", "#EDEBD9"),
                  "RaceCorner": ("#4FA3D9", "#3A80B3")},
        "sides": "#8C6A45", "bottom": "#4F3A26",
        "balance": ("#C4A36A", "#E06A5A", "#6A6A5A"), "moving": ("#E08C3A", "#4F3A26", "#7CC45A"),
        "pipe": "#4FA3D9", "spawnpoint": ("#EDEBD9", "#5E9E42"), "coin": "#FFC933"},
}

# Tops named as theme 01 began naming them (other content and the tests name them); the other
# looks name their top after the look.
TOP_NAMES = {"Normal": "TerrainTop", "Checkers": "CheckersTop"}


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=2)
        f.write("\n")


def material(name, colour, overlay=False):
    document = {"shader": "Standard/Overlay" if overlay else "Standard", "colors": {"_Color": colour}}
    if overlay:
        document["textures"] = {"_OverlayTex": ARROWS}
    write("%s/Materials/%s.material.json" % (LEVEL, name), document)
    return {"resource": "Prefabs/_Level/Materials/" + name}


def set_ref(name):
    return {"resource": "Prefabs/_Level/Themes/Sets/" + name}


def theme(number, spec):
    p = "Theme%02d_" % number
    sides = material(p + "TerrainSides", spec["sides"])
    bottom = material(p + "TerrainBottom", spec["bottom"])
    normal_top_sides = material(p + "TerrainTopSides", spec["looks"]["Normal"][1])
    document = {"description": spec["description"]}
    for look in LOOKS:
        top, top_sides = spec["looks"][look]
        top_name = TOP_NAMES.get(look, look + "Top")
        if look == "Normal" or top_sides is None:
            top_sides_ref = normal_top_sides
        else:
            top_sides_ref = material(p + look + "TopSides", top_sides)
        description = spec["normal"] if look == "Normal" else DESCRIPTIONS[look]
        write("%s/Themes/Sets/%sTerrain%s.asset.json" % (LEVEL, p, look), {
            "description": description, "top": material(p + top_name, top, look in OVERLAID),
            "topSides": top_sides_ref, "sides": sides, "bottom": bottom})
        document["terrain" + look] = set_ref(p + "Terrain" + look)
    b_sides, b_middle, b_nut = spec["balance"]
    write("%s/Themes/Sets/%sBalancePlatform.asset.json" % (LEVEL, p), {
        "sides": material(p + "BalanceSides", b_sides), "middle": material(p + "BalanceMiddle", b_middle),
        "nut": material(p + "BalanceNut", b_nut)})
    m_details, m_bottom, m_top = spec["moving"]
    write("%s/Themes/Sets/%sMovingPlatform.asset.json" % (LEVEL, p), {
        "details": material(p + "PlatformDetails", m_details),
        "bottom": material(p + "PlatformBottom", m_bottom), "top": material(p + "PlatformTop", m_top)})
    write("%s/Themes/Sets/%sPipe.asset.json" % (LEVEL, p), {"main": material(p + "Pipe", spec["pipe"])})
    s_main, s_led = spec["spawnpoint"]
    write("%s/Themes/Sets/%sSpawnpoint.asset.json" % (LEVEL, p), {
        "main": material(p + "SpawnpointMain", s_main), "led": material(p + "SpawnpointLed", s_led)})
    write("%s/Themes/Sets/%sCoin.asset.json" % (LEVEL, p), {"main": material(p + "Coin", spec["coin"])})
    for field, set_name in (("balancePlatform", "BalancePlatform"), ("movingPlatform", "MovingPlatform"),
                            ("pipe", "Pipe"), ("spawnpoint", "Spawnpoint"), ("coin", "Coin")):
        document[field] = set_ref(p + set_name)
    write("%s/Themes/LevelTheme_%02d.asset.json" % (LEVEL, number), document)


for number, spec in THEMES.items():
    theme(number, spec)
print("written themes", ", ".join("LevelTheme_%02d" % n for n in THEMES))

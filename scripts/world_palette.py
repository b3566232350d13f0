#!/usr/bin/env python3
"""Writes the 21 world records content/Environments/Environment_<id>.asset.json and their skies
content/Environments/Skies/Sky_<id>.material.json from one table, so each world keeps its own
place on the colour wheel and no two read alike in the flat toy palette.

Each world is its fog (hue, saturation, value), which is also the sky's horizon, and its sky's
zenith (hue, saturation, value); ambient light, ground-side sky and sun follow from them. World 806
is the snow world: near-white fog under a steel-blue zenith, so falling snow shows against it.

Run from the repository root: python3 scripts/world_palette.py
"""
import colorsys
import json
import pathlib

# id: (fog h, s, v), (zenith h, s, v), sun (pitch, yaw), sun (h, s), sun intensity, sky exponent
WORLDS = {
    1: ((208, 0.13, 0.98), (214, 0.66, 0.92), (52, -35), (40, 0.10), 0.78, 0.7),   # clear day
    2: ((12, 0.45, 0.98), (250, 0.50, 0.62), (18, -60), (28, 0.40), 0.80, 0.6),    # sunset
    3: ((199, 0.48, 0.94), (212, 0.88, 0.85), (60, 20), (200, 0.05), 0.82, 0.8),   # ocean
    4: ((44, 0.42, 0.92), (210, 0.45, 0.90), (65, -20), (42, 0.20), 0.90, 0.6),    # desert
    5: ((128, 0.32, 0.58), (150, 0.45, 0.45), (45, -50), (70, 0.15), 0.70, 0.7),   # forest
    6: ((228, 0.52, 0.40), (232, 0.75, 0.18), (40, 30), (225, 0.35), 0.50, 0.5),   # night
    7: ((326, 0.30, 0.99), (320, 0.45, 0.95), (50, -30), (330, 0.08), 0.75, 0.7),  # candy
    8: ((245, 0.22, 0.98), (235, 0.45, 0.95), (30, -40), (240, 0.06), 0.72, 0.8),  # cloud castle
    9: ((13, 0.70, 0.60), (0, 0.55, 0.25), (35, -10), (20, 0.55), 0.80, 0.6),      # volcano
    10: ((266, 0.62, 0.30), (250, 0.70, 0.08), (55, 45), (260, 0.15), 0.70, 0.5),  # galaxy
    11: ((19, 0.55, 0.84), (215, 0.40, 0.80), (40, -40), (25, 0.30), 0.78, 0.7),   # canyon
    12: ((180, 0.58, 0.80), (190, 0.75, 0.80), (58, 10), (160, 0.05), 0.80, 0.8),  # lagoon
    13: ((335, 0.30, 0.74), (240, 0.60, 0.45), (15, -70), (355, 0.30), 0.65, 0.6), # dusk
    14: ((155, 0.36, 0.90), (165, 0.50, 0.82), (50, -25), (120, 0.06), 0.75, 0.7), # jade
    15: ((216, 0.14, 0.62), (220, 0.25, 0.40), (62, -15), (220, 0.12), 0.55, 0.9), # storm
    16: ((33, 0.72, 1.00), (245, 0.42, 0.78), (22, -45), (35, 0.45), 0.85, 0.6),  # golden hour
    17: ((284, 0.38, 0.88), (270, 0.55, 0.80), (48, -30), (280, 0.10), 0.72, 0.7), # lilac
    18: ((56, 0.30, 0.99), (200, 0.40, 0.97), (70, -30), (55, 0.12), 0.80, 1.0),  # lemon
    19: ((84, 0.48, 0.84), (170, 0.55, 0.65), (55, -60), (55, 0.22), 0.78, 0.7),  # meadow
    20: ((304, 0.60, 0.58), (255, 0.80, 0.28), (45, 20), (290, 0.30), 0.66, 0.5), # neon
    806: ((212, 0.05, 0.97), (214, 0.40, 0.72), (25, -30), (210, 0.06), 0.62, 0.8),  # snow
}

# Worlds given colour by colour instead: world 1 is the look the demo course was built under.
EXPLICIT = {
    1: {
        "sky": ("#4C8CEB", "#DBEBFA", "#99A8C2", 0.7),
        "ambient": (0.46, 0.48, 0.55),
        "fog": (0.86, 0.92, 0.98),
        "light": (1.0, 0.96, 0.88),
        "intensity": 0.75,
    },
}


def rgb(h, s, v):
    return colorsys.hsv_to_rgb((h % 360) / 360.0, max(0.0, min(1.0, s)), max(0.0, min(1.0, v)))


def hexcolor(c):
    return "#" + "".join("%02X" % round(max(0.0, min(1.0, x)) * 255) for x in c)


def record(c):
    return {"r": round(c[0], 3), "g": round(c[1], 3), "b": round(c[2], 3), "a": 1.0}


def main():
    root = pathlib.Path("content/Environments")
    for world, (fog, zenith, sun, sun_tint, intensity, exponent) in WORLDS.items():
        fog_rgb = rgb(*fog)
        # The ground side of the sky: the fog's hue, darker, so the horizon line stays soft.
        bottom = rgb(fog[0], fog[1] + 0.10, fog[2] * 0.72)
        # Ambient light carries the world's colour onto every shadowed face.
        ambient = rgb(fog[0], fog[1] * 0.55 + 0.06, 0.30 + fog[2] * 0.34)
        sky = {
            "shader": "Skybox/Gradient",
            "colors": {
                "_TopColor": hexcolor(rgb(*zenith)),
                "_HorizonColor": hexcolor(fog_rgb),
                "_BottomColor": hexcolor(bottom),
                "_Tint": "#808080",
            },
            "floats": {"_Exponent": exponent},
        }
        environment = {
            "skybox": {"resource": "Environments/Skies/Sky_%d" % world},
            "ambientColor": record(ambient),
            "fogColor": record(fog_rgb),
            "lightEulerAngles": {"x": sun[0], "y": sun[1], "z": 0},
            "lightColor": record(rgb(sun_tint[0], sun_tint[1], 1.0)),
            "lightIntensity": intensity,
        }
        if world in EXPLICIT:
            given = EXPLICIT[world]
            top, horizon, ground, sky["floats"]["_Exponent"] = given["sky"]
            sky["colors"].update({"_TopColor": top, "_HorizonColor": horizon, "_BottomColor": ground})
            environment["ambientColor"] = record(given["ambient"])
            environment["fogColor"] = record(given["fog"])
            environment["lightColor"] = record(given["light"])
            environment["lightIntensity"] = given["intensity"]
        (root / "Skies" / ("Sky_%d.material.json" % world)).write_text(json.dumps(sky, indent=2) + "\n")
        (root / ("Environment_%d.asset.json" % world)).write_text(
            json.dumps(environment, indent=2) + "\n")


if __name__ == "__main__":
    main()

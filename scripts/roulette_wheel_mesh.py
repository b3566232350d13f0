#!/usr/bin/env python3
"""Writes content/Meshes/RouletteWheel.mesh.json: the bonus roulette disc, 8 m across and 0.5 m
high with its base at y = 0, one sub-mesh per slot so that each slot can be lit through its own
material slot. Slot i covers the angles [i, i + 1) * 360 / SLOTS measured from +z towards +x,
and holds its wedge of the top, its stretch of the rim and its wedge of the bottom.

Run from the repository root: python3 scripts/roulette_wheel_mesh.py
"""
import json
import math
import pathlib

SLOTS = 8
RADIUS = 4.0
HEIGHT = 0.5
STEPS_PER_SLOT = 8


def point(angle, radius, y):
    return [radius * math.sin(angle), y, radius * math.cos(angle)]


def slot_mesh(slot, vertices, normals, uvs):
    indices = []

    def add(position, normal, uv):
        vertices.extend(round(v, 6) for v in position)
        normals.extend(round(n, 6) for n in normal)
        uvs.extend(round(u, 6) for u in uv)
        return len(vertices) // 3 - 1

    start = 2 * math.pi * slot / SLOTS
    span = 2 * math.pi / SLOTS
    for step in range(STEPS_PER_SLOT):
        a0 = start + span * step / STEPS_PER_SLOT
        a1 = start + span * (step + 1) / STEPS_PER_SLOT
        # Front faces wind counter-clockwise seen from outside.
        centre = add([0, HEIGHT, 0], [0, 1, 0], [0.5, 0.5])
        p0 = add(point(a0, RADIUS, HEIGHT), [0, 1, 0],
                 [0.5 + 0.5 * math.sin(a0), 0.5 + 0.5 * math.cos(a0)])
        p1 = add(point(a1, RADIUS, HEIGHT), [0, 1, 0],
                 [0.5 + 0.5 * math.sin(a1), 0.5 + 0.5 * math.cos(a1)])
        indices += [centre, p0, p1]
        # Bottom.
        centre = add([0, 0, 0], [0, -1, 0], [0.5, 0.5])
        p0 = add(point(a0, RADIUS, 0), [0, -1, 0], [0.5, 0.5])
        p1 = add(point(a1, RADIUS, 0), [0, -1, 0], [0.5, 0.5])
        indices += [centre, p1, p0]
        # Rim.
        n0 = [math.sin(a0), 0, math.cos(a0)]
        n1 = [math.sin(a1), 0, math.cos(a1)]
        b0 = add(point(a0, RADIUS, 0), n0, [step / STEPS_PER_SLOT, 0])
        b1 = add(point(a1, RADIUS, 0), n1, [(step + 1) / STEPS_PER_SLOT, 0])
        t0 = add(point(a0, RADIUS, HEIGHT), n0, [step / STEPS_PER_SLOT, 1])
        t1 = add(point(a1, RADIUS, HEIGHT), n1, [(step + 1) / STEPS_PER_SLOT, 1])
        indices += [b0, b1, t1, b0, t1, t0]
    return {"topology": "triangles", "indices": indices}


def main():
    vertices, normals, uvs = [], [], []
    submeshes = [slot_mesh(slot, vertices, normals, uvs) for slot in range(SLOTS)]
    mesh = {"name": "RouletteWheel", "vertices": vertices, "normals": normals,
            "uv0": {"dim": 2, "data": uvs}, "submeshes": submeshes}
    out = pathlib.Path("content/Meshes/RouletteWheel.mesh.json")
    out.write_text(json.dumps(mesh, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()

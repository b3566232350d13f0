#!/usr/bin/env python3
"""Writes the filter glasses' meshes into content/Meshes/: GlassesFrame.mesh.json (sub-mesh 0
the frame: two rounded rings and the bridge; sub-mesh 1 the two lenses) and GlassesRimL / R
.mesh.json (the side pieces that hook over the ears). The glasses face -z, 0.36 wide, centred on
the origin.

Run from the repository root: python3 scripts/glasses_meshes.py
"""
import json
import math
import pathlib

LENS_HALF_W = 0.07
LENS_HALF_H = 0.05
CORNER = 0.03
RING = 0.016  # width of the frame around a lens
DEPTH = 0.012  # front to back
LENS_X = 0.09
STEPS = 6  # per rounded corner


def outline(cx, half_w, half_h, radius):
    """Points of a rounded rectangle, counter-clockwise seen from the front (-z)."""
    points = []
    corners = [(half_w - radius, half_h - radius, 0), (-half_w + radius, half_h - radius, 90),
               (-half_w + radius, -half_h + radius, 180), (half_w - radius, -half_h + radius, 270)]
    for x, y, start in corners:
        for s in range(STEPS + 1):
            a = math.radians(start + 90 * s / STEPS)
            points.append((cx + x + radius * math.cos(a), y + radius * math.sin(a)))
    return points


class Mesh:
    def __init__(self, name):
        self.name = name
        self.vertices, self.normals, self.uvs = [], [], []
        self.submeshes = []

    def add(self, p, n, uv=(0.5, 0.5)):
        self.vertices += [round(v, 6) for v in p]
        self.normals += [round(v, 6) for v in n]
        self.uvs += [round(v, 6) for v in uv]
        return len(self.vertices) // 3 - 1

    def quad(self, out, a, b, c, d, n):
        i = [self.add(p, n) for p in (a, b, c, d)]
        out += [i[0], i[1], i[2], i[0], i[2], i[3]]

    def ring(self, out, inner, outer):
        """A flat band between two outlines on the front and the back, with its outer side."""
        count = len(inner)
        for face_z, normal in ((-DEPTH / 2, (0, 0, -1)), (DEPTH / 2, (0, 0, 1))):
            for k in range(count):
                i0, i1 = inner[k], inner[(k + 1) % count]
                o0, o1 = outer[k], outer[(k + 1) % count]
                quad = [(*o0, face_z), (*o1, face_z), (*i1, face_z), (*i0, face_z)]
                if normal[2] > 0:
                    quad.reverse()
                self.quad(out, *quad, normal)
        for k in range(count):
            o0, o1 = outer[k], outer[(k + 1) % count]
            nx, ny = o1[1] - o0[1], o0[0] - o1[0]
            length = math.hypot(nx, ny) or 1
            n = (nx / length, ny / length, 0)
            self.quad(out, (*o0, DEPTH / 2), (*o1, DEPTH / 2), (*o1, -DEPTH / 2),
                      (*o0, -DEPTH / 2), n)

    def box(self, out, lo, hi):
        x0, y0, z0 = lo
        x1, y1, z1 = hi
        faces = [
            ((x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0), (0, 0, -1)),
            ((x1, y0, z1), (x1, y1, z1), (x0, y1, z1), (x0, y0, z1), (0, 0, 1)),
            ((x0, y0, z1), (x0, y1, z1), (x0, y1, z0), (x0, y0, z0), (-1, 0, 0)),
            ((x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1), (1, 0, 0)),
            ((x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (0, 1, 0)),
            ((x0, y0, z1), (x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (0, -1, 0)),
        ]
        for a, b, c, d, n in faces:
            self.quad(out, a, b, c, d, n)

    def write(self, folder):
        doc = {"name": self.name, "vertices": self.vertices, "normals": self.normals,
               "uv0": {"dim": 2, "data": self.uvs},
               "submeshes": [{"topology": "triangles", "indices": s} for s in self.submeshes]}
        path = folder / f"{self.name}.mesh.json"
        path.write_text(json.dumps(doc, separators=(",", ":")) + "\n")


def main():
    folder = pathlib.Path("content/Meshes")
    frame = Mesh("GlassesFrame")
    rings, lenses = [], []
    for side in (-1, 1):
        cx = side * LENS_X
        inner = outline(cx, LENS_HALF_W, LENS_HALF_H, CORNER)
        outer = outline(cx, LENS_HALF_W + RING, LENS_HALF_H + RING, CORNER + RING)
        frame.ring(rings, inner, outer)
        # The lens: a fan over the inner outline, both faces.
        for z, normal in ((-DEPTH / 4, (0, 0, -1)), (DEPTH / 4, (0, 0, 1))):
            centre = frame.add((cx, 0, z), normal)
            ids = [frame.add((x, y, z), normal) for x, y in inner]
            for k in range(len(ids)):
                a, b = ids[k], ids[(k + 1) % len(ids)]
                lenses += [centre, a, b] if normal[2] < 0 else [centre, b, a]
    frame.box(rings, (-0.025, 0.01, -DEPTH / 2), (0.025, 0.026, DEPTH / 2))
    frame.submeshes = [rings, lenses]
    frame.write(folder)

    for name, side in (("GlassesRimL", -1), ("GlassesRimR", 1)):
        rim = Mesh(name)
        x = side * (LENS_X + LENS_HALF_W + RING)
        arm = []
        lo_x, hi_x = sorted((x, x - side * 0.012))
        rim.box(arm, (lo_x, 0.012, -DEPTH / 2), (hi_x, 0.028, 0.2))
        # The hook bends down behind the ear.
        rim.box(arm, (lo_x, -0.04, 0.19), (hi_x, 0.028, 0.206))
        rim.submeshes = [arm]
        rim.write(folder)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes content/Fx/Snow/Snowflake.png: the snowfall's flake, a white disc whose alpha falls off
smoothly to its rim, SIZE pixels square. Particles tint it with their own colour.

Run from the repository root: python3 scripts/snowflake_texture.py
"""
import pathlib
import struct
import zlib

SIZE = 32


def alpha(x, y):
    centre = (SIZE - 1) / 2
    distance = (((x - centre) ** 2 + (y - centre) ** 2) ** 0.5) / (SIZE / 2)
    if distance >= 1:
        return 0
    # Solid core, soft edge.
    edge = min(1.0, (1 - distance) / 0.45)
    return round(255 * edge * edge * (3 - 2 * edge))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    rows = b"".join(
        b"\x00" + b"".join(bytes((255, 255, 255, alpha(x, y))) for x in range(SIZE))
        for y in range(SIZE))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    out = pathlib.Path("content/Fx/Snow/Snowflake.png")
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(png)


if __name__ == "__main__":
    main()

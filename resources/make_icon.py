#!/usr/bin/env python3
"""Draws the program icon: a coloured string draped over a red post standing on a red base line.

Writes quivrel-N.png for each size given, an indexed image of 16 colours at most. Run it again after
changing the drawing: `cmake --build build/default --target icons` runs it with the sizes the build
lists.
"""
import math
import os
import struct
import sys
import zlib

PALETTE = {
    " ": "None",
    ".": "#FFFFE0",  # light yellow ground
    "k": "#000080",  # dark blue edge
    "r": "#FF0000",  # obstacle red
    "b": "#0000FF",  # string, left
    "c": "#008080",  # string, middle
    "g": "#008000",  # string, right
    "m": "#800080",  # string, far right
}

# Drawn on a 32-unit grid and scaled to every size.
POST = [((16.0, 12.0), (16.0, 27.5))]
BASE = [((3.0, 27.5), (29.0, 27.5))]
STRING = [(2.0, 21.0), (6.0, 17.5), (10.0, 14.5), (13.5, 12.0), (16.0, 10.8),
          (18.5, 12.0), (22.0, 14.5), (26.0, 17.5), (30.0, 21.0)]
STRING_COLOURS = "bbccggmm"


def distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def draw(size):
    scale = size / 32.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            # Centre of the pixel in grid units.
            gx, gy = (x + 0.5) / scale, (y + 0.5) / scale
            pixel = "."
            if gx < 1 or gy < 1 or gx > 31 or gy > 31:
                pixel = "k" if min(gx, gy, 32 - gx, 32 - gy) > 0.0 else " "
            if any(distance(gx, gy, a, b) <= 0.9 for a, b in POST + BASE):
                pixel = "r"
            for k in range(len(STRING) - 1):
                if distance(gx, gy, STRING[k], STRING[k + 1]) <= 0.75:
                    pixel = STRING_COLOURS[k]
            row.append(pixel)
        rows.append("".join(row))
    return rows


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_png(size, folder):
    rows = draw(size)
    keys = list(PALETTE)
    palette = b"".join(bytes.fromhex(PALETTE[k][1:]) if PALETTE[k] != "None" else b"\0\0\0" for k in keys)
    alpha = bytes(0 if PALETTE[k] == "None" else 255 for k in keys)
    raw = b"".join(b"\0" + bytes(keys.index(p) for p in row) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)  # 8-bit indexed colour
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) + chunk(b"tRNS", alpha)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(folder, f"quivrel-{size}.png"), "wb") as out:
        out.write(data)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: make_icon.py SIZE...")
    here = os.path.dirname(os.path.abspath(__file__))
    for size in sys.argv[1:]:
        write_png(int(size), here)

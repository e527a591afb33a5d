#!/usr/bin/env python3
"""Draws the program icon: a coloured string draped over a red post standing on a red base line.

Writes quivrel-N.xpm for each size, 16 colours at most. Run it again after changing the drawing.
"""
import math
import os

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


def write_xpm(size, folder):
    rows = draw(size)
    used = [key for key in PALETTE if any(key in row for row in rows)]
    lines = ["/* XPM */", f"static const char *quivrel_{size}[] = {{", f'"{size} {size} {len(used)} 1",']
    lines += [f'"{key} c {PALETTE[key]}",' for key in used]
    lines += [f'"{row}",' for row in rows]
    lines.append("};")
    with open(os.path.join(folder, f"quivrel-{size}.xpm"), "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for size in (16, 32, 48, 64, 128, 256):
        write_xpm(size, here)

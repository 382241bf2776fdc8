#!/usr/bin/env python3
"""Draws the program's icon, app_icon.ico: a bar code in white on a rounded green square, in the ten
sizes Windows picks from (16 to 256 pixels; the largest as PNG, the others as 32-bit bitmaps).
Run it again after a change: python3 draw_icon.py"""

import struct
import zlib
from pathlib import Path

SIZES = [16, 20, 24, 32, 40, 48, 64, 96, 128, 256]
GREEN = (0x1B, 0x5E, 0x20)  # the QA flavor's green 900
WHITE = (0xFF, 0xFF, 0xFF)
# Bars of the code as (start, end) across the square's inner width, in units of 1/32.
BARS = [(5, 7), (8, 9), (10, 13), (14, 15), (17, 18), (19, 22), (23, 24), (25, 27)]
SAMPLES = 4  # per pixel side, for smooth edges


def colour_at(u, v):
    """Colour and coverage of the point (u, v) in [0, 1) of the square, or None outside it."""
    radius = 0.18
    cu = min(max(u, radius), 1 - radius)
    cv = min(max(v, radius), 1 - radius)
    if (u - cu) ** 2 + (v - cv) ** 2 > radius**2:
        return None
    x = u * 32
    if 0.25 <= v < 0.75 and any(a <= x < b for a, b in BARS):
        return WHITE
    return GREEN


def draw(size):
    """Rows top to bottom of (r, g, b, a) pixels."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((x + (sx + 0.5) / SAMPLES) / size, (y + (sy + 0.5) / SAMPLES) / size)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            n = SAMPLES * SAMPLES
            row.append((r // a, g // a, b // a, 255 * a // n) if a else (0, 0, 0, 0))
        rows.append(row)
    return rows


def bitmap(size, rows):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + bytes(mask_row * size)  # the alpha channel decides; the mask shows everything


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    images = [(s, png(s, draw(s)) if s == 256 else bitmap(s, draw(s))) for s in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    Path(__file__).with_name("app_icon.ico").write_bytes(out)


if __name__ == "__main__":
    main()

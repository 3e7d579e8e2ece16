#!/usr/bin/env python3
"""Draws DORL's two tool-bar icons as 16 x 16 RGBA PNG files in icons/img.

Plain Python 3: the pixels are spelled out below, one character per pixel,
and written with zlib and struct. Run it again after changing a picture.
"""
import os
import struct
import zlib

FOLDER = [
    "................",
    "................",
    ".OOOO...........",
    "OyyyyO..........",
    "OyyyyyOOOOOOO...",
    "OyyyyyyyyyyyyO..",
    "OyyOOOOOOOOOOOOO",
    "OyyOHHHHHHHHHHHO",
    "OyOLLLLLLLLLLLO.",
    "OyOLLLLLLLLLLLO.",
    "OOLLLLLLLLLLLO..",
    "OOLLLLLLLLLLLO..",
    "OLLLLLLLLLLLO...",
    "OOOOOOOOOOOOO...",
    "................",
    "................",
]

FOLDER_COLOURS = {
    "O": (122, 82, 0, 255),     # outline
    "y": (224, 168, 32, 255),   # back of the folder
    "L": (255, 214, 72, 255),   # open front flap
    "H": (255, 240, 160, 255),  # light on the flap's edge
}

DISK = [
    "OOOOOOOOOOOOOO..",
    "ObbWWWWWWWWWbbO.",
    "ObbWWWWWKKWWbbbO",
    "ObbWWWWWKKWWbbbO",
    "ObbWWWWWKKWWbbbO",
    "ObbWWWWWWWWWbbbO",
    "ObbbbbbbbbbbbbbO",
    "ObbbbbbbbbbbbbbO",
    "ObbGGGGGGGGGGbbO",
    "ObbGggggggggGbbO",
    "ObbGGGGGGGGGGbbO",
    "ObbGggggggggGbbO",
    "ObbGGGGGGGGGGbbO",
    "ObbGGGGGGGGGGbbO",
    "ObbGGGGGGGGGGbbO",
    "OOOOOOOOOOOOOOOO",
]

DISK_COLOURS = {
    "O": (16, 36, 107, 255),    # outline
    "b": (47, 99, 214, 255),    # body
    "W": (244, 244, 244, 255),  # shutter
    "K": (26, 58, 138, 255),    # window in the shutter
    "G": (60, 176, 67, 255),    # label
    "g": (36, 120, 44, 255),    # writing lines on the label
}

TRANSPARENT = (0, 0, 0, 0)


def chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(rows, colours):
    raw = bytearray()
    for row in rows:
        assert len(row) == 16, row
        raw.append(0)  # no filter
        for pixel in row:
            raw.extend(colours.get(pixel, TRANSPARENT))
    header = struct.pack(">IIBBBBB", 16, len(rows), 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "img")
    os.makedirs(folder, exist_ok=True)
    for name, rows, colours in (("folder.png", FOLDER, FOLDER_COLOURS),
                                ("disk.png", DISK, DISK_COLOURS)):
        assert len(rows) == 16, name
        with open(os.path.join(folder, name), "wb") as out:
            out.write(png(rows, colours))


if __name__ == "__main__":
    main()

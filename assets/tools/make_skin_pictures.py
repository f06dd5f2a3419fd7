#!/usr/bin/env python3
"""Draws the skins' small pictures: the combo boxes' drop-down arrow and the menus' tick, each in
the skin's text colour and in grey for disabled controls. Run once when a colour changes:

    python3 assets/tools/make_skin_pictures.py quadrel/window/skins
"""
import os
import struct
import sys
import zlib

SKIN_COLOURS = {
    'office2007': (0x15, 0x34, 0x5a),
    'danyaqinghuai': (0x2f, 0x3b, 0x2f),
    'honghonghuohuo': (0x5a, 0x0c, 0x06),
}
DISABLED = (0x9a, 0x9a, 0x9a)


def write_png(path, width, height, pixel):
    rows = b''.join(b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
                  + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def coverage(inside, x, y, samples=4):
    """Share of the pixel covered by the shape, for smooth edges."""
    hits = sum(inside(x + (i + .5) / samples, y + (j + .5) / samples) for i in range(samples) for j in range(samples))
    return hits / (samples * samples)


def draw(path, width, height, inside, rgb):
    write_png(path, width, height, lambda x, y: (*rgb, round(255 * coverage(inside, x, y))))


def arrow(x, y):
    """A downward triangle filling 9x5 pixels."""
    return 0 <= y <= 5 and abs(x - 4.5) <= 4.5 * (1 - y / 5)


def near_segment(px, py, ax, ay, bx, by, radius):
    dx, dy = bx - ax, by - ay
    t = max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return (px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2 <= radius * radius


def tick(x, y):
    return near_segment(x, y, 1.5, 5.5, 4.2, 8.2, 1.1) or near_segment(x, y, 4.2, 8.2, 9.5, 1.5, 1.1)


def main(folder):
    for skin, rgb in SKIN_COLOURS.items():
        target = os.path.join(folder, skin)
        os.makedirs(target, exist_ok=True)
        draw(os.path.join(target, 'arrow-down.png'), 9, 5, arrow, rgb)
        draw(os.path.join(target, 'arrow-down-disabled.png'), 9, 5, arrow, DISABLED)
        draw(os.path.join(target, 'check.png'), 11, 10, tick, rgb)
        draw(os.path.join(target, 'check-disabled.png'), 11, 10, tick, DISABLED)


if __name__ == '__main__':
    main(sys.argv[1])

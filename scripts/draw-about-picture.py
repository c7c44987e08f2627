#!/usr/bin/env python3
"""Draws the About window's picture, ui/resources/about.jpg (141 x 183 pixels).

A jet climbing out over a ridge at dusk, drawn pixel by pixel here and handed to
ImageMagick's convert as a PPM for the JPEG encoding. Run from anywhere:
    python3 scripts/draw-about-picture.py
"""
import math
import pathlib
import subprocess

WIDTH, HEIGHT = 141, 183
OUT = pathlib.Path(__file__).resolve().parent.parent / "ui" / "resources" / "about.jpg"


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def inside(px, py, polygon):
    hit = False
    n = len(polygon)
    for i in range(n):
        x1, y1 = polygon[i]
        x2, y2 = polygon[(i + 1) % n]
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def ridge(x, base, waves):
    return base + sum(a * math.sin(x * f + p) for a, f, p in waves)


def transform(points, dx, dy, angle, scale):
    c, s = math.cos(angle), math.sin(angle)
    return [(dx + scale * (x * c - y * s), dy + scale * (x * s + y * c)) for x, y in points]


# A delta-wing jet seen from above, nose pointing to +x.
JET = [(18, 0), (10, -2), (2, -3), (-4, -14), (-8, -14), (-5, -3), (-10, -3), (-13, -7),
       (-15, -7), (-13, -1), (-13, 1), (-15, 7), (-13, 7), (-10, 3), (-5, 3), (-8, 14),
       (-4, 14), (2, 3), (10, 2)]
JET_SHAPE = transform(JET, 84, 58, -0.55, 1.6)
SUN = (38, 112, 15)


def pixel(x, y):
    sky = mix((18, 24, 64), (235, 128, 60), (y / 128) ** 1.6)
    sx, sy, r = SUN
    d = math.hypot(x - sx, y - sy)
    if d < r:
        sky = mix((255, 236, 170), (250, 190, 90), d / r)
    elif d < r + 10:
        sky = mix(mix((255, 200, 120), sky, 0.4), sky, (d - r) / 10)
    if inside(x + 0.5, y + 0.5, JET_SHAPE):
        sky = (30, 30, 38)
    far = ridge(x, 128, [(6, 0.07, 0.3), (3, 0.19, 1.1)])
    near = ridge(x, 146, [(8, 0.045, 2.0), (4, 0.13, 0.4)])
    if y > near:
        return mix((40, 44, 40), (16, 18, 20), (y - near) / 40)
    if y > far:
        return mix((88, 62, 84), (60, 44, 66), (y - far) / 20)
    return sky


def main():
    rows = bytearray()
    for y in range(HEIGHT):
        for x in range(WIDTH):
            rows.extend(pixel(x, y))
    ppm = b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + bytes(rows)
    OUT.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["convert", "ppm:-", "-quality", "90", "-strip", "jpg:" + str(OUT)], input=ppm, check=True)
    print(OUT)


if __name__ == "__main__":
    main()

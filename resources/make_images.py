#!/usr/bin/env python3
"""Draws the game's pictures and icons into resources/images/ (PNG).

Standard library only: every picture is a list of filled shapes painted in
order onto a canvas, each pixel anti-aliased by 4 x 4 sub-samples.

    pellorin.png      64 x 64   program icon (also pellorin_16/32/48.png)
    sound_on.png      20 x 16   sound button, sounds on (a speaker with waves)
    sound_off.png     20 x 16   sound button, sounds off (a speaker crossed out)
    mouth.png         32 x 32   the hanged man's open mouth (black half disc, transparent)
    gear1.png         73 x 73   menu gear tile at rest: white gear on (0,80,230)
    gear2.png         73 x 73   menu gear tile under the mouse: white gear on (20,180,30)
    logo.png         233 x 217  splash window logo (24-bit, no transparency)

The PNGs are committed; the build does not run this script.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")

BLUE = (0, 80, 230)
GREEN = (20, 180, 30)
RED = (230, 40, 40)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
DARK = (40, 40, 40)
LIGHT_BLUE = (110, 160, 255)
WOOD = (64, 0, 0)
PLANK = (128, 64, 0)
STOOL = (192, 64, 0)
ROPE = (222, 196, 40)


# ---- Shapes: inside(x, y) tests and bounding boxes -------------------------

class Shape:
    def __init__(self, inside, box):
        self.inside = inside
        self.box = box  # x0, y0, x1, y1

    def __sub__(self, other):
        a, b = self.inside, other.inside
        return Shape(lambda x, y: a(x, y) and not b(x, y), self.box)

    def __and__(self, other):
        a, b = self.inside, other.inside
        x0, y0, x1, y1 = self.box
        u0, v0, u1, v1 = other.box
        return Shape(lambda x, y: a(x, y) and b(x, y), (max(x0, u0), max(y0, v0), min(x1, u1), min(y1, v1)))

    def __or__(self, other):
        a, b = self.inside, other.inside
        x0, y0, x1, y1 = self.box
        u0, v0, u1, v1 = other.box
        return Shape(lambda x, y: a(x, y) or b(x, y), (min(x0, u0), min(y0, v0), max(x1, u1), max(y1, v1)))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ellipse(cx, cy, rx, ry):
    return Shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def rect(x0, y0, x1, y1):
    return Shape(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, (x0, y0, x1, y1))


def round_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return Shape(inside, (x0, y0, x1, y1))


def segment(xa, ya, xb, yb, width):
    """A stroke with round ends."""
    h = width / 2.0
    vx, vy = xb - xa, yb - ya
    ll = vx * vx + vy * vy or 1e-9

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - xa) * vx + (y - ya) * vy) / ll))
        dx, dy = x - (xa + t * vx), y - (ya + t * vy)
        return dx * dx + dy * dy <= h * h
    return Shape(inside, (min(xa, xb) - h, min(ya, yb) - h, max(xa, xb) + h, max(ya, yb) + h))


def polygon(points):
    n = len(points)

    def inside(x, y):
        c = False
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(inside, (min(xs), min(ys), max(xs), max(ys)))


def arc_band(cx, cy, r_in, r_out, a0, a1):
    """Part of a ring between angles a0 and a1 (degrees, 0 = right, counter-clockwise up)."""
    def inside(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if not (r_in * r_in <= d2 <= r_out * r_out):
            return False
        a = math.degrees(math.atan2(cy - y, x - cx))
        return a0 <= a <= a1
    return Shape(inside, (cx - r_out, cy - r_out, cx + r_out, cy + r_out))


def gear(cx, cy, r_tip, r_root, r_hole, teeth):
    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d > r_tip or d < r_hole:
            return False
        if d <= r_root:
            return True
        t = (math.atan2(dy, dx) / (2 * math.pi) * teeth) % 1.0
        u = abs(t - 0.5) * 2.0          # 0 at a tooth's middle, 1 between teeth
        edge = r_root + (r_tip - r_root) * max(0.0, min(1.0, (0.62 - u) / 0.22))
        return d <= edge
    return Shape(inside, (cx - r_tip, cy - r_tip, cx + r_tip, cy + r_tip))


# ---- Canvas ------------------------------------------------------------------

SUB = 4  # sub-samples per pixel side


class Canvas:
    def __init__(self, w, h, ground=None):
        self.w, self.h = w, h
        # Premultiplied RGBA floats, 0..1.
        if ground is None:
            self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]
        else:
            r, g, b = (c / 255.0 for c in ground)
            self.px = [[r, g, b, 1.0] for _ in range(w * h)]

    def coverage(self, inside, i, j):
        # Corners and centre agree: the pixel is fully in or out.
        probes = [inside(i + 0.02, j + 0.02), inside(i + 0.98, j + 0.02),
                  inside(i + 0.02, j + 0.98), inside(i + 0.98, j + 0.98), inside(i + 0.5, j + 0.5)]
        if all(probes):
            return 1.0
        hits = 0
        for sy in range(SUB):
            for sx in range(SUB):
                if inside(i + (sx + 0.5) / SUB, j + (sy + 0.5) / SUB):
                    hits += 1
        return hits / float(SUB * SUB)

    def fill(self, shape, colour, alpha=1.0):
        x0, y0, x1, y1 = shape.box
        r, g, b = (c / 255.0 for c in colour)
        for j in range(max(0, int(math.floor(y0)) - 1), min(self.h, int(math.ceil(y1)) + 1)):
            for i in range(max(0, int(math.floor(x0)) - 1), min(self.w, int(math.ceil(x1)) + 1)):
                a = self.coverage(shape.inside, i, j) * alpha
                if a <= 0.0:
                    continue
                p = self.px[j * self.w + i]
                k = 1.0 - a
                p[0] = r * a + p[0] * k
                p[1] = g * a + p[1] * k
                p[2] = b * a + p[2] * k
                p[3] = a + p[3] * k

    def save(self, name, alpha=True):
        rows = []
        for j in range(self.h):
            row = bytearray([0])
            for i in range(self.w):
                r, g, b, a = self.px[j * self.w + i]
                if alpha:
                    if a > 0:
                        rgb = [min(255, int(round(c / a * 255))) for c in (r, g, b)]
                    else:
                        rgb = [0, 0, 0]
                    row += bytes(rgb + [int(round(a * 255))])
                else:
                    # Opaque picture: whatever is left uncovered is white.
                    row += bytes(int(round((c + (1.0 - a)) * 255)) for c in (r, g, b))
            rows.append(bytes(row))
        write_png(os.path.join(OUT, name), self.w, self.h, b"".join(rows), 6 if alpha else 2)
        print("%-16s %3d x %3d %s" % (name, self.w, self.h, "RGBA" if alpha else "RGB"))


def write_png(path, w, h, raw, colour_type):
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def outlined_rect(cv, x0, y0, x1, y1, fill, line, border):
    cv.fill(rect(x0 - border, y0 - border, x1 + border, y1 + border), line)
    cv.fill(rect(x0, y0, x1, y1), fill)


# ---- The pictures ------------------------------------------------------------

def icon(size):
    """A white gallows with a yellow noose on a blue tile."""
    cv = Canvas(size, size)
    s = size / 64.0
    # Small icons get bolder strokes so the motif survives.
    t = {16: 1.7, 32: 1.25}.get(size, 1.0)
    cv.fill(round_rect(1 * s, 1 * s, 63 * s, 63 * s, 12 * s), BLUE)
    cv.fill(segment(12 * s, 53 * s, 36 * s, 53 * s, 5 * t * s), WHITE)      # base
    cv.fill(segment(20 * s, 12 * s, 20 * s, 53 * s, 5 * t * s), WHITE)      # post
    cv.fill(segment(20 * s, 12 * s, 46 * s, 12 * s, 5 * t * s), WHITE)      # beam
    cv.fill(segment(20 * s, 28 * s, 35 * s, 12 * s, 3.5 * t * s), WHITE)    # brace
    cv.fill(segment(44 * s, 14 * s, 44 * s, 27 * s, 2.6 * t * s), ROPE)     # rope
    ring_w = 2.6 * t * s
    cv.fill(circle(44 * s, 34 * s, 6.5 * s + ring_w / 2) - circle(44 * s, 34 * s, 6.5 * s - ring_w / 2), ROPE)
    cv.fill(round_rect(41 * s, 25.5 * s, 47 * s, 29.5 * s, 1.5 * s), ROPE)  # knot
    return cv


def speaker(cv):
    cv.fill(rect(2, 5.5, 6, 10.5) | polygon([(5.5, 5.5), (10, 1.5), (10, 14.5), (5.5, 10.5)]), DARK)


def sound_on():
    cv = Canvas(20, 16, WHITE)
    speaker(cv)
    cv.fill(arc_band(10, 8, 2.8, 4.5, -55, 55), BLUE)
    cv.fill(arc_band(10, 8, 6.3, 8.0, -52, 52), BLUE)
    return cv


def sound_off():
    cv = Canvas(20, 16, WHITE)
    speaker(cv)
    cv.fill(segment(12.5, 5, 18, 11, 1.9), RED)
    cv.fill(segment(12.5, 11, 18, 5, 1.9), RED)
    return cv


def mouth():
    """Flat edge up, round side down; centred across, in the upper half so it
    sits under the eyes inside the head."""
    cv = Canvas(32, 32)
    cv.fill(circle(16, 5, 9) & rect(0, 5, 32, 32), BLACK)
    return cv


def gear_tile(ground):
    cv = Canvas(73, 73, ground)
    cv.fill(gear(36.5, 36.5, 28.5, 21.5, 8.5, 8), WHITE)
    return cv


def logo():
    """A gallows in a round window of sky, the little man on his stool and
    three empty letter cells on the grass."""
    cv = Canvas(233, 217, WHITE)
    cx, cy, r = 116.5, 108.5, 100.0
    cv.fill(circle(cx, cy, r + 4), BLUE)
    sky = circle(cx, cy, r)
    cv.fill(sky, LIGHT_BLUE)
    cv.fill(sky & rect(0, 158, 233, 217), GREEN)
    # Platform and gallows, wood with black outlines.
    outlined_rect(cv, 50, 150, 158, 160, PLANK, BLACK, 2)
    outlined_rect(cv, 70, 36, 81, 150, WOOD, BLACK, 2)
    outlined_rect(cv, 64, 28, 160, 38, WOOD, BLACK, 2)
    cv.fill(segment(79, 74, 113, 40, 11), BLACK)
    cv.fill(segment(79, 74, 113, 40, 7), WOOD)
    # Stool under the feet.
    outlined_rect(cv, 127, 136, 153, 148, STOOL, BLACK, 2)
    # Rope, then the man over it.
    cv.fill(segment(140, 38, 140, 74, 4.5), ROPE)
    body = [((140, 97), (140, 118)), ((140, 100), (129, 120)), ((140, 100), (151, 120)),
            ((140, 117), (133, 136)), ((140, 117), (147, 136))]
    for a, b in body:
        cv.fill(segment(a[0], a[1], b[0], b[1], 3.2), BLACK)
    cv.fill(ellipse(140, 85, 14, 12.5), BLACK)
    cv.fill(ellipse(140, 85, 11.5, 10), WHITE)
    cv.fill(segment(133, 98, 147, 98, 5), ROPE)
    cv.fill(circle(135, 83, 1.9), BLACK)
    cv.fill(circle(145, 83, 1.9), BLACK)
    cv.fill(circle(140, 90.5, 2.6) - circle(140, 90.5, 1.3), BLACK)
    # Three letter cells waiting for their letters.
    for x0 in (72, 103, 134):
        cv.fill(round_rect(x0, 170, x0 + 27, 195, 4), WHITE)
        cv.fill(segment(x0 + 5, 190, x0 + 22, 190, 2.5), BLUE)
    # The middle cell already holds a red letter A.
    cv.fill(segment(110.5, 187, 116.5, 173, 3), RED)
    cv.fill(segment(116.5, 173, 122.5, 187, 3), RED)
    cv.fill(segment(113, 182, 120, 182, 2.4), RED)
    return cv


def main():
    os.makedirs(OUT, exist_ok=True)
    icon(64).save("pellorin.png")
    for size in (16, 32, 48):
        icon(size).save("pellorin_%d.png" % size)
    sound_on().save("sound_on.png", alpha=False)
    sound_off().save("sound_off.png", alpha=False)
    mouth().save("mouth.png")
    gear_tile(BLUE).save("gear1.png", alpha=False)
    gear_tile(GREEN).save("gear2.png", alpha=False)
    logo().save("logo.png", alpha=False)


if __name__ == "__main__":
    main()

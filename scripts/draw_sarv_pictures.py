#!/usr/bin/env python3
"""Draws the breach monitor's pictures (simple flat shapes) into assets/.

Run from the project root: python3 scripts/draw_sarv_pictures.py
"""
import math
import os
import struct
import zlib


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = bytearray(width * height * 4)

    def _blend(self, x, y, rgba, cover):
        if not (0 <= x < self.w and 0 <= y < self.h) or cover <= 0:
            return
        i = (y * self.w + x) * 4
        a = rgba[3] / 255 * min(1.0, cover)
        da = self.px[i + 3] / 255
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for c in range(3):
            self.px[i + c] = int((rgba[c] * a + self.px[i + c] * da * (1 - a)) / oa)
        self.px[i + 3] = int(oa * 255)

    def shape(self, inside, box, rgba):
        x0, y0, x1, y1 = (int(v) for v in box)
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                hits = sum(inside(x + (i + 0.5) / 3, y + (j + 0.5) / 3) for i in range(3) for j in range(3))
                self._blend(x, y, rgba, hits / 9)

    def circle(self, cx, cy, r, rgba):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), rgba)

    def rect(self, x0, y0, x1, y1, rgba, radius=0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
        self.shape(inside, (x0, y0, x1, y1), rgba)

    def polygon(self, points, rgba):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        self.shape(inside, (min(xs), min(ys), max(xs), max(ys)), rgba)

    def line(self, x0, y0, x1, y1, width, rgba):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], rgba)

    def save(self, path):
        rows = b"".join(b"\x00" + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
            f.write(chunk(b"IEND", b""))


WHITE = (255, 255, 255, 255)
NAVY = (21, 29, 81, 255)
PURPLE = (72, 63, 221, 255)
TEAL = (92, 214, 192, 255)
RED = (237, 95, 89, 255)
ORANGE = (223, 114, 58, 255)
SKIN = (241, 194, 160, 255)
LILAC = (220, 224, 239, 255)


def envelope(c, x, y, w, h, body=WHITE, flap=LILAC):
    c.rect(x, y, x + w, y + h, body, radius=8)
    c.polygon([(x, y + 4), (x + w, y + 4), (x + w / 2, y + h * 0.55)], flap)


def check_badge(c, cx, cy, r, color=TEAL):
    c.circle(cx, cy, r, color)
    c.line(cx - r * 0.45, cy, cx - r * 0.1, cy + r * 0.35, r * 0.22, WHITE)
    c.line(cx - r * 0.1, cy + r * 0.35, cx + r * 0.5, cy - r * 0.35, r * 0.22, WHITE)


def lets_verify(path):
    c = Canvas(276, 220)
    envelope(c, 38, 60, 200, 130)
    check_badge(c, 210, 70, 34)
    c.save(path)


def lets_verify_email(path):
    c = Canvas(240, 200)
    envelope(c, 30, 60, 150, 100)
    c.circle(180, 60, 30, PURPLE)
    c.rect(174, 40, 186, 66, WHITE, radius=4)
    c.circle(180, 78, 6, WHITE)
    c.save(path)


def girl_with_letter(path):
    c = Canvas(300, 300)
    c.rect(90, 170, 210, 300, PURPLE, radius=50)
    c.circle(150, 120, 48, SKIN)
    c.rect(100, 60, 200, 110, NAVY, radius=40)
    envelope(c, 170, 190, 100, 70)
    c.circle(260, 190, 18, RED)
    c.rect(257, 178, 263, 194, WHITE, radius=2)
    c.circle(260, 200, 3, WHITE)
    c.save(path)


def breach_info(path):
    c = Canvas(160, 200)
    c.rect(30, 20, 130, 180, WHITE, radius=14)
    for i, color in enumerate((RED, LILAC, LILAC, RED)):
        c.rect(46, 44 + i * 32, 114, 60 + i * 32, color, radius=6)
    c.circle(120, 36, 22, RED)
    c.rect(117, 22, 123, 40, WHITE, radius=2)
    c.circle(120, 47, 3.5, WHITE)
    c.save(path)


def hands(path):
    c = Canvas(300, 240)
    c.circle(150, 120, 100, (255, 255, 255, 60))
    c.rect(70, 90, 140, 200, SKIN, radius=30)
    c.rect(160, 90, 230, 200, SKIN, radius=30)
    for i in range(4):
        c.rect(72 + i * 17, 50, 86 + i * 17, 120, SKIN, radius=7)
        c.rect(162 + i * 17, 50, 176 + i * 17, 120, SKIN, radius=7)
    c.circle(150, 60, 16, ORANGE)
    c.save(path)


def plus_icon(path):
    c = Canvas(48, 48)
    c.circle(24, 24, 22, PURPLE)
    c.rect(21, 12, 27, 36, WHITE, radius=2)
    c.rect(12, 21, 36, 27, WHITE, radius=2)
    c.save(path)


def tutorial(path, accent, shapes):
    c = Canvas(295, 295)
    c.circle(147, 147, 140, LILAC)
    shapes(c, accent)
    c.save(path)


def tutorial_pages(root):
    def page1(c, a):
        envelope(c, 70, 110, 155, 100)
        c.circle(200, 110, 30, a)
        c.rect(196, 92, 204, 116, WHITE, radius=3)
        c.circle(200, 126, 4.5, WHITE)

    def page2(c, a):
        c.circle(147, 147, 80, WHITE)
        c.circle(147, 147, 70, a)
        c.line(147, 147, 147, 95, 8, WHITE)
        c.line(147, 147, 185, 165, 8, WHITE)

    def page3(c, a):
        for i in range(3):
            c.rect(60, 80 + i * 50, 235, 116 + i * 50, WHITE, radius=18)
            c.circle(84, 98 + i * 50, 11, a)

    def page4(c, a):
        c.rect(70, 60, 225, 235, WHITE, radius=14)
        for i in range(3):
            check_badge(c, 100, 100 + i * 50, 13, a)
            c.rect(122, 94 + i * 50, 200, 106 + i * 50, LILAC, radius=5)

    def page5(c, a):
        check_badge(c, 147, 147, 80, a)

    for i, (accent, shapes) in enumerate(((RED, page1), (PURPLE, page2), (ORANGE, page3), (PURPLE, page4),
                                          (TEAL, page5)), start=1):
        tutorial(os.path.join(root, f"images/data_breach/data_breach_tutorial_{i}.png"), accent, shapes)


if __name__ == "__main__":
    root = "assets"
    lets_verify(os.path.join(root, "sarv/lets_verify.png"))
    lets_verify_email(os.path.join(root, "sarv/lets_verify_email.png"))
    girl_with_letter(os.path.join(root, "sarv/girl_with_letter.png"))
    breach_info(os.path.join(root, "sarv/breach_info.png"))
    hands(os.path.join(root, "images/dashboard/hands.png"))
    plus_icon(os.path.join(root, "images/icons/plus_icon.png"))
    tutorial_pages(root)

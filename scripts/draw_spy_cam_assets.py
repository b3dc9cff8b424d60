#!/usr/bin/env python3
"""Draws the hidden-camera detector's pictures (simple shapes, no outside artwork) into assets/."""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def png(path, width, height, shapes, background=(0, 0, 0, 0), samples=2):
    """Renders `shapes` (functions of x, y to an RGBA tuple or None) with samples x samples supersampling."""
    offsets = [(i + 0.5) / samples for i in range(samples)]
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in offsets:
                for sx in offsets:
                    colour = background
                    for shape in shapes:
                        hit = shape(x + sx, y + sy)
                        if hit is not None:
                            colour = blend(colour, hit)
                    for i in range(4):
                        acc[i] += colour[i] / (samples * samples)
            row += bytes(int(round(c)) for c in acc)
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def blend(under, over):
    a = over[3] / 255
    out_a = a + under[3] / 255 * (1 - a)
    if out_a == 0:
        return (0, 0, 0, 0)
    mix = [(over[i] * a + under[i] * under[3] / 255 * (1 - a)) / out_a for i in range(3)]
    return (*mix, out_a * 255)


def circle(cx, cy, r, colour):
    return lambda x, y: colour if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else None


def ring(cx, cy, r, width, colour, start=0, end=360):
    def shape(x, y):
        d = math.hypot(x - cx, y - cy)
        angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return colour if abs(d - r) <= width / 2 and start <= angle <= end else None
    return shape


def ellipse(cx, cy, rx, ry, colour):
    return lambda x, y: colour if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1 else None


def rect(x0, y0, x1, y1, colour, radius=0):
    def shape(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return None
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return colour if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1e-9 else None
    return shape


def line(x0, y0, x1, y1, width, colour):
    def shape(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return colour if math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2 else None
    return shape


def polygon(points, colour):
    """A filled polygon (even-odd rule)."""
    def shape(x, y):
        inside = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
        return colour if inside else None
    return shape


WHITE = (255, 255, 255, 255)
NAVY = (30, 27, 77, 255)
PURPLE = (72, 63, 221, 255)
TEAL = (92, 214, 192, 255)
RED = (255, 126, 126, 255)
GREY = (142, 142, 147, 255)


def eye(colour, size=64, cx=None, cy=None):
    cx = size / 2 if cx is None else cx
    cy = size / 2 if cy is None else cy
    return [ellipse(cx, cy, size * 0.46, size * 0.28, WHITE), circle(cx, cy, size * 0.2, colour),
            circle(cx, cy, size * 0.09, NAVY)]


def camera(cx, cy, s, colour):
    return [rect(cx - s, cy - s * 0.6, cx + s, cy + s * 0.6, colour, s * 0.2),
            circle(cx, cy, s * 0.45, WHITE), circle(cx, cy, s * 0.28, colour), circle(cx, cy, s * 0.1, NAVY),
            rect(cx - s * 0.3, cy - s * 0.85, cx + s * 0.3, cy - s * 0.55, colour, s * 0.08)]


def wifi(cx, cy, s, colour):
    return [ring(cx, cy, s * r, s * 0.12, colour, 45, 135) for r in (0.35, 0.65, 0.95)] + [circle(cx, cy - s * 0.05, s * 0.1, colour)]


def main():
    png("assets/images/spy_cam_detector/green_eye.png", 64, 64, eye(TEAL))
    png("assets/images/spy_cam_detector/red_eye.png", 64, 64, eye(RED))
    png("assets/images/spy_cam_detector/card_bg.png", 330, 240,
        [circle(165, 120, 70, (72, 63, 221, 28)), circle(165, 120, 45, (72, 63, 221, 36))] + camera(165, 120, 30, (72, 63, 221, 90)))
    png("assets/images/spy_cam_detector/no_wifi.png", 260, 200,
        wifi(130, 150, 110, GREY) + [line(60, 40, 200, 170, 12, RED)])
    pictures = [camera(147, 110, 60, PURPLE),
                wifi(147, 170, 120, PURPLE),
                [rect(97, 30, 197, 200, NAVY, 16), rect(107, 50, 187, 170, WHITE, 4)] + camera(147, 110, 24, PURPLE),
                # The eye over the two device rows it sorts, centred above them.
                eye(PURPLE, 72, 147, 48) + [rect(47, 96, 247, 126, TEAL, 12), rect(47, 146, 247, 176, RED, 12)],
                [circle(147, 110, 80, (72, 63, 221, 40))] + wifi(147, 150, 70, PURPLE)]
    for number, shapes in enumerate(pictures, start=1):
        png(f"assets/images/spy_cam_detector/spy_cam_tutorial_{number}.png", 295, 220, shapes)
    png("assets/icons/ios/settings.png", 48, 48, [rect(0, 0, 48, 48, GREY, 10), ring(24, 24, 12, 6, WHITE), circle(24, 24, 4, WHITE)])
    png("assets/icons/ios/privacy.png", 48, 48, [rect(0, 0, 48, 48, (0, 122, 255, 255), 10), rect(14, 10, 34, 36, WHITE, 6)])
    png("assets/icons/ios/location.png", 48, 48, [rect(0, 0, 48, 48, (0, 122, 255, 255), 10)] + wifi(24, 34, 22, WHITE))
    png("assets/icons/ios/location-services.png", 48, 48,
        [rect(0, 0, 48, 48, (0, 122, 255, 255), 10), circle(24, 20, 10, WHITE), line(24, 20, 24, 38, 6, WHITE)])
    png("assets/icons/ios/switcher-on.png", 48, 30, [rect(0, 0, 48, 30, (52, 199, 89, 255), 15), circle(33, 15, 12, WHITE)])
    png("assets/icons/kestrix-logo.png", 48, 48, [rect(0, 0, 48, 48, PURPLE, 10)] + eye(TEAL, 48))
    lottie = {
        "v": "5.5.2", "fr": 30, "ip": 0, "op": 60, "w": 400, "h": 400, "nm": "sweep", "ddd": 0, "assets": [],
        "layers": [pulse(i) for i in range(3)],
    }
    with open(os.path.join(ROOT, "assets/lottie/spy_cam_lottie.json"), "w") as out:
        json.dump(lottie, out, separators=(",", ":"))


def pulse(index):
    """A ring that grows from the centre and fades, a third of the loop after the previous one."""
    start = index * 20
    return {
        "ddd": 0, "ind": index + 1, "ty": 4, "nm": f"ring{index}", "sr": 1, "ip": 0, "op": 60, "st": 0, "bm": 0,
        "ks": {
            "o": {"a": 1, "k": [{"t": start, "s": [100], "e": [0], "i": {"x": [0.5], "y": [1]}, "o": {"x": [0.5], "y": [0]}},
                                {"t": start + 40}]},
            "r": {"a": 0, "k": 0}, "p": {"a": 0, "k": [200, 200, 0]}, "a": {"a": 0, "k": [0, 0, 0]},
            "s": {"a": 1, "k": [{"t": start, "s": [10, 10, 100], "e": [100, 100, 100], "i": {"x": [0.5], "y": [1]}, "o": {"x": [0.5], "y": [0]}},
                                {"t": start + 40}]},
        },
        "shapes": [{"ty": "gr", "nm": "g", "it": [
            {"ty": "el", "nm": "e", "p": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [380, 380]}},
            {"ty": "st", "nm": "s", "c": {"a": 0, "k": [0.282, 0.247, 0.867, 1]}, "o": {"a": 0, "k": 100}, "w": {"a": 0, "k": 8}},
            {"ty": "tr", "p": {"a": 0, "k": [0, 0]}, "a": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [100, 100]},
             "r": {"a": 0, "k": 0}, "o": {"a": 0, "k": 100}},
        ]}],
    }


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the setup guides' pictures and celebration animation (simple shapes, no outside
artwork) into assets/. The popup backdrop is a JPEG: drawn as PNG, converted with ffmpeg."""
import json
import math
import os
import subprocess

from draw_spy_cam_assets import ROOT, WHITE, NAVY, PURPLE, TEAL, RED, circle, ellipse, line, png, polygon, rect, ring

BLUE = (85, 121, 240, 255)
LAVENDER = (203, 212, 248, 255)
PALE = (242, 242, 251, 255)
AMBER = (245, 172, 76, 255)


def hexagon(cx, cy, r, colour):
    return polygon([(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(30, 390, 60)], colour)


def check(cx, cy, s, width, colour):
    return [line(cx - s, cy, cx - s * 0.3, cy + s * 0.7, width, colour), line(cx - s * 0.3, cy + s * 0.7, cx + s, cy - s * 0.6, width, colour)]


def shield(cx, cy, s, colour):
    return [polygon([(cx - s, cy - s * 0.8), (cx, cy - s * 1.1), (cx + s, cy - s * 0.8), (cx + s * 0.9, cy + s * 0.2),
                     (cx, cy + s * 1.1), (cx - s * 0.9, cy + s * 0.2)], colour)]


def phone(cx, cy, w, h, colour, screen=WHITE):
    return [rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, colour, w * 0.16),
            rect(cx - w / 2 + 8, cy - h / 2 + 14, cx + w / 2 - 8, cy + h / 2 - 14, screen, 6)]


def padlock(cx, cy, s, colour):
    return [ring(cx, cy - s * 0.5, s * 0.45, s * 0.16, colour, 0, 180), rect(cx - s * 0.7, cy - s * 0.5, cx + s * 0.7, cy + s * 0.6, colour, s * 0.15),
            circle(cx, cy, s * 0.14, WHITE)]


def pin(cx, cy, s, colour):
    return [circle(cx, cy - s * 0.3, s * 0.6, colour), polygon([(cx - s * 0.52, cy - s * 0.05), (cx + s * 0.52, cy - s * 0.05), (cx, cy + s)], colour),
            circle(cx, cy - s * 0.3, s * 0.25, WHITE)]


def bubble(x0, y0, x1, y1, colour, tail_left=True):
    tail = [(x0 + 12, y1 - 2), (x0 + 4, y1 + 16), (x0 + 30, y1 - 2)] if tail_left else [(x1 - 30, y1 - 2), (x1 - 4, y1 + 16), (x1 - 12, y1 - 2)]
    return [rect(x0, y0, x1, y1, colour, 14), polygon(tail, colour)]


def photo(x0, y0, x1, y1, frame, sky):
    w, h = x1 - x0, y1 - y0
    return [rect(x0, y0, x1, y1, frame, 10), rect(x0 + 8, y0 + 8, x1 - 8, y1 - 8, sky, 4),
            polygon([(x0 + 8, y1 - 8), (x0 + w * 0.4, y0 + h * 0.45), (x0 + w * 0.65, y1 - 8)], TEAL),
            polygon([(x0 + w * 0.45, y1 - 8), (x0 + w * 0.7, y0 + h * 0.55), (x1 - 8, y1 - 8)], PURPLE),
            circle(x0 + w * 0.75, y0 + h * 0.3, h * 0.1, AMBER)]


def person(cx, cy, s, colour):
    return [circle(cx, cy - s * 0.45, s * 0.35, colour), ellipse(cx, cy + s * 0.45, s * 0.65, s * 0.4, colour)]


def globe(cx, cy, r, colour):
    return [ring(cx, cy, r, 8, colour), ring(cx, cy, r * 0.5, 6, colour, 0, 360), line(cx - r, cy, cx + r, cy, 6, colour),
            line(cx, cy - r, cx, cy + r, 6, colour)]


def backdrop(w, h):
    return [circle(w / 2, h / 2, min(w, h) * 0.46, (255, 255, 255, 40)), circle(w / 2, h / 2, min(w, h) * 0.34, (255, 255, 255, 50))]


def area_pictures():
    w, h = 240, 232
    pictures = {
        "text_calls": backdrop(w, h) + bubble(40, 50, 160, 110, WHITE) + bubble(90, 122, 200, 176, TEAL, False)
        + [circle(70 + i * 30, 80, 7, PURPLE) for i in range(3)],
        "secure_device": backdrop(w, h) + phone(120, 116, 96, 170, NAVY) + padlock(120, 120, 34, PURPLE),
        "hide_location": backdrop(w, h) + [ellipse(120, 190, 70, 16, (255, 255, 255, 90))] + pin(120, 110, 70, RED),
        "media_files": backdrop(w, h) + photo(50, 48, 170, 140, WHITE, LAVENDER) + photo(80, 96, 196, 186, NAVY, PALE),
        "sm_accounts": backdrop(w, h) + [circle(120, 116, 74, WHITE)] + person(120, 116, 60, PURPLE)
        + [circle(186, 60, 18, TEAL), circle(52, 170, 14, AMBER)],
        "online_activity": backdrop(w, h) + [rect(36, 52, 204, 180, WHITE, 14), rect(36, 52, 204, 76, NAVY, 14),
                                             rect(36, 66, 204, 76, NAVY)] + [circle(54 + i * 18, 64, 5, c) for i, c in enumerate((RED, AMBER, TEAL))]
        + globe(120, 128, 40, PURPLE),
    }
    for name, shapes in pictures.items():
        png(f"assets/images/manuals/{name}.png", w, h, shapes)


def tutorial_pictures():
    pictures = [
        [circle(147, 147, 130, (72, 63, 221, 36))] + shield(147, 147, 90, PURPLE) + check(147, 140, 36, 14, WHITE),
        [circle(147, 147, 130, (92, 214, 192, 60))] + phone(147, 147, 120, 220, NAVY) + [rect(115, 100, 179, 116, TEAL, 8), rect(115, 130, 179, 146, LAVENDER, 8),
                                                                                         rect(115, 160, 179, 176, TEAL, 8)],
        [circle(147, 147, 130, (72, 63, 221, 30))] + person(110, 150, 70, PURPLE) + person(190, 150, 70, (72, 63, 221, 120))
        + [circle(222, 78, 26, AMBER), rect(218, 62, 226, 84, WHITE, 3), circle(222, 92, 4, WHITE)],
        [circle(147, 147, 130, (92, 214, 192, 60))] + shield(147, 147, 90, TEAL) + [circle(147, 140, 40, WHITE)] + check(147, 138, 20, 10, TEAL),
    ]
    for number, shapes in enumerate(pictures, start=1):
        png(f"assets/images/anti_spy_setup/as_tutorial_{number}.png", 295, 295, shapes)
    png("assets/images/anti_spy_setup/as_all_done.png", 260, 260,
        [circle(130, 130, 120, (92, 214, 192, 70)), circle(130, 130, 90, TEAL)] + check(130, 126, 44, 18, WHITE)
        + [circle(40, 50, 8, AMBER), circle(220, 60, 6, PURPLE), circle(210, 210, 9, RED), circle(50, 200, 6, BLUE)])
    background = "assets/images/anti_spy_setup/as_done_popup_bg.png"
    png(background, 295, 295, [lambda x, y: (int(72 + (242 - 72) * y / 295), int(63 + (242 - 63) * y / 295), int(221 + (251 - 221) * y / 295), 255)]
        + [circle(60, 60, 30, (255, 255, 255, 40)), circle(240, 90, 20, (255, 255, 255, 50)), circle(230, 250, 40, (255, 255, 255, 30))])
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", os.path.join(ROOT, background), "-q:v", "3",
                    os.path.join(ROOT, "assets/images/anti_spy_setup/as_done_popup_bg.jpg")], check=True)
    os.remove(os.path.join(ROOT, background))


def small_pictures():
    png("assets/images/dashboard/areas/as_dashboard_finished.png", 100, 100,
        [circle(50, 50, 48, (92, 214, 192, 60))] + shield(50, 50, 34, TEAL) + check(50, 46, 15, 7, WHITE))
    png("assets/images/dashboard/areas/as_dashboard_polygon.png", 68, 68, [hexagon(34, 34, 33, LAVENDER), hexagon(34, 34, 24, WHITE)])
    png("assets/icons/done-btn.png", 88, 32, [rect(0, 0, 88, 32, TEAL, 16)] + check(44, 15, 8, 4, NAVY))
    png("assets/images/icons/checkmark-green-blue.png", 32, 32,
        [lambda x, y: (int(92 + (85 - 92) * x / 32), int(214 + (121 - 214) * x / 32), int(192 + (240 - 192) * x / 32), 255)
         if (x - 16) ** 2 + (y - 16) ** 2 <= 256 else None] + check(16, 15, 7, 3.5, WHITE))


def confetti(index):
    """A dot that bursts out from the centre along its own angle, shrinking and fading."""
    angle = math.radians(index * 36)
    colours = [[0.361, 0.839, 0.753, 1], [0.282, 0.247, 0.867, 1], [0.961, 0.675, 0.298, 1], [1, 0.494, 0.494, 1]]
    start = (index % 3) * 4
    end = [147 + 130 * math.cos(angle), 147 + 130 * math.sin(angle), 0]
    ease = {"i": {"x": [0.3], "y": [1]}, "o": {"x": [0.5], "y": [0]}}
    return {
        "ddd": 0, "ind": index + 1, "ty": 4, "nm": f"dot{index}", "sr": 1, "ip": 0, "op": 60, "st": 0, "bm": 0,
        "ks": {
            "o": {"a": 1, "k": [{"t": start, "s": [100], "e": [0], **ease}, {"t": start + 40}]},
            "r": {"a": 0, "k": 0},
            "p": {"a": 1, "k": [{"t": start, "s": [147, 147, 0], "e": end, **ease}, {"t": start + 40}]},
            "a": {"a": 0, "k": [0, 0, 0]},
            "s": {"a": 1, "k": [{"t": start, "s": [100, 100, 100], "e": [40, 40, 100], **ease}, {"t": start + 40}]},
        },
        "shapes": [{"ty": "gr", "nm": "g", "it": [
            {"ty": "el", "nm": "e", "p": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [18, 18]}},
            {"ty": "fl", "nm": "f", "c": {"a": 0, "k": colours[index % 4]}, "o": {"a": 0, "k": 100}},
            {"ty": "tr", "p": {"a": 0, "k": [0, 0]}, "a": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [100, 100]},
             "r": {"a": 0, "k": 0}, "o": {"a": 0, "k": 100}},
        ]}],
    }


def main():
    area_pictures()
    tutorial_pictures()
    small_pictures()
    lottie = {"v": "5.7.4", "fr": 30, "ip": 0, "op": 60, "w": 295, "h": 295, "nm": "category done", "ddd": 0, "assets": [],
              "layers": [confetti(i) for i in range(10)]}
    with open(os.path.join(ROOT, "assets/lottie/as_category_done.json"), "w") as out:
        json.dump(lottie, out, separators=(",", ":"))


if __name__ == "__main__":
    main()

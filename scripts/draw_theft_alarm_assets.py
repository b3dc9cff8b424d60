#!/usr/bin/env python3
"""Draws the anti-theft alarm's pictures and its dashboard animation (simple shapes, no
outside artwork) into assets/."""
import json
import math
import os

from draw_spy_cam_assets import ROOT, circle, line, png, rect, ring

WHITE = (255, 255, 255, 255)
NAVY = (30, 27, 77, 255)
PURPLE = (72, 63, 221, 255)
LAVENDER = (205, 203, 246, 255)
TEAL = (92, 214, 192, 255)
AMBER = (245, 172, 76, 255)
RED = (255, 126, 126, 255)
GREY = (142, 142, 147, 255)
BLUE = (85, 121, 240, 255)

AREA = "assets/images/dashboard/areas/theft_alarm"


def phone(cx, cy, w, h, body=NAVY, screen=WHITE):
    return [rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, body, w * 0.16),
            rect(cx - w / 2 + w * 0.09, cy - h / 2 + h * 0.08, cx + w / 2 - w * 0.09, cy + h / 2 - h * 0.1, screen, w * 0.06)]


def padlock(cx, cy, s, colour, hole=WHITE):
    return [ring(cx, cy - s * 0.35, s * 0.42, s * 0.16, colour, 0, 180),
            line(cx - s * 0.42, cy - s * 0.35, cx - s * 0.42, cy, s * 0.16, colour),
            line(cx + s * 0.42, cy - s * 0.35, cx + s * 0.42, cy, s * 0.16, colour),
            rect(cx - s * 0.65, cy - s * 0.05, cx + s * 0.65, cy + s * 0.85, colour, s * 0.14),
            circle(cx, cy + s * 0.3, s * 0.13, hole), line(cx, cy + s * 0.3, cx, cy + s * 0.55, s * 0.1, hole)]


def waves(cx, cy, s, colour, sides=(0, 180)):
    """Sound waves on the given sides (0 right, 180 left) of a point."""
    arcs = []
    for side in sides:
        for r in (0.45, 0.75):
            arcs.append(ring(cx, cy, s * r, s * 0.1, colour, (side - 35) % 360, (side + 35) % 360)
                        if side else ring(cx, cy, s * r, s * 0.1, colour, 0, 35))
            if not side:
                arcs.append(ring(cx, cy, s * r, s * 0.1, colour, 325, 360))
    return arcs


def speaker(cx, cy, s, colour):
    return [rect(cx - s * 0.5, cy - s * 0.2, cx - s * 0.2, cy + s * 0.2, colour, s * 0.04),
            lambda x, y: colour if (cx - s * 0.2 <= x <= cx + s * 0.15
                                    and abs(y - cy) <= s * 0.2 + (x - cx + s * 0.2) * 1.2) else None] + \
        [ring(cx + s * 0.1, cy, s * r, s * 0.08, colour, 0, 40) for r in (0.35, 0.55)] + \
        [ring(cx + s * 0.1, cy, s * r, s * 0.08, colour, 320, 360) for r in (0.35, 0.55)]


def check(cx, cy, s, colour):
    return [line(cx - s * 0.45, cy, cx - s * 0.12, cy + s * 0.32, s * 0.16, colour),
            line(cx - s * 0.12, cy + s * 0.32, cx + s * 0.45, cy - s * 0.3, s * 0.16, colour)]


def backspace(x, y):
    """A key with a pointed left end and a cross cut out of it."""
    inside = 6 <= x <= 42 and 12 <= y <= 36 and (x >= 16 or abs(y - 24) <= (x - 6) * 1.2)
    in_cross = 20 <= x <= 34 and 17 <= y <= 31 and min(abs((x - 27) - (y - 24)), abs((x - 27) + (y - 24))) <= 2.2
    return WHITE if inside and not in_cross else None


def main():
    png(f"{AREA}/main_icon_on.png", 80, 80, [circle(40, 40, 40, PURPLE)] + padlock(40, 38, 30, WHITE, PURPLE))
    png(f"{AREA}/main_icon_off.png", 80, 80, [circle(40, 40, 40, GREY)] + padlock(40, 38, 30, WHITE, GREY))
    png(f"{AREA}/sound_alert.png", 64, 64, [circle(32, 32, 32, PURPLE)] + speaker(34, 32, 40, WHITE))
    png(f"{AREA}/secure_your_digital.png", 120, 96,
        phone(60, 50, 44, 84, NAVY, LAVENDER) + padlock(60, 46, 18, PURPLE, LAVENDER))
    png("assets/images/icons/lock_transparent.png", 160, 160,
        [circle(80, 80, 80, (255, 255, 255, 40))] + padlock(80, 76, 52, WHITE, (0, 0, 0, 0)))
    png("assets/images/icons/checkmark-green-blue.png", 48, 48,
        [circle(24, 24, 24, TEAL), circle(24, 24, 19, BLUE)] + check(24, 24, 22, WHITE))
    # The page icons the icon font lacks (the note navy for its lavender circle, the others white).
    png(f"{AREA}/icons/play.png", 48, 48,
        [lambda x, y: WHITE if 16 <= x <= 36 and abs(y - 24) <= (36 - x) * 0.6 else None])
    png(f"{AREA}/icons/pause.png", 48, 48, [rect(14, 12, 21, 36, WHITE, 2), rect(27, 12, 34, 36, WHITE, 2)])
    png(f"{AREA}/icons/backspace.png", 48, 48, [backspace])
    png(f"{AREA}/icons/note.png", 48, 48, [circle(18, 34, 7, NAVY), line(24, 34, 24, 10, 3.5, NAVY),
                                           line(24, 11, 34, 16, 4, NAVY)])
    tutorial = {
        "initial": [circle(147, 110, 95, (72, 63, 221, 36))] + phone(147, 110, 80, 150) + padlock(147, 104, 30, PURPLE)
        + waves(147, 110, 120, AMBER),
        "hint_1": [rect(40, 150, 255, 170, LAVENDER, 8)] + phone(147, 125, 110, 40, NAVY, WHITE),
        "hint_2": [rect(87, 80, 207, 140, PURPLE, 30), circle(177, 110, 24, WHITE)],
        "hint_3": phone(147, 110, 80, 150, NAVY, (60, 56, 110, 255)) + padlock(147, 104, 26, WHITE, (60, 56, 110, 255)),
        "hint_4": [ring(147, 110, 95, 6, RED)] + phone(147, 110, 80, 150) + waves(147, 110, 130, RED),
        "sound_alerts": [circle(147, 110, 95, (245, 172, 76, 50))] + speaker(150, 110, 130, AMBER),
        "always_on_mode": phone(147, 110, 90, 170, NAVY, (45, 42, 90, 255))
        + [line(122, 90, 172, 90, 8, (255, 255, 255, 140)), line(132, 112, 162, 112, 6, (255, 255, 255, 100)),
           line(70, 190, 224, 30, 12, RED)],
    }
    for name, shapes in tutorial.items():
        png(f"{AREA}/tutorial/{name}.png", 295, 220, shapes)
    with open(os.path.join(ROOT, "assets/lottie/theft_alarm_dashboard.json"), "w") as out:
        json.dump(dashboard_animation(), out, separators=(",", ":"))


def key(t, start, end):
    return {"t": t, "s": start, "e": end, "i": {"x": [0.42], "y": [1]}, "o": {"x": [0.58], "y": [0]}}


def dashboard_animation():
    """4 s at 30 frames: a phone lies still, is picked up and shakes, and alarm waves ring out."""
    frames = 120
    shake = [key(0, [0], [0]), key(30, [0], [-12])]
    for i, t in enumerate(range(36, 90, 6)):
        shake.append(key(t, [-12 if i % 2 == 0 else 12], [12 if i % 2 == 0 else -12]))
    shake += [key(90, [12], [0]), {"t": 96}]
    body = {
        "ddd": 0, "ind": 1, "ty": 4, "nm": "phone", "sr": 1, "ip": 0, "op": frames, "st": 0, "bm": 0,
        "ks": {"o": {"a": 0, "k": 100}, "r": {"a": 1, "k": shake}, "p": {"a": 0, "k": [150, 60, 0]},
               "a": {"a": 0, "k": [0, 0, 0]}, "s": {"a": 0, "k": [100, 100, 100]}},
        "shapes": [group([{"ty": "rc", "nm": "body", "p": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [44, 80]},
                           "r": {"a": 0, "k": 8}}], [0.118, 0.106, 0.302, 1]),
                   group([{"ty": "rc", "nm": "screen", "p": {"a": 0, "k": [0, -2]}, "s": {"a": 0, "k": [36, 64]},
                           "r": {"a": 0, "k": 4}}], [0.804, 0.796, 0.965, 1])],
    }
    layers = [body] + [wave(i, frames) for i in range(2)]
    return {"v": "5.5.2", "fr": 30, "ip": 0, "op": frames, "w": 300, "h": 120, "nm": "theft alarm", "ddd": 0,
            "assets": [], "layers": layers}


def wave(index, frames):
    start = 40 + index * 20
    return {
        "ddd": 0, "ind": index + 2, "ty": 4, "nm": f"wave{index}", "sr": 1, "ip": 0, "op": frames, "st": 0, "bm": 0,
        "ks": {"o": {"a": 1, "k": [key(0, [0], [0]), key(start, [100], [0]), {"t": start + 40}]},
               "r": {"a": 0, "k": 0}, "p": {"a": 0, "k": [150, 60, 0]}, "a": {"a": 0, "k": [0, 0, 0]},
               "s": {"a": 1, "k": [key(0, [40, 40, 100], [40, 40, 100]), key(start, [40, 40, 100], [110, 110, 100]),
                                   {"t": start + 40}]}},
        "shapes": [{"ty": "gr", "nm": "g", "it": [
            {"ty": "el", "nm": "e", "p": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [110, 110]}},
            {"ty": "st", "nm": "s", "c": {"a": 0, "k": [0.961, 0.675, 0.298, 1]}, "o": {"a": 0, "k": 100},
             "w": {"a": 0, "k": 5}},
            transform()]}],
    }


def group(items, colour):
    return {"ty": "gr", "nm": "g", "it": items + [{"ty": "fl", "nm": "f", "c": {"a": 0, "k": colour},
                                                   "o": {"a": 0, "k": 100}}, transform()]}


def transform():
    return {"ty": "tr", "p": {"a": 0, "k": [0, 0]}, "a": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [100, 100]},
            "r": {"a": 0, "k": 0}, "o": {"a": 0, "k": 100}}


if __name__ == "__main__":
    main()

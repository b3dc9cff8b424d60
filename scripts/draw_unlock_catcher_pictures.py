#!/usr/bin/env python3
"""Draws the unlock catcher's pictures, its dashboard animation and the view the simulated
phone's cameras see (simple flat shapes, no outside artwork).

Run from the project root: python3 scripts/draw_unlock_catcher_pictures.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_sarv_pictures import Canvas, LILAC, NAVY, PURPLE, RED, SKIN, TEAL, WHITE  # noqa: E402

BLUE = (60, 120, 240, 255)
GREY = (142, 142, 147, 255)
WALL = (206, 214, 230, 255)
HAIR = (74, 52, 40, 255)


def area_icon(path, colour):
    c = Canvas(96, 96)
    c.rect(0, 0, 95, 95, colour, 24)
    c.circle(48, 40, 20, WHITE)
    c.circle(48, 40, 12, colour)
    c.rect(28, 44, 68, 76, WHITE, 8)
    c.circle(48, 58, 7, colour)
    c.circle(48, 58, 3, WHITE)
    c.save(path)


def photo(c, x, y, w, h, frame=WHITE):
    c.rect(x, y, x + w, y + h, frame, w * 0.08)
    c.rect(x + w * 0.08, y + w * 0.08, x + w * 0.92, y + h - w * 0.08, WALL, w * 0.04)
    c.circle(x + w / 2, y + h * 0.45, w * 0.18, SKIN)
    c.rect(x + w * 0.25, y + h * 0.66, x + w * 0.75, y + h - w * 0.08, PURPLE, w * 0.1)


def photos(path):
    c = Canvas(128, 128)
    photo(c, 14, 22, 72, 88, LILAC)
    photo(c, 42, 14, 72, 88)
    c.save(path)


def no_photos(path):
    c = Canvas(128, 128)
    c.rect(24, 18, 104, 110, WHITE, 8)
    c.rect(32, 26, 96, 102, LILAC, 4)
    c.circle(64, 56, 12, WHITE)
    c.rect(46, 72, 82, 96, WHITE, 8)
    c.save(path)


def lightning(path):
    c = Canvas(36, 36)
    c.polygon([(20, 2), (6, 20), (16, 20), (12, 34), (30, 13), (19, 13), (24, 2)], RED)
    c.save(path)


def eye_big(path):
    c = Canvas(80, 80)
    c.polygon([(4, 40), (20, 24), (40, 18), (60, 24), (76, 40), (60, 56), (40, 62), (20, 56)], WHITE)
    c.circle(40, 40, 14, NAVY)
    c.circle(40, 40, 6, WHITE)
    c.save(path)


def no_images(path):
    c = Canvas(300, 220)
    c.circle(150, 110, 96, (72, 63, 221, 30))
    for i, x in enumerate((64, 156)):
        c.rect(x, 40 + i * 10, x + 80, 150 + i * 10, WHITE, 10)
        c.rect(x + 8, 48 + i * 10, x + 72, 128 + i * 10, LILAC, 6)
    c.circle(150, 176, 22, PURPLE)
    c.line(140, 176, 160, 176, 5, WHITE)
    c.save(path)


def phone_with_front_camera(path):
    c = Canvas(295, 220)
    c.circle(147, 110, 100, (72, 63, 221, 30))
    c.rect(97, 20, 197, 210, NAVY, 18)
    c.rect(105, 30, 189, 200, WHITE, 10)
    c.circle(147, 40, 5, NAVY)
    c.circle(147, 108, 26, SKIN)
    c.rect(117, 140, 177, 190, PURPLE, 14)
    c.circle(210, 60, 20, TEAL)
    c.circle(210, 60, 8, WHITE)
    c.save(path)


def settings_screen(path):
    c = Canvas(295, 220)
    c.rect(40, 10, 255, 210, WHITE, 16)
    c.rect(40, 10, 255, 210, (0, 0, 0, 20), 16)
    for row, colour in enumerate((GREY, BLUE, GREY)):
        y = 40 + row * 52
        c.rect(56, y, 84, y + 28, colour, 6)
        c.rect(96, y + 10, 190, y + 18, LILAC, 4)
    c.rect(200, 92, 240, 116, (52, 199, 89, 255), 12)
    c.circle(228, 104, 10, WHITE)
    c.save(path)


def camera_icon(path):
    c = Canvas(48, 48)
    c.rect(0, 0, 47, 47, GREY, 10)
    c.rect(9, 16, 39, 36, WHITE, 4)
    c.rect(18, 12, 30, 18, WHITE, 2)
    c.circle(24, 26, 6, GREY)
    c.circle(24, 26, 3, WHITE)
    c.save(path)


def camera_view(path):
    """Someone in front of the phone, as the simulated front camera sees it."""
    c = Canvas(240, 320)
    c.rect(0, 0, 239, 319, WALL)
    c.rect(150, 30, 220, 120, (180, 196, 222, 255), 6)
    c.rect(0, 250, 239, 319, (150, 160, 190, 255))
    c.rect(50, 220, 190, 319, PURPLE, 40)
    c.rect(104, 180, 136, 230, SKIN)
    c.circle(120, 150, 52, HAIR)
    c.circle(120, 162, 46, SKIN)
    c.circle(102, 156, 5, NAVY)
    c.circle(138, 156, 5, NAVY)
    c.rect(108, 186, 132, 192, RED, 3)
    c.save(path)


def dashboard_animation(path):
    """A phone whose screen locks: the padlock's shackle drops shut, then the screen dims,
    over 4 s."""
    frames = 120

    def key(t, start, end):
        return {"t": t, "s": start, "e": end, "i": {"x": [0.5], "y": [1]}, "o": {"x": [0.5], "y": [0]}}

    def transform(position, opacity=None):
        return {"o": opacity or {"a": 0, "k": 100}, "r": {"a": 0, "k": 0}, "p": position,
                "a": {"a": 0, "k": [0, 0, 0]}, "s": {"a": 0, "k": [100, 100, 100]}}

    def group(name, items):
        return [{"ty": "gr", "nm": name, "it": items + [
            {"ty": "tr", "p": {"a": 0, "k": [0, 0]}, "a": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [100, 100]},
             "r": {"a": 0, "k": 0}, "o": {"a": 0, "k": 100}}]}]

    def fill(rgb):
        return {"ty": "fl", "nm": "f", "c": {"a": 0, "k": rgb + [1]}, "o": {"a": 0, "k": 100}}

    def stroke(rgb, width):
        return {"ty": "st", "nm": "s", "c": {"a": 0, "k": rgb + [1]}, "o": {"a": 0, "k": 100}, "w": {"a": 0, "k": width}}

    def rect(w, h, r):
        return {"ty": "rc", "nm": "r", "p": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [w, h]}, "r": {"a": 0, "k": r}}

    def layer(index, name, ks, shapes):
        return {"ddd": 0, "ind": index, "ty": 4, "nm": name, "sr": 1, "ip": 0, "op": frames, "st": 0, "bm": 0,
                "ks": ks, "shapes": shapes}

    navy = [0.082, 0.114, 0.318]
    purple = [0.282, 0.247, 0.867]
    shackle = layer(1, "shackle", transform({"a": 1, "k": [key(0, [100, 70, 0], [100, 70, 0]), key(30, [100, 70, 0], [100, 84, 0]),
                                                            {"t": 50}]}),
                    group("shackle", [rect(28, 30, 14), stroke(purple, 7)]))
    body = layer(2, "body", transform({"a": 0, "k": [100, 104, 0]}), group("body", [rect(44, 34, 6), fill(purple)]))
    dim = layer(3, "screen", transform({"a": 0, "k": [100, 100, 0]},
                                       {"a": 1, "k": [key(0, [0], [0]), key(60, [0], [35]), key(100, [35], [0]), {"t": 120}]}),
                group("screen", [rect(84, 150, 10), fill(navy)]))
    phone = layer(4, "phone", transform({"a": 0, "k": [100, 100, 0]}), group("phone", [rect(96, 168, 16), stroke(navy, 8)]))
    lottie = {"v": "5.7.4", "fr": 30, "ip": 0, "op": frames, "w": 200, "h": 200, "nm": "lock", "ddd": 0, "assets": [],
              "layers": [shackle, body, dim, phone]}
    with open(path, "w") as out:
        json.dump(lottie, out, separators=(",", ":"))


if __name__ == "__main__":
    root = "assets"
    areas = os.path.join(root, "images/dashboard/areas")
    area_icon(os.path.join(areas, "unlock_catcher_blue.png"), BLUE)
    area_icon(os.path.join(areas, "unlock_catcher_red.png"), RED)
    photos(os.path.join(areas, "unlock-catcher/unlock-catcher-photos.png"))
    no_photos(os.path.join(areas, "unlock-catcher/unlock-catcher-no-photos.png"))
    lightning(os.path.join(areas, "unlock-catcher/unlock-catcher-lightning.png"))
    no_images(os.path.join(root, "screen_unlock/no-images.png"))
    eye_big(os.path.join(root, "screen_unlock/eye_big.png"))
    phone_with_front_camera(os.path.join(root, "images/screen_unlock_5.png"))
    settings_screen(os.path.join(root, "images/screen_unlock_settings_ios.png"))
    camera_icon(os.path.join(root, "icons/ios/camera.png"))
    dashboard_animation(os.path.join(root, "lottie/unlock_catcher_dashboard.json"))
    camera_view("host/fixtures/camera_view.png")

#!/usr/bin/env python3
"""Draws the pictures and animations of the first-run onboarding, the activation
walkthrough, the support call-to-action and the shared-login teaser (simple flat shapes)
into assets/.

Run from the project root: python3 scripts/draw_onboarding_pictures.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_sarv_pictures import Canvas, WHITE, NAVY, PURPLE, TEAL, RED, ORANGE, SKIN, LILAC  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PALE = (242, 242, 251, 255)
AMBER = (255, 188, 101, 255)
GREY = (198, 199, 217, 255)


def phone(c, x, y, w, h, screen=LILAC):
    c.rect(x, y, x + w, y + h, NAVY, radius=w * 0.16)
    c.rect(x + w * 0.08, y + h * 0.06, x + w * 0.92, y + h * 0.94, screen, radius=w * 0.1)


def shield(c, cx, cy, r, color=TEAL):
    c.polygon([(cx - r, cy - r * 0.8), (cx, cy - r * 1.1), (cx + r, cy - r * 0.8), (cx + r * 0.8, cy + r * 0.4),
               (cx, cy + r * 1.1), (cx - r * 0.8, cy + r * 0.4)], color)
    c.line(cx - r * 0.4, cy, cx - r * 0.1, cy + r * 0.35, r * 0.2, WHITE)
    c.line(cx - r * 0.1, cy + r * 0.35, cx + r * 0.45, cy - r * 0.3, r * 0.2, WHITE)


def bubble(c, x, y, w, h, color):
    c.rect(x, y, x + w, y + h, color, radius=h * 0.4)
    c.polygon([(x + w * 0.2, y + h - 2), (x + w * 0.35, y + h - 2), (x + w * 0.15, y + h + h * 0.35)], color)


def messages(path):
    c = Canvas(160, 160)
    bubble(c, 14, 24, 100, 44, PURPLE)
    bubble(c, 46, 88, 100, 44, TEAL)
    for i in range(3):
        c.circle(44 + i * 20, 46, 5, WHITE)
    c.save(path)


def mobile(path):
    c = Canvas(160, 160)
    phone(c, 50, 14, 60, 132)
    shield(c, 80, 80, 20)
    c.save(path)


def media_files(path):
    c = Canvas(160, 160)
    c.rect(20, 40, 120, 130, ORANGE, radius=10)
    c.rect(40, 26, 140, 116, WHITE, radius=10)
    c.polygon([(52, 104), (80, 64), (104, 104)], TEAL)
    c.polygon([(90, 104), (112, 76), (130, 104)], PURPLE)
    c.circle(118, 48, 9, AMBER)
    c.save(path)


def social_media(path):
    c = Canvas(160, 160)
    for cx, cy, color in ((50, 50, PURPLE), (112, 56, TEAL), (80, 112, ORANGE)):
        c.circle(cx, cy, 28, color)
        c.circle(cx, cy - 8, 9, WHITE)
        c.rect(cx - 14, cy + 4, cx + 14, cy + 16, WHITE, radius=6)
    c.save(path)


def online_activity(path):
    c = Canvas(160, 160)
    c.rect(14, 30, 146, 130, NAVY, radius=12)
    c.rect(22, 50, 138, 122, WHITE, radius=6)
    for i, color in enumerate((RED, AMBER, TEAL)):
        c.circle(28 + i * 12, 40, 4, color)
    for i, width in enumerate((90, 70, 100)):
        c.rect(32, 62 + i * 18, 32 + width, 70 + i * 18, LILAC, radius=4)
    c.circle(118, 104, 14, PURPLE)
    c.save(path)


def ready_to_start(path):
    c = Canvas(300, 300)
    c.circle(150, 150, 130, PALE)
    phone(c, 105, 50, 90, 200)
    shield(c, 150, 150, 34)
    c.circle(232, 90, 16, AMBER)
    c.circle(70, 220, 12, PURPLE)
    c.save(path)


def feature_pictures(folder):
    def unlock(c):
        phone(c, 110, 30, 80, 170)
        c.rect(130, 110, 170, 150, NAVY, radius=6)
        c.rect(138, 92, 162, 116, NAVY, radius=12)
        c.rect(144, 98, 156, 116, LILAC, radius=6)
        c.circle(214, 70, 22, RED)
        c.circle(214, 64, 7, WHITE)
        c.rect(204, 74, 224, 82, WHITE, radius=4)

    def theft(c):
        phone(c, 110, 30, 80, 170)
        for r, color in ((60, (255, 82, 72, 70)), (40, (255, 82, 72, 140))):
            c.circle(150, 115, r, color)
        c.polygon([(136, 128), (164, 128), (158, 98), (142, 98)], RED)
        c.circle(150, 132, 5, RED)

    def spyware(c):
        phone(c, 110, 30, 80, 170)
        for i in range(3):
            for j in range(3):
                c.rect(122 + i * 20, 60 + j * 22, 138 + i * 20, 76 + j * 22, (PURPLE, TEAL, AMBER)[(i + j) % 3], radius=4)
        c.circle(186, 150, 30, (21, 29, 81, 60))
        c.circle(186, 150, 22, WHITE)
        c.line(204, 168, 226, 190, 10, NAVY)

    def breach(c):
        c.rect(70, 60, 230, 170, WHITE, radius=14)
        c.rect(70, 60, 230, 90, PURPLE, radius=14)
        for i in range(4):
            c.circle(100 + i * 30, 130, 9, NAVY)
        c.circle(222, 66, 24, RED)
        c.rect(219, 52, 225, 70, WHITE, radius=2)
        c.circle(222, 78, 3.5, WHITE)

    def web_robot(c):
        c.rect(95, 70, 205, 170, GREY, radius=22)
        c.circle(128, 110, 12, NAVY)
        c.circle(172, 110, 12, NAVY)
        c.rect(122, 140, 178, 150, NAVY, radius=5)
        c.line(150, 70, 150, 46, 6, NAVY)
        c.circle(150, 42, 9, TEAL)

    def device(c):
        phone(c, 110, 30, 80, 170)
        c.rect(126, 70, 174, 78, TEAL, radius=4)
        c.rect(126, 90, 164, 98, TEAL, radius=4)
        c.rect(126, 110, 170, 118, ORANGE, radius=4)
        shield(c, 196, 160, 22)

    def setup(c):
        c.circle(150, 115, 62, PURPLE)
        c.circle(150, 115, 26, WHITE)
        for i in range(8):
            import math
            a = i * math.pi / 4
            c.circle(150 + 62 * math.cos(a), 115 + 62 * math.sin(a), 13, PURPLE)
        c.circle(150, 115, 14, PURPLE)
        bubble(c, 190, 150, 60, 30, TEAL)

    for name, draw in (("unlock_catcher", unlock), ("theft_alarm", theft), ("spyware_scan", spyware),
                       ("data_breach_monitor", breach), ("web_robot", web_robot),
                       ("device_system_check", device), ("anti_spy_setup", setup)):
        c = Canvas(300, 230)
        draw(c)
        c.save(os.path.join(folder, name + ".png"))


def cta_picture(path):
    c = Canvas(300, 200)
    c.circle(150, 100, 90, PALE)
    c.rect(90, 50, 210, 130, WHITE, radius=14)
    c.rect(90, 50, 210, 72, PURPLE, radius=14)
    bubble(c, 104, 84, 60, 24, TEAL)
    bubble(c, 136, 112, 60, 24, LILAC)
    c.circle(60, 150, 22, SKIN)
    c.rect(40, 168, 80, 200, NAVY, radius=14)
    c.save(path)


def login_checker(path):
    c = Canvas(78, 74)
    c.circle(30, 26, 14, PURPLE)
    c.rect(10, 44, 50, 70, PURPLE, radius=14)
    c.circle(56, 50, 16, AMBER)
    c.rect(50, 44, 62, 58, WHITE, radius=3)
    c.rect(52, 36, 60, 48, (0, 0, 0, 0))
    c.save(path)


# A 5 x 7 dot font with the letters the badge needs.
LETTERS = {
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    " ": ["00000"] * 7,
}


def dot_text(c, text, x, y, dot, rgba):
    for letter in text:
        for row, bits in enumerate(LETTERS[letter]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    c.rect(x + col * dot, y + row * dot, x + (col + 1) * dot - 0.5, y + (row + 1) * dot - 0.5, rgba, radius=0.8)
        x += 6 * dot


def coming_soon(path):
    c = Canvas(240, 56)
    c.rect(0, 0, 239, 55, AMBER, radius=28)
    dot = 3
    text = "COMING SOON"
    width = len(text) * 6 * dot - dot
    dot_text(c, text, (240 - width) / 2, (56 - 7 * dot) / 2, dot, NAVY)
    c.save(path)


def scan_animation(path):
    """A phone under a teal scanning line that sweeps down and up, with a ring pulsing."""
    frames = 330  # 11 s at 30 frames per second: the scanning page's five steps

    def keyframes(values, times):
        keys = []
        for (t0, v0), (t1, v1) in zip(zip(times, values), zip(times[1:], values[1:])):
            keys.append({"t": t0, "s": v0, "e": v1, "i": {"x": [0.5], "y": [1]}, "o": {"x": [0.5], "y": [0]}})
        keys.append({"t": times[-1]})
        return keys

    def transform(position, scale=100, opacity=100):
        return {"o": {"a": 0, "k": opacity} if not isinstance(opacity, list) else {"a": 1, "k": opacity},
                "r": {"a": 0, "k": 0},
                "p": {"a": 0, "k": position + [0]} if not isinstance(position[0], dict) else {"a": 1, "k": position},
                "a": {"a": 0, "k": [0, 0, 0]},
                "s": {"a": 0, "k": [scale, scale, 100]} if not isinstance(scale, list) else {"a": 1, "k": scale}}

    def rect_group(name, size, radius, color):
        return {"ty": "gr", "nm": name, "it": [
            {"ty": "rc", "nm": "box", "d": 1, "p": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": size}, "r": {"a": 0, "k": radius}},
            {"ty": "fl", "nm": "fill", "c": {"a": 0, "k": color}, "o": {"a": 0, "k": 100}, "r": 1},
            {"ty": "tr", "p": {"a": 0, "k": [0, 0]}, "a": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [100, 100]},
             "r": {"a": 0, "k": 0}, "o": {"a": 0, "k": 100}}]}

    def layer(index, name, shapes, ks):
        return {"ddd": 0, "ind": index, "ty": 4, "nm": name, "sr": 1, "ip": 0, "op": frames, "st": 0, "bm": 0,
                "ks": ks, "shapes": shapes}

    teal = [92 / 255, 214 / 255, 192 / 255, 1]
    navy = [21 / 255, 29 / 255, 81 / 255, 1]
    lilac = [220 / 255, 224 / 255, 239 / 255, 1]
    sweep = keyframes([[200, 150, 0], [200, 350, 0], [200, 150, 0], [200, 350, 0], [200, 150, 0]],
                      [0, 82, 165, 247, frames])
    pulse = keyframes([[80, 80, 100], [120, 120, 100], [80, 80, 100]], [0, frames // 2, frames])
    fade = keyframes([[60], [10], [60]], [0, frames // 2, frames])
    ring = {"ty": "gr", "nm": "ring", "it": [
        {"ty": "el", "nm": "ellipse", "d": 1, "p": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [300, 300]}},
        {"ty": "st", "nm": "stroke", "c": {"a": 0, "k": teal}, "o": {"a": 0, "k": 100}, "w": {"a": 0, "k": 6}, "lc": 2, "lj": 2},
        {"ty": "tr", "p": {"a": 0, "k": [0, 0]}, "a": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [100, 100]},
         "r": {"a": 0, "k": 0}, "o": {"a": 0, "k": 100}}]}
    animation = {
        "v": "5.7.4", "fr": 30, "ip": 0, "op": frames, "w": 400, "h": 500, "nm": "scan", "ddd": 0, "assets": [],
        "layers": [
            layer(1, "line", [rect_group("line", [180, 8], 4, teal)], transform(sweep)),
            layer(2, "screen", [rect_group("screen", [140, 250], 16, lilac)], transform([200, 250])),
            layer(3, "phone", [rect_group("phone", [170, 300], 28, navy)], transform([200, 250])),
            layer(4, "ring", [ring], transform([200, 250], pulse, fade)),
        ]}
    with open(path, "w") as f:
        json.dump(animation, f)


def phone_scan(path):
    c = Canvas(300, 360)
    c.circle(150, 180, 140, PALE)
    phone(c, 95, 40, 110, 240)
    c.rect(110, 150, 190, 158, TEAL, radius=4)
    shield(c, 210, 250, 34)
    c.save(path)


def key(c, cx, cy, r, color):
    c.circle(cx, cy, r, color)
    c.circle(cx, cy, r * 0.45, WHITE)
    c.rect(cx + r * 0.8, cy - r * 0.18, cx + r * 3.2, cy + r * 0.18, color, radius=r * 0.1)
    c.rect(cx + r * 2.4, cy, cx + r * 2.75, cy + r * 0.8, color)
    c.rect(cx + r * 2.9, cy, cx + r * 3.2, cy + r * 0.6, color)


def scan_flow_leaks_found(path):
    """The scan flow's leaks-found page: an open envelope spilling a key and a warning."""
    c = Canvas(300, 220)
    c.circle(150, 110, 100, PALE)
    c.rect(80, 80, 220, 170, NAVY, radius=10)
    c.polygon([(80, 84), (150, 130), (220, 84)], LILAC)
    key(c, 110, 56, 16, AMBER)
    c.circle(222, 70, 26, RED)
    c.rect(219, 54, 225, 76, WHITE, radius=3)
    c.circle(222, 84, 3.5, WHITE)
    c.save(path)


def scan_flow_no_leaks(path):
    """The scan flow's no-leaks page (on teal): a closed envelope under a shield."""
    c = Canvas(340, 300)
    c.circle(170, 150, 130, (255, 255, 255, 60))
    c.rect(90, 130, 250, 230, WHITE, radius=12)
    c.polygon([(90, 134), (170, 190), (250, 134)], LILAC)
    shield(c, 170, 100, 46, NAVY)
    c.save(path)


def in_app_pictures(folder):
    """The feature summary's cards: the hidden-app scan, the alarm, the breach monitor, the
    unlock catcher, the device check and the setup guides."""
    def draw(name, body):
        c = Canvas(300, 230)
        c.circle(150, 115, 100, PALE)
        body(c)
        c.save(os.path.join(folder, name + ".png"))

    def hidden(c):
        phone(c, 110, 30, 80, 170)
        c.circle(150, 100, 22, (255, 82, 72, 255))
        c.rect(147, 86, 153, 104, WHITE, radius=2)
        c.circle(150, 112, 3.5, WHITE)

    def theft(c):
        phone(c, 110, 30, 80, 170)
        c.circle(150, 115, 40, (255, 82, 72, 120))
        c.polygon([(136, 128), (164, 128), (158, 98), (142, 98)], RED)

    def leaked(c):
        c.rect(80, 70, 220, 160, WHITE, radius=12)
        for i in range(5):
            c.circle(108 + i * 21, 115, 7, NAVY)
        c.circle(212, 76, 20, RED)

    def unlock(c):
        phone(c, 110, 30, 80, 170)
        c.rect(130, 110, 170, 150, NAVY, radius=6)
        c.rect(138, 92, 162, 116, NAVY, radius=12)
        c.rect(144, 98, 156, 116, LILAC, radius=6)

    def hacking(c):
        phone(c, 110, 30, 80, 170)
        c.rect(126, 80, 174, 88, ORANGE, radius=4)
        c.rect(126, 100, 164, 108, TEAL, radius=4)
        shield(c, 196, 160, 22, ORANGE)

    def other(c):
        bubble(c, 80, 70, 110, 56, PURPLE)
        bubble(c, 130, 130, 100, 46, TEAL)

    for name, body in (("6", hidden), ("7", theft), ("1", leaked), ("4", unlock), ("2_ios", hacking), ("3", other)):
        draw(name, body)


# The questionnaire's option icons (24 x 24, one colour): location, texts and calls, online
# anonymity, social media, personal data, device.
ICONS = {
    "icon1": '<path d="M12 2a7 7 0 0 0-7 7c0 5 7 13 7 13s7-8 7-13a7 7 0 0 0-7-7zm0 9.5a2.5 2.5 0 1 1 0-5 2.5 2.5 0 0 1 0 5z"/>',
    "icon2": '<path d="M4 4h16a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2H8l-4 4V6a2 2 0 0 1 2-2z"/>',
    "icon3": '<path d="M3 10c3-2 6-3 9-3s6 1 9 3l-2 2c-2-1-4-2-7-2s-5 1-7 2zm3 4a4 4 0 1 0 8 0h-1a3 3 0 1 1-6 0zm9 0a3 3 0 1 0 6 0z"/>',
    "icon4": '<path d="M8 8a3 3 0 1 0 0-6 3 3 0 0 0 0 6zm8 2a3 3 0 1 0 0-6 3 3 0 0 0 0 6zM2 20c0-4 3-7 6-7s6 3 6 7zm10 0c0-3 2-6 4-6s6 2 6 6z"/>',
    "icon5": '<path d="M6 2h9l5 5v15H6zm8 1v5h5z"/>',
    "icon6": '<path d="M7 1h10a2 2 0 0 1 2 2v18a2 2 0 0 1-2 2H7a2 2 0 0 1-2-2V3a2 2 0 0 1 2-2zm0 3v15h10V4z"/>',
}


def icons(folder):
    os.makedirs(folder, exist_ok=True)
    for name, body in ICONS.items():
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" '
                    'fill="#483FDD">' + body + '</svg>\n')


def loader_animation(path):
    """A teal arc turning once a second, for the one-second processing loop."""
    frames = 30
    arc = {"ty": "gr", "nm": "arc", "it": [
        {"ty": "el", "nm": "ellipse", "d": 1, "p": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [80, 80]}},
        {"ty": "tm", "nm": "trim", "s": {"a": 0, "k": 0}, "e": {"a": 0, "k": 70}, "o": {"a": 0, "k": 0}, "m": 1},
        {"ty": "st", "nm": "stroke", "c": {"a": 0, "k": [92 / 255, 214 / 255, 192 / 255, 1]}, "o": {"a": 0, "k": 100},
         "w": {"a": 0, "k": 10}, "lc": 2, "lj": 2},
        {"ty": "tr", "p": {"a": 0, "k": [0, 0]}, "a": {"a": 0, "k": [0, 0]}, "s": {"a": 0, "k": [100, 100]},
         "r": {"a": 0, "k": 0}, "o": {"a": 0, "k": 100}}]}
    spin = [{"t": 0, "s": [0], "e": [360], "i": {"x": [1], "y": [1]}, "o": {"x": [0], "y": [0]}}, {"t": frames}]
    animation = {"v": "5.7.4", "fr": 30, "ip": 0, "op": frames, "w": 100, "h": 100, "nm": "loader", "ddd": 0,
                 "assets": [], "layers": [{
                     "ddd": 0, "ind": 1, "ty": 4, "nm": "arc", "sr": 1, "ip": 0, "op": frames, "st": 0, "bm": 0,
                     "ks": {"o": {"a": 0, "k": 100}, "r": {"a": 1, "k": spin}, "p": {"a": 0, "k": [50, 50, 0]},
                            "a": {"a": 0, "k": [0, 0, 0]}, "s": {"a": 0, "k": [100, 100, 100]}},
                     "shapes": [arc]}]}
    with open(path, "w") as f:
        json.dump(animation, f)


if __name__ == "__main__":
    images = os.path.join(ROOT, "assets", "images")
    messages(os.path.join(images, "dashboard", "messages.png"))
    mobile(os.path.join(images, "activation_flow", "mobile.png"))
    media_files(os.path.join(images, "activation_flow", "media_files.png"))
    social_media(os.path.join(images, "activation_flow", "social_media.png"))
    online_activity(os.path.join(images, "activation_flow", "online_activity.png"))
    ready_to_start(os.path.join(images, "activation_flow", "ready_to_start_2.png"))
    feature_pictures(os.path.join(images, "activation_flow", "features"))
    cta_picture(os.path.join(images, "cta_in_app_2.png"))
    login_checker(os.path.join(images, "login_checker_dashboard.png"))
    coming_soon(os.path.join(images, "coming_soon_btn.png"))
    scan_animation(os.path.join(ROOT, "assets", "lottie", "scan_animation.json"))
    phone_scan(os.path.join(images, "onboarding", "phone_scan.png"))
    in_app_pictures(os.path.join(images, "in_app"))
    scan_flow_leaks_found(os.path.join(images, "scan_flow_sarv_found.png"))
    scan_flow_no_leaks(os.path.join(images, "sarv_scan_flow.png"))
    icons(os.path.join(images, "icons"))
    loader_animation(os.path.join(ROOT, "assets", "lottie", "loader.json"))

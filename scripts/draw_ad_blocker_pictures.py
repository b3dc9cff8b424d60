#!/usr/bin/env python3
"""Draws the ad blocker's pictures (simple shapes, no outside artwork) into
assets/images/dashboard/areas/ad_blocker/, at three times the size the screens show them."""
import math
import os

from draw_spy_cam_assets import circle, line, polygon, ring
from draw_spy_cam_assets import png as draw_png

FOLDER = "assets/images/dashboard/areas/ad_blocker"

PURPLE = (0x5A, 0x4F, 0xF0, 255)
NAVY = (0x15, 0x1D, 0x51, 255)
TEAL = (0x00, 0x97, 0x96, 255)
GREY = (0x8E, 0x8E, 0x93, 255)
WHITE = (255, 255, 255, 255)
RED = (0xED, 0x5F, 0x59, 255)
BLUE = (0x1E, 0x88, 0xF0, 255)


def png(name, size, shapes):
    """Renders a square picture into the feature's folder with 4x4 supersampling."""
    draw_png(os.path.join(FOLDER, name), size, size, shapes, samples=4)


def rounded_square(x0, y0, size, radius, colour):
    def shape(x, y):
        dx = max(x0 + radius - x, 0, x - (x0 + size - radius))
        dy = max(y0 + radius - y, 0, y - (y0 + size - radius))
        return colour if dx * dx + dy * dy <= radius * radius else None
    return shape


def shield_points(cx, top, width, height):
    """A shield: straight shoulders, sides curving down to a point."""
    half = width / 2
    points = [(cx - half, top + height * 0.12), (cx, top), (cx + half, top + height * 0.12)]
    for i in range(1, 13):
        t = i / 12
        points.append((cx + half * math.cos(t * math.pi / 2) ** 0.8, top + height * (0.12 + 0.88 * t ** 1.6)))
    points.append((cx, top + height))
    left = [(2 * cx - px, py) for px, py in reversed(points[3:-1])]
    return points + left


def shield(cx, top, width, height, colour):
    return polygon(shield_points(cx, top, width, height), colour)


def gear(cx, cy, r, colour, teeth=8):
    def shape(x, y):
        d = math.hypot(x - cx, y - cy)
        angle = math.atan2(y - cy, x - cx) * teeth / (2 * math.pi)
        tooth = (angle - math.floor(angle)) < 0.5
        outer = r if tooth else r * 0.8
        return colour if r * 0.35 < d <= outer else None
    return shape


def main_icon():
    # The feature's mark: a purple shield with a white "no" sign.
    png("main_icon.png", 96, [
        shield(48, 6, 76, 86, PURPLE),
        ring(48, 45, 19, 7, WHITE),
        line(35, 58, 61, 32, 7, WHITE),
    ])


def status_picture(name, colour, on):
    shapes = [circle(60, 60, 58, colour), shield(60, 26, 56, 66, WHITE)]
    if on:
        shapes += [line(47, 58, 57, 68, 8, colour), line(57, 68, 75, 48, 8, colour)]
    else:
        shapes += [line(46, 46, 74, 74, 8, colour), line(74, 46, 46, 74, 8, colour)]
    png(name, 120, shapes)


def setup_settings():
    # The system settings: a grey gear on a light grey tile.
    png("setup_settings.png", 96, [
        rounded_square(2, 2, 92, 22, GREY),
        gear(48, 48, 34, WHITE, teeth=10),
        ring(48, 48, 10, 5, WHITE),
    ])


def setup_safari():
    # The browser: a compass with its needle.
    png("setup_safari.png", 96, [
        rounded_square(2, 2, 92, 22, WHITE),
        circle(48, 48, 40, BLUE),
        ring(48, 48, 36, 2, WHITE),
        polygon([(64, 32), (52, 52), (44, 44)], RED),
        polygon([(32, 64), (44, 44), (52, 52)], WHITE),
    ])


def app_icon():
    # The App's icon: the white shield on the App's navy.
    png("app_icon.png", 96, [
        rounded_square(0, 0, 96, 22, NAVY),
        shield(48, 14, 56, 66, PURPLE),
        shield(48, 24, 36, 44, WHITE),
        circle(48, 44, 8, NAVY),
    ])


if __name__ == "__main__":
    main_icon()
    status_picture("status_on.png", TEAL, True)
    status_picture("status_off.png", GREY, False)
    setup_settings()
    setup_safari()
    app_icon()

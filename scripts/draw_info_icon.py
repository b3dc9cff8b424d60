#!/usr/bin/env python3
"""Draws the info icon the system check's tutorial steps show inline (a white "i" on a blue disc)."""
from draw_spy_cam_assets import WHITE, circle, png, rect

BLUE = (0, 122, 255, 255)


def main():
    png("assets/icons/ios/info.png", 48, 48,
        [circle(24, 24, 22, BLUE), circle(24, 14, 3.5, WHITE), rect(21, 20, 27, 36, WHITE, 1.5)])


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the Tulvio icon into a hicolor icon theme folder: PNG images at the theme's sizes from
16 to 512 pixels and the scalable SVG, all named tulvio."""
import os
import sys

import tulvio_icon

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def main(theme_folder):
    for size in SIZES:
        write(os.path.join(theme_folder, f"{size}x{size}", "apps", "tulvio.png"),
              tulvio_icon.png(size))
    write(os.path.join(theme_folder, "scalable", "apps", "tulvio.svg"),
          tulvio_icon.svg().encode())


if __name__ == "__main__":
    main(sys.argv[1])

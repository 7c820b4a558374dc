#!/usr/bin/env python3
"""Writes the Tulvio icon (drawn in host/icon/tulvio_icon.py, the same drawing as the Linux
icons) at the seven sizes of the icon group as one .ico of 32-bit images."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "icon"))
import tulvio_icon  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)


def image(size):
    """One icon image: BITMAPINFOHEADER, BGRA rows bottom-up, then the AND mask."""
    rows = [bytes(channel for red, green, blue, alpha in line
                  for channel in (blue, green, red, alpha))
            for line in reversed(tulvio_icon.rgba_rows(size))]
    mask_stride = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b"".join(rows) + bytes(mask_stride * size)


def main(path):
    images = [image(size) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(SIZES, images):
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as out:
        out.write(directory + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1])

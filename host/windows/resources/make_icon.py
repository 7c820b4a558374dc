#!/usr/bin/env python3
"""Draws the Tulvio icon (a photo frame with a sun over a hill on the brand's teal) at the seven
sizes of the icon group and writes them as one .ico of 32-bit images."""
import struct
import sys

SIZES = (16, 24, 32, 48, 64, 128, 256)
TEAL = (0x00, 0x6A, 0x6A)
HILL = (0xE8, 0xF4, 0xF1)
SUN = (0xFF, 0xC1, 0x4D)


def pixel(x, y):
    """Colour and coverage at a point of the unit square (y grows downwards)."""
    radius = 0.2
    dx = max(abs(x - 0.5) - (0.5 - radius), 0.0)
    dy = max(abs(y - 0.5) - (0.5 - radius), 0.0)
    if dx * dx + dy * dy > radius * radius:
        return None
    if (x - 0.68) ** 2 + (y - 0.33) ** 2 < 0.11 ** 2:
        return SUN
    if y > 0.82 - 0.55 * (0.25 - (x - 0.38) ** 2):
        return HILL
    return TEAL


def image(size):
    """One icon image: BITMAPINFOHEADER, BGRA rows bottom-up, then the AND mask."""
    samples = 4
    rows = []
    for row in range(size - 1, -1, -1):
        line = bytearray()
        for column in range(size):
            red = green = blue = alpha = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    colour = pixel((column + (sx + 0.5) / samples) / size,
                                   (row + (sy + 0.5) / samples) / size)
                    if colour:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        alpha += 1
            if alpha:
                line += bytes((round(blue / alpha), round(green / alpha), round(red / alpha),
                               round(255 * alpha / samples ** 2)))
            else:
                line += bytes(4)
        rows.append(bytes(line))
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

"""The Tulvio icon, drawn once for every platform: a photo frame with a sun over a hill on the
brand's teal. `pixel` gives the drawing point by point (for the raster images of the Windows icon
group and the Linux icon theme), `svg` the same shapes as a scalable image."""
import struct
import zlib

TEAL = (0x00, 0x6A, 0x6A)
HILL = (0xE8, 0xF4, 0xF1)
SUN = (0xFF, 0xC1, 0x4D)

# The shapes, in the unit square with y growing downwards.
CORNER_RADIUS = 0.2
SUN_CENTRE = (0.68, 0.33)
SUN_RADIUS = 0.11
# The hill's top edge is the parabola y = HILL_BASE + HILL_CURVE * (x - HILL_PEAK_X) ** 2.
HILL_BASE = 0.82 - 0.55 * 0.25
HILL_CURVE = 0.55
HILL_PEAK_X = 0.38


def pixel(x, y):
    """Colour at a point of the unit square, or None outside the rounded frame."""
    dx = max(abs(x - 0.5) - (0.5 - CORNER_RADIUS), 0.0)
    dy = max(abs(y - 0.5) - (0.5 - CORNER_RADIUS), 0.0)
    if dx * dx + dy * dy > CORNER_RADIUS * CORNER_RADIUS:
        return None
    if (x - SUN_CENTRE[0]) ** 2 + (y - SUN_CENTRE[1]) ** 2 < SUN_RADIUS ** 2:
        return SUN
    if y > HILL_BASE + HILL_CURVE * (x - HILL_PEAK_X) ** 2:
        return HILL
    return TEAL


def rgba_rows(size, samples=4):
    """The icon at `size` pixels as rows (top first) of (red, green, blue, alpha) tuples, each
    pixel averaged over samples x samples points so the edges are smooth."""
    rows = []
    for row in range(size):
        line = []
        for column in range(size):
            red = green = blue = covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    colour = pixel((column + (sx + 0.5) / samples) / size,
                                   (row + (sy + 0.5) / samples) / size)
                    if colour:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        covered += 1
            if covered:
                line.append((round(red / covered), round(green / covered),
                             round(blue / covered), round(255 * covered / samples ** 2)))
            else:
                line.append((0, 0, 0, 0))
        rows.append(line)
    return rows


def png(size):
    """The icon at `size` pixels as a PNG file (8-bit RGBA)."""
    # At the large sizes an edge pixel is a tiny part of the picture; fewer samples keep the
    # build quick.
    samples = 4 if size < 128 else 2
    raw = b"".join(b"\0" + bytes(channel for p in line for channel in p)
                   for line in rgba_rows(size, samples))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    """The same shapes as a scalable image; the hill's parabola is exactly a quadratic curve."""
    scale = 256

    def hill_y(x):
        return HILL_BASE + HILL_CURVE * (x - HILL_PEAK_X) ** 2

    # The control point of a parabola between x = 0 and x = 1 lies where the end tangents meet.
    control_y = hill_y(0) - HILL_CURVE * HILL_PEAK_X

    def n(value):
        return f"{value * scale:.2f}".rstrip("0").rstrip(".")

    def colour(rgb):
        return "#%02x%02x%02x" % rgb

    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{scale}" height="{scale}" '
        f'viewBox="0 0 {scale} {scale}">\n'
        f'  <clipPath id="frame"><rect width="{scale}" height="{scale}" '
        f'rx="{n(CORNER_RADIUS)}"/></clipPath>\n'
        f'  <g clip-path="url(#frame)">\n'
        f'    <rect width="{scale}" height="{scale}" fill="{colour(TEAL)}"/>\n'
        f'    <path d="M0 {n(hill_y(0))} Q{n(0.5)} {n(control_y)} {scale} {n(hill_y(1))} '
        f'V{scale} H0 Z" fill="{colour(HILL)}"/>\n'
        f'    <circle cx="{n(SUN_CENTRE[0])}" cy="{n(SUN_CENTRE[1])}" r="{n(SUN_RADIUS)}" '
        f'fill="{colour(SUN)}"/>\n'
        f'  </g>\n'
        f'</svg>\n')

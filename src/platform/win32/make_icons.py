#!/usr/bin/env python3
"""Draws the program's built-in pictures and writes them as Windows icon files.

make_icons.py OUT_DIR writes program.ico (a pennant on a pole), disc.ico (a compact disc) and
movie.ico (a frame of film), each at 16, 32 and 48 pixels in 32-bit colour with alpha. The shapes
are laid out on a 32-unit square and sampled 4 x 4 times per pixel.
"""
import math
import struct
import sys


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2
    return inside


def triangle(points):
    def inside(x, y):
        signs = []
        for i in range(3):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % 3]
            signs.append((bx - ax) * (y - ay) - (by - ay) * (x - ax) >= 0)
        return all(signs) or not any(signs)
    return inside


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def ring(cx, cy, inner, outer, start, end):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return inner <= d <= outer and start <= angle <= end
    return inside


def box(x0, y0, w, h):
    return lambda x, y: x0 <= x <= x0 + w and y0 <= y <= y0 + h


PICTURES = {
    "program": [
        (segment(7, 3, 7, 30, 2), (90, 60, 30)),
        (triangle([(8, 4), (29, 10), (8, 17)]), (140, 0, 0)),
        (triangle([(9, 5.5), (27, 10), (9, 15.5)]), (220, 30, 30)),
        (disc(14, 10.5, 2.5), (255, 210, 0)),
    ],
    "disc": [
        (disc(16, 16, 15), (90, 90, 100)),
        (disc(16, 16, 14), (200, 200, 210)),
        (ring(16, 16, 8.5, 11.5, 30, 90), (120, 170, 255)),
        (ring(16, 16, 8.5, 11.5, 210, 270), (255, 170, 120)),
        (disc(16, 16, 5.5), (90, 90, 100)),
        (disc(16, 16, 4.5), (235, 235, 240)),
        (disc(16, 16, 2), (255, 255, 255)),
    ],
    "movie": [
        (box(2, 4, 28, 24), (40, 40, 40)),
        *[(box(x, y, 2, 3), (255, 255, 255)) for y in range(6, 27, 5) for x in (4, 26)],
        (box(9, 8, 14, 16), (100, 160, 230)),
    ],
}


def render(layers, size, samples=4):
    pixels = []
    for row in range(size):
        for col in range(size):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = (col + (sx + 0.5) / samples) * 32 / size
                    y = (row + (sy + 0.5) / samples) * 32 / size
                    colour = None
                    for inside, rgb in layers:
                        if inside(x, y):
                            colour = rgb
                    if colour:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            n = samples * samples
            if a:
                pixels.append((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                pixels.append((0, 0, 0, 0))
    return pixels


def icon_image(pixels, size):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for row in reversed(range(size)):  # bottom-up
        rows.append(b"".join(struct.pack("<BBBB", b, g, r, a)
                             for r, g, b, a in pixels[row * size:(row + 1) * size]))
    mask_stride = ((size + 31) // 32) * 4
    masks = []
    for row in reversed(range(size)):
        bits = bytearray(mask_stride)
        for col in range(size):
            if pixels[row * size + col][3] == 0:
                bits[col // 8] |= 0x80 >> (col % 8)
        masks.append(bytes(bits))
    return header + b"".join(rows) + b"".join(masks)


def icon_file(layers, sizes=(16, 32, 48)):
    images = [icon_image(render(layers, s), s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icons.py OUT_DIR")
    for name, layers in PICTURES.items():
        with open(f"{sys.argv[1]}/{name}.ico", "wb") as f:
            f.write(icon_file(layers))


if __name__ == "__main__":
    main()

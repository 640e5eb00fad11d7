#!/usr/bin/env python3
"""Draws Lumivex's own pictures: the splash background and the program icon.

splash.bmp   500 x 100 pixels, 256 colours: a four-colour gradient (the colours running
             from one to the next as the fader runs them) with "LUMIVEX" in a pixel
             font drawn here, a drop shadow, and two small lines of text.
lumivex.ico  two images, 32 x 32 and 16 x 16, 32 bits with alpha: a rounded tile in
             the same gradient with a pixel "L".

Only the Python standard library is used. The output is the same on every run, so
`make_art.py --check` can tell whether the committed files are up to date.

Usage: tools/art/make_art.py [--check] [OUTPUT_DIR]   (default: src/app/resources)
"""
import os
import struct
import sys

# A 5 x 7 pixel font, one string of five characters per row, "#" for ink.
GLYPHS = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "I": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    " ": ["     "] * 7,
}
GLYPH_W, GLYPH_H = 5, 7

# The four colours of the gradient (red, green, blue): night blue, violet, rose, amber.
STOPS = [(20, 24, 96), (112, 40, 168), (224, 64, 120), (255, 176, 48)]


def gradient(t):
    """The colour at t in [0, 1] along the four stops."""
    t = min(max(t, 0.0), 1.0) * (len(STOPS) - 1)
    i = min(int(t), len(STOPS) - 2)
    f = t - i
    a, b = STOPS[i], STOPS[i + 1]
    return tuple(round(a[k] + (b[k] - a[k]) * f) for k in range(3))


def text_width(text, scale):
    return len(text) * (GLYPH_W + 1) * scale - scale


def draw_text(pixels, width, height, text, left, top, scale, ink):
    """Sets the pixels under the text's ink to `ink` (a palette index or a colour)."""
    for n, ch in enumerate(text):
        rows = GLYPHS[ch]
        x0 = left + n * (GLYPH_W + 1) * scale
        for gy, row in enumerate(rows):
            for gx, cell in enumerate(row):
                if cell != "#":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        x, y = x0 + gx * scale + dx, top + gy * scale + dy
                        if 0 <= x < width and 0 <= y < height:
                            pixels[y][x] = ink


# ---- The splash: 500 x 100, 8 bits per pixel with a palette of 256 colours ----
SPLASH_W, SPLASH_H = 500, 100
GRADIENT_LEVELS = 240  # palette entries 0..239: the gradient from left to right
WHITE, BLACK, SHADOW, FRAME = 240, 241, 242, 243


def splash_palette():
    palette = [gradient(i / (GRADIENT_LEVELS - 1)) for i in range(GRADIENT_LEVELS)]
    palette += [(255, 255, 255), (0, 0, 0), (12, 8, 40), (250, 236, 200)]
    palette += [(0, 0, 0)] * (256 - len(palette))
    return palette


def splash_pixels():
    pixels = [[0] * SPLASH_W for _ in range(SPLASH_H)]
    for y in range(SPLASH_H):
        for x in range(SPLASH_W):
            # A gentle diagonal so the gradient is not flat across its height.
            t = (x + (SPLASH_H - y) * 0.6) / (SPLASH_W + SPLASH_H * 0.6)
            pixels[y][x] = round(t * (GRADIENT_LEVELS - 1))
    # A thin frame one pixel in from the edge.
    for x in range(2, SPLASH_W - 2):
        pixels[2][x] = pixels[SPLASH_H - 3][x] = FRAME
    for y in range(2, SPLASH_H - 2):
        pixels[y][2] = pixels[y][SPLASH_W - 3] = FRAME

    title, scale = "LUMIVEX", 7
    left = (SPLASH_W - text_width(title, scale)) // 2
    top = 12
    draw_text(pixels, SPLASH_W, SPLASH_H, title, left + 3, top + 3, scale, SHADOW)
    draw_text(pixels, SPLASH_W, SPLASH_H, title, left, top, scale, WHITE)

    small = "BY QUILLON"
    draw_text(pixels, SPLASH_W, SPLASH_H, small, 12, SPLASH_H - 20, 1, WHITE)
    hint = "CLICK TO LOAD"
    draw_text(pixels, SPLASH_W, SPLASH_H, hint, SPLASH_W - 12 - text_width(hint, 1),
              SPLASH_H - 20, 1, BLACK)
    return pixels


def bmp_8bit(pixels, palette):
    height, width = len(pixels), len(pixels[0])
    stride = (width + 3) & ~3
    image = bytearray()
    for row in reversed(pixels):  # bottom-up
        image += bytes(row) + bytes(stride - width)
    palette_bytes = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(palette_bytes)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(image), 2835, 2835,
                       256, 256)
    return header + info + palette_bytes + bytes(image)


# ---- The icon: 32 x 32 and 16 x 16, 32 bits per pixel with alpha ----
def icon_pixels(size):
    """Rows of (r, g, b, a): a rounded tile with a pixel "L" and its shadow."""
    radius = size // 5
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            dx = max(radius - x, x - (size - 1 - radius), 0)
            dy = max(radius - y, y - (size - 1 - radius), 0)
            inside = dx * dx + dy * dy <= radius * radius
            r, g, b = gradient((x + y) / (2 * (size - 1)))
            row.append((r, g, b, 255) if inside else (0, 0, 0, 0))
        rows.append(row)
    scale = max(1, size // 12)
    left = (size - GLYPH_W * scale) // 2
    top = (size - GLYPH_H * scale) // 2
    shadow = max(1, scale // 2)
    draw_text(rows, size, size, "L", left + shadow, top + shadow, scale, (12, 8, 40, 255))
    draw_text(rows, size, size, "L", left, top, scale, (255, 255, 255, 255))
    return rows


def icon_image(rows):
    size = len(rows)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows)
                      for r, g, b, a in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return info + colour + bytes(mask)


def ico(sizes):
    images = [icon_image(icon_pixels(s)) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = rest[0] if rest else os.path.join(here, "..", "..", "src", "app", "resources")
    files = {
        "splash.bmp": bmp_8bit(splash_pixels(), splash_palette()),
        "lumivex.ico": ico([32, 16]),
    }
    stale = []
    for name, data in files.items():
        path = os.path.join(out_dir, name)
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            os.makedirs(out_dir, exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        print("out of date, run tools/art/make_art.py: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

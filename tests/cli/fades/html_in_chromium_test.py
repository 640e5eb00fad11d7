#!/usr/bin/env python3
"""The html format as a browser shows it: lumivex-cli writes a faded line as html, headless
Chromium renders it, and a few pixels must be the colours asked for.

The page around the line turns every span into a square swatch painted in the span's own
colour (background: currentColor), so each run's colour is easy to find on the screen.
Chromium must be installed (scripts/install-deps.sh does it): without it this test fails.

Usage: html_in_chromium_test.py LUMIVEX_CLI
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

SWATCH = 100  # pixels


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def read_png(path):
    """Width, height and rows of RGB(A) pixels of an 8-bit, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is not a PNG")
    at, idat, width, height, colour_type = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace != 0 or colour_type not in (2, 6):
                fail("unexpected PNG layout (depth %d, type %d)" % (depth, colour_type))
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                best = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[x] = (line[x] + best) & 0xFF
        rows.append(line)
        previous = line
    return width, height, channels, rows


def pixel(png, x, y):
    _, _, channels, rows = png
    return tuple(rows[y][x * channels:x * channels + 3])


def screenshot(browser, line):
    """The line's spans as swatches side by side, as Chromium paints them."""
    with tempfile.TemporaryDirectory() as folder:
        page = os.path.join(folder, "line.html")
        shot = os.path.join(folder, "shot.png")
        with open(page, "w", encoding="utf-8") as f:
            f.write("<!DOCTYPE html><html><head><meta charset='utf-8'><style>"
                    "body{margin:0;background:#fff}div{font-size:0;line-height:0}"
                    "span{display:inline-block;width:%dpx;height:%dpx;background:currentColor}"
                    "</style></head><body><div>%s</div></body></html>" % (SWATCH, SWATCH, line))
        result = subprocess.run(
            [browser, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
             "--force-color-profile=srgb", "--window-size=%d,%d" % (SWATCH * 4, SWATCH),
             "--screenshot=" + shot, "file://" + page],
            capture_output=True, timeout=120)
        if not os.path.exists(shot):
            fail("chromium wrote no screenshot: " + result.stderr.decode(errors="replace")[-2000:])
        return read_png(shot)


def main():
    cli = sys.argv[1]
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if browser is None:
        fail("chromium is not installed (scripts/install-deps.sh installs it)")
    # A two-colour fade of four characters from red to blue with exact ends (the default
    # outside chat): k / 3 of the way for k = 0..3, so the first is red itself.
    expected = [(0xFF, 0x00, 0x00), (0xAA, 0x00, 0x55), (0x55, 0x00, 0xAA), (0x00, 0x00, 0xFF)]
    # The same four steps over four user-perceived characters of many bytes each: an
    # emoji, a flag (two code points), a family (five) and a letter with its accent.
    texts = [("ab<d", "windows-1252"),
             ("\U0001F600\U0001F1EB\U0001F1F7\U0001F468\u200D\U0001F469\u200D\U0001F467e\u0301",
              "utf-8")]
    for text, encoding in texts:
        line = subprocess.run([cli, "fade", "--format", "html", "--colors", "FF0000,0000FF",
                               "--encoding", encoding, text.encode(encoding)],
                              check=True, capture_output=True).stdout.decode(encoding).strip()
        if line.count("<span") != len(expected):
            fail("expected %d spans, got: %s" % (len(expected), line))
        png = screenshot(browser, line)
        for i, colour in enumerate(expected):
            x, y = i * SWATCH + SWATCH // 2, SWATCH // 2
            got = pixel(png, x, y)
            if any(abs(a - b) > 1 for a, b in zip(got, colour)):
                fail("%s swatch %d at (%d, %d): expected %s, got %s"
                     % (ascii(text), i + 1, x, y, colour, got))
            print("%s swatch %d: %02X%02X%02X as asked" % ((ascii(text), i + 1) + got))
    print("PASS")


if __name__ == "__main__":
    main()

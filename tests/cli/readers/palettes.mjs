// The palettes the quantised formats choose from, and how near a colour is (OKLab
// distance, as the writers choose), to check that each character got the nearest entry.

// Discord's eight foregrounds (codes 30 to 37) as its desktop client shows them.
export const DISCORD = [0x4f545c, 0xdc322f, 0x859900, 0xb58900, 0x268bd2, 0xd33682, 0x2aa198,
                        0xffffff];

// The xterm palette's entry `index` (16 to 255: the 6x6x6 cube, then 24 greys).
const CUBE = [0, 95, 135, 175, 215, 255];
export function xtermColour(index) {
  if (index >= 232) {
    const grey = 8 + 10 * (index - 232);
    return (grey << 16) | (grey << 8) | grey;
  }
  const n = index - 16;
  return (CUBE[Math.floor(n / 36)] << 16) | (CUBE[Math.floor(n / 6) % 6] << 8) | CUBE[n % 6];
}
export const XTERM = Array.from({ length: 240 }, (_, i) => xtermColour(16 + i));

function linear(channel) {
  const c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

// Björn Ottosson's OKLab from sRGB.
export function oklab(rgb) {
  const r = linear((rgb >> 16) & 0xff), g = linear((rgb >> 8) & 0xff), b = linear(rgb & 0xff);
  const l = Math.cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const m = Math.cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const s = Math.cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return [0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s];
}

export function oklabDistance(a, b) {
  const [x, y] = [oklab(a), oklab(b)];
  return Math.hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
}

// Whether `chosen` is (within rounding) the entry of `palette` nearest to `wanted`.
export function isNearest(wanted, chosen, palette) {
  const best = Math.min(...palette.map((entry) => oklabDistance(wanted, entry)));
  return palette.includes(chosen) && oklabDistance(wanted, chosen) <= best + 1e-6;
}

export function hex(rgb) {
  return rgb === null ? "none" : rgb.toString(16).toUpperCase().padStart(6, "0");
}

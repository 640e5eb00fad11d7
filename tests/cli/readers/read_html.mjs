// HTML as headless Chromium lays it out: every line on one page, and a script in the
// page reads back each character's computed colour, weight, slant and decoration and
// the line's visible text (innerText: what survives white-space collapsing).
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { look } from "./looks.mjs";

// Runs in the page: for each line, [innerText, [[text, colour, bold, italic, underline,
// strike], ...]], written as base64 JSON into the page for --dump-dom to print.
const PAGE_SCRIPT = `
document.addEventListener("DOMContentLoaded", () => {
  const decorations = (element, line) => {
    const seen = new Set();
    for (let e = element; e && e !== line.parentNode; e = e.parentElement) {
      for (const d of getComputedStyle(e).textDecorationLine.split(" ")) seen.add(d);
    }
    return seen;
  };
  const lines = [...document.querySelectorAll("div.line")].map((line) => {
    const pieces = [];
    const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      const style = getComputedStyle(element);
      const rgb = style.color.match(/\\d+/g).slice(0, 3).map(Number);
      const lines = decorations(element, line);
      pieces.push([node.data, (rgb[0] << 16) | (rgb[1] << 8) | rgb[2],
                   Number(style.fontWeight) >= 600, style.fontStyle === "italic",
                   lines.has("underline"), lines.has("line-through")]);
    }
    return [line.innerText, pieces];
  });
  const json = JSON.stringify(lines);
  const out = document.createElement("pre");
  out.id = "readback";
  let binary = "";
  for (const byte of new TextEncoder().encode(json)) binary += String.fromCharCode(byte);
  out.textContent = btoa(binary);
  document.body.appendChild(out);
});`;

export function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    const found = spawnSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" });
    if (found.status === 0) return found.stdout.trim();
  }
  throw new Error("chromium is not installed (scripts/install-deps.sh installs it)");
}

// Reads every line of html at once (one browser start): for each, the visible text and
// the pieces in their looks. The page's body colour is black, not any line's colour.
export function readHtmlLines(htmlLines) {
  const folder = mkdtempSync(join(tmpdir(), "lumivex-html-"));
  try {
    const page = join(folder, "lines.html");
    writeFileSync(page, "<!DOCTYPE html><html><head><meta charset='utf-8'>" +
                  "<style>body{color:#000;font-family:sans-serif}</style>" +
                  `<script>${PAGE_SCRIPT}</script></head><body>` +
                  htmlLines.map((l) => `<div class="line">${l}</div>`).join("\n") +
                  "</body></html>");
    const result = spawnSync(chromiumPath(), [
      "--headless", "--no-sandbox", "--disable-gpu", "--dump-dom", "file://" + page,
    ], { encoding: "utf8", timeout: 120000, maxBuffer: 256 << 20 });
    const match = /<pre id="readback">([A-Za-z0-9+/=]*)<\/pre>/.exec(result.stdout ?? "");
    if (!match) {
      throw new Error("chromium gave no reading: " + (result.stderr ?? "").slice(-2000));
    }
    const lines = JSON.parse(Buffer.from(match[1], "base64").toString("utf8"));
    return lines.map(([visible, pieces]) => ({
      visible,
      pieces: pieces.map(([text, colour, bold, italic, underline, strike]) => ({
        text, look: look(colour, { bold, italic, underline, strike }),
      })),
    }));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// ANSI escapes as @xterm/headless, a terminal emulator, draws them: each cell's text,
// colour and styles. Discord's block is the same escapes between ```ansi and ```.
import { createRequire } from "node:module";
import { look } from "./looks.mjs";
import { DISCORD, xtermColour } from "./palettes.mjs";

// The cell's foreground: 24-bit as given; a palette entry as `palette` shows it.
function colourOf(cell, palette) {
  if (cell.isFgRGB()) return cell.getFgColor();
  if (cell.isFgPalette()) return palette(cell.getFgColor());
  return null;
}

const PALETTES = {
  xterm: (index) => {
    if (index < 16) throw new Error(`palette entry ${index}: the theme's own colour`);
    return xtermColour(index);
  },
  discord: (index) => {
    if (index > 7) throw new Error(`palette entry ${index}: Discord has eight`);
    return DISCORD[index];
  },
};

export function ansiReader(modules, paletteName) {
  const { Terminal } = createRequire(modules + "/")("@xterm/headless");
  const palette = PALETTES[paletteName];
  return async (output) => {
    let escapes = output;
    if (paletteName === "discord") {
      const lines = output.split("\n");
      if (lines.length !== 3 || lines[0] !== "```ansi" || lines[2] !== "```") {
        throw new Error(`not one line in a \`\`\`ansi block: ${JSON.stringify(output)}`);
      }
      escapes = lines[1];
    }
    const terminal = new Terminal({ cols: 4 * escapes.length + 8, rows: 2,
                                    allowProposedApi: true });
    await new Promise((resolve) => terminal.write(escapes, resolve));
    const line = terminal.buffer.active.getLine(0);
    const pieces = [];
    const cell = line.getCell(0);
    for (let x = 0; x < line.length; ++x) {
      line.getCell(x, cell);
      const chars = cell.getChars();
      if (chars === "") continue;  // the right half of a wide character, or nothing
      pieces.push({
        text: chars,
        look: look(colourOf(cell, palette), {
          bold: cell.isBold(), italic: cell.isItalic(), underline: cell.isUnderline(),
          strike: cell.isStrikethrough(),
        }),
      });
    }
    // Cells past the text are empty; spaces the text ends with are cells of their own.
    terminal.dispose();
    return pieces;
  };
}

// lumivex-cli's output in every format that has a reader nobody here wrote, read back by
// that reader: the text must come back as it was faded, every user-perceived character in
// one look, the styles asked for, and the colours the same in every 24-bit format
// (bbcode in @bbob/parser, html in headless Chromium, ansi in @xterm/headless) and the
// nearest palette entry of that colour in ansi-256 and Discord's block.
//
// Usage: node --test readers_test.mjs   with LUMIVEX_CLI (the program) and
// LUMIVEX_READERS (the folder install-readers.sh filled) in the environment.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import { fixedCases, randomCases } from "./cases.mjs";
import { clustersOf, describeLook, looksPerCluster, sameLook } from "./looks.mjs";
import { runLumivex } from "./lumivex.mjs";
import { DISCORD, XTERM, hex, isNearest } from "./palettes.mjs";
import { ansiReader } from "./read_ansi.mjs";
import { bbcodeReader } from "./read_bbcode.mjs";
import { readHtmlLines } from "./read_html.mjs";

const cli = process.env.LUMIVEX_CLI;
const modules = process.env.LUMIVEX_READERS + "/node_modules";
assert.ok(process.env.LUMIVEX_CLI && process.env.LUMIVEX_READERS,
          "LUMIVEX_CLI and LUMIVEX_READERS must be set");

const CASES = [...randomCases(300, 20261214), ...fixedCases()];
const ZERO_WIDTH_SPACE = "\u200B";

// The styles a case asks for, as a look's flags.
function stylesOf(testCase) {
  return { bold: testCase.style === "bold", italic: testCase.style === "italic",
           underline: testCase.style === "underline", strike: testCase.style === "strike" };
}

// Each case's looks per cluster as bbcode gives them: the reference for the others.
const reference = new Map();

function label(testCase) {
  return `${testCase.name} ${JSON.stringify(testCase.text)} (${testCase.colours.join(",")}, ` +
         `${testCase.blend}, ${testCase.style})`;
}

// Runs `check` on every case and fails once with the first few failures.
async function everyCase(check) {
  const failures = [];
  for (const testCase of CASES) {
    try {
      await check(testCase);
    } catch (error) {
      failures.push(`${label(testCase)}: ${error.message}`);
    }
  }
  if (failures.length > 0) {
    throw new Error(`${failures.length} of ${CASES.length} cases failed; the first:\n` +
                    failures.slice(0, 8).join("\n"));
  }
}

function expectStyles(looks, testCase, shown = ["bold", "italic", "underline", "strike"]) {
  const wanted = stylesOf(testCase);
  looks.forEach((l, i) => {
    for (const style of ["bold", "italic", "underline", "strike"]) {
      const expected = shown.includes(style) && wanted[style];
      if (l[style] !== expected) {
        throw new Error(`character ${i + 1} is ${describeLook(l)}; ${style} should be ${expected}`);
      }
    }
  });
}

function expectSameLooks(looks, wanted) {
  assert.equal(looks.length, wanted.length);
  looks.forEach((l, i) => {
    if (!sameLook(l, wanted[i])) {
      throw new Error(`character ${i + 1} is ${describeLook(l)}, bbcode gave ` +
                      describeLook(wanted[i]));
    }
  });
}

function expectNearest(looks, wanted, palette) {
  assert.equal(looks.length, wanted.length);
  looks.forEach((l, i) => {
    if (!isNearest(wanted[i].colour, l.colour, palette)) {
      throw new Error(`character ${i + 1} is #${hex(l.colour)}, not the entry nearest ` +
                      `#${hex(wanted[i].colour)}`);
    }
  });
}

before(() => {
  const readBbcode = bbcodeReader(modules);
  for (const testCase of CASES) {
    try {
      reference.set(testCase, looksPerCluster(readBbcode(runLumivex(cli, "bbcode", testCase)),
                                              testCase.text));
    } catch (error) {
      reference.set(testCase, error);
    }
  }
});

function referenceOf(testCase) {
  const looks = reference.get(testCase);
  if (looks instanceof Error) throw new Error("bbcode: " + looks.message);
  return looks;
}

test("bbcode in @bbob/parser: the text, one colour a character, the style", async () => {
  await everyCase((testCase) => {
    const looks = referenceOf(testCase);
    expectStyles(looks, testCase);
    looks.forEach((l, i) => {
      if (l.colour === null) throw new Error(`character ${i + 1} has no colour`);
    });
    // Whatever the blend, a fade over at least as many characters as colours ends on
    // its last colour.
    const last = parseInt(testCase.colours.at(-1), 16);
    if (looks.length >= testCase.colours.length && looks.at(-1).colour !== last) {
      throw new Error(`the last character is #${hex(looks.at(-1).colour)}, not ` +
                      testCase.colours.at(-1));
    }
  });
});

test("html in headless Chromium: as bbcode, every space kept", async () => {
  // Every line that lumivex-cli wrote, read in one browser start.
  const written = new Map();
  for (const testCase of CASES) {
    try {
      written.set(testCase, runLumivex(cli, "html", testCase));
    } catch (error) {
      written.set(testCase, error);
    }
  }
  const lines = CASES.filter((c) => typeof written.get(c) === "string");
  const read = new Map(lines.map((c, i) => [c, i]));
  const readings = readHtmlLines(lines.map((c) => written.get(c)));
  await everyCase((testCase) => {
    if (written.get(testCase) instanceof Error) throw written.get(testCase);
    const { visible, pieces } = readings[read.get(testCase)];
    if (visible !== testCase.text) {
      throw new Error(`the browser shows ${JSON.stringify(visible)}`);
    }
    expectSameLooks(looksPerCluster(pieces, testCase.text), referenceOf(testCase));
  });
});

test("ansi (24-bit) in @xterm/headless: as bbcode", async () => {
  const read = ansiReader(modules, "xterm");
  await everyCase(async (testCase) => {
    const pieces = await read(runLumivex(cli, "ansi", testCase));
    expectSameLooks(looksPerCluster(pieces, testCase.text), referenceOf(testCase));
  });
});

test("ansi-256 in @xterm/headless: the nearest of the 240 colours, the style", async () => {
  const read = ansiReader(modules, "xterm");
  await everyCase(async (testCase) => {
    const looks = looksPerCluster(await read(runLumivex(cli, "ansi-256", testCase)),
                                  testCase.text);
    expectStyles(looks, testCase);
    expectNearest(looks, referenceOf(testCase), XTERM);
  });
});

test("discord's ansi block in @xterm/headless: the nearest of Discord's eight, bold and " +
     "underline", async () => {
  const read = ansiReader(modules, "discord");
  await everyCase(async (testCase) => {
    // A ``` in the block would close it: the colour codes split it, or a zero-width
    // space after its second backtick does.
    const output = runLumivex(cli, "discord", testCase);
    if (output.split("\n")[1].includes("```")) throw new Error("``` inside the block");
    const pieces = await read(output);
    const broken = pieces.map((p) => p.text).join("").includes("``" + ZERO_WIDTH_SPACE);
    const shown = broken ? testCase.text.replaceAll("```", "``" + ZERO_WIDTH_SPACE + "`")
                         : testCase.text;
    const looks = looksPerCluster(pieces, shown)
      .filter((_, i) => clustersOf(shown)[i] !== ZERO_WIDTH_SPACE);
    expectStyles(looks, testCase, ["bold", "underline"]);
    expectNearest(looks, referenceOf(testCase), DISCORD);
  });
});

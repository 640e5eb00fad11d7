// The package and the native command line given the same seeded random cases (every
// format, fade, blend, style, ends, budget and split; text with accents, emoji, combining marks, tabs
// and the formats' own code characters) must write the same bytes and say the same
// things. LUMIVEX_CLI names the native lumivex-cli; LUMIVEX_FADE_CASES how many cases.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawn } = require('node:child_process');

const packageFolder = process.env.LUMIVEX_FADE_PACKAGE || path.join(__dirname, '..');
const { load, commandWords } = require(packageFolder);
const cli = process.env.LUMIVEX_CLI;
if (!cli) throw new Error('LUMIVEX_CLI must name the native lumivex-cli');
const caseCount = Number(process.env.LUMIVEX_FADE_CASES || 1000);

// mulberry32: a small seeded generator, so that a failing case can be made again.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  return { chance: (p) => next() < p, below, pick: (list) => list[below(list.length)] };
}

const FORMATS = ['chat', 'html', 'bbcode', 'irc', 'irc-hex', 'minimessage', 'minecraft',
  'minecraft-section', 'discord', 'ansi', 'ansi-256'];
// Pieces of text: the first list every chat's encoding holds; the second only UTF-8
// does (clusters of many code points among them), taken in a third of the texts.
const PLAIN_PIECES = [
  'a', 'b', 'Z', 'q', ' ', ' ', '1', '.', ',', '!', '?', '-', '<', '>', '&', '[', ']', '/',
  '\\', '"', "'", '`', '```', '#', '%', '§', 'é', 'ü', 'ß', '€', '—', '…', '©', '\u00a0',
  '\t', 'R&D', '&c', '<b>', '[b]', 'Font Color',
];
const WIDE_PIECES = [
  'Ω', 'ж', '中', '😀', '👍🏽', '🇫🇷', '👩‍💻', 'e\u0301', 'a\u0308\u0323', '\u200b', '\u0003',
];

function randomText(random) {
  const wide = random.chance(0.3);
  let text = '';
  const length = random.below(random.chance(0.1) ? 200 : 40);
  for (let i = 0; i < length; ++i) {
    text += random.pick(wide && random.chance(0.3) ? WIDE_PIECES : PLAIN_PIECES);
  }
  return text;
}

function randomColor(random) {
  const hex = random.below(0x1000000).toString(16).toUpperCase().padStart(6, '0');
  if (random.chance(0.01)) return hex.slice(1);  // malformed now and then
  return random.chance(0.3) ? '#' + hex : hex;
}

function randomOptions(random) {
  const options = {};
  const fade = random.below(8);
  if (fade <= 3) {
    if (random.chance(0.8)) {
      options.colors = Array.from({ length: 1 + random.below(6) }, () => randomColor(random));
    }
    if (random.chance(0.1)) options.wavy = true;
    if (random.chance(0.4)) {
      options.blend = random.pick(['rgb', 'oklab', 'oklch']);
      if (random.chance(0.5)) options.hue = random.pick(['shorter', 'longer']);
    }
  } else if (fade === 4) {
    options.preset = 1 + random.below(63);
  } else if (fade === 5) {
    options.palette = random.pick(['yellow', 'red', 'grey', 'blue', 'green']);
  } else if (fade === 6) {
    options.twoTone = 1 + random.below(7);
  } else {
    options.wavyText = true;
  }
  if (random.chance(0.03)) options.preset = random.below(70);  // clashes and bad rows
  if (random.chance(0.5)) options.style = random.pick(['normal', 'bold', 'italic', 'underline', 'strike']);
  if (random.chance(0.9)) options.format = random.pick(FORMATS);
  if (random.chance(0.3)) options.maxLength = 1 + random.below(random.chance(0.5) ? 40 : 400);
  if (random.chance(0.1)) options.maxBytes = 1 + random.below(600);
  if ((options.maxLength || options.maxBytes) && random.chance(0.4)) options.split = true;
  if (random.chance(0.2)) options.ends = random.pick(['exact', 'classic']);
  if (random.chance(0.05)) options.tabSize = 1 + random.below(10);
  return options;
}

function runCli(words) {
  return new Promise((resolve, reject) => {
    const child = spawn(cli, words, {
      env: { PATH: process.env.PATH, LANG: 'C.UTF-8', COLORTERM: 'truecolor' },
    });
    const out = [];
    const err = [];
    child.stdout.on('data', (chunk) => out.push(chunk));
    child.stderr.on('data', (chunk) => err.push(chunk));
    child.on('error', reject);
    child.on('close', (status) => resolve({
      status, stdout: Buffer.concat(out), stderr: Buffer.concat(err).toString('utf8'),
    }));
  });
}

// What the package says, as the command line would print it.
function runPackage(lumivex, command, text, options) {
  try {
    const { lines, notes } = lumivex.run(command, text, options);
    return {
      ok: true,
      stdout: Buffer.from(lines.join('\n') + '\n', 'utf8'),
      stderr: notes.map((note) => 'lumivex-cli: ' + note + '\n').join(''),
    };
  } catch (error) {
    const said = [...(error.notes || []), error.message];
    return { ok: false, stderr: said.map((line) => 'lumivex-cli: ' + line + '\n').join('') };
  }
}

test('the package writes what lumivex-cli writes',
  async (t) => {
    const lumivex = await load();
    const random = generator(20261214);
    const cases = [];
    for (let i = 0; i < caseCount; ++i) {
      const command = random.chance(0.1) ? 'announce' : 'fade';
      const options = command === 'fade' ? randomOptions(random)
        : { format: random.pick(FORMATS), ...(random.chance(0.3) ? { maxLength: 1 + random.below(300) } : {}) };
      cases.push({ command, text: randomText(random), options });
    }
    let refused = 0;
    const workers = 4;
    let next = 0;
    await Promise.all(Array.from({ length: workers }, async () => {
      while (next < cases.length) {
        const index = next++;
        const { command, text, options } = cases[index];
        const native = await runCli(commandWords(command, text, options));
        const wasm = runPackage(lumivex, command, text, options);
        const what = `case ${index}: ${JSON.stringify({ command, text, options })}`;
        assert.equal(wasm.ok, native.status === 0, what + '\n' + native.stderr);
        assert.equal(wasm.stderr, native.stderr, what);
        if (wasm.ok) assert.ok(wasm.stdout.equals(native.stdout), what);
        else refused += 1;
      }
    }));
    // Both paths were taken many times: lines written and lines refused.
    assert.ok(refused > caseCount / 50 && refused < caseCount * 0.6, `refused ${refused}`);
    t.diagnostic(`${caseCount} cases, ${refused} refused by both`);
  });

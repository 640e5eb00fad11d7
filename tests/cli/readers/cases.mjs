// The cases every reader is given: a seeded random table (colours, blends, styles, text
// full of what markup takes for its own) and a fixed table of scripts, emoji sequences,
// flags, skin tones and combining marks. Budgets stay off.

// A small seeded generator (mulberry32): the same cases on every run and machine.
export function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export const STYLES = ["normal", "bold", "italic", "underline", "strike"];
const BLENDS = ["rgb", "oklab", "oklch"];
// Letters, digits, spaces (runs of them too) and what one format or another reads as
// its own: brackets, tags, entities, quotes, slashes, the section sign, backticks.
const PIECES = [
  ..."abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
  " ", " ", " ", "  ", "[", "]", "[b]", "[/color]", "<", ">", "<b>", "&", "&amp;", "\"", "'",
  "/", "\\", "=", "#", ";", "%", "§", "`", "é", "ü", "ß", "€", "“", "”", "…", "ñ", "Ø",
];

function hexColour(random) {
  return Math.floor(random() * 0x1000000).toString(16).toUpperCase().padStart(6, "0");
}

// Text with no two backticks in a row: Discord's block would change it (fixed table).
function randomText(random) {
  const length = 1 + Math.floor(random() * 24);
  let text = "";
  while ([...text].length < length) {
    const piece = PIECES[Math.floor(random() * PIECES.length)];
    if (piece === "`" && text.endsWith("`")) continue;
    text += piece;
  }
  return text;
}

export function randomCases(count, seed) {
  const random = seededRandom(seed);
  const cases = [];
  for (let i = 0; i < count; ++i) {
    const colours = Array.from({ length: 2 + Math.floor(random() * 5) }, () => hexColour(random));
    cases.push({
      name: `random ${i + 1}`,
      colours,
      blend: BLENDS[Math.floor(random() * BLENDS.length)],
      style: STYLES[Math.floor(random() * STYLES.length)],
      text: randomText(random),
    });
  }
  return cases;
}

// What people type today: each must come back whole, one colour per user-perceived
// character.
export const FIXED_TEXTS = [
  ["Polish", "Zażółć gęślą jaźń"],
  ["Czech", "Příliš žluťoučký kůň"],
  ["Turkish", "ığüşöç İĞ"],
  ["Greek", "Καλημέρα κόσμε"],
  ["Cyrillic", "Привет, мир"],
  ["Chinese", "你好，世界"],
  ["Japanese", "こんにちは世界、カタカナ"],
  ["Arabic", "مرحبا بالعالم"],
  ["Hebrew", "שלום עולם"],
  ["emoji", "hi 😀 there"],
  ["family", "👨‍👩‍👧 family"],
  ["flags", "🇫🇷🇩🇪 flags"],
  ["skin tone", "ok 👍🏽👋🏿"],
  ["symbols", "★ ✨ 『』"],
  ["small capitals", "ᴄᴏᴏʟ"],
  ["combining", "e\u0301 a\u0308\u0323 n\u0303"],
  ["keycap and heart", "#️⃣ ❤️"],
  ["rainbow flag", "🏳️‍🌈!"],
  ["spaces", "  two  spaces  "],
  ["backticks", "a```b"],
  // One colour: no code between the backticks, a zero-width space must break them.
  ["backticks in one colour", "x```y", ["3366FF", "3366FF"]],
];

export function fixedCases() {
  return FIXED_TEXTS.map(([name, text, colours], i) => ({
    name,
    colours: colours ?? ["FF0033", "FF9900", "33CC33", "3366FF"],
    blend: "rgb",
    style: STYLES[i % STYLES.length],
    text,
  }));
}

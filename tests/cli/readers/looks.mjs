// What a reader saw, as pieces of text each in one look, turned into one look per
// user-perceived character of the text that was faded.

// A look: colour (0xRRGGBB, or null for none) and the four styles.
export function look(colour, { bold = false, italic = false, underline = false,
                               strike = false } = {}) {
  return { colour, bold: !!bold, italic: !!italic, underline: !!underline, strike: !!strike };
}

export function sameLook(a, b) {
  return a.colour === b.colour && a.bold === b.bold && a.italic === b.italic &&
         a.underline === b.underline && a.strike === b.strike;
}

export function describeLook(l) {
  const styles = ["bold", "italic", "underline", "strike"].filter((s) => l[s]);
  return `${l.colour === null ? "no colour" : "#" + l.colour.toString(16).padStart(6, "0")}` +
         (styles.length ? " " + styles.join("+") : "");
}

const segmenter = new Intl.Segmenter("en", { granularity: "grapheme" });

// The clusters of `text` (the JavaScript engine's own segmentation, ICU's).
export function clustersOf(text) {
  return [...segmenter.segment(text)].map((s) => s.segment);
}

// One look per cluster of `text` from the reader's pieces; throws when the reader's text
// is not `text` or when a cluster is not in one look.
export function looksPerCluster(pieces, text) {
  const seen = pieces.map((p) => p.text).join("");
  if (seen !== text) {
    throw new Error(`the reader shows ${JSON.stringify(seen)}, not ${JSON.stringify(text)}`);
  }
  const unitLooks = [];
  for (const piece of pieces) {
    for (let i = 0; i < piece.text.length; ++i) unitLooks.push(piece.look);
  }
  const looks = [];
  let at = 0;
  for (const cluster of clustersOf(text)) {
    const first = unitLooks[at];
    for (let i = 1; i < cluster.length; ++i) {
      if (!sameLook(first, unitLooks[at + i])) {
        throw new Error(`the character ${JSON.stringify(cluster)} is split: ` +
                        `${describeLook(first)} and ${describeLook(unitLooks[at + i])}`);
      }
    }
    looks.push(first);
    at += cluster.length;
  }
  return looks;
}

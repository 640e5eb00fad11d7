// The page's redraw of a 2,000-character line (output, count and preview, layout
// included) in two builds of the page side by side, in one headless Chromium: the rounds
// take turns (A, B, A, ...), each the median of 21 redraws; each side's median round and
// its quickest (less moved by other work on a busy machine) are reported, with B's time as
// a share of A's.
//   NODE_PATH=build/wasm/web-tests/node_modules \
//     node bench/web/page_redraw.js PAGE_FOLDER_A PAGE_FOLDER_B [ROUNDS]
'use strict';
const { chromium } = require('playwright-core');
const { serve, redrawMilliseconds, REDRAW_PAGE_QUERY } =
  require('../../tests/web/page_harness.js');

const [folderA, folderB, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 9);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  const servers = await Promise.all([serve(folderA), serve(folderB)]);
  const browser = await chromium.launch({ executablePath: process.env.LUMIVEX_CHROMIUM
    || '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
  try {
    const pages = [];
    for (const server of servers) {
      const page = await browser.newPage();
      await page.goto(`http://127.0.0.1:${server.address().port}/index.html${REDRAW_PAGE_QUERY}`);
      await page.waitForSelector('body[data-ready="true"]');
      pages.push(page);
    }
    const times = [[], []];
    for (let round = 0; round < rounds; ++round) {
      for (const side of [0, 1]) {
        await pages[side].bringToFront();
        times[side].push(await pages[side].evaluate(redrawMilliseconds));
      }
    }
    for (const [name, pick] of [['median', median], ['quickest', (v) => Math.min(...v)]]) {
      const [a, b] = times.map(pick);
      console.log(`${name}: A ${a.toFixed(1)} ms, B ${b.toFixed(1)} ms, B / A ${(b / a).toFixed(2)}`);
    }
  } finally {
    await browser.close();
    for (const server of servers) server.close();
  }
})();

// The page in headless Chromium (Debian's, driven by playwright-core): a person types a
// line, picks colours and a format, and the page shows what lumivex-cli writes for the
// same words; Copy puts it on the clipboard; the count and the preview follow.
// LUMIVEX_PAGE names the gathered page, LUMIVEX_CLI the native lumivex-cli.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { chromium } = require('playwright-core');
const { serve, redrawMilliseconds, REDRAW_PAGE_QUERY } = require('./page_harness.js');

const pageFolder = process.env.LUMIVEX_PAGE;
const cli = process.env.LUMIVEX_CLI;
const chromiumPath = process.env.LUMIVEX_CHROMIUM || '/usr/bin/chromium';
const { commandWords } = require(path.join(pageFolder, 'index.js'));

function lumivexCli(words) {
  const done = spawnSync(cli, words, { env: { LANG: 'C.UTF-8', COLORTERM: 'truecolor' } });
  return { status: done.status, stdout: done.stdout.toString('utf8'),
    stderr: done.stderr.toString('utf8') };
}

// The page's options as its command line shows them ("fade --colors ... -- TEXT").
async function pageWords(page) {
  return page.evaluate(() => window.lumivexPageWords());
}

let server;
let browser;
test.before(async () => {
  server = await serve(pageFolder);
  browser = await chromium.launch({ executablePath: chromiumPath, headless: true,
    args: ['--no-sandbox'] });
});
test.after(async () => {
  await browser?.close();
  server?.close();
});

// A tall window, so that the preview is in view without scrolling.
async function openPage(query = '') {
  const context = await browser.newContext({ permissions: ['clipboard-read', 'clipboard-write'],
    viewport: { width: 1000, height: 1800 } });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html${query}`);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// How many pixels of a picture (PNG bytes) lie near the colour (within the sum of the
// channels' differences).
async function pixelsOfPictureNear(page, picture, rgb, within = 60) {
  return page.evaluate(async ({ png, rgb: [r, g, b], within }) => {
    const image = await createImageBitmap(new Blob([new Uint8Array(png)], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    let near = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (Math.abs(data[i] - r) + Math.abs(data[i + 1] - g) + Math.abs(data[i + 2] - b) < within) near += 1;
    }
    return near;
  }, { png: [...picture], rgb, within });
}

// How many pixels of the element's picture lie near the colour.
async function pixelsNear(page, selector, rgb) {
  return pixelsOfPictureNear(page, await page.locator(selector).screenshot(), rgb);
}

// Leaves two colour stops, the first set by its hex field, the second by its picker.
async function useTwoStops(page, first, last) {
  while (await page.locator('#stops li').count() > 2) {
    await page.getByRole('button', { name: 'Remove colour 3' }).click();
  }
  await page.getByRole('textbox', { name: 'Colour 1, hex' }).fill(first);
  await page.getByLabel('Colour 2', { exact: true }).fill('#' + last.toLowerCase());
}

const rgbOf = (hex) => [0, 2, 4].map((at) => parseInt(hex.slice(at, at + 2), 16));

test('a Minecraft gradient typed with the keyboard is lumivex-cli\'s bytes', async () => {
  const page = await openPage();
  await page.locator('#text').fill('');
  await page.locator('#text').pressSequentially('Grüße 🎉 Welt!');
  await page.selectOption('#format', 'minecraft');
  await useTwoStops(page, 'FF0000', '0000FF');
  await page.getByRole('button', { name: "Use the chat's limit" }).click();

  const words = await pageWords(page);
  assert.deepEqual(words, commandWords('fade', 'Grüße 🎉 Welt!',
    { format: 'minecraft', colors: 'FF0000,0000FF', maxLength: '256' }));
  const native = lumivexCli(words);
  assert.equal(native.status, 0, native.stderr);
  const output = await page.locator('#output').inputValue();
  assert.equal(output + '\n', native.stdout);

  await page.getByRole('button', { name: 'Copy' }).click();
  await page.waitForSelector('#copied:has-text("Copied")');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), output);

  // Minecraft counts UTF-16 code units, as a JavaScript string's length does.
  assert.equal(await page.locator('#count').textContent(),
    `${output.length} of 256 UTF-16 code units`);
  // The preview draws the first and the last letter in the colours the line gives them.
  const codes = [...output.matchAll(/&#([0-9A-F]{6})/g)].map((match) => match[1]);
  assert.ok(await pixelsNear(page, '#preview span >> nth=0', rgbOf(codes[0])) > 3);
  assert.ok(await pixelsNear(page, '#preview span >> nth=-1', rgbOf(codes.at(-1))) > 3);
  assert.equal(await pixelsNear(page, '#preview span >> nth=0', rgbOf(codes.at(-1))), 0);
});

test('a line with an emoji gets what lumivex-cli gives it, line or message', async () => {
  const page = await openPage('?format=bbcode&stops=33CC33,3366FF');
  await page.locator('#text').fill('Party time 🎉 at nine');
  const native = lumivexCli(await pageWords(page));
  if (native.status === 0) {
    assert.equal(await page.locator('#output').inputValue() + '\n', native.stdout);
    assert.equal(await page.locator('#error').textContent(), '');
  } else {
    assert.equal('lumivex-cli: ' + await page.locator('#error').textContent() + '\n',
      native.stderr);
    assert.equal(await page.locator('#output').inputValue(), '');
  }
});

test('the settings come back from the address', async () => {
  const page = await openPage('?text=abc&kind=preset&preset=7&format=html&style=bold');
  assert.equal(await page.locator('#fade-kind').inputValue(), 'preset');
  assert.equal(await page.locator('#preset').inputValue(), '7');
  const native = lumivexCli(await pageWords(page));
  assert.equal(await page.locator('#output').inputValue() + '\n', native.stdout);
  assert.ok(await page.locator('#colors-box').isHidden());
});

test('stops are added, moved and removed with the keyboard', async () => {
  const page = await openPage('?stops=111111,222222');
  await page.getByRole('button', { name: 'Add a colour' }).focus();
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#stops li').count(), 3);
  await page.getByRole('button', { name: 'Move down colour 1' }).focus();
  await page.keyboard.press('Enter');
  const words = await pageWords(page);
  assert.equal(words[words.indexOf('--colors') + 1], '222222,111111,222222');
  await page.getByRole('button', { name: 'Remove colour 1' }).focus();
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#stops li').count(), 2);
});

test('a wrong colour shows the command line\'s message', async () => {
  const page = await openPage('?stops=12,3366FF');
  const native = lumivexCli(await pageWords(page));
  assert.notEqual(native.status, 0);
  assert.equal('lumivex-cli: ' + await page.locator('#error').textContent() + '\n', native.stderr);
});

// Each format's preview shows the first and the last character in the colour that
// format's chat shows for them, on that chat's background. The stops lie near, not on, the
// palettes' entries, so the palette formats must pick the nearest: IRC's 99 colours and
// Discord's eight as they are shown, xterm's 256. The client's own chat always fades the
// classic way (the first character one step from the first colour) and takes no emoji.
const PREVIEW_TEXT = 'Wave 🎉 hello M';
const FIRST_STOP = 'F01010';
const LAST_STOP = '1010F0';
// Each look's background; Minecraft's is three quarters black over the page's #F4F4F6.
const WHITE = 'FFFFFF';
// Close enough that a palette's entry is not taken for the exact colour beside it.
const CLOSE = 12;
const PREVIEW_CASES = [
  { format: 'html', first: 'F01010', last: '1010F0', background: WHITE },
  { format: 'bbcode', first: 'F01010', last: '1010F0', background: WHITE },
  { format: 'irc', first: 'FF0000', last: '0000FC', background: WHITE },
  { format: 'irc-hex', first: 'F01010', last: '1010F0', background: WHITE },
  { format: 'minimessage', first: 'F01010', last: '1010F0', background: '3D3D3D', shadow: true },
  { format: 'minecraft', first: 'F01010', last: '1010F0', background: '3D3D3D', shadow: true },
  { format: 'minecraft-section', first: 'F01010', last: '1010F0', background: '3D3D3D',
    shadow: true },
  { format: 'discord', first: 'DC322F', last: '268BD2', background: '313338' },
  { format: 'ansi', first: 'F01010', last: '1010F0', background: '000000' },
  { format: 'ansi-256', first: 'FF0000', last: '0000FF', background: '000000' },
  // Four characters: the first is a quarter of the way, B81048.
  { format: 'chat', text: 'Wö M', first: 'B81048', last: '1010F0', background: WHITE },
];

// The picture of the preview's first or last character (its shadow included).
async function characterPicture(page, which) {
  const box = await page.evaluate((last) => {
    const preview = document.getElementById('preview');
    const walker = document.createTreeWalker(preview, NodeFilter.SHOW_TEXT);
    const texts = [];
    while (walker.nextNode()) if (walker.currentNode.data) texts.push(walker.currentNode);
    const node = last ? texts.at(-1) : texts[0];
    const range = document.createRange();
    range.setStart(node, last ? node.data.length - 1 : 0);
    range.setEnd(node, last ? node.data.length : 1);
    const { x, y, width, height } = range.getBoundingClientRect();
    return { x, y, width: width + 3, height: height + 3 };
  }, which === 'last');
  return page.screenshot({ clip: box });
}

for (const { format, text = PREVIEW_TEXT, first, last, background, shadow } of PREVIEW_CASES) {
  test(`the ${format} preview shows the chat's colours`, async () => {
    const page = await openPage();
    const fonts = [];
    page.on('request', (request) => {
      if (request.resourceType() === 'font') fonts.push(request.url());
    });
    await page.selectOption('#format', format);
    await page.locator('#text').fill('');
    await page.locator('#text').pressSequentially(text);
    await useTwoStops(page, FIRST_STOP, LAST_STOP);
    assert.equal(await page.locator('#error').textContent(), '');
    assert.ok(await page.locator('#output').inputValue());

    const firstPicture = await characterPicture(page, 'first');
    const lastPicture = await characterPicture(page, 'last');
    assert.ok(await pixelsOfPictureNear(page, firstPicture, rgbOf(first), CLOSE) > 3, 'first');
    assert.ok(await pixelsOfPictureNear(page, lastPicture, rgbOf(last), CLOSE) > 3, 'last');
    assert.equal(await pixelsOfPictureNear(page, firstPicture, rgbOf(last)), 0);
    assert.equal(await pixelsOfPictureNear(page, lastPicture, rgbOf(first)), 0);
    if (shadow) {
      // Minecraft's shadow: the character's colour at a quarter, down and to the right.
      const quarter = (hex) => rgbOf(hex).map((channel) => (channel & 0xFC) >> 2);
      assert.ok(await pixelsOfPictureNear(page, firstPicture, quarter(first), CLOSE) > 3, 'shadow');
      assert.ok(await pixelsOfPictureNear(page, lastPicture, quarter(last), CLOSE) > 3, 'shadow');
    }

    // A corner inside the padding is all background.
    const corner = await page.evaluate(() => {
      const { x, y } = document.getElementById('preview').getBoundingClientRect();
      return { x: x + 8, y: y + 4, width: 4, height: 4 };
    });
    assert.equal(await pixelsOfPictureNear(page, await page.screenshot({ clip: corner }),
      rgbOf(background), CLOSE), 16);
    assert.deepEqual(fonts, []);
    await page.context().close();
  });
}

// Not a check: how long the page takes to redraw the output, the count and the preview of
// a 2,000-character line (median of 21 redraws, layout included), for docs/performance.md.
test('redrawing a 2,000-character line (reported, not judged)', async (t) => {
  const page = await openPage(REDRAW_PAGE_QUERY);
  const milliseconds = await page.evaluate(redrawMilliseconds);
  assert.ok(await page.locator('#output').inputValue());
  t.diagnostic(`redraw of a 2,000-character line: ${milliseconds.toFixed(1)} ms`);
});

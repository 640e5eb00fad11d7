// The package as a program uses it: the options reach the command line's, the lines and
// the messages come back. LUMIVEX_FADE_PACKAGE names the built package's folder.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const packageFolder = process.env.LUMIVEX_FADE_PACKAGE || path.join(__dirname, '..');
const { load, commandWords } = require(packageFolder);

test('options become the command line words, the text last', () => {
  const cases = [
    [{}, ['fade', '--', 'hi']],
    [{ colors: ['FF0000', '#00FF00'] }, ['fade', '--colors', 'FF0000,#00FF00', '--', 'hi']],
    [{ colors: 'FF0000,0000FF' }, ['fade', '--colors', 'FF0000,0000FF', '--', 'hi']],
    [{ maxLength: 256, format: 'minecraft' },
      ['fade', '--max-length', '256', '--format', 'minecraft', '--', 'hi']],
    [{ wavy: true, twoTone: undefined, style: null, preset: false }, ['fade', '--wavy', '--', 'hi']],
  ];
  for (const [options, words] of cases) assert.deepEqual(commandWords('fade', 'hi', options), words);
});

test('fades a line in each format', async () => {
  const lumivex = await load();
  const three = ['FF0000', '00FF00', '0000FF'];
  const cases = [
    [{ colors: ['000000', ...three] },
      '<Font Color=#FF0000>a<Font Color=#00FF00>b<Font Color=#0000FF>c'],
    [{ colors: three, format: 'html' }, '<span style="color:#FF0000;">a</span>' +
      '<span style="color:#00FF00;">b</span><span style="color:#0000FF;">c</span>'],
    [{ colors: three, format: 'bbcode' },
      '[color=#FF0000]a[/color][color=#00FF00]b[/color][color=#0000FF]c[/color]'],
    [{ colors: three, format: 'minecraft' }, '&#FF0000a&#00FF00b&#0000FFc'],
    [{ colors: three, format: 'minimessage' }, '<#FF0000>a<#00FF00>b<#0000FF>c'],
  ];
  for (const [options, line] of cases) assert.deepEqual(lumivex.fade('abc', options), [line]);
});

test('text that looks like an option is faded as text', async () => {
  const lumivex = await load();
  assert.deepEqual(lumivex.fade('--x', { colors: ['112233'], format: 'bbcode' }),
    ['[color=#112233]--x[/color]']);
});

test('wrong options throw the command line messages', async () => {
  const lumivex = await load();
  const cases = [
    [{ colors: ['12'] }, /^bad colour "12": expected six hex digits RRGGBB, e\.g\. FF0033$/],
    [{ preset: 3, palette: 'red' }, /^choose one fade at a time$/],
    [{ hue: 'longer' }, /^--hue goes with --blend oklch$/],
    [{ format: 'nope' }, /--format/],
    [{ frobnicate: 1 }, /--frobnicate/],
    [{ html: 'x.html' }, /^--html is a command-line option only$/],
  ];
  for (const [options, message] of cases) {
    assert.throws(() => lumivex.fade('abc', options), { message });
  }
});

test('a line over its budget even in one colour is refused', async () => {
  const lumivex = await load();
  assert.throws(() => lumivex.fade('abcdef', { format: 'html', maxLength: 3 }),
    { message: /^the line does not fit even in one colour: it needs 42 code points where --max-length allows 3/ });
});

test('a widened line comes with the note the command line says', async () => {
  const lumivex = await load();
  const run = lumivex.run('fade', 'Hello, world', { format: 'minecraft', maxLength: 60 });
  assert.equal(run.lines.length, 1);
  assert.ok(run.lines[0].length <= 60);
  assert.match(run.notes[0], /^widened to \d+ colour spans/);
});

test('a line over the limit is split into lines within it', async () => {
  const lumivex = await load();
  const run = lumivex.run('fade', 'abcdefghijkl', { colors: ['FF0000', 'FF0000'],
    format: 'bbcode', maxLength: 30, split: true }, true);
  assert.deepEqual(run.lines, ['[color=#FF0000]abcdefg[/color]', '[color=#FF0000]hijkl[/color]']);
  assert.equal(run.length, [...run.lines[0]].length);
  assert.match(run.notes[0], /^split into 2 lines/);
});

test('announce writes the announcement line', async () => {
  const lumivex = await load();
  const [line] = lumivex.announce('Hi', { format: 'bbcode' });
  assert.match(line, /\[color=#[0-9A-F]{6}\]/);
  assert.throws(() => lumivex.announce('Hi', { colors: ['FF0000'] }), { message: /--colors/ });
});

test('the text must be a string', async () => {
  const lumivex = await load();
  assert.throws(() => lumivex.fade(42), TypeError);
});

test('the looks are the line as its chat shows it, with its length', async () => {
  const lumivex = await load();
  const run = lumivex.run('fade', 'aé', { colors: ['FF0000', 'FF0000'], style: 'bold',
    format: 'bbcode' }, true);
  assert.deepEqual(run.looks, [{ text: 'aé', color: 0xFF0000, style: 1 }]);
  assert.equal(run.length, [...run.lines[0]].length);
  assert.equal(run.unit, 'code points');
  assert.equal(lumivex.run('fade', 'a').looks, undefined);
});

test('the looks take the colours a chat with a palette shows', async () => {
  const lumivex = await load();
  const colors = (format) => lumivex.run('fade', 'ab', { colors: ['FF1010', 'FF1010'], format,
    style: 'italic' }, true).looks.map((run) => [run.color, run.style]);
  assert.deepEqual(colors('html'), [[0xFF1010, 2]]);
  const [[ircColor]] = colors('irc');
  assert.notEqual(ircColor, 0xFF1010);  // IRC has no such red: its nearest
  assert.deepEqual(colors('discord').map(([, style]) => style), [0]);  // no italic there
});

// The fades under WebAssembly against the native lumivex-cli, per character of a
// 1,000,000-character line: the four-colour fade written by the chat, minecraft and html
// writers. Each side's time for the long line less its time for a one-character line,
// so that neither the process start nor the module's load is counted; the two sides run
// in turn (native, wasm, native, ...) and the median of each is taken. Processor time
// (user and system), not wall time: a busy machine then slows neither side's figure.
//   node bench/wasm/wasm_vs_native.js PACKAGE_FOLDER NATIVE_LUMIVEX_CLI [RUNS]
'use strict';
const { spawnSync } = require('node:child_process');

const [packageFolder, cli, runsText] = process.argv.slice(2);
const runs = Number(runsText || 7);
const CHARACTERS = 1000000;
const COLORS = ['FF0033', 'FF9900', '33CC33', '3366FF'];
const sentence = 'The quick brown fox jumps over the lazy dog, again and again. ';
const longLine = sentence.repeat(Math.ceil(CHARACTERS / sentence.length)).slice(0, CHARACTERS);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function nativeMs(format, text) {
  // The line on standard input (a million characters are more than one argument holds),
  // the processor time as GNU time reports it on standard error's last line.
  const done = spawnSync('/usr/bin/time', ['-f', '%U %S', cli, 'fade', '--colors',
    COLORS.join(','), '--format', format],
  { input: text + '\n', maxBuffer: 1 << 30, env: { LANG: 'C.UTF-8' } });
  if (done.status !== 0) throw new Error(done.stderr.toString());
  const [user, system] = done.stderr.toString().trim().split('\n').pop().split(' ').map(Number);
  return (user + system) * 1000;
}

function wasmMs(lumivex, format, text) {
  const started = process.cpuUsage();
  lumivex.fade(text, { colors: COLORS, format });
  const used = process.cpuUsage(started);
  return (used.user + used.system) / 1000;
}

require(packageFolder).load().then((lumivex) => {
  console.log('| writer | native ns/char | wasm ns/char | wasm/native |');
  console.log('|---|---:|---:|---:|');
  for (const format of ['chat', 'minecraft', 'html']) {
    const native = { long: [], short: [] };
    const wasm = { long: [], short: [] };
    for (let i = 0; i < runs; ++i) {
      native.long.push(nativeMs(format, longLine));
      native.short.push(nativeMs(format, 'a'));
      wasm.long.push(wasmMs(lumivex, format, longLine));
      wasm.short.push(wasmMs(lumivex, format, 'a'));
    }
    const perChar = (side) => ((median(side.long) - median(side.short)) * 1e6) / CHARACTERS;
    const n = perChar(native);
    const w = perChar(wasm);
    console.log(`| ${format} | ${n.toFixed(1)} | ${w.toFixed(1)} | ${(w / n).toFixed(2)} |`);
  }
});

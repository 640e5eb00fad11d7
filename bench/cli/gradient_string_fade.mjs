// Fades every line of standard input with the npm package gradient-string, over the same
// four colours lumivex-cli uses by default, and writes the lines to standard output.
// The whole input is read at once: the fastest way to feed it.
import { readFileSync } from 'node:fs';
import gradient from 'gradient-string';

const fade = gradient(['#FF0033', '#FF9900', '#33CC33', '#3366FF']);
const lines = readFileSync(0, 'latin1').split('\n');
if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
process.stdout.write(lines.map((line) => fade(line)).join('\n') + '\n');

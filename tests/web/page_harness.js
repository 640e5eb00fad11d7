// What the page's test and bench/web/page_redraw.js share: a server for a page folder and
// the redraw measurement.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
// Serves the folder's files by name on a free local port; resolves to the server.
function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://x').pathname) || 'index.html';
    const file = path.join(folder, name);
    if (!fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': TYPES[path.extname(file)] || 'text/plain' });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// How long the page takes to redraw the output, the count and the preview of a
// 2,000-character line: the median of 21 redraws, layout included. Runs in the page (pass
// it to page.evaluate).
function redrawMilliseconds() {
  const text = document.getElementById('text');
  const times = [];
  for (let i = 0; i < 21; ++i) {
    text.value = 'Lumivex fades every character. '.repeat(70).slice(0, 1999) + (i % 10);
    const started = performance.now();
    text.dispatchEvent(new Event('input', { bubbles: true }));
    void document.body.offsetHeight;  // the layout of what changed
    times.push(performance.now() - started);
  }
  return times.sort((a, b) => a - b)[10];
}

// The page the measurement is made on: a Minecraft line in the four default colours.
const REDRAW_PAGE_QUERY = '?format=minecraft&stops=FF0033,FF9900,33CC33,3366FF';

module.exports = { serve, redrawMilliseconds, REDRAW_PAGE_QUERY };

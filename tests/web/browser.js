// What the browser game's test and measurements share: the built page
// served on the loopback, and Debian's chromium, headless with an empty
// profile, driven through playwright-core.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const contentTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png',
};

// Serves the files of root (and /expected/NAME from expected, when given).
// Resolves to the server, listening on a free port.
function serve(root, expected) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = expected && name.startsWith('/expected/')
      ? path.join(expected, path.basename(name)) : path.join(root, path.normalize(name === '/' ? '/index.html' : name));
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const chromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
];

// A headless chromium with an empty profile of its own; options go to its
// one browser context (hasTouch, viewport, ...).
async function launch(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tavolen-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: chromiumFlags,
    viewport: { width: 1280, height: 800 },
    ...options,
  });
  context.on('close', () => setTimeout(() => fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 }), 500));
  context.profile = profile;
  return context;
}

module.exports = { serve, launch };

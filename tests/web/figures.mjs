// The browser build's figures, measured in headless chromium at 390 x 844 (scale 3):
//   node tests/web/figures.mjs [SITE]
// the download (raw and gzip), navigation to the first frame, the frame time mid-cascade,
// the idle CPU on the board and the wasm memory there.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../build/web/site'));
const mb = n => (n / 1e6).toFixed(2) + ' MB';
// What a page downloads: the game, its common data, and the sprites of its screen's density.
const sizes = {};
for (const f of ['plumtuck.wasm', 'plumtuck.js', 'plumtuck.data', 'sprites-1x.js', 'sprites-1x.data',
                 'sprites-2x.js', 'sprites-2x.data']) {
  const raw = fs.readFileSync(path.join(site, f));
  sizes[f] = {raw: raw.length, gzip: zlib.gzipSync(raw, {level: 9}).length};
  console.log(`${f}: ${mb(sizes[f].raw)} raw, ${mb(sizes[f].gzip)} gzip`);
}
for (const d of ['2x', '1x']) {
  const files = ['plumtuck.wasm', 'plumtuck.js', 'plumtuck.data', `sprites-${d}.js`, `sprites-${d}.data`];
  const sum = k => files.reduce((n, f) => n + sizes[f][k], 0);
  console.log(`download with the ${d} sprites: ${mb(sum('raw'))} raw, ${mb(sum('gzip'))} gzip`);
}

// Served gzip-compressed, as a web server would (the download's time is the compressed one).
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://localhost');
  const file = url.pathname.startsWith('/tests/') ? path.join(here, path.basename(url.pathname))
    : path.join(site, url.pathname === '/' ? 'index.html' : path.normalize(url.pathname));
  fs.readFile(file, (err, body) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                        'Content-Encoding': 'gzip'});
    res.end(zlib.gzipSync(body, {level: 1}));
  });
});
await new Promise(r => server.listen(0, '127.0.0.1', r));
const base = `http://127.0.0.1:${server.address().port}/`;
const chromiumPath = process.env.PLUMTUCK_CHROMIUM || execFileSync('which', ['chromium']).toString().trim();
// WebGL and compositing on the CPU through ANGLE, as the browser tests run (GL=gl: through
// the older path, which composites in software and reads the canvas back every frame).
const gl = process.env.GL === 'gl' ? '--use-gl=swiftshader' : '--use-angle=swiftshader';
const browser = await chromium.launch({executablePath: chromiumPath,
  args: [gl, '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--disable-background-networking']});
const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true});

const median = a => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };
const p99 = a => { const s = [...a].sort((x, y) => x - y); return s[Math.min(s.length - 1, Math.floor(s.length * 0.99))]; };

// Navigation to the first frame, three times (the data comes from the local server).
for (let i = 0; i < 3; i++) {
  const page = await context.newPage();
  await page.goto(base + '?nosw');
  await page.waitForFunction(() => window.plumtuckFirstFrame, null, {timeout: 60000});
  const t = await page.evaluate(() => window.plumtuckFirstFrame);
  const steps = await page.evaluate(() => {
    const at = name => (performance.getEntriesByName(new URL(name, location.href).href)[0] || {}).responseEnd || NaN;
    return {wasm: at('plumtuck.wasm'), data: at('plumtuck.data'), sprites: at(`sprites-${window.plumtuckDensity}.data`),
            started: window.plumtuckStarted};
  });
  console.log(`first frame: ${t.toFixed(0)} ms after navigation (downloads done: wasm ${steps.wasm.toFixed(0)}, ` +
              `data ${steps.data.toFixed(0)}, sprites ${steps.sprites.toFixed(0)} ms; the game's main at ` +
              `${steps.started.toFixed(0)} ms); the start screen takes the player's tap once its opening ` +
              `(1.6 s of the game's own animation) is over`);
  await page.close();
}

// The board: a level with the hint's swaps played, frame times over the cascades that follow.
const page = await context.newPage();
await page.goto(base + '?nosw&script=tests/figures.script');
await page.waitForFunction(() => (window.plumtuckOutput || []).some(l => l.includes('"Score"')), null, {timeout: 120000});
await page.evaluate(() => { window.Module.plumtuckFrameMs = []; window.Module.plumtuckFrameGapMs = []; });
await page.waitForFunction(() => (window.plumtuckOutput || []).filter(l => l.includes('"Score"')).length >= 2, null, {timeout: 120000});
const frames = await page.evaluate(() => window.Module.plumtuckFrameMs.slice());
const gaps = await page.evaluate(() => window.Module.plumtuckFrameGapMs.slice());
console.log(`frame over three swaps and their cascades (${frames.length} frames): from one frame's start to the ` +
            `next median ${median(gaps).toFixed(2)} ms, p99 ${p99(gaps).toFixed(2)} ms; the game's own part ` +
            `(its events, update and drawing calls) median ${median(frames).toFixed(2)} ms, p99 ${p99(frames).toFixed(2)} ms`);
const cdp = await context.newCDPSession(page);
await cdp.send('Performance.enable');
const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
const a = await metric();
await page.waitForTimeout(10000);
const b = await metric();
console.log(`idle board: ${((b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp)).toFixed(3)} CPU s/s (the page's main thread)`);
console.log(`wasm memory on the board: ${mb(await page.evaluate(() => window.Module.plumtuckMemoryBytes()))}`);
await browser.close();
server.close();

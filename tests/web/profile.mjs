// Where a board frame's time goes in the browser: chromium's sampling profiler over the
// cascades of three swaps on level 1 (390 x 844, scale 3), summed by function.
//   node tests/web/profile.mjs [SITE] [TOP]
// A site linked with --profiling-funcs names the game's own functions; without, they show as
// wasm-function[N]. Prints the share of the main thread each function takes by itself
// ("self") and with what it calls ("total"), and the frame's phases the page timed.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../build/web/site'));
const top = Number(process.argv[3] || 30);
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://localhost');
  const file = url.pathname.startsWith('/tests/') ? path.join(here, path.basename(url.pathname))
    : path.join(site, url.pathname === '/' ? 'index.html' : path.normalize(url.pathname));
  fs.readFile(file, (err, body) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    res.end(body);
  });
});
await new Promise(r => server.listen(0, '127.0.0.1', r));
const base = `http://127.0.0.1:${server.address().port}/`;
const chromiumPath = process.env.PLUMTUCK_CHROMIUM || execFileSync('which', ['chromium']).toString().trim();
const browser = await chromium.launch({executablePath: chromiumPath,
  args: ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--disable-background-networking']});
const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
const page = await context.newPage();
await page.goto(base + '?nosw&script=tests/figures.script');
const scores = () => (window.plumtuckOutput || []).filter(l => l.includes('"Score"')).length;
await page.waitForFunction(scores => eval(scores)() >= 1, scores.toString(), {timeout: 180000});
const cdp = await context.newCDPSession(page);
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', {interval: 200});
await page.evaluate(() => { window.Module.plumtuckFrameMs = []; window.Module.plumtuckPhaseMs = []; });
await cdp.send('Profiler.start');
await page.waitForFunction(scores => eval(scores)() >= 2, scores.toString(), {timeout: 180000});
const {profile} = await cdp.send('Profiler.stop');
const frames = await page.evaluate(() => window.Module.plumtuckFrameMs.slice());
const phases = await page.evaluate(() => (window.Module.plumtuckPhaseMs || []).slice());
await browser.close();
server.close();

// Samples by node, then each node's function named; "total" counts a function once per sample.
const byId = new Map(profile.nodes.map(n => [n.id, n]));
const parent = new Map();
for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
const name = n => n.callFrame.functionName || `(anonymous ${path.basename(n.callFrame.url)}:${n.callFrame.lineNumber})`;
const self = new Map(), total = new Map();
let samples = 0, idle = 0;
for (const id of profile.samples) {
  const n = byId.get(id);
  samples++;
  if (name(n) === '(idle)') { idle++; continue; }
  self.set(name(n), (self.get(name(n)) || 0) + 1);
  const seen = new Set();
  for (let k = id; k !== undefined; k = parent.get(k)) {
    const f = name(byId.get(k));
    if (seen.has(f)) continue;
    seen.add(f);
    total.set(f, (total.get(f) || 0) + 1);
  }
}
const busy = samples - idle;
const median = a => { const s = [...a].sort((x, y) => x - y); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
console.log(`${frames.length} frames, median ${median(frames).toFixed(2)} ms; main thread busy ${(100 * busy / samples).toFixed(1)} % of ${samples} samples`);
if (phases.length) {
  const keys = Object.keys(phases[0]);
  console.log('phases, median ms: ' + keys.map(k => `${k} ${median(phases.map(p => p[k])).toFixed(2)}`).join(', '));
}
const show = (title, m) => {
  console.log(`\n${title} (share of the busy samples):`);
  for (const [f, n] of [...m].sort((a, b) => b[1] - a[1]).slice(0, top))
    console.log(`${(100 * n / busy).toFixed(1).padStart(6)} %  ${f.slice(0, 150)}`);
};
show('self', self);
show('total', total);

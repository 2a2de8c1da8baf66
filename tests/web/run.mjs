// The browser build played in headless chromium, at a phone's size with touch.
//   node tests/web/run.mjs [SITE]      (SITE: build/web/site; PLUMTUCK_CHROMIUM: the browser)
// Each test is a script of the game's own script driver, played inside the page (?script=);
// where a test needs the browser's own input (a finger, Escape, the back button), the script
// prints a state line and waits, and the test acts when it sees the line. Screenshots go to
// build/web/shots. The exit status is the number of tests that failed.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = path.resolve(process.argv[2] || path.join(root, 'build/web/site'));
const shots = path.join(root, 'build/web/shots');
fs.mkdirSync(shots, {recursive: true});

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.script': 'text/plain'};
// The site at /, the test scripts at /tests/.
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://localhost');
  const file = url.pathname.startsWith('/tests/')
    ? path.join(here, path.basename(url.pathname))
    : path.join(site, url.pathname === '/' ? 'index.html' : path.normalize(url.pathname));
  fs.readFile(file, (err, body) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-store'});
    res.end(body);
  });
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

function findChromium() {
  if (process.env.PLUMTUCK_CHROMIUM) return process.env.PLUMTUCK_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('which', [name]).toString().trim(); } catch { /* not this one */ }
  }
  throw new Error('no chromium on PATH (set PLUMTUCK_CHROMIUM)');
}
const browser = await chromium.launch({
  executablePath: findChromium(),
  // WebGL on the CPU; no calls home from a machine with no network.
  args: ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--disable-quic',
         '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

const phones = [
  {name: '390x844', viewport: {width: 390, height: 844}, deviceScaleFactor: 3},
  {name: '360x800', viewport: {width: 360, height: 800}, deviceScaleFactor: 1},
];

// A page of the game in a fresh profile; `lines` collects what the game prints.
async function open(context, query) {
  const page = await context.newPage();
  page.lines = [];
  page.on('console', m => page.lines.push(m.text()));
  page.on('pageerror', e => page.lines.push('page error: ' + e.message));
  await page.goto(base + query);
  return page;
}

const log = text => process.stdout.write(text + '\n');

// Waits for a line the game printed that matches `re`.
async function lineMatching(page, re, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const hit = page.lines.find(l => re.test(l));
    if (hit) return hit;
    if (Date.now() > end) throw new Error(`no line matching ${re} within ${seconds} s`);
    await page.waitForTimeout(50);
  }
}

// Waits for the page's script run to end, and fails unless it exited 0.
async function finished(page, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await page.evaluate(() => ({exit: window.plumtuckExit, failed: window.plumtuckFailed}));
    if (state.failed) throw new Error('the page says: ' + state.failed);
    if (state.exit !== undefined) {
      if (state.exit !== 0) throw new Error(`the script exited with status ${state.exit}`);
      return;
    }
    if (Date.now() > end) throw new Error(`the script did not end within ${seconds} s`);
    await page.waitForTimeout(100);
  }
}

const tests = [];
const test = (name, fn) => tests.push({name, fn});

// The cover, then the start screen, drawn; a finger's tap on Play reaches the map.
test('start screen and a tap on Play', async (context, phone) => {
  const page = await open(context, '?script=tests/tap_play.script');
  await lineMatching(page, /"scene":"main"/, 60);
  await page.screenshot({path: path.join(shots, `${phone.name}-start.png`)});
  // Play sits in the middle of the start screen, a little below its centre.
  const box = await page.locator('canvas').boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height * PLAY_Y);
  await lineMatching(page, /"state":"Map"/, 60);
  await page.screenshot({path: path.join(shots, `${phone.name}-map.png`)});
  await finished(page, 60);
});

// A level is opened, a swap is played and the board settles; the tab is killed while the game
// runs on (no quit, no exit, no page events), and the game opened again has the life spent on
// the level still spent.
test('a level played, progress kept when the tab is killed', async (context, phone) => {
  const page = await open(context, '?script=tests/play_level.script');
  await lineMatching(page, /"state":"Playing"/, 90);
  await page.screenshot({path: path.join(shots, `${phone.name}-board.png`)});
  await lineMatching(page, /"Score":[1-9]/, 90);
  await page.screenshot({path: path.join(shots, `${phone.name}-settled.png`)});
  await page.waitForTimeout(1000);  // IndexedDB's write-back is asynchronous
  // The tab's process is killed (nothing of the page runs on the way out), then the game is
  // opened again in the same browser profile.
  const cdp = await context.newCDPSession(page);
  cdp.send('Page.crash').catch(() => { /* the page is gone before it answers */ });
  await page.waitForEvent('crash', {timeout: 10000});
  const again = await open(context, '?script=tests/after_reload.script');
  await finished(again, 90);
});

// Escape and the browser's back button close a window, as the phone's back key does.
test('the back key closes a window', async (context) => {
  const page = await open(context, '?script=tests/back_key.script');
  await lineMatching(page, /"windows":\["Settings"\]/, 60);
  await page.keyboard.press('Escape');
  await lineMatching(page, /"windows":\["GemsShop"\]/, 30);
  await page.goBack();
  await finished(page, 60);
});

const PLAY_Y = Number(process.env.PLUMTUCK_PLAY_Y || 0.60);
let failed = 0;
for (const phone of phones) {
  for (const t of tests) {
    const context = await browser.newContext({viewport: phone.viewport, deviceScaleFactor: phone.deviceScaleFactor,
                                              hasTouch: true, isMobile: true});
    const started = Date.now();
    try {
      await t.fn(context, phone);
      log(`ok   ${phone.name}: ${t.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      log(`FAIL ${phone.name}: ${t.name}: ${e.message}`);
      for (const p of context.pages()) for (const l of (p.lines || []).slice(-15)) log('     | ' + l);
    }
    await context.close();
  }
}
await browser.close();
server.close();
log(failed ? `${failed} browser test(s) failed` : 'all browser tests passed');
process.exit(failed);

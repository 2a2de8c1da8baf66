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
import os from 'node:os';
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
// WebGL and the page's compositing on the CPU, through ANGLE (as a phone's browser does on its
// GPU: the canvas is composited as it is, not read back); no calls home from a machine with
// no network.
const browserArgs = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                     '--disable-quic', '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync'];
const browser = await chromium.launch({executablePath: findChromium(), args: browserArgs});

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

// A browser of its own on the profile folder `dir` (the shared browser's contexts keep
// nothing once closed), at the phone's size.
async function launchProfile(dir, phone) {
  return chromium.launchPersistentContext(dir, {
    executablePath: findChromium(), args: browserArgs, viewport: phone.viewport,
    deviceScaleFactor: phone.deviceScaleFactor, hasTouch: true, isMobile: true});
}

// Kills the browser running on the profile folder `dir` outright (SIGKILL: nothing of it
// runs on the way out), found by its command line.
function killProfile(dir) {
  let killed = 0;
  for (const pid of fs.readdirSync('/proc').filter(n => /^\d+$/.test(n))) {
    let cmd = '';
    try { cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'); } catch { continue; }
    const args = cmd.split('\0');
    if (args.includes(`--user-data-dir=${dir}`) && !args.some(a => a.startsWith('--type='))) {
      process.kill(Number(pid), 'SIGKILL');
      killed++;
    }
  }
  if (killed !== 1) throw new Error(`found ${killed} browsers on ${dir} to kill`);
}

// PLUMTUCK_WEB_TESTS=REGEX runs only the tests whose names match.
const only = process.env.PLUMTUCK_WEB_TESTS ? new RegExp(process.env.PLUMTUCK_WEB_TESTS) : null;
const tests = [];
// `once`: a test of the browser's storage rather than of the screen, played at the first size only.
const test = (name, fn, once = false) => { if (!only || only.test(name)) tests.push({name, fn, once}); };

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

// A level is opened, a swap is played and the board settles.
test('a level played by touch until the board settles', async (context, phone) => {
  const page = await open(context, '?script=tests/play_level.script');
  await lineMatching(page, /"state":"Playing"/, 90);
  await page.screenshot({path: path.join(shots, `${phone.name}-board.png`)});
  await lineMatching(page, /"Score":[1-9]/, 90);
  await page.screenshot({path: path.join(shots, `${phone.name}-settled.png`)});
});

// The whole browser killed right after a save, in a profile of its own: the life spent on
// opening level 1 is found again by the browser started anew. The first write-back of the
// store (the game's first frame) is over before that save, so only the save's own write-back
// can have kept it.
test('progress kept when the browser is killed right after a save', async (context, phone) => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plumtuck-profile-'));
  let first = null, again = null;
  try {
    first = await launchProfile(profile, phone);
    const page = await open(first, '?script=tests/kill_after_save.script');
    await lineMatching(page, /"Lifes":5/, 90);  // on the map, before the level is opened
    if (!(await page.evaluate(() => window.Module.plumtuckWriteBacks >= 1)))
      throw new Error('the store was not written back at the game\'s start');
    await lineMatching(page, /"state":"Playing".*"Lifes":4/, 90);  // the life spent, and shown
    killProfile(profile);
    first = null;
    again = await launchProfile(profile, phone);
    const reopened = await open(again, '?script=tests/after_reload.script');
    try {
      await finished(reopened, 90);
    } catch (e) {
      for (const l of reopened.lines.slice(-10)) log('     | ' + l);
      throw e;
    }
  } finally {
    for (const c of [first, again]) if (c) await c.close().catch(() => {});
    fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
  }
}, true);

// Loaded once with its offline copy, then with no network at all: the page comes from the
// copy and a level is played (the script is in the address, as a data: URL).
test('plays offline after its first load', async (context) => {
  const page = await open(context, '');
  // The worker is active (its installation, which keeps the copy, is over) and runs the page.
  await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null),
                             null, {timeout: 60000, polling: 500});
  await context.setOffline(true);
  const script = fs.readFileSync(path.join(here, 'offline.script'), 'utf8');
  await page.goto(base + '?script=' + encodeURIComponent('data:text/plain,' + encodeURIComponent(script)));
  await finished(page, 120);
  // A file the offline copy does not keep is out of reach.
  if (await page.evaluate(() => fetch('tests/tap_play.script').then(() => true, () => false)))
    throw new Error('the network was still there');
}, true);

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
    if (t.once && phone !== phones[0]) continue;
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

// The browser build played by touch in Debian's Chromium, headless, at phone sizes: the first launch's
// consent answered, level 1's two wheels dragged onto their snap points, the rover launched to the finish,
// the coins checked, the reward taken without an advert, the page reloaded and every preference and the
// store's skins found again. Screenshots of each step go to --out.
//
//   node tests/web/play-level-one.mjs [--app build-web/app] [--out DIR] [--sizes 360x640,390x844,430x932]
//
// Exits 0 when every size plays through; prints one line per step and a JSON summary of the timings.
import { spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const app = resolve(option('--app', join(repo, 'build-web', 'app')));
const out = resolve(option('--out', join(repo, 'build-web', 'browser-test')));
const sizes = option('--sizes', '360x640,390x844,430x932').split(',').map((s) => s.split('x').map(Number));
mkdirSync(out, { recursive: true });

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function serve() {
  const server = spawn('python3', [join(repo, 'scripts', 'web-serve'), app, '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((done, fail) => {
    server.stdout.on('data', (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (found) done({ server, url: found[0] });
    });
    server.on('exit', (code) => fail(new Error(`web-serve ended (${code})`)));
  });
}

async function play(browser, url, [width, height]) {
  const label = `${width}x${height}`;
  const step = (text) => console.log(`${label}: ${text}`);
  const context = await browser.createBrowserContext();  // storage of its own: a first launch
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (/^(fatal|error)/.test(message.text())) problems.push(message.text());
  });
  await page.emulate({
    viewport: { width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome Mobile Safari/537.36',
  });
  const state = () => page.evaluate(() => window.cardboardRover.state());
  const until = async (what, test, seconds) => {
    const end = Date.now() + seconds * 1000;
    let lastError = '';
    for (;;) {
      if (problems.length) throw new Error(`${label}: the page failed: ${problems.join('; ')}`);
      let current = null;
      try { current = await state(); } catch (error) { lastError = error.message; }
      if (current && test(current)) return current;
      if (Date.now() > end) throw new Error(`${label}: no ${what} within ${seconds} s (${lastError || 'state'}: ${JSON.stringify(current && { page: current.page, rover: current.rover && current.rover.state, coins: current.coins, level: current.level, showing: current.ads.showing })})`);
      await sleep(100);
    }
  };
  const locate = async (what) => {
    const end = Date.now() + 5000;
    for (;;) {
      const at = await page.evaluate((w) => window.cardboardRover.locate(w), what);
      if (at) return at;
      if (Date.now() > end) throw new Error(`${label}: ${what} is not on the screen`);
      await sleep(100);
    }
  };
  const tap = async (what) => {
    const at = await locate(what);
    await page.touchscreen.touchStart(at.x, at.y);
    await sleep(80);
    await page.touchscreen.touchEnd();
  };
  const drag = async (from, to) => {
    const a = await locate(from);
    const b = await locate(to);
    await page.touchscreen.touchStart(a.x, a.y);
    for (let i = 1; i <= 12; ++i) {
      await sleep(30);
      await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / 12, a.y + (b.y - a.y) * i / 12);
    }
    await sleep(80);
    await page.touchscreen.touchEnd();
  };
  const shot = (name) => page.screenshot({ path: join(out, `${label}-${name}.png`) });

  const started = Date.now();
  await page.goto(url);
  // The panel counts as shown while the loader's fade still covers the screen and takes the taps.
  let s = await until('consent panel', (x) => x.scene === 'Game' && x.ads.showing.consentPanel && !x.covered, 60);
  const firstInteractive = (Date.now() - started) / 1000;
  step(`the consent panel is up ${firstInteractive.toFixed(2)} s after navigation`);
  await shot('1-consent');
  await tap('ui:GDPRPanel/Consent/Card/Accept');
  await until('answered consent', (x) => x.ads.consent === 1 && !x.ads.showing.consentPanel, 10);
  step('consent accepted by touch');

  for (const [part, snap] of [['wheel:0', 0], ['wheel:1', 1]]) {
    const before = (await state()).rover.parts.length;
    await drag(`tray:${part}`, `snap:${snap}`);
    await until(`a part on snap point ${snap}`, (x) => x.rover.parts.length === before + 1 &&
      x.rover.parts.some((p) => p.snap === snap), 5);
  }
  step('both wheels dragged onto the rover by touch');
  await sleep(800);  // the second wheel rises onto its point
  await shot('2-assembled');

  await tap('ui:UI/UIMainMenu/Play');
  s = await until('run', (x) => x.rover.state === 'running', 10);
  const runFrom = { frame: s.frame, time: Date.now() };
  await sleep(1500);
  await shot('3-running');
  s = await until('finish', (x) => x.rover.state === 'finished', 90);
  const frameMs = (Date.now() - runFrom.time) / (s.frame - runFrom.frame);
  step(`the rover reached the finish (${frameMs.toFixed(1)} ms a frame during the run)`);
  s = await until('level complete page', (x) => x.page === 'UIComplete', 20);
  await sleep(2500);
  await shot('4-complete');
  // "No thanks" takes taps 1.5 s after the reward has counted up into the coins; until then a tap on it
  // does nothing, so it is tapped until the menu of the next level comes.
  for (let tries = 0; ; ++tries) {
    await tap('ui:UI/UIComplete/NoThanks');
    try {
      s = await until('main menu of level 2', (x) => x.page === 'UIMainMenu' && x.level === 2, 2);
      break;
    } catch (error) {
      if (tries === 10) throw error;
    }
  }
  const coins = s.coins;
  const kept = { preferences: s.preferences, store: s.store };
  step(`level 2 reached with ${coins} coins`);

  await page.evaluate(() => window.cardboardRover.persist());
  await page.reload();
  s = await until('game after the reload', (x) => x.scene === 'Game' && x.page === 'UIMainMenu', 60);
  await sleep(1000);
  s = await state();
  if (s.level !== 2 || s.coins !== coins || s.ads.consent !== 1 || s.ads.showing.consentPanel) {
    throw new Error(`${label}: after the reload: level ${s.level}, coins ${s.coins}, consent ${s.ads.consent}`);
  }
  // Every preference (coins, level, settings, consent) and the store's skins, as they were.
  const changed = Object.keys({ ...kept.preferences, ...s.preferences })
    .filter((key) => JSON.stringify(kept.preferences[key]) !== JSON.stringify(s.preferences[key]));
  if (changed.length || JSON.stringify(kept.store) !== JSON.stringify(s.store)) {
    throw new Error(`${label}: after the reload these differ: ${changed.join(', ')} ` +
      `${JSON.stringify(kept.store)} / ${JSON.stringify(s.store)}`);
  }
  step(`after the reload: level ${s.level}, ${s.coins} coins, consent, every preference and the skins kept`);
  await shot('5-reloaded');
  await context.close();
  return { size: label, firstInteractiveSeconds: firstInteractive, runFrameMs: frameMs, coins };
}

const { server, url } = await serve();
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--autoplay-policy=no-user-gesture-required'],
});
let failed = false;
const results = [];
try {
  for (const size of sizes) results.push(await play(browser, url, size));
} catch (error) {
  console.error(String(error.message || error));
  failed = true;
} finally {
  await browser.close();
  server.kill();
}
console.log(JSON.stringify(results));
process.exit(failed ? 1 : 0);

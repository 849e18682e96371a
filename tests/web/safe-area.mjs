// The browser build on a phone with a notch, in Debian's Chromium, headless: the page's safe area
// (env(safe-area-inset-*), set through the DevTools protocol as a phone's browser would report it) reaches
// the game at the next resize, and the consent card stands centred between the insets instead of the
// screen's edges; with the insets gone it is centred on the screen again.
//
//   node tests/web/safe-area.mjs [--app build-web/app]
//
// Exits 0 when the card follows the insets both ways; prints one line per step.
import { spawn } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const at = process.argv.indexOf('--app');
const app = resolve(at > 0 ? process.argv[at + 1] : join(repo, 'build-web', 'app'));
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const WIDTH = 390;
const NOTCH = { top: 48, bottom: 34, left: 0, right: 0 };

const server = spawn('python3', [join(repo, 'scripts', 'web-serve'), app, '--port', '0'],
  { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((done, fail) => {
  server.stdout.on('data', (chunk) => {
    const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
    if (found) done(found[0]);
  });
  server.on('exit', (code) => fail(new Error(`web-serve ended (${code})`)));
});
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
});

async function check() {
  const page = await (await browser.createBrowserContext()).newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  const resize = (height) => page.setViewport({ width: WIDTH, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await resize(844);
  const devtools = await page.createCDPSession();
  await page.goto(url);
  // The card's centre in CSS pixels from the top, once the game has laid it out at `height`.
  const card = async (height) => {
    await resize(height);
    await sleep(1500);
    for (let tries = 0; tries < 100; ++tries) {
      if (problems.length) throw new Error(`the page failed: ${problems.join('; ')}`);
      const spot = await page.evaluate(() => window.cardboardRover.locate('ui:GDPRPanel/Consent/Card'));
      if (spot) return spot.y;
      await sleep(200);
    }
    throw new Error('no consent card on the screen');
  };
  const near = (what, got, expected) => {
    console.log(`${what}: the card's centre ${got.toFixed(1)} px from the top, ${expected.toFixed(1)} expected`);
    if (Math.abs(got - expected) > 1.5) throw new Error(`${what}: the card is not centred in the safe area`);
  };
  near('no insets at 844', await card(844), 844 / 2);
  await devtools.send('Emulation.setSafeAreaInsetsOverride', { insets: NOTCH });
  const padding = await page.evaluate(() => {
    const probe = document.getElementById('cr-safe-area-probe');
    return probe && getComputedStyle(probe).paddingTop;
  });
  if (padding !== `${NOTCH.top}px`) throw new Error(`the page's probe reads ${padding}, not the notch`);
  near('a notch, after a resize to 843', await card(843), NOTCH.top + (843 - NOTCH.top - NOTCH.bottom) / 2);
  await devtools.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
  near('the notch gone, after a resize to 844', await card(844), 844 / 2);
}

let failed = false;
try {
  await check();
} catch (error) {
  console.error(String(error.message || error));
  failed = true;
} finally {
  await browser.close();
  server.kill();
}
process.exit(failed ? 1 : 0);

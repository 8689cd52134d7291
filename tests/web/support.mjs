// What the browser tests share: the system's Chromium (headless, no browser download), the built
// page served on 127.0.0.1, a phone to hold it, the page's read-only status, fingers and a mouse,
// the canvas as pixels, and the shipped level 1 with the line colours.

import { readFileSync, existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

import { startServer } from '../../scripts/web/serve.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The system's Chromium: $LUMORA_CHROMIUM, else the first of the usual names on PATH.
export function findChromium() {
  const chosen = process.env.LUMORA_CHROMIUM;
  if (chosen) {
    if (!existsSync(chosen)) throw new Error(`LUMORA_CHROMIUM=${chosen} does not exist`);
    return chosen;
  }
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome-stable', 'google-chrome']) {
      const candidate = path.join(dir, name);
      if (dir && existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no Chromium found on PATH (install Debian\'s chromium, or set LUMORA_CHROMIUM)');
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // Chromium's sandbox refuses to run as root; everyone else keeps it.
    chromiumSandbox: process.getuid?.() !== 0,
    args: [
      // WebGL 2 without a GPU.
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      // Nothing but the page on 127.0.0.1: no calls home, updates or sync.
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
      '--no-first-run',
      '--mute-audio',
    ],
  });
}

// The built page: $LUMORA_WEB_PAGE, else build/web/src.
export function pageFolder() {
  const folder = process.env.LUMORA_WEB_PAGE || path.join(root, 'build/web/src');
  if (!existsSync(path.join(folder, 'index.html'))) {
    throw new Error(`no built page in ${folder}: run ./web.sh build first`);
  }
  return folder;
}

export function servePage() {
  return startServer(pageFolder());
}

// A phone held upright: 390 x 844 CSS pixels at two device pixels each, touch first.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// A desktop browser window, wider than tall, with a mouse.
export const desktop = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

// Opens the game in a new page of `context` and waits until the board shows a level. The page's
// errors are collected in page.problems.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console error: ${message.text()}`);
  });
  await page.goto(url);
  await waitForGame(page);
  return page;
}

// Waits until the game has drawn and settled on one screen: the board with a level on it (a
// first start), or the home screen (a returning player's start; see playOn). On the way it goes on
// as a player does from what the simulated ads put first: the consent form of a first start (the
// player consents), an app-open ad of a later one (closed once it may be).
export async function waitForGame(page) {
  const deadline = Date.now() + 30000;
  for (;;) {
    const s = await page.evaluate(() => (window.lumoraStatus ? window.lumoraStatus() : null));
    const drawn = s && s.ready && s.game && s.page.firstFrameMs !== null;
    if (drawn && s.game.adButton) {
      const box = await page.locator('#canvas').boundingBox();
      const scale = s.page.outputPixelsPerCssPixel;
      await page.mouse.click(box.x + s.game.adButton[0] / scale, box.y + s.game.adButton[1] / scale);
      await page.waitForTimeout(200);
    } else if (
      drawn &&
      s.game.ads.every((ad) => ad === 'Banner') &&
      s.game.screens.length === 1 &&
      ((s.game.screen === 'GameScreen' && s.game.level) || (s.game.screen === 'MainScreen' && s.game.play))
    ) {
      return;
    }
    if (Date.now() > deadline) throw new Error(`the game did not settle: ${JSON.stringify(s && s.game)}`);
    await page.waitForTimeout(50);
  }
}

// From the home screen, PLAY and the board with the player's level, settled; on the board, nothing.
// A returning player's app-open ad may come up only once its load is done, after the home screen
// settled and even over the tap on PLAY: it is closed as a player would, and PLAY tapped again.
export async function playOn(page) {
  const onBoard = (s) => s.game.screen === 'GameScreen' && s.game.screens.length === 1 && s.game.level;
  for (let attempt = 0; ; ++attempt) {
    await waitForGame(page);
    const home = await status(page);
    if (home.game.screen !== 'MainScreen') return home;
    const box = await page.locator('#canvas').boundingBox();
    const scale = home.page.outputPixelsPerCssPixel;
    await page.mouse.click(box.x + home.game.play[0] / scale, box.y + home.game.play[1] / scale);
    const after = await waitForStatus(
      page,
      (s) => (onBoard(s) && s.game.ads.every((ad) => ad === 'Banner')) || s.game.adButton,
      'the board after PLAY',
    );
    if (!after.game.adButton) return after;
    if (attempt >= 3) throw new Error(`an ad kept the board from showing: ${JSON.stringify(after.game)}`);
  }
}

// Hides or shows the page as a phone does when the game goes to the background and back.
export function setPageHidden(page, hidden) {
  return page.evaluate((hide) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hide });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hide ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

export function status(page) {
  return page.evaluate(() => window.lumoraStatus());
}

// Waits until `check(status)` is true and returns that status; on time-out, fails with the last one.
export async function waitForStatus(page, check, what, timeout = 10000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await status(page);
    if (check(last)) return last;
    await page.waitForTimeout(25);
  }
  throw new Error(`timed out waiting for ${what}; the status was ${JSON.stringify(last)}`);
}

// The page point (CSS pixels) of a cell's centre, from the output pixels the status reports.
export async function cellPoint(page, current, row, col) {
  const box = await page.locator('#canvas').boundingBox();
  const [x, y] = current.game.cells[row * current.game.cols + col];
  const scale = current.page.outputPixelsPerCssPixel;
  return { x: box.x + x / scale, y: box.y + y / scale };
}

function* stepsAlong(points, steps) {
  for (let k = 1; k < points.length; k++) {
    for (let s = 1; s <= steps; s++) {
      yield {
        x: points[k - 1].x + ((points[k].x - points[k - 1].x) * s) / steps,
        y: points[k - 1].y + ((points[k].y - points[k - 1].y) * s) / steps,
      };
    }
  }
}

// A finger put down on the first point, moved through the others and, unless `lift` is false,
// lifted: real touch events through the DevTools protocol.
export async function touchAlong(cdp, points, { lift = true } = {}) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...points[0], id: 1 }] });
  for (const point of stepsAlong(points, 4)) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ ...point, id: 1 }] });
  }
  if (lift) await liftFinger(cdp);
}

export async function liftFinger(cdp) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

export async function mouseAlong(page, points) {
  await page.mouse.move(points[0].x, points[0].y);
  await page.mouse.down();
  for (const point of stepsAlong(points, 4)) await page.mouse.move(point.x, point.y);
  await page.mouse.up();
}

// The canvas as the screen shows it, one pixel per output pixel.
export async function canvasPixels(page) {
  return PNG.sync.read(await page.locator('#canvas').screenshot());
}

// The mean colour of the 5 x 5 pixels around (x, y).
export function colourAt(png, x, y) {
  const sum = [0, 0, 0];
  let count = 0;
  for (let dy = -2; dy <= 2; dy++) {
    for (let dx = -2; dx <= 2; dx++) {
      const px = Math.round(x) + dx;
      const py = Math.round(y) + dy;
      if (px < 0 || py < 0 || px >= png.width || py >= png.height) continue;
      const i = (py * png.width + px) * 4;
      for (let c = 0; c < 3; c++) sum[c] += png.data[i + c];
      count++;
    }
  }
  return sum.map((value) => value / count);
}

export function distance(a, b) {
  return Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The first level of the main pack: its id and its solution, one list of [row, col] per line.
export function levelOne() {
  const [id, json] = readFileSync(path.join(root, 'content/levels/main.levels'), 'utf8').split('\n');
  const level = JSON.parse(json);
  const lines = level.line_coords.map((coords) => {
    const cells = [];
    for (let k = 0; k < coords.length; k += 2) cells.push([coords[k], coords[k + 1]]);
    return cells;
  });
  return { id, rows: level.rows, cols: level.cols, lines };
}

// The id of the main pack's second level, where a player goes on after the first.
export function levelTwoId() {
  return readFileSync(path.join(root, 'content/levels/main.levels'), 'utf8').split('\n')[2];
}

// Line i is drawn in colour i mod 16 (content/line_colors.json), as [r, g, b].
export function lineColours() {
  const { line_colors: colours } = JSON.parse(readFileSync(path.join(root, 'content/line_colors.json'), 'utf8'));
  return colours.map((hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)));
}

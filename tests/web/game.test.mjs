// The game in a real browser: headless Chromium, the built page on 127.0.0.1, a phone held upright.
// What the page shows is read through window.lumoraStatus() (read-only) and the canvas's pixels.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { gzipSync } from 'node:zlib';

import {
  canvasPixels,
  cellPoint,
  colourAt,
  desktop,
  distance,
  levelOne,
  lineColours,
  liftFinger,
  mouseAlong,
  openGame,
  phone,
  servePage,
  setPageHidden,
  status,
  touchAlong,
  playOn,
  waitForGame,
  waitForStatus,
  launchBrowser,
  levelTwoId,
  pageFolder,
} from './support.mjs';

let browser;
let server;

before(async () => {
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

function assertNoProblems(page) {
  assert.deepEqual(page.problems, [], 'the page reported errors');
}

it('ships the whole game in at most 4 MB of wasm, 1.5 MB gzipped', () => {
  const wasm = readFileSync(path.join(pageFolder(), 'lumora-web.wasm'));
  assert.ok(wasm.length <= 4e6, `the wasm is ${wasm.length} bytes`);
  const gzipped = gzipSync(wasm, { level: 9 }).length;
  assert.ok(gzipped <= 1.5e6, `the wasm is ${gzipped} bytes gzipped`);
});

// A first visit in a fresh browser: what went over the wire, and that the game came up from it (the
// compressed copies are the same files). Leaves headroom under the bar for what is still to land.
it('loads in at most 1.8 MB over the wire, the big files compressed', async () => {
  const context = await browser.newContext(phone);
  try {
    server.reset();
    const page = await openGame(context, server.url);
    assertNoProblems(page);
    const sent = server.sent();
    const total = sent.reduce((sum, response) => sum + response.bytes, 0);
    assert.ok(total <= 1.8e6, `a first visit sent ${total} bytes: ${JSON.stringify(sent)}`);
    for (const name of ['/lumora-web.wasm', '/lumora-web.data', '/lumora-web.js']) {
      const response = sent.find((r) => r.path === name);
      assert.ok(response, `${name} was not requested`);
      assert.ok(response.encoding, `${name} went out uncompressed`);
    }
  } finally {
    await context.close();
  }
});

describe('a phone playing level 1', () => {
  const level = levelOne();
  let context;
  let page;
  let cdp;

  before(async () => {
    context = await browser.newContext(phone);
    page = await openGame(context, server.url);
    cdp = await context.newCDPSession(page);
  });

  after(async () => {
    await context?.close();
  });

  it('fills the screen held upright, at the screen\'s pixel density', async () => {
    const current = await status(page);
    // 390 x 844 CSS pixels, two device pixels each.
    assert.deepEqual(current.output, { width: 780, height: 1688 });
    assert.deepEqual(current.page.canvas, { width: 780, height: 1688, cssWidth: 390, cssHeight: 844 });
    assert.equal(current.page.outputPixelsPerCssPixel, 2);
    assert.equal(current.game.level, level.id);
    assert.equal(current.game.screen, 'GameScreen');
    assert.equal(current.game.cells.length, level.rows * level.cols);
    for (const [x, y] of current.game.cells) {
      assert.ok(x > 0 && x < 780 && y > 0 && y < 1688, `a cell centre (${x}, ${y}) is off the screen`);
    }
  });

  it('passes the page\'s safe-area insets to the game, in output pixels', async () => {
    // A notch of 47 CSS pixels and a home bar of 34, as the browser would report them.
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
    await waitForStatus(
      page,
      (s) => s.safeArea.top === 94 && s.safeArea.bottom === 68 && s.safeArea.left === 0 && s.safeArea.right === 0,
      'the safe area of a notch and a home bar',
    );
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
    await waitForStatus(page, (s) => s.safeArea.top === 0 && s.safeArea.bottom === 0, 'the safe area cleared');
  });

  it('starts its audio at a tap, the first and any later one', async () => {
    // Headless Chromium lets any page play; a phone does not before a tap, and suspends a page's
    // audio for a call or an alarm. The test holds the audio back the way a phone would, then taps;
    // twice, since the runtime's own resume listens only once.
    const title = { x: 195, y: 30 };
    for (const tap of ['first', 'second']) {
      await page.evaluate(() => window.Module.SDL2.audioContext.suspend());
      await waitForStatus(page, (s) => s.page.audio === 'suspended', 'the audio held back');
      await touchAlong(cdp, [title]);
      await waitForStatus(page, (s) => s.page.audio === 'running', `the audio started by the ${tap} tap`);
    }
    // The game's music loops from its first frames: on the page's audio device, through the mixer.
    await waitForStatus(page, (s) => s.audioOpen && s.audioVoices >= 1, 'the music on the audio device');
  });

  it('draws level 1\'s solution under a finger and reports the level solved', async () => {
    const colours = lineColours();
    const start = await status(page);
    assert.equal(start.game.moves, 0);

    for (const [index, line] of level.lines.entries()) {
      const points = [];
      for (const [row, col] of line) points.push(await cellPoint(page, start, row, col));
      const last = index === level.lines.length - 1;
      await touchAlong(cdp, points, { lift: !last });
      if (!last) {
        await waitForStatus(page, (s) => s.game.moves === index + 1, `line ${index + 1} drawn`);
        continue;
      }
      // Every line on the board, the finger still down on the last cell: each path in its colour.
      await waitForStatus(page, (s) => s.game.fill === '100%', 'the board full before the last lift');
      const pixels = await canvasPixels(page);
      for (const [lineIndex, cells] of level.lines.entries()) {
        const expected = colours[lineIndex % colours.length];
        for (const [row, col] of cells) {
          const [x, y] = start.game.cells[row * start.game.cols + col];
          const seen = colourAt(pixels, x, y);
          const nearest = colours.reduce((best, c) => (distance(seen, c) < distance(seen, best) ? c : best));
          assert.deepEqual(nearest, expected, `cell (${row}, ${col}) of line ${lineIndex + 1} shows ${seen.map(Math.round)}`);
          assert.ok(distance(seen, expected) < 60, `cell (${row}, ${col}) is ${seen.map(Math.round)}, not ${expected}`);
        }
      }
      await liftFinger(cdp);
    }

    const solved = await waitForStatus(page, (s) => s.game.solved, 'the level reported solved');
    assert.equal(solved.game.level, level.id);
    assert.equal(solved.game.moves, level.lines.length);
    assert.equal(solved.game.lines, `${level.lines.length}/${level.lines.length}`);
    assert.equal(solved.game.fill, '100%');
    assert.equal(solved.game.screen, 'LevelCompletePopup');
    assertNoProblems(page);
  });

  it('pauses at once when the page is hidden, and resumes when it is shown', async () => {
    await setPageHidden(page, true);
    // No animation frames come to a hidden page: the pause must be in the status at once.
    const hidden = await status(page);
    assert.equal(hidden.game.paused, true);
    await setPageHidden(page, false);
    await waitForStatus(page, (s) => !s.game.paused, 'the game resumed');
  });

  it('keeps its data folder across a reload', async () => {
    const stored = await waitForStatus(
      page,
      (s) => s.page.dataFolder.loaded && !s.page.dataFolder.storePending && s.page.dataFolder.stores > 0,
      'the data folder stored in IndexedDB',
    );
    assert.equal(stored.page.dataFolder.error, null);
    const readFolder = () =>
      page.evaluate(() => {
        const files = {};
        for (const name of window.FS.readdir('/data')) {
          if (name === '.' || name === '..') continue;
          files[name] = Array.from(window.FS.readFile('/data/' + name));
        }
        return files;
      });
    const before = await readFolder();
    assert.ok(before['lumora.log'], 'the game writes its log in the data folder');
    assert.ok(before['preferences.sqlite'], 'the game keeps its preferences in the data folder');

    await page.reload();
    await waitForGame(page);
    const afterReload = await readFolder();
    const text = (bytes) => Buffer.from(bytes).toString('utf8');
    // The first run's log, whole: it was kept, and this run moved it aside as its own began.
    assert.ok(afterReload['lumora.log.previous'], 'the first run\'s log is gone');
    assert.ok(
      text(afterReload['lumora.log.previous']).startsWith(text(before['lumora.log'])),
      'the first run\'s log came back changed',
    );
    // The same preferences database, readable (a damaged one would have been moved aside).
    assert.equal(text(afterReload['preferences.sqlite'].slice(0, 16)), 'SQLite format 3\0');
    assert.ok(afterReload['preferences.sqlite'].length >= before['preferences.sqlite'].length);
    assert.deepEqual(
      Object.keys(afterReload).filter((name) => name.includes('corrupt')),
      [],
      'the preferences were found damaged after the reload',
    );
    assertNoProblems(page);
  });

  it('keeps a file replaced the way the save file is written: a temp file renamed over it', async () => {
    // What WriteFileAtomically does, through the same file-system calls, in two rounds: a new file,
    // then a newer version over the stored one.
    for (const version of ['first', 'second']) {
      await page.evaluate((text) => {
        window.FS.writeFile('/data/.replaced.json.tmp', text);
        window.FS.rename('/data/.replaced.json.tmp', '/data/replaced.json');
      }, version);
      await waitForStatus(page, (s) => !s.page.dataFolder.storePending, 'the replaced file stored');
      await page.reload();
      await waitForGame(page);
      const kept = await page.evaluate(() => ({
        names: window.FS.readdir('/data'),
        text: new TextDecoder().decode(window.FS.readFile('/data/replaced.json')),
      }));
      assert.equal(kept.text, version);
      assert.ok(!kept.names.includes('.replaced.json.tmp'), 'the temp file came back');
    }
  });

  it('keeps level 1 solved across the reload, with the save file as it was written', async () => {
    // Level 1 was solved above, which moved the player on: PLAY opens level 2, and the save file,
    // written at the solve and at every pause and reload since, holds level 1 solved with its star.
    await playOn(page);
    const next = levelTwoId();
    await waitForStatus(
      page,
      (s) => s.game.level === next && s.game.save && !s.page.dataFolder.storePending,
      'level 2 on the board and the data folder stored',
    );
    // The game saves when the page is hidden, as it does when the reload takes the page away: saved
    // and stored here, the file read below is what that last save writes again, whether or not its
    // store finishes before the page goes.
    await setPageHidden(page, true);
    await waitForStatus(page, (s) => s.game.paused && !s.page.dataFolder.storePending, 'the save stored while hidden');
    await setPageHidden(page, false);
    await waitForStatus(page, (s) => !s.game.paused && !s.page.dataFolder.storePending, 'the game back');
    const readSave = () => page.evaluate(() => Array.from(window.FS.readFile('/data/save.json')));
    const before = await readSave();
    const saved = JSON.parse(Buffer.from(before).toString('utf8'));
    assert.deepEqual(saved.game.level_statuses, [{ pack_id: 'main', level_statuses: '0_1' }]);
    assert.deepEqual(saved.game.last_completed, [{ pack_id: 'main', last_completed_level: 0 }]);
    assert.equal(saved.game.star_amount, 1);

    await page.reload();
    await waitForGame(page);
    await playOn(page);
    const after = await waitForStatus(page, (s) => s.game.level === next, 'level 2 on the board after the reload');
    assert.equal(after.game.save.loaded, true, 'the save file was not read');
    assert.equal(after.game.moves, 0);
    assert.deepEqual(await readSave(), before, 'the save file came back changed');
    assertNoProblems(page);
  });
});

describe('a reload right after a solve', () => {
  const level = levelOne();
  let context;
  let page;
  let cdp;

  before(async () => {
    context = await browser.newContext(phone);
    page = await openGame(context, server.url);
    cdp = await context.newCDPSession(page);
  });

  after(async () => {
    await context?.close();
  });

  it('keeps the solved level and its place, even when IndexedDB has not stored it yet', async () => {
    // A phone's storage can be slow: here no store to IndexedDB finishes before the page goes, so
    // only what the page keeps synchronously as it goes can bring the solve back.
    const idle = await waitForStatus(page, (s) => !s.page.dataFolder.storePending, 'the start stored');
    await page.evaluate(() => {
      const sync = window.FS.syncfs;
      window.FS.syncfs = function (populate, callback) {
        if (populate) return sync.apply(this, arguments);
        setTimeout(() => sync.call(window.FS, populate, callback), 60000);
      };
    });
    const start = await status(page);
    assert.equal(start.game.level, level.id, 'a first start plays level 1');
    for (const line of level.lines) {
      const points = [];
      for (const [row, col] of line) points.push(await cellPoint(page, start, row, col));
      await touchAlong(cdp, points);
    }
    await waitForStatus(page, (s) => s.game.solved, 'level 1 solved');
    assert.equal((await status(page)).page.dataFolder.stores, idle.page.dataFolder.stores, 'a store finished after all');

    await page.reload();
    await waitForGame(page);
    const back = await status(page);
    assert.equal(back.game.screen, 'MainScreen', 'the first start ran again: the preferences were lost');
    assert.equal(back.game.save.loaded, true, 'the save file was lost');
    assert.ok(back.page.dataFolder.journal.applied > 0, 'nothing was put back from the journal');
    const saved = JSON.parse(
      await page.evaluate(() => new TextDecoder().decode(window.FS.readFile('/data/save.json'))),
    );
    assert.deepEqual(saved.game.level_statuses, [{ pack_id: 'main', level_statuses: '0_1' }]);
    await playOn(page);
    await waitForStatus(page, (s) => s.game.level === levelTwoId(), 'PLAY on level 2');
    // Stored to IndexedDB now: the journal is no longer needed.
    await waitForStatus(
      page,
      (s) => s.page.dataFolder.stores > 0 && !s.page.dataFolder.storePending,
      'the data folder stored after the reload',
    );
    assert.equal(await page.evaluate(() => localStorage.length), 0, 'the journal stayed behind');
    assertNoProblems(page);
  });
});

describe('a desktop browser window', () => {
  let context;
  let page;

  before(async () => {
    context = await browser.newContext(desktop);
    page = await openGame(context, server.url);
  });

  after(async () => {
    await context?.close();
  });

  it('shows the game as a portrait column, and counts only the safe area inside it', async () => {
    const current = await status(page);
    // 800 CSS pixels high, three quarters of that wide, centred.
    assert.deepEqual(current.page.canvas, { width: 600, height: 800, cssWidth: 600, cssHeight: 800 });
    const box = await page.locator('#canvas').boundingBox();
    assert.equal(box.x, 340);
    const cdp = await context.newCDPSession(page);
    // An inset on the left that stops short of the column, and one at the top that reaches in.
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 200, top: 20 } });
    await waitForStatus(page, (s) => s.safeArea.top === 20 && s.safeArea.left === 0, 'the insets met by the column');
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
  });

  it('draws with the mouse', async () => {
    const level = levelOne();
    const start = await status(page);
    const points = [];
    for (const [row, col] of level.lines[0]) points.push(await cellPoint(page, start, row, col));
    await mouseAlong(page, points);
    const drawn = await waitForStatus(page, (s) => s.game.moves === 1, 'a line drawn with the mouse');
    assert.equal(drawn.game.lines, `1/${level.lines.length}`);
    assert.notEqual(drawn.game.fill, '0%');
    assertNoProblems(page);
  });

  it('takes Escape as the back key', async () => {
    await page.keyboard.press('Escape');
    await waitForStatus(page, (s) => s.game.backPresses === 1, 'the back key reaching the game');
    await page.keyboard.press('Enter');
    await page.waitForTimeout(100);
    assert.equal((await status(page)).game.backPresses, 1);
  });
});

// The web build's figures (./web.sh measure), against its bars:
//   the wasm of the whole game        <= 4 MB, <= 1.5 MB gzipped
//   a first visit's transfer          <= 1.8 MB, every file served compressed
//   first frame in headless Chromium   <= 1.5 s after the page's load event
//   a pointer move into a new cell     <= 3 x the native build (bench_board_move under node)
//
//   node scripts/web/measure.mjs PAGE_FOLDER NODE_BENCH_JS [NATIVE_BENCH]
//
// Each first frame is a fresh browser on a fresh profile: nothing cached, as on a first visit.

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, phone, root, waitForGame } from '../../tests/web/support.mjs';
import { startServer } from './serve.mjs';

const [pageFolder, nodeBench, nativeBench = path.join(root, 'build/release/bench/bench_board_move')] =
  process.argv.slice(2);
if (!pageFolder || !nodeBench) {
  console.error('usage: node measure.mjs PAGE_FOLDER NODE_BENCH_JS [NATIVE_BENCH]');
  process.exit(2);
}

const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sizes() {
  console.log('Sizes (bytes of the file, gzipped at level 9, and the .gz / .br copies the server sends):');
  for (const name of ['lumora-web.wasm', 'lumora-web.js', 'lumora-web.data', 'index.html']) {
    const file = path.join(pageFolder, name);
    const bytes = readFileSync(file);
    const copy = (suffix) => (existsSync(file + suffix) ? mb(statSync(file + suffix).size) : 'none');
    console.log(
      `  ${name.padEnd(16)} ${mb(statSync(file).size).padStart(9)}  gzipped ${mb(gzipSync(bytes, { level: 9 }).length)}` +
        `  .gz ${copy('.gz')}  .br ${copy('.br')}`,
    );
  }
}

async function firstFrames(runs = 5) {
  const server = await startServer(pageFolder);
  const fromLoad = [];
  const fromStart = [];
  let transfer = [];
  try {
    for (let run = 0; run < runs; run++) {
      const browser = await launchBrowser();
      try {
        server.reset();
        const page = await (await browser.newContext(phone)).newPage();
        await page.goto(server.url);
        await waitForGame(page);
        const { firstFrameMs, loadEventMs } = (await page.evaluate(() => window.lumoraStatus())).page;
        fromStart.push(firstFrameMs);
        fromLoad.push(firstFrameMs - loadEventMs);
        transfer = server.sent();
      } finally {
        await browser.close();
      }
    }
  } finally {
    await server.close();
  }
  console.log('A first visit transfers (what the server sent a fresh browser, as it went over the wire):');
  for (const { path: file, bytes, encoding } of transfer) {
    console.log(`  ${file.padEnd(18)} ${mb(bytes).padStart(9)}  ${encoding || 'uncompressed'}`);
  }
  console.log(`  total              ${mb(transfer.reduce((sum, r) => sum + r.bytes, 0)).padStart(9)}  (bar 1.8 MB)`);
  const ms = (v) => `${Math.round(v)} ms`;
  console.log(`First frame, ${runs} fresh browsers (phone, 2 device pixels per CSS pixel):`);
  console.log(`  after the load event:       median ${ms(median(fromLoad))}, worst ${ms(Math.max(...fromLoad))}`);
  console.log(`  after the navigation began: median ${ms(median(fromStart))}, worst ${ms(Math.max(...fromStart))}`);
}

// Median real time of one pointer move, in microseconds, from Google Benchmark's JSON.
function pointerMove(command, args) {
  const out = execFileSync(
    command,
    [...args, '--benchmark_filter=PointerMoveIntoANewCell/side:14$', '--benchmark_repetitions=5', '--benchmark_format=json'],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], maxBuffer: 1 << 24 },
  );
  const run = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === 'median');
  const unit = { ns: 1e-3, us: 1, ms: 1e3 }[run.time_unit];
  return run.real_time * unit;
}

function pointerMoves(rounds = 3) {
  console.log('A pointer move into a new cell on a 14 x 14 board (bench_board_move, median of 5 runs, each round):');
  const hasNative = existsSync(nativeBench);
  const web = [];
  const native = [];
  // Alternated, so that a busy machine weighs on both alike.
  for (let round = 0; round < rounds; round++) {
    if (hasNative) native.push(pointerMove(nativeBench, []));
    web.push(pointerMove(process.execPath, ['--no-experimental-fetch', nodeBench]));
  }
  const us = (v) => `${v.toFixed(1)} us`;
  console.log(`  wasm under node: ${web.map(us).join(', ')}`);
  if (!hasNative) {
    console.log(`  native: ${nativeBench} is not built (cmake --build --preset release) - no ratio`);
    return;
  }
  console.log(`  native:          ${native.map(us).join(', ')}`);
  console.log(`  wasm / native:   ${(median(web) / median(native)).toFixed(2)} x`);
}

sizes();
await firstFrames();
pointerMoves();

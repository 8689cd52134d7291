// The page's server on its own: which copy of a file goes out for which Accept-Encoding, and that
// the bytes decode to the file.

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, it } from 'node:test';
import { brotliDecompressSync, gunzipSync, gzipSync, brotliCompressSync } from 'node:zlib';

import { acceptedEncodings, startServer } from '../../scripts/web/serve.mjs';

let folder;
let server;
const body = Buffer.from('wasm bytes '.repeat(400));

function get(name, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
    request(new URL(name, server.url), { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    })
      .on('error', reject)
      .end();
  });
}

before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'lumora-serve-'));
  writeFileSync(path.join(folder, 'index.html'), '<p>page</p>');
  writeFileSync(path.join(folder, 'game.wasm'), body);
  writeFileSync(path.join(folder, 'game.wasm.gz'), gzipSync(body));
  writeFileSync(path.join(folder, 'game.wasm.br'), brotliCompressSync(body));
  writeFileSync(path.join(folder, 'stale.data'), body);
  writeFileSync(path.join(folder, 'stale.data.gz'), gzipSync(Buffer.from('an older build')));
  const past = new Date(Date.now() - 60000);
  utimesSync(path.join(folder, 'stale.data.gz'), past, past);
  server = await startServer(folder);
});

after(async () => {
  await server?.close();
  rmSync(folder, { recursive: true, force: true });
});

it('reads Accept-Encoding with its q-values', () => {
  assert.deepEqual([...acceptedEncodings('gzip, deflate, br')], ['gzip', 'deflate', 'br']);
  assert.deepEqual([...acceptedEncodings('br;q=0, GZIP;q=0.5')], ['gzip']);
  assert.deepEqual([...acceptedEncodings(undefined)], []);
});

it('sends brotli first, then gzip, else the file as it is, each with its headers', async () => {
  const cases = [
    { accept: 'gzip, deflate, br', encoding: 'br', decode: brotliDecompressSync },
    { accept: 'gzip', encoding: 'gzip', decode: gunzipSync },
    { accept: 'br;q=0, gzip', encoding: 'gzip', decode: gunzipSync },
    { accept: '*', encoding: 'br', decode: brotliDecompressSync },
    { accept: undefined, encoding: undefined, decode: (b) => b },
    { accept: 'identity', encoding: undefined, decode: (b) => b },
  ];
  for (const { accept, encoding, decode } of cases) {
    const { headers, body: sent } = await get('/game.wasm', accept);
    assert.equal(headers['content-encoding'], encoding, `Accept-Encoding: ${accept}`);
    assert.equal(headers['content-type'], 'application/wasm');
    assert.equal(headers.vary, 'Accept-Encoding');
    assert.equal(Number(headers['content-length']), sent.length);
    assert.deepEqual(decode(sent), body, `Accept-Encoding: ${accept}`);
  }
});

it('never sends a compressed copy older than its file, and counts what it sent', async () => {
  server.reset();
  const { headers, body: sent } = await get('/stale.data', 'gzip');
  assert.equal(headers['content-encoding'], undefined);
  assert.deepEqual(sent, readFileSync(path.join(folder, 'stale.data')));
  assert.deepEqual(server.sent(), [{ path: '/stale.data', bytes: body.length, encoding: null }]);
});

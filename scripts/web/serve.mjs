// Serves the web build's page (a folder of static files) on 127.0.0.1 only. A file with a compressed
// copy beside it (FILE.br, FILE.gz, written by precompress.mjs and not older than FILE) goes out as
// that copy to a browser whose Accept-Encoding takes it, brotli first, with the Content-Encoding
// header; everything else as it is.
//
//   node scripts/web/serve.mjs FOLDER [PORT]     (PORT 0 or none: a free one)
//
// Prints one line saying where. The browser tests import startServer and stop it themselves.

import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', // streaming compilation needs exactly this
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
};

// Resolves a request path inside `root`, or null for anything that would step out of it.
function fileFor(root, url) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  } catch {
    return null;
  }
  if (pathname.includes('\0')) return null;
  const file = path.resolve(root, '.' + (pathname.endsWith('/') ? pathname + 'index.html' : pathname));
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

// The encodings the request accepts, from its Accept-Encoding header ("gzip;q=0" refuses gzip).
export function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of String(header || '').split(',')) {
    const [token, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (token && !(q && Number(q.slice(2)) === 0)) accepted.add(token);
  }
  return accepted;
}

const encodings = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];

// The copy of `file` to send for these accepted encodings: { file, stat, encoding } (encoding null
// for the file as it is).
async function variantFor(file, stat, accepted) {
  for (const { name, suffix } of encodings) {
    if (!accepted.has(name) && !accepted.has('*')) continue;
    const packed = await fs.stat(file + suffix).catch(() => null);
    if (packed && packed.isFile() && packed.mtimeMs >= stat.mtimeMs) return { file: file + suffix, stat: packed, encoding: name };
  }
  return { file, stat, encoding: null };
}

// Every response's body is counted (what went over the wire, compressed or not): `sent()` lists
// { path, bytes, encoding } in the order the requests came, so a page load's transfer can be read.
export async function startServer(folder, port = 0) {
  const root = path.resolve(folder);
  await fs.access(path.join(root, 'index.html'));
  const log = [];
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = fileFor(root, request.url);
    let stat = null;
    if (file) stat = await fs.stat(file).catch(() => null);
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const sent = await variantFor(file, stat, acceptedEncodings(request.headers['accept-encoding']));
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': sent.stat.size,
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
    };
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    log.push({ path: new URL(request.url, 'http://127.0.0.1').pathname, bytes: sent.stat.size, encoding: sent.encoding });
    createReadStream(sent.file).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    sent: () => log.slice(),
    reset: () => log.splice(0),
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [folder, portText = '0'] = process.argv.slice(2);
  const port = Number(portText);
  if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  try {
    const { url } = await startServer(folder, port);
    console.log(`Lumora is at ${url} (serving ${path.resolve(folder)} on this machine only; Ctrl-C stops it)`);
  } catch (error) {
    const why = error.code === 'EADDRINUSE' ? `port ${port} is in use (give another: ./web.sh PORT)` : error.message;
    console.error(`serve.mjs: cannot serve ${folder}: ${why}`);
    process.exit(1);
  }
}

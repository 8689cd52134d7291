// Writes FILE.gz and FILE.br beside each FILE of the page, at the strongest settings, for the server
// to send as they are (./web.sh's server does; a real one would be configured the same way). A
// compressed copy that would not be smaller is not written, and a stale one is removed.
//
//   node scripts/web/precompress.mjs FOLDER FILE...

import { promises as fs } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [folder, ...names] = process.argv.slice(2);
if (!folder || names.length === 0) {
  console.error('usage: node precompress.mjs FOLDER FILE...');
  process.exit(2);
}

const encoders = {
  '.gz': (bytes) => gzipSync(bytes, { level: 9 }),
  '.br': (bytes) =>
    brotliCompressSync(bytes, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
};

for (const name of names) {
  const file = path.join(folder, name);
  const bytes = await fs.readFile(file);
  for (const [suffix, encode] of Object.entries(encoders)) {
    const packed = encode(bytes);
    const target = file + suffix;
    if (packed.length >= bytes.length) {
      await fs.rm(target, { force: true });
      continue;
    }
    // Whole or not at all: a server must never send half a file with a valid encoding header.
    const partial = `${target}.partial`;
    await fs.writeFile(partial, packed);
    await fs.rename(partial, target);
  }
}

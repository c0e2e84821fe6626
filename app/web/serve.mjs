// Serves the browser build to this machine only (127.0.0.1): files from one folder, with the
// types browsers insist on (application/wasm), nothing outside the folder, no listings. It
// sends the headers a static host of `scripts/web.sh dist`'s folder should send (README): a
// precompressed copy (.br, .gz) where the browser takes one, hashed names cached for a year,
// everything else asked for again each time.
// Run: node app/web/serve.mjs [FOLDER] [PORT]   (defaults: build-web/dist, 8080; PORT 0 picks one)
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
  '.xml': 'application/xml',
};
// A name with its content's hash in it never changes content (app/web/dist.mjs).
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The best precompressed copy of the file the browser accepts, or the file itself.
async function pick(found, accepted) {
  const takes = new Set(String(accepted || '').split(',').map((p) => p.split(';')[0].trim().toLowerCase()));
  for (const [encoding, suffix] of ENCODINGS) {
    if (!takes.has(encoding)) continue;
    try {
      const info = await stat(found.file + suffix);
      if (info.isFile()) return { file: found.file + suffix, size: info.size, encoding };
    } catch {}
  }
  return found;
}

export function headersFor(name) {
  return {
    'Cache-Control': HASHED.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  };
}

// The file a request names, or null when it names nothing we serve.
async function resolve(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (name.includes('\0')) return null;
  if (name === '/') name = '/lumora.html';
  const file = path.join(root, path.normalize(name));
  if (!TYPES[path.extname(file)]) return null;
  try {
    // Links may not lead out of the folder either.
    const real = await realpath(file);
    if (!real.startsWith(root + path.sep)) return null;
    const info = await stat(real);
    return info.isFile() ? { file: real, size: info.size } : null;
  } catch {
    return null;
  }
}

export async function serve(folder = 'build-web/dist', port = 8080) {
  const root = await realpath(folder);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const found = await resolve(root, request.url);
    if (!found) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
      return;
    }
    const sent = await pick(found, request.headers['accept-encoding']);
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(found.file)],
      'Content-Length': sent.size,
      ...(sent.encoding ? { 'Content-Encoding': sent.encoding } : {}),
      Vary: 'Accept-Encoding',
      ...headersFor(path.basename(found.file)),
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(sent.file).on('error', () => response.destroy()).pipe(response);
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', done);
  });
  return server;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const folder = process.argv[2] || 'build-web/dist';
  const port = Number(process.argv[3] ?? 8080);
  serve(folder, port).then(
    (server) => console.log(`Lumora: http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`),
    (error) => {
      console.error(`lumora serve: ${error.message}`);
      process.exit(1);
    },
  );
}

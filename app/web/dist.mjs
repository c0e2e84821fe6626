// Writes the folder a static host serves: every file under a name carrying its content's hash
// (so it can be cached for good), the page and the service worker under fixed names (so they
// are asked for again), a .gz and a .br copy of whatever compresses, and a service worker that
// precaches all of it for playing offline.
// Run: node app/web/dist.mjs BUILD OUT   (scripts/web.sh dist)
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// The build tooling's packages live with the browser tests' (tests/web/package.json).
const tooling = createRequire(fileURLToPath(new URL('../../tests/web/package.json', import.meta.url)));

export const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;
const COMPRESSED = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest', '.json', '.txt', '.xml']);
// Files the first frame does not need: fetched by the game when it first wants them, and
// precached by the service worker once the game runs.
const LATER = 'later';

function hashed(name, bytes) {
  const digest = createHash('sha256').update(bytes).digest('hex').slice(0, 12);
  const ext = path.extname(name);
  return name.slice(0, name.length - ext.length) + '.' + digest + ext;
}

function walk(dir, base = dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const full = path.join(dir, e.name);
    return e.isDirectory() ? walk(full, base) : [path.relative(base, full).split(path.sep).join('/')];
  });
}

function put(out, name, bytes) {
  const file = path.join(out, name);
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, bytes);
}

export async function writeDist(build, out) {
  rmSync(out, { recursive: true, force: true });
  mkdirSync(out, { recursive: true });
  const names = {};
  const keep = (name, bytes) => {
    names[name] = hashed(name, bytes);
    put(out, names[name], bytes);
  };
  for (const name of ['lumora.js', 'lumora.wasm', 'lumora.data']) keep(name, readFileSync(path.join(build, name)));
  for (const name of walk(path.join(build, 'icons'))) keep('icons/' + name, readFileSync(path.join(build, 'icons', name)));
  const laterDir = path.join(build, LATER);
  const later = {};
  try {
    for (const name of walk(laterDir)) {
      keep(LATER + '/' + name, readFileSync(path.join(laterDir, name)));
      later[name] = names[LATER + '/' + name];
    }
  } catch (e) {
    if (e.code !== 'ENOENT') throw e;
  }

  const manifest = JSON.parse(readFileSync(path.join(build, 'lumora.webmanifest'), 'utf8'));
  for (const icon of manifest.icons) icon.src = names[icon.src] || icon.src;
  keep('lumora.webmanifest', JSON.stringify(manifest));

  // The page learns the hashed names from the one table it reads them from.
  const table = JSON.stringify({
    js: names['lumora.js'], wasm: names['lumora.wasm'], data: names['lumora.data'],
    manifest: names['lumora.webmanifest'], icon: names['icons/lumora-192.png'], worker: 'sw.js', later,
  });
  let page = readFileSync(path.join(build, 'lumora.html'), 'utf8');
  const marked = /\/\*files\*\/[\s\S]*?\/\*files\*\//;
  if (!marked.test(page)) throw new Error('lumora.html has no /*files*/ table to fill');
  page = page.replace(marked, `/*files*/${table}/*files*/`)
    .replace('href="lumora.webmanifest"', `href="${names['lumora.webmanifest']}"`)
    .replace('href="icons/lumora-192.png"', `href="${names['icons/lumora-192.png']}"`);
  writeFileSync(path.join(out, 'lumora.html'), page);
  // What a static host serves for the folder itself.
  writeFileSync(path.join(out, 'index.html'), page);

  const { generateSW } = tooling('workbox-build');
  const { warnings } = await generateSW({
    globDirectory: out,
    globPatterns: ['**/*.{html,js,wasm,data,png,webmanifest}', `${LATER}/**/*`],
    globIgnores: ['sw.js'],
    swDest: path.join(out, 'sw.js'),
    // The data package holds the whole content folder.
    maximumFileSizeToCacheInBytes: 64 * 1024 * 1024,
    // Hashed names need no revision of their own.
    dontCacheBustURLsMatching: HASHED,
    directoryIndex: 'lumora.html',
    navigateFallback: 'lumora.html',
    ignoreURLParametersMatching: [/.*/],
    cleanupOutdatedCaches: true,
    // A new version waits until every page of the old one is closed: the next start, never the
    // middle of a level.
    skipWaiting: false,
    clientsClaim: false,
    inlineWorkboxRuntime: true,
    sourcemap: false,
    mode: 'production',
  });
  for (const w of warnings) console.warn('dist: ' + w);

  for (const name of walk(out)) {
    if (!COMPRESSED.has(path.extname(name)) && !name.startsWith(LATER + '/')) continue;
    const file = path.join(out, name);
    const bytes = readFileSync(file);
    writeFileSync(file + '.gz', gzipSync(bytes, { level: 9 }));
    writeFileSync(file + '.br', brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }));
  }
  return names;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [build = 'build-web', out = path.join(build, 'dist')] = process.argv.slice(2);
  writeDist(build, out).then(
    () => {
      const total = walk(out).reduce((sum, name) => sum + statSync(path.join(out, name)).size, 0);
      console.log(`Wrote ${out} (${(total / 1048576).toFixed(1)} MB with its compressed copies)`);
    },
    (error) => {
      console.error(`lumora dist: ${error.message}`);
      process.exit(1);
    },
  );
}

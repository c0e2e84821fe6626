// The local server hands out the build folder's files and nothing else.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from '../../app/web/serve.mjs';

let top, server, port;

before(async () => {
  top = mkdtempSync(path.join(tmpdir(), 'lumora-serve-'));
  mkdirSync(path.join(top, 'site', 'folder.js'), { recursive: true });
  writeFileSync(path.join(top, 'site', 'lumora.html'), '<p>page</p>');
  writeFileSync(path.join(top, 'site', 'lumora.wasm'), Buffer.from([0, 97, 115, 109]));
  writeFileSync(path.join(top, 'secret.js'), 'outside');
  symlinkSync(path.join(top, 'secret.js'), path.join(top, 'site', 'linked.js'));
  server = await serve(path.join(top, 'site'), 0);
  port = server.address().port;
});

after(() => {
  server?.close();
  rmSync(top, { recursive: true, force: true });
});

// A raw request, so that no client tidies the path first.
function get(target, method = 'GET') {
  return new Promise((done, fail) => {
    const r = request({ host: '127.0.0.1', port, path: target, method }, (response) => {
      let body = '';
      response.on('data', (part) => { body += part; });
      response.on('end', () => done({ status: response.statusCode, type: response.headers['content-type'], body }));
    });
    r.on('error', fail);
    r.end();
  });
}

test('the page and the game files come with their types', async () => {
  const page = await get('/');
  assert.equal(page.status, 200);
  assert.match(page.type, /^text\/html/);
  assert.equal(page.body, '<p>page</p>');
  assert.equal((await get('/lumora.wasm')).type, 'application/wasm');
});

const refused = [
  ['a missing file', '/nothing.js', 404],
  ['a way out of the folder', '/../secret.js', 404],
  ['an encoded way out', '/..%2fsecret.js', 404],
  ['a link out of the folder', '/linked.js', 404],
  ['a file of no served type', '/lumora.txt', 404],
  ['a folder', '/folder.js', 404],
  ['a bad escape', '/%E0%A4%A', 404],
];
for (const [what, target, status] of refused) {
  test(`${what} is not served`, async () => {
    const answer = await get(target);
    assert.equal(answer.status, status);
    assert.doesNotMatch(answer.body, /outside/);
  });
}

test('only reading is allowed', async () => {
  assert.equal((await get('/lumora.html', 'POST')).status, 405);
  assert.equal((await get('/lumora.html', 'HEAD')).status, 200);
});

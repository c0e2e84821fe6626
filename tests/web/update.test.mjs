// A new version of the game put on the server while a level is being played waits: the page
// plays on with the version it started with, and the next start is the new one.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from '../../app/web/serve.mjs';
import { BUILD, PATIENCE, Player, Profile, until, within } from './game.mjs';

const MARK = '<meta name="lumora-test-version" content="next">';
let next, server, port, profile;

// The served folder again, as the next release: its page changed, and so the page's revision
// in the service worker's precache list.
function nextRelease() {
  const dir = mkdtempSync(path.join(tmpdir(), 'lumora-next-'));
  cpSync(BUILD, dir, { recursive: true });
  for (const name of ['lumora.html', 'index.html']) {
    const file = path.join(dir, name);
    writeFileSync(file, readFileSync(file, 'utf8').replace('<head>', '<head>' + MARK));
    rmSync(file + '.gz', { force: true });
    rmSync(file + '.br', { force: true });
  }
  const worker = path.join(dir, 'sw.js');
  const source = readFileSync(worker, 'utf8');
  const changed = source.replace(/(\{url:"(?:lumora|index)\.html",revision:")[0-9a-f]+"/g, '$1next"');
  assert.notEqual(changed, source, 'the page is in the precache list with a revision');
  writeFileSync(worker, changed);
  rmSync(worker + '.gz', { force: true });
  rmSync(worker + '.br', { force: true });
  return dir;
}

// One origin for both releases: the same port, the folder behind it changed.
async function serveFolder(folder) {
  if (server) {
    server.closeAllConnections?.();
    await new Promise((done) => server.close(done));
  }
  server = await serve(folder, port ?? 0);
  port = server.address().port;
  return `http://127.0.0.1:${port}/`;
}

// What the page itself is, and what its service worker hands out for the page's address.
const versions = (player) => within(player.page.evaluate(async () => ({
  document: !!document.querySelector('meta[name="lumora-test-version"]'),
  served: (await (await fetch('lumora.html')).text()).includes('lumora-test-version'),
})), 30000 * PATIENCE, 'the page and what its worker serves');

before(async () => {
  next = nextRelease();
  profile = new Profile();
});

after(async () => {
  await profile?.remove();
  server?.close();
  if (next) rmSync(next, { recursive: true, force: true });
});

test('a new version found mid-level waits for the next start', async () => {
  const url = await serveFolder(BUILD);
  const player = await Player.open(await profile.open(), url);
  await player.running();
  await until('the service worker', async () => (await player.status()).worker === 'ready', { timeout: 60000 });
  // The first visit's page is in no worker's charge; the second start is, as a player's is.
  await player.page.reload();
  await player.running();
  assert.equal(await player.page.evaluate(() => !!navigator.serviceWorker.controller), true);
  await player.page.evaluate(() => { window.sameDocument = true; });
  await player.pressFor('ButtonPlay', 'the world list', async () => (await player.state()).menu === 'WorldSelectMenu');
  await player.pressFor('WorldPacksHolder/0/0/1', 'the level list', async () => (await player.state()).menu === 'LevelSelectMenu');
  await player.pressFor('LevelPacksHolder/0/0/1', 'the level', async () => {
    const s = await player.state();
    return s.scene === 'Level' && !s.curtain;
  });
  const words = await player.probe('words');

  await serveFolder(next);
  await within(player.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update())),
    60000 * PATIENCE, 'the service worker to look for a new version');
  await until('the new version to wait', async () => (await player.status()).worker === 'update-waiting',
    { timeout: 60000 });
  // Still the same page, in the same level, given its own version's files.
  assert.equal(await player.page.evaluate(() => window.sameDocument), true);
  assert.equal((await player.state()).scene, 'Level');
  assert.deepEqual(await player.probe('words'), words);
  assert.deepEqual(await versions(player), { document: false, served: false });

  // Closed and started again, with the server gone: only the new worker's cache has the new page.
  await player.page.close();
  server.closeAllConnections?.();
  await new Promise((done) => server.close(done));
  server = null;
  const again = await Player.open(profile.context, url);
  try {
    await again.running();
    assert.deepEqual(await versions(again), { document: true, served: true });
    assert.equal(await again.page.evaluate(async () => !(await navigator.serviceWorker.getRegistration()).waiting), true);
  } finally {
    await again.close();
  }
});

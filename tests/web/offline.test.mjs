// The game as a phone keeps it: installable (Chromium's own check finds nothing missing), and
// once opened online, started again and played with no network at all.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Player, Profile, startServer, until } from './game.mjs';

let server, url, profile, player;

before(async () => {
  ({ server, url } = await startServer());
  profile = new Profile();
  player = await Player.open(await profile.open(), url);
  await player.running();
});

after(async () => {
  await profile?.remove();
  server?.close();
});

test('Chromium finds the game installable', async () => {
  const cdp = await profile.context.newCDPSession(player.page);
  const { installabilityErrors } = await until('the installability check', async () => {
    // The check needs the service worker in charge of nothing yet; it only needs it to exist.
    if ((await player.status()).state !== 'running') return null;
    return cdp.send('Page.getInstallabilityErrors');
  });
  assert.deepEqual(installabilityErrors, []);
  const { url: manifestUrl, errors, data } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, [], `manifest ${manifestUrl}`);
  const manifest = JSON.parse(data);
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  const purposes = manifest.icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
  assert.deepEqual(purposes, ['192x192 any', '512x512 any', '512x512 maskable']);
  for (const icon of manifest.icons) {
    const response = await player.page.request.get(new URL(icon.src, manifestUrl).href);
    assert.equal(response.headers()['content-type'], 'image/png', icon.src);
  }
});

test('a level is played after a reload with no network', async () => {
  await until('the service worker to hold every file', async () => (await player.status()).worker === 'ready',
    { timeout: 60000 });
  await profile.context.setOffline(true);
  const requests = [];
  player.page.on('requestfailed', (r) => requests.push(r.url()));
  await player.page.reload();
  await player.running();
  await player.playLevel();
  await until('the finished pop-up', async () => (await player.state()).finished);
  assert.deepEqual(requests, [], 'nothing asked of the network failed');
  assert.deepEqual(player.problems, []);
});

test('the first visit fetches the meanings, the daily pool and the word list only after the first frame', async () => {
  const fresh = new Profile();
  try {
    const context = await fresh.open();
    const page = await context.newPage();
    await page.goto(url);
    await new Player(page).running();
    const status = await until('the later files', async () => {
      const s = await page.evaluate(() => window.lumora.later);
      const states = Object.values(s);
      return states.length && states.every((v) => v !== 'loading') && s;
    });
    assert.deepEqual(Object.keys(status).sort(), ['Daily.xml', 'Meanings.txt', 'MeaningsExceptions.txt', 'Words.txt']);
    assert.ok(Object.values(status).every((v) => v === 'arrived'), JSON.stringify(status));
    // Both times on the page's own clock.
    const early = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((r) => r.name.includes('/later/') && r.startTime < window.lumora.firstFrameAt).map((r) => r.name));
    assert.deepEqual(early, [], 'fetched before the first frame');
  } finally {
    await fresh.remove();
  }
});

// The page around the game: how it fits a window, what it shows while loading, and what it says
// when the browser lacks something the game needs.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { decodePng } from './png.mjs';
import { Player, Profile, startServer, until } from './game.mjs';

let server, url, profile;

before(async () => {
  ({ server, url } = await startServer());
  profile = new Profile();
  // The loading screen is what a first visit sees: no service worker answers in its place.
  await profile.open({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, serviceWorkers: 'block' });
});

after(async () => {
  await profile?.remove();
  server?.close();
});

test('a wide window gets the game to its edges, the portrait design in the middle', async () => {
  const player = await Player.open(profile.context, url);
  await player.running();
  await until('the splash or later', async () => (await player.state()).scene !== 'Intro');
  const canvas = await player.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  assert.deepEqual(canvas, [1280, 720]);
  const layout = await player.probe('layout');
  assert.deepEqual(layout.safe, [0, 0, 1280, 720], 'no insets on a desktop: the safe area is the window');
  const { width, channels, pixels } = decodePng(await player.screenshot());
  const rgb = (x, y) => {
    const at = (y * width + x) * channels;
    return [pixels[at], pixels[at + 1], pixels[at + 2]];
  };
  // The page is black behind the canvas; the game's warm backdrop reaches the window's sides.
  const page = [0, 0, 0];
  for (const y of [2, 360, 717]) {
    for (const x of [1, 20, width / 2, width - 20, width - 2])
      assert.notDeepEqual(rgb(x, y), page, `page colour at ${x},${y}`);
  }
  await player.page.close();
});

test('the loading bar shows until the game has what it needs', async () => {
  const page = await profile.context.newPage();
  let release;
  const held = new Promise((done) => { release = done; });
  await page.route('**/lumora*.data', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(url);
  const player = new Player(page);
  await until('the download to start', async () => (await page.locator('#bar').isVisible()));
  // The page closed just before may leave its heartbeat for a few seconds: "open elsewhere" first.
  await until('the loading state', async () => (await player.status()).state === 'loading');
  assert.match(await page.locator('#message').innerText(), /Loading Lumora/);
  release();
  await player.running();
  assert.equal(await page.locator('#curtain').isVisible(), false);
  await page.close();
});

const lacking = [
  ['WebAssembly', 'delete window.WebAssembly', /no WebAssembly/],
  ['IndexedDB', 'Object.defineProperty(window, "indexedDB", { value: undefined })', /storage for saved progress/],
  ['Web Locks', 'Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined })', /two tabs/],
];

for (const [what, removal, said] of lacking) {
  test(`a browser without ${what} is told so, and nothing starts`, async () => {
    const page = await profile.context.newPage();
    const requested = [];
    page.on('request', (r) => requested.push(new URL(r.url()).pathname));
    await page.addInitScript(removal);
    await page.goto(url);
    const player = new Player(page);
    await until('the page to give up', async () => (await player.status()).state === 'error');
    assert.match(await page.locator('#message').innerText(), said);
    assert.ok(!requested.some((p) => /^\/lumora\.[0-9a-f]+\.(js|wasm|data)$/.test(p)), `fetched ${requested}`);
    await page.close();
  });
}

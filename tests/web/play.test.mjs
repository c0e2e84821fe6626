// The browser build as a player meets it: the menu, PLAY, a level finished by dragging over the
// wheel, and the progress still there in a new browser session.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { decodePng, colourSpread } from './png.mjs';
import { BUILD, Player, Profile, startServer, until } from './game.mjs';

// Beside the served folder, never in it.
const shots = path.resolve(BUILD, '..', 'screenshots');
let server, url, profile, player;
let earned = null;

before(async () => {
  ({ server, url } = await startServer());
  mkdirSync(shots, { recursive: true });
  profile = new Profile();
  player = await Player.open(await profile.open(), url);
});

after(async () => {
  await profile?.remove();
  server?.close();
});

function assertPicture(png, what) {
  const spread = colourSpread(decodePng(png));
  assert.ok(spread.colours >= 20 && spread.commonest < 0.9, `${what} looks blank: ${JSON.stringify(spread)}`);
}

test('the menu renders at the screen pixel density', async () => {
  const first = await player.running();
  console.log(`first frame ${first.firstFrameMs} ms after the page started`);
  await until('the main menu', async () => (await player.state()).scene === 'MainScene');
  // A first launch's how-to-play cards rise over the menu a moment after it shows, and PLAY
  // takes presses beneath them while they are faint: closed first, so PLAY is judged as it stays.
  await until('the how-to-play cards to be closed', () => player.closeHowToPlay(), { timeout: 60000 });
  await player.pressable('ButtonPlay');
  const play = await player.probe('object ButtonPlay');
  assert.ok(play.shown && play.hit, 'PLAY is shown and takes presses');
  const canvas = await player.page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  assert.deepEqual(canvas, { width: 1080, height: 1920, cssWidth: 540, cssHeight: 960 });
  assertPicture(await player.screenshot(path.join(shots, 'menu.png')), 'the menu');
});

test('PLAY opens the map', async () => {
  await player.pressFor('ButtonPlay', 'the world list', async () => (await player.state()).menu === 'WorldSelectMenu');
});

test('a level is finished by dragging over the wheel', async () => {
  await player.pressFor('WorldPacksHolder/0/0/1', 'the level list', async () => (await player.state()).menu === 'LevelSelectMenu');
  await player.pressFor('LevelPacksHolder/0/0/1', 'the level', async () => {
    const s = await player.state();
    return s.scene === 'Level' && !s.curtain;
  });
  const start = await player.state();
  const words = await player.probe('words');
  assert.ok(words.length > 0, 'the level has words to find');
  for (const word of words) {
    await player.swipe(word);
    await until(`${word} in the grid`, async () => !(await player.probe('words')).includes(word), { timeout: 5000 });
    if (word === words[0]) assertPicture(await player.screenshot(path.join(shots, 'level.png')), 'the level');
  }
  const finished = await until('the finished pop-up', async () => {
    const s = await player.state();
    return s.finished && s;
  });
  assert.ok(finished.stars > start.stars, `stars went from ${start.stars} to ${finished.stars}`);
  assertPicture(await player.screenshot(path.join(shots, 'finished.png')), 'the finished level');
  earned = finished.stars;
  // What was saved is in the browser's storage by the time the pop-up shows.
  const storage = await player.storage();
  assert.ok(storage.written > 0 && !storage.busy && storage.queued.length === 0, JSON.stringify(storage));
});

test('the progress is still there in a new browser session', async (t) => {
  if (earned === null) return t.skip('no level was finished');
  await profile.close();
  player = await Player.open(await profile.open(), url);
  await player.running();
  await until('the main menu', async () => (await player.state()).scene === 'MainScene');
  assert.equal((await player.state()).stars, earned);
});

test('a second tab waits while the game is open in the first', async () => {
  const second = await Player.open(profile.context, url);
  await until('the second tab to say so', async () => (await second.status()).state === 'elsewhere');
  const shown = await second.page.locator('#message').innerText();
  assert.match(shown, /already open in another tab/);
  await player.page.close();
  await second.running();
  player = second;
});

test('the game goes quiet when the page is hidden, with nothing but its own save left to write', async () => {
  await until('the main menu', async () => (await player.state()).scene === 'MainScene');
  const sound = () => player.page.evaluate(() => window.Module.SDL2?.audioContext?.state);
  await until('the sound to play', async () => (await sound()) === 'running');
  const visibility = (hidden) => player.page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await visibility(true);
  // Whatever pausing saved is written at once, and it is the settings file alone: the close
  // path walks no folder.
  const settled = await until('the save on hiding', async () => {
    const s = await player.storage();
    return !s.busy && s.queued.length === 0 && s;
  }, { timeout: 5000 });
  for (const file of settled.lastWritten) assert.match(file, /^\/lumora\/settings\.db(-journal)?$/);
  await until('the sound to hold', async () => (await sound()) === 'suspended', { timeout: 5000 });
  await visibility(false);
  await until('the sound to come back', async () => (await sound()) === 'running', { timeout: 5000 });
  assert.deepEqual(player.problems, []);
});

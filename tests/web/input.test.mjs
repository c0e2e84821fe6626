// Touch and the keyboard reach the game as they do on the desktop: a tap presses, a finger
// drags over the wheel, typed letters and Enter judge a word.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Player, Profile, startServer, until } from './game.mjs';

let server, url, profile, player, touch;

before(async () => {
  ({ server, url } = await startServer());
  profile = new Profile();
  const context = await profile.open({ hasTouch: true, isMobile: true });
  player = await Player.open(context, url);
  touch = await context.newCDPSession(player.page);
});

after(async () => {
  await profile?.remove();
  server?.close();
});

async function tap(objectPath) {
  const found = await until(`${objectPath} to take a press`, async () => {
    const [o, s] = [await player.probe('object ' + objectPath), await player.state()];
    return o.found && o.shown && o.hit && !s.curtain && o;
  });
  const [[x, y]] = await player.toPage([found.centre]);
  await player.page.touchscreen.tap(x, y);
}

// One finger along the probe's path, a point an animation frame.
async function drag(word) {
  const points = await player.toPage(await player.probe('swipe ' + word));
  assert.ok(points.length > 1, `a path for ${word}`);
  const at = ([x, y]) => [{ x, y, id: 1 }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(points[0]) });
  for (const p of points.slice(1)) {
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(p) });
    await player.nextFrame();
  }
  await player.nextFrame();
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const found = (word) => until(`${word} in the grid`, async () => !(await player.probe('words')).includes(word), { timeout: 5000 });

test('taps walk from the menu into a level', async () => {
  await player.running();
  await tap('ButtonPlay');
  await until('the world list', async () => (await player.state()).menu === 'WorldSelectMenu');
  await tap('WorldPacksHolder/0/0/1');
  await until('the level list', async () => (await player.state()).menu === 'LevelSelectMenu');
  await tap('LevelPacksHolder/0/0/1');
  await until('the level', async () => {
    const s = await player.state();
    return s.scene === 'Level' && !s.curtain;
  });
});

test('a finger dragged over the wheel finds a word', async () => {
  const [word] = await player.probe('words');
  await drag(word);
  await found(word);
});

test('typed letters and Enter find a word', async () => {
  const [word] = await player.probe('words');
  await player.page.keyboard.type(word, { delay: 40 });
  await player.page.keyboard.press('Enter');
  await found(word);
  assert.deepEqual(player.problems, []);
});

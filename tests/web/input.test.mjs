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
  // The phone's vibrator, as the page sees it: every buzz is kept for the test to read.
  await context.addInitScript(() => {
    window.buzzes = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {
      configurable: true,
      value(pattern) { window.buzzes.push(pattern); return true; },
    });
  });
  player = await Player.open(context, url);
  touch = await context.newCDPSession(player.page);
});

after(async () => {
  await profile?.remove();
  server?.close();
});

// One finger along the probe's path, a point an animation frame.
const drag = (word) => player.drag(touch, word);

const buzzes = () => player.page.evaluate(() => window.buzzes.slice());
// What would show that a swipe moved the page: a scroll, a zoom, a selection.
const pageMoved = () => player.page.evaluate(() => ({
  scroll: [window.scrollX, window.scrollY],
  zoom: window.visualViewport ? window.visualViewport.scale : 1,
  selected: String(window.getSelection()),
}));
const still = { scroll: [0, 0], zoom: 1, selected: '' };

const found = (word) => until(`${word} in the grid`, async () => !(await player.probe('words')).includes(word), { timeout: 5000 });

test('taps walk from the menu into a level', async () => {
  await player.running();
  await player.openLevel(0, { touch: true });
});

test('a finger dragged over the wheel finds a word, with a short buzz', async () => {
  const [word] = await player.probe('words');
  const before = (await buzzes()).length;
  await drag(word);
  await found(word);
  const buzzed = (await buzzes()).slice(before);
  assert.equal(buzzed.length, 1, `buzzes ${JSON.stringify(buzzed)}`);
  assert.ok(buzzed[0] > 0 && buzzed[0] <= 100, `a short buzz, not ${buzzed[0]} ms`);
  assert.deepEqual(await pageMoved(), still);
});

test('a second finger neither starts a word nor breaks the first', async () => {
  const [word] = await player.probe('words');
  const points = await player.toPage(await player.probe('swipe ' + word));
  assert.ok(points.length > 4, `a path for ${word}`);
  const first = ([x, y]) => ({ x, y, id: 1 });
  // The second finger lands on the word's last letter while the first is still on its way, then
  // slides back over the wheel: taken for the pointer, it would spoil the word.
  const second = ([x, y]) => ({ x, y, id: 2 });
  const back = points.slice().reverse();
  const half = Math.floor(points.length / 2);
  const send = (type, touchPoints) => touch.send('Input.dispatchTouchEvent', { type, touchPoints });
  await send('touchStart', [first(points[0])]);
  for (const p of points.slice(1, half)) {
    await send('touchMove', [first(p)]);
    await player.nextFrame();
  }
  await send('touchStart', [first(points[half - 1]), second(back[0])]);
  await player.nextFrame();
  for (let i = half; i < points.length; ++i) {
    await send('touchMove', [first(points[i]), second(back[Math.min(i - half + 1, back.length - 1)])]);
    await player.nextFrame();
  }
  await player.nextFrame();
  await send('touchEnd', []);
  await found(word);
  assert.deepEqual(await pageMoved(), still);
});

test('two fingers pinching the game neither zoom nor scroll the page', async () => {
  const box = await player.page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    // On the counter below the wheel, clear of the grid's rows and of every button.
    return { x: r.left + r.width * 0.8, y: r.top + r.height * 0.96 };
  });
  const send = (type, touchPoints) => touch.send('Input.dispatchTouchEvent', { type, touchPoints });
  const at = (d) => [{ x: box.x - d, y: box.y, id: 1 }, { x: box.x + d / 4, y: box.y - 20, id: 2 }];
  await send('touchStart', at(10));
  for (let d = 20; d <= 120; d += 10) {
    await send('touchMove', at(d));
    await player.nextFrame();
  }
  await send('touchEnd', []);
  await player.nextFrame();
  assert.deepEqual(await pageMoved(), still);
  // A long press on the game opens no menu: the page turns the context menu down.
  const refused = await player.page.evaluate(() => {
    const e = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    return !document.getElementById('canvas').dispatchEvent(e);
  });
  assert.ok(refused, 'the context menu is not turned down');
  // The page stays zoomable for a player who needs it: no user-scalable=no in the viewport.
  const viewport = await player.page.evaluate(() => document.querySelector('meta[name=viewport]').content);
  assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/);
});

test('typed letters and Enter find a word', async () => {
  const [word] = await player.probe('words');
  await player.page.keyboard.type(word, { delay: 40 });
  await player.page.keyboard.press('Enter');
  await found(word);
  assert.deepEqual(player.problems, []);
});

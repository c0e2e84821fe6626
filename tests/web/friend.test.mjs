// A friend's puzzle from a link: the page opens lumora.html#p=CODE, the word list arrives after
// the first download, the puzzle is finished by touch, and "Share result" hands over the text.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { BUILD, Player, Profile, startServer, until } from './game.mjs';

// The puzzle of "plate", as `lumora --make-puzzle plate` prints it.
const CODE = 'LUM1-LTEPA-J';
const shots = path.resolve(BUILD, '..', 'screenshots');
let server, url, profile, context, player, touch;

before(async () => {
  ({ server, url } = await startServer());
  mkdirSync(shots, { recursive: true });
  profile = new Profile();
  context = await profile.open({ hasTouch: true, isMobile: true });
});

after(async () => {
  await profile?.remove();
  server?.close();
});

const drag = (word) => player.drag(touch, word);

test('a #p= link opens the friend puzzle, finished by touch, and its result is shared', async () => {
  const asked = [];
  context.on('request', (r) => asked.push(new URL(r.url()).pathname));
  player = await Player.open(context, url + 'lumora.html#p=' + CODE.toLowerCase());
  touch = await context.newCDPSession(player.page);
  await player.running();
  assert.ok(asked.some((p) => /\/Words(\.[0-9a-f]{12})?\.txt$/.test(p)), 'the word list is fetched on its own');
  await until('the friend puzzle', async () => {
    const s = await player.state();
    return s.scene === 'Level' && !s.curtain;
  });
  const words = await player.probe('words');
  assert.ok(words.length >= 3, `the puzzle has its words: ${words}`);
  for (const word of words) {
    await drag(word);
    await until(`${word} in the grid`, async () => !(await player.probe('words')).includes(word), { timeout: 5000 });
  }
  await until('the finished pop-up', async () => (await player.state()).finished);
  await player.screenshot(path.join(shots, 'friend-finished.png'));
  const shared = await player.pressFor('BtnShareResult', 'the shared result',
    () => player.page.evaluate(() => window.Module.lumoraSharedText), { touch: true });
  const lines = shared.trim().split('\n');
  assert.equal(lines[0], 'Lumora friend puzzle ' + CODE);
  assert.equal(lines[1], `${words.length}/${words.length} words, 0 hints`);
  assert.equal(lines.length, 2 + words.length);
  for (const word of words) assert.ok(!shared.includes(word), `the result spoils ${word}`);
  assert.deepEqual(player.problems, []);
});

test('a damaged link opens the game, not a guessed puzzle', async () => {
  await player?.page.close();  // one tab plays at a time
  player = await Player.open(context, url + 'lumora.html#p=LUM1-LTEPA-K');
  await player.running();
  // The menu comes and says why on "Enter a code"; no level was opened on a guess.
  await until('the menu saying why', async () => (await player.probe('object PopUpFriends')).shown, { timeout: 20000 });
  assert.equal((await player.state()).scene, 'MainScene');
  await player.screenshot(path.join(shots, 'friend-refused-link.png'));
});

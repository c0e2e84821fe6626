// Sharing the finished level from the page: the PNG goes to the share sheet where the browser
// can send files (a stand-in sheet here, as desktop Chromium has none), else it is downloaded;
// a toast says which.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Player, Profile, startServer, until } from './game.mjs';

const PNG = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
let server, url, profile;

before(async () => {
  ({ server, url } = await startServer());
  profile = new Profile();
  await profile.open({ acceptDownloads: true });
});

after(async () => {
  await profile?.remove();
  server?.close();
});

async function finishedLevel(level, setup) {
  const page = await profile.context.newPage();
  if (setup) await page.addInitScript(setup);
  await page.goto(url);
  const player = new Player(page);
  player.problems = [];
  page.on('pageerror', (e) => player.problems.push(e.message));
  await player.running();
  // The first test finishes level 1, which unlocks level 2 for the second.
  await player.playLevel(level);
  await until('the finished pop-up', async () => (await player.state()).finished);
  return player;
}

const toast = (player, said) => until(`the toast "${said}"`, async () => said.test((await player.state()).toast));

test('without a share sheet for files the picture is downloaded', async (t) => {
  const player = await finishedLevel(0);
  t.after(() => player.page.close());
  let file = null;
  player.page.on('download', (d) => { file ??= d; });
  // A busy machine takes its time over the capture.
  await player.pressFor('BtnShare', 'the download', () => file, { again: 10000, timeout: 90000 });
  assert.match(file.suggestedFilename(), /^[A-Za-z0-9._-]+\.png$/);
  const stream = await file.createReadStream();
  const chunks = [];
  for await (const chunk of stream) chunks.push(chunk);
  assert.deepEqual([...Buffer.concat(chunks).subarray(0, 8)], PNG);
  await toast(player, /^Picture downloaded\. Find it in your downloads\.$/);
});

test('where the browser shares files the PNG goes to its share sheet', async (t) => {
  // A phone's share sheet: takes files, keeps what it was given.
  const player = await finishedLevel(1, () => {
    window.shared = [];
    navigator.canShare = (data) => Array.isArray(data.files) && data.files.every((f) => f.type === 'image/png');
    navigator.share = async (data) => {
      const file = data.files[0];
      window.shared.push({ name: file.name, type: file.type, head: [...new Uint8Array(await file.arrayBuffer()).slice(0, 8)] });
    };
  });
  t.after(() => player.page.close());
  await player.pressFor('BtnShare', 'the share sheet to be asked', () => player.page.evaluate(() => window.shared.length > 0),
    { again: 10000, timeout: 90000 });
  await toast(player, /^Picture ready to share\. Choose where to send it\.$/);
  const shared = await until('the share sheet', () => player.page.evaluate(() => window.shared.length && window.shared));
  // One picture a press (a press a busy page did not take is made again).
  assert.equal(shared.length, player.presses);
  assert.equal(shared[0].type, 'image/png');
  assert.deepEqual(shared[0].head, PNG);
  assert.deepEqual(player.problems, []);
});

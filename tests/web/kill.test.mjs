// A finished level survives the browser being killed the moment its pop-up shows: the pop-up
// waits for the save to be in IndexedDB, so there is no moment when the player sees a level
// as finished that a kill could take back.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { Player, launchKillable, startServer, until } from './game.mjs';

const TRIALS = Number(process.env.LUMORA_KILL_TRIALS || 20);
let server, url;

before(async () => {
  ({ server, url } = await startServer());
});

after(() => server?.close());

async function openGame(context) {
  const player = await Player.open(context, url);
  await player.running();
  await until('the main menu', async () => (await player.state()).scene === 'MainScene');
  return player;
}

// The first level on a fresh profile, finished; the browser killed as soon as its pop-up
// shows; then the same profile opened again.
async function trial(n) {
  const dir = mkdtempSync(path.join(tmpdir(), 'lumora-kill-'));
  let browser = await launchKillable(dir);
  try {
    let player = await openGame(browser.context);
    const before = (await player.state()).stars;
    await player.playLevel();
    // Polled every animation frame, so the kill follows the first frame that shows it.
    const shown = await player.page.waitForFunction(() => {
      const s = window.lumora.probe('state');
      return s.finished && { stars: s.stars, writing: window.lumora.storage.busy || window.lumora.storage.queued.length > 0 };
    }, null, { polling: 'raf', timeout: 20000 }).then((h) => h.jsonValue());
    await browser.kill();
    assert.equal(shown.writing, false, `trial ${n}: a write was still under way when the pop-up showed`);
    assert.ok(shown.stars > before, `trial ${n}: the finish paid no stars`);

    browser = await launchKillable(dir);
    player = await Player.open(browser.context, url);
    await player.running();
    assert.equal((await player.state()).stars, shown.stars, `trial ${n}: the level was lost`);
  } finally {
    await browser.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

test(`a level finished is kept when the browser is killed at its pop-up, ${TRIALS} times of ${TRIALS}`, async () => {
  for (let n = 1; n <= TRIALS; ++n) await trial(n);
});

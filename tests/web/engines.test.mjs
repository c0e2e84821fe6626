// The game on Firefox and WebKit as on Chromium: a level played and kept before its pop-up
// shows, the level kept when the browser is killed right then, the second-tab message, and a
// start with the server gone.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { engineProblem, launchEngine } from './engines.mjs';
import { Player, startServer, until } from './game.mjs';
import { decodePng, lightSeams } from './png.mjs';

const ENGINES = (process.env.LUMORA_WEB_ENGINES || 'firefox,webkit').split(',').filter(Boolean);
// Each WebKit trial starts WebKitWebDriver and a browser twice, about 17 s on a fast machine and
// far longer on CI's two cores: 5 trials there (20 of 20 were run by hand), 20 on Firefox.
const TRIALS = { firefox: 20, webkit: 5 };
const trialsOf = (engine) => Number(process.env.LUMORA_KILL_TRIALS || TRIALS[engine]);

let server, url;
before(async () => {
  ({ server, url } = await startServer());
});
after(() => server?.close());

// Waits in the page, frame by frame, for the finished pop-up; says what the storage was doing
// on the frame it first showed. Bounded in the page, under the drivers' limits for one call
// (WebKit's is 60 s), so a pop-up that never comes says what the game was doing.
const atPopUp = async (player) => {
  const shown = await player.page.evaluate(() => new Promise((done) => {
    const end = performance.now() + 50000;
    const look = () => {
      const s = window.lumora.probe('state');
      if (!s.finished) {
        if (performance.now() > end) return done({ late: JSON.stringify(s) });
        return requestAnimationFrame(look);
      }
      const storage = window.lumora.storage;
      done({ stars: s.stars, writing: storage.busy || storage.queued.length > 0 });
    };
    look();
  }));
  if (shown.late) throw new Error(`no finished pop-up within 50 s: ${shown.late}`);
  return shown;
};

// A start right after a kill waits a few seconds, saying the game is open elsewhere, until the
// killed game's heartbeat is stale; a slow machine needs more than Player.running's 30 s then.
async function running(player) {
  await until('the first frame', async () => {
    const s = await player.status();
    if (s.state === 'error') throw new Error('the page failed: ' + s.error);
    return s.state === 'running';
  }, { timeout: 90000 });
  return player;
}

async function openGame(browser) {
  return running(await Player.open(browser, url));
}

for (const engine of ENGINES) {
  describe(engine, { skip: engineProblem(engine) || false }, () => {
    let dir, browser, player;
    before(async () => {
      dir = mkdtempSync(path.join(tmpdir(), `lumora-${engine}-`));
      browser = await launchEngine(engine, dir);
      player = await openGame(browser);
    });
    after(async () => {
      await browser?.close();
      rmSync(dir, { recursive: true, force: true });
    });

    // Firefox once drew a light one-pixel line across the breathing PLAY disc in some frames.
    test('the PLAY disc shows no seam, frame after frame', async () => {
      await until('the main menu', async () => (await player.state()).scene === 'MainScene');
      await until('the how-to-play cards', () => player.closeHowToPlay(), { timeout: 60000 });
      await until('PLAY to take a press', async () => (await player.probe('object ButtonPlay')).hit);
      for (let frame = 0; frame < 6; ++frame) {
        // Inside the disc, clear of its rim, in the screenshot's pixels.
        const disc = await player.probe('object ButtonPlay');
        const [[x, y], [rim]] = await player.toPage([disc.centre, [disc.centre[0] + disc.size[0] / 2, disc.centre[1]]]);
        const k = await player.page.evaluate(() => window.devicePixelRatio || 1);
        const half = Math.floor(0.6 * (rim - x) * k);
        const [cx, cy] = [Math.round(x * k), Math.round(y * k)];
        const image = decodePng(await player.screenshot());
        const box = { x0: cx - half, y0: cy - half, x1: cx + half, y1: cy + half };
        assert.deepEqual(lightSeams(image, box), [], `frame ${frame}`);
        await player.nextFrame();
      }
    });

    test('a level is played, and its save is written before its pop-up shows', async () => {
      await player.playLevel();
      const shown = await atPopUp(player);
      assert.equal(shown.writing, false);
      assert.ok(shown.stars > 0);
    });

    test('a second tab says the game is open elsewhere', async () => {
      const second = await Player.open(browser, url);
      await until('the second tab to say so', async () => (await second.status()).state === 'elsewhere');
      const said = await second.page.evaluate(() => document.getElementById('message').textContent);
      assert.match(said, /already open in another tab/);
      await second.page.close();
    });

    test('with the server gone the game starts from its service worker and plays', async () => {
      await until('the service worker', async () => (await player.status()).worker === 'ready', { timeout: 60000 });
      server.close();
      server.closeAllConnections?.();
      try {
        await player.page.reload();
        await player.running();
        // The first level is finished already: the second, unlocked by it.
        await player.playLevel(1);
        await atPopUp(player);
      } finally {
        ({ server, url } = await startServer());
      }
    });

    // Firefox itself refuses a second process on a profile in use; WebKitGTK lets it run, and
    // only the storage is shared between the two.
    test('a second browser on the same profile says the game is open elsewhere, and starts once the first is killed',
      { skip: engine !== 'webkit' && `${engine} refuses a second process on one profile by itself` },
      async () => {
        const other = await launchEngine(engine, dir);
        try {
          // The same origin as the first: a server started again may listen on another port.
          const second = await Player.open(other, await player.page.evaluate(() => location.href));
          await until('the second browser to say so', async () => (await second.status()).state === 'elsewhere', { timeout: 60000 });
          assert.match(await second.page.evaluate(() => document.getElementById('message').textContent), /already open in another/);
          await browser.kill();
          browser = other;
          await running(second);
          player = second;
        } finally {
          if (browser !== other) await other.close();
        }
      });

    test(`a level finished is kept when the browser is killed at its pop-up, ${trialsOf(engine)} times of ${trialsOf(engine)}`, async () => {
      const trials = trialsOf(engine);
      await browser.close();
      browser = null;
      // A trial the driver or the browser broke off (a WebDriver error, a page that crashed) says
      // nothing of the save: it is run again, a few times at most. A level lost fails at once.
      let brokenOff = 0;
      for (let n = 1; n <= trials; ++n) {
        const trialDir = mkdtempSync(path.join(tmpdir(), `lumora-${engine}-kill-`));
        let b = null;
        try {
          b = await launchEngine(engine, trialDir);
          let p = await openGame(b);
          await p.playLevel();
          const shown = await atPopUp(p);
          await b.kill();
          assert.equal(shown.writing, false, `trial ${n}: a write was under way at the pop-up`);
          b = await launchEngine(engine, trialDir);
          p = await openGame(b);
          assert.equal((await p.state()).stars, shown.stars, `trial ${n}: the level was lost`);
        } catch (e) {
          if (e instanceof assert.AssertionError || ++brokenOff > 3) throw e;
          console.log(`trial ${n} broken off by the driver, run again: ${e.message}`);
          --n;
        } finally {
          await b?.close().catch(() => {});
          rmSync(trialDir, { recursive: true, force: true });
        }
      }
    });
  });
}

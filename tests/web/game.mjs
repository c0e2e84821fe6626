// The browser build in Debian's Chromium, played through the page's own pointer: a server on
// 127.0.0.1, a browser with a profile of its own, and a player that presses and swipes where
// the page's probe says things are.
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../../app/web/serve.mjs';

export const BUILD = process.env.LUMORA_WEB_BUILD || path.resolve(import.meta.dirname, '../../build-web/dist');

// The system's Chromium from PATH: the driver never brings a browser of its own.
export function findChromium() {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error('chromium is not on PATH (bash scripts/setup.sh --web installs it)');
}

export async function startServer() {
  const server = await serve(BUILD, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// A browser profile that outlives one browser: closing and launching again is a new session on
// the same storage.
export class Profile {
  constructor() {
    this.dir = mkdtempSync(path.join(tmpdir(), 'lumora-chromium-'));
    this.context = null;
  }
  async open(options = {}) {
    await this.close();
    this.context = await chromium.launchPersistentContext(this.dir, {
      executablePath: findChromium(),
      headless: true,
      // Chromium refuses its sandbox to root, which CI is.
      // The game's sound starts without a click here, as it does once a player has clicked.
      args: ['--autoplay-policy=no-user-gesture-required', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
      viewport: { width: 540, height: 960 },
      deviceScaleFactor: 2,
      ...options,
    });
    this.context.setDefaultNavigationTimeout(30000 * PATIENCE);
    return this.context;
  }
  async close() {
    if (this.context) {
      await within(this.context.close(), 60000 * PATIENCE, 'the browser to close').catch((e) => console.warn(e.message));
    }
    this.context = null;
  }
  async remove() {
    await this.close();
    rmSync(this.dir, { recursive: true, force: true });
  }
}

// A Chromium of our own starting, on a profile folder, driven over the DevTools protocol: a
// browser that can be killed outright (SIGKILL to its whole process group), as a phone's
// system kills a page it needs the memory of.
export async function launchKillable(dir) {
  const child = spawn(findChromium(), [
    '--headless', `--user-data-dir=${dir}`, '--remote-debugging-port=0', '--no-first-run',
    '--no-default-browser-check', '--autoplay-policy=no-user-gesture-required', '--window-size=540,960',
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), 'about:blank',
  ], { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((done, fail) => {
    let said = '';
    const timer = setTimeout(() => fail(new Error('chromium gave no DevTools address: ' + said)), 30000);
    child.stderr.on('data', (chunk) => {
      said += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(said);
      if (found) {
        clearTimeout(timer);
        done(found[1]);
      }
    });
    child.once('exit', (code) => fail(new Error(`chromium ended (${code}): ${said}`)));
  });
  child.stderr.resume();
  const browser = await chromium.connectOverCDP(endpoint);
  const ended = new Promise((done) => child.once('exit', done));
  browser.contexts()[0].setDefaultNavigationTimeout(30000 * PATIENCE);
  return {
    context: browser.contexts()[0],
    async kill() {
      try {
        process.kill(-child.pid, 'SIGKILL');
      } catch {}
      await ended;
    },
    async close() {
      await browser.close().catch(() => {});
      await this.kill();
    },
  };
}

// On a machine of two cores the software-drawn game takes seconds over what takes it a fraction of
// one on a workstation, more so with two browsers at once: every wait stretches by this much.
export const PATIENCE = Number(process.env.LUMORA_TEST_PATIENCE) || (availableParallelism() <= 2 ? 4 : 1);

// The promise's value, or an error once `ms` have passed: a page that stopped answering (its
// evaluate never returns) fails the wait instead of holding the whole run.
export function within(promise, ms, what) {
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`timed out waiting for ${what}: no answer in ${Math.round(ms / 1000)} s`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

export async function until(what, check, { timeout = 30000, every = 100 } = {}) {
  const end = Date.now() + timeout * PATIENCE;
  for (;;) {
    // A check that does not answer gets the wait's time left, and a little more for one slow answer.
    const last = await within(Promise.resolve().then(check), Math.max(end - Date.now(), 0) + 10000 * PATIENCE, what);
    if (last) return last;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((done) => setTimeout(done, every));
  }
}

export class Player {
  constructor(page) {
    this.page = page;
  }

  static async open(context, url) {
    const page = await context.newPage();
    const player = new Player(page);
    player.problems = [];
    page.on('pageerror', (e) => player.problems.push(e.message));
    // The page's own start is waited on by the caller (running, status): the load event can lag
    // far behind it on a busy machine, with the game's files preloading.
    await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 30000 * PATIENCE });
    return player;
  }

  // Closed, or given up on: Chromium can leave the close of a page caught loading itself again
  // unanswered, and the context's own close ends that page anyway.
  async close() {
    await within(this.page.close(), 20000 * PATIENCE, 'the page to close').catch((e) => console.warn(e.message));
  }

  status() {
    return this.page.evaluate(() => {
      const { state, error, firstFrameMs, bootMs, worker } = window.lumora;
      return { state, error, firstFrameMs, bootMs, worker };
    });
  }
  // The page may load itself again on the way (a waiting new version is taken at a start): a
  // question its old document could not answer is asked again of the new one.
  async running() {
    return until('the first frame', async () => {
      const s = await this.status().catch((e) => {
        if (/context was destroyed|navigat/i.test(e.message)) return {};
        throw e;
      });
      if (s.state === 'error') throw new Error('the page failed: ' + s.error);
      return s.state === 'running' && s;
    }, { timeout: 60000 });
  }
  probe(question) {
    return this.page.evaluate((q) => window.lumora.probe(q), question);
  }
  state() {
    return this.probe('state');
  }
  storage() {
    return this.page.evaluate(() => ({ ...window.lumora.storage }));
  }
  nextFrame() {
    return this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  }

  // Canvas pixels (the probe's points) to the page's CSS pixels.
  async toPage(points) {
    return this.page.evaluate((list) => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return list.map(([x, y]) => [box.left + (x * box.width) / canvas.width, box.top + (y * box.height) / canvas.height]);
    }, points);
  }

  // The first launch's how-to-play cards stand over the menu: closed with their cross when up.
  // True when they were.
  async closeHowToPlay() {
    const cross = 'object PopUpHowToPlay/AnimationHolder/Body/BtnClose';
    const close = await this.probe(cross);
    if (!(close.found && close.shown && close.hit)) return false;
    const [[x, y]] = await this.toPage([close.centre]);
    await this.page.mouse.click(x, y);
    // Closed once the cross takes no press: the pop-up may fade out a moment longer. A press
    // while the cards still rise is not taken (on a busy machine that can be seconds): again.
    let clickedAt = Date.now();
    await until('the how-to-play cards to close', async () => {
      const c = await this.probe(cross);
      if (!(c.shown && c.hit)) return true;
      if (Date.now() - clickedAt > 3000) {
        const [[cx, cy]] = await this.toPage([c.centre]);
        await this.page.mouse.click(cx, cy);
        clickedAt = Date.now();
      }
      return false;
    });
    return true;
  }

  // Waits until the object takes a press (shown, on top, no curtain); its centre on the page.
  async pressable(objectPath) {
    const found = await until(`${objectPath} to take a press`, async () => {
      const [o, s] = [await this.probe('object ' + objectPath), await this.state()];
      if (o.found && o.shown && o.hit && !s.curtain) return o;
      await this.closeHowToPlay();
      return false;
    });
    const [centre] = await this.toPage([found.centre]);
    return centre;
  }

  // Clicks the object's centre once it takes a press.
  async press(objectPath) {
    const [x, y] = await this.pressable(objectPath);
    await this.page.mouse.click(x, y);
  }

  // The same with a finger (a page with touch).
  async tap(objectPath) {
    const [x, y] = await this.pressable(objectPath);
    await this.page.touchscreen.tap(x, y);
  }

  // Presses the object (a finger with `touch`) and waits for what the press brings. A press the
  // game did not take, on a pop-up still rising or under the first launch's cards, is made again
  // while the object still takes one; `presses` says how many were made.
  async pressFor(objectPath, what, check, { touch = false, again = 3000, timeout = 60000 } = {}) {
    const at = async ([x, y]) => (touch ? this.page.touchscreen.tap(x, y) : this.page.mouse.click(x, y));
    await at(await this.pressable(objectPath));
    this.presses = 1;
    let pressedAt = Date.now();
    return until(what, async () => {
      const done = await check();
      if (done) return done;
      if (Date.now() - pressedAt > again * PATIENCE) {
        const [o, s] = [await this.probe('object ' + objectPath), await this.state()];
        if (o.found && o.shown && o.hit && !s.curtain) {
          await at((await this.toPage([o.centre]))[0]);
          this.presses += 1;
          pressedAt = Date.now();
        } else if (await this.closeHowToPlay()) {
          pressedAt = 0;
        }
      }
      return false;
    }, { timeout });
  }

  // Drags over the wheel along the probe's path, one point an animation frame as a finger
  // would move, so the game sees every step of it.
  async swipe(word) {
    const points = await this.toPage(await this.probe('swipe ' + word));
    if (!points.length) throw new Error(`the wheel cannot spell ${word}`);
    await this.page.mouse.move(...points[0]);
    await this.page.mouse.down();
    for (const p of points.slice(1)) {
      await this.page.mouse.move(...p);
      await this.nextFrame();
    }
    await this.nextFrame();
    await this.page.mouse.up();
  }

  // One finger over the wheel along the probe's path (touch events through the page's DevTools
  // session `touch`), a point an animation frame.
  async drag(touch, word) {
    const points = await this.toPage(await this.probe('swipe ' + word));
    if (points.length < 2) throw new Error(`the wheel cannot spell ${word}`);
    const at = ([x, y]) => [{ x, y, id: 1 }];
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(points[0]) });
    for (const p of points.slice(1)) {
      await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(p) });
      await this.nextFrame();
    }
    await this.nextFrame();
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // From the main menu: PLAY, the first world and its level `index` (0-based), pressed with a
  // finger with `touch`; resolves once the level is on screen.
  async openLevel(index = 0, { touch = false } = {}) {
    await until('the main menu', async () => (await this.state()).scene === 'MainScene');
    const shown = (objectPath) => async () => {
      const o = await this.probe('object ' + objectPath);
      return o.found && o.shown;
    };
    await this.pressFor('ButtonPlay', 'the world list', shown('WorldPacksHolder/0/0/1'), { touch });
    await this.pressFor('WorldPacksHolder/0/0/1', 'the level list', shown(`LevelPacksHolder/0/0/${index + 1}`), { touch });
    await this.pressFor(`LevelPacksHolder/0/0/${index + 1}`, 'the level', async () => {
      const s = await this.state();
      return s.scene === 'Level' && !s.curtain;
    }, { touch });
  }

  // From the main menu: PLAY, the first world, its level `index` (0-based), every word typed
  // (quicker than a swipe in a software-drawn browser; the swipe has tests of its own);
  // resolves once the words are all in the grid.
  async playLevel(index = 0) {
    await this.openLevel(index);
    for (const word of await this.probe('words')) await this.typeWord(word);
  }

  // Types the word and Enter, and waits until it is in the grid. Keys a busy page dropped are
  // rubbed out and the word typed again.
  async typeWord(word, { tries = 3 } = {}) {
    for (let attempt = 1; ; ++attempt) {
      await this.page.keyboard.type(word, { delay: 30 });
      await this.page.keyboard.press('Enter');
      try {
        return await until(`${word} in the grid`, async () => !(await this.probe('words')).includes(word), { timeout: 5000 });
      } catch (e) {
        if (attempt >= tries) throw e;
        for (let i = 0; i <= word.length; ++i) await this.page.keyboard.press('Backspace');
      }
    }
  }

  async screenshot(file) {
    return this.page.screenshot(file ? { path: file } : {});
  }
}

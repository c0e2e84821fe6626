// The other two engines a phone's browser is built on, each from Debian and each driven by a
// maintained driver over a standard protocol: Firefox ESR through puppeteer-core over WebDriver
// BiDi, WebKitGTK through WebKitWebDriver (classic WebDriver, selenium-webdriver).
// Neither driver fetches a browser: both are given the system's. A page of either answers the
// calls the tests' Player makes (evaluate, mouse, keyboard, goto, reload, screenshot).
// MiniBrowser under automation keeps nothing between launches, so WebKitWebDriver starts our own
// small WebKitGTK browser (webkit-browser.py) on a profile folder instead, as Firefox gets one.
import { spawn, spawnSync } from 'node:child_process';
import { accessSync, constants, openSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { Builder, Key } from 'selenium-webdriver';

function onPath(names) {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of names) {
      const file = path.join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  return null;
}

const WEBKIT_BROWSER = path.join(import.meta.dirname, 'webkit-browser.py');
const PYTHON = '/usr/bin/python3';

function webkitBindings() {
  const probe = spawnSync(PYTHON, ['-c', "import gi; gi.require_version('WebKit2', '4.1')"], { stdio: 'ignore' });
  return probe.status === 0;
}

// Which engines can run here, and why not when one cannot.
export function engineProblem(engine) {
  if (engine === 'firefox') return onPath(['firefox-esr', 'firefox']) ? null : 'firefox-esr is not installed';
  if (engine === 'webkit') {
    if (!onPath(['WebKitWebDriver'])) return 'WebKitWebDriver (webkit2gtk-driver) is not installed';
    if (!webkitBindings()) return "WebKitGTK's Python bindings (python3-gi, gir1.2-webkit2-4.1) are not installed";
    if (!process.env.DISPLAY) return 'WebKitGTK needs an X display (scripts/web.sh test runs the tests under xvfb-run)';
    return null;
  }
  return `no engine called ${engine}`;
}

function freePort() {
  return new Promise((done, fail) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    }).on('error', fail);
  });
}

// --- Firefox -------------------------------------------------------------------------------

async function launchFirefox(dir) {
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
    executablePath: onPath(['firefox-esr', 'firefox']), userDataDir: dir,
    args: ['--width=540', '--height=960'],
  });
  const pid = browser.process()?.pid;
  const ended = new Promise((done) => browser.process()?.once('exit', done));
  return {
    async newPage() {
      const page = await browser.newPage();
      await page.setViewport({ width: 540, height: 960 });
      return page;
    },
    async kill() {
      try {
        process.kill(-pid, 'SIGKILL');
      } catch {
        try { process.kill(pid, 'SIGKILL'); } catch {}
      }
      await ended;
    },
    async close() {
      await browser.close().catch(() => {});
      await this.kill();
    },
  };
}

// --- WebKit --------------------------------------------------------------------------------

const KEYS = { Enter: Key.ENTER, Backspace: Key.BACK_SPACE, Escape: Key.ESCAPE, Space: ' ' };

// One window of the WebDriver session; every call first makes it the current one.
class WebDriverPage {
  constructor(driver, handle) {
    this.driver = driver;
    this.handle = handle;
    this.mouse = {
      move: (x, y) => this.act((a) => a.move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' })),
      down: () => this.act((a) => a.press()),
      up: () => this.act((a) => a.release()),
      click: (x, y) => this.act((a) => a.move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).press().release()),
    };
    this.keyboard = {
      type: (text) => this.act((a) => a.sendKeys(text)),
      press: (key) => this.act((a) => a.sendKeys(KEYS[key] ?? key)),
    };
  }
  async focus() {
    await this.driver.switchTo().window(this.handle);
  }
  async act(build) {
    await this.focus();
    await build(this.driver.actions({ async: true })).perform();
  }
  // The function runs in the page with one argument; what it returns (or resolves to) comes back.
  async evaluate(fn, arg = null) {
    await this.focus();
    const source = typeof fn === 'function' ? fn.toString() : `() => (${fn})`;
    const answer = await this.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.resolve().then(() => (${source})(arguments[0]))
         .then((value) => done({ value: value === undefined ? null : value }), (e) => done({ error: String(e && e.message || e) }));`,
      arg);
    if (answer.error) throw new Error(answer.error);
    return answer.value;
  }
  async goto(url) {
    await this.focus();
    await this.driver.get(url);
  }
  async reload() {
    await this.focus();
    await this.driver.navigate().refresh();
  }
  async screenshot(options = {}) {
    await this.focus();
    const png = Buffer.from(await this.driver.takeScreenshot(), 'base64');
    if (options.path) writeFileSync(options.path, png);
    return png;
  }
  on() {}  // page errors: WebDriver reports none; the tests read the page's own status
  async close() {
    await this.focus();
    await this.driver.close();
  }
}

async function launchWebKit(dir) {
  const port = await freePort();
  // LUMORA_WEBKIT_LOG=FILE keeps what the driver and the browser say, for a crash's story.
  const log = process.env.LUMORA_WEBKIT_LOG ? openSync(process.env.LUMORA_WEBKIT_LOG, 'a') : 'ignore';
  const server = spawn(onPath(['WebKitWebDriver']), [`--port=${port}`], { detached: true, stdio: ['ignore', log, log] });
  const ended = new Promise((done) => server.once('exit', done));
  let driver;
  for (let tries = 0; !driver; ++tries) {
    try {
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: PYTHON, args: [WEBKIT_BROWSER, '--automation', `--profile=${dir}`] },
      }).build();
    } catch (e) {
      if (tries > 50) throw e;
      await new Promise((done) => setTimeout(done, 100));
    }
  }
  await driver.manage().window().setRect({ width: 540, height: 960 }).catch(() => {});
  await driver.manage().setTimeouts({ script: 60000 });
  let first = true;
  return {
    async newPage() {
      if (!first) await driver.switchTo().newWindow('tab');
      first = false;
      return new WebDriverPage(driver, await driver.getWindowHandle());
    },
    async kill() {
      try { process.kill(-server.pid, 'SIGKILL'); } catch {}
      await ended;
    },
    async close() {
      await driver.quit().catch(() => {});
      await this.kill();
    },
  };
}

export function launchEngine(engine, dir) {
  return engine === 'firefox' ? launchFirefox(dir) : launchWebKit(dir);
}

// Phones and tablets of every common shape, at their pixel densities and with a notch and a home
// bar where they have them: the game covers the whole page (no band of page colour at any
// edge), and every button it shows lies inside the safe area the page hands it.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { decodePng } from './png.mjs';
import { BUILD, Player, Profile, startServer, until } from './game.mjs';

const shots = path.join(BUILD, 'screenshots');
// A colour the game never paints: any of it in a screenshot is the page showing through.
const PAGE = [255, 0, 255];

const SHAPES = [
  { width: 360, height: 800, scale: 3, insets: { top: 24, bottom: 16 } },      // 20:9
  { width: 390, height: 844, scale: 3, insets: { top: 47, bottom: 34 } },      // 19.5:9, notch
  { width: 412, height: 915, scale: 2.625, insets: { top: 32, bottom: 20 } },  // 20:9, hole punch
  { width: 768, height: 1024, scale: 2, insets: { top: 20, bottom: 20 } },     // 3:4 tablet
  { width: 1024, height: 768, scale: 2, insets: { top: 20, bottom: 20 } },     // 4:3 tablet
];

let server, url;

before(async () => {
  ({ server, url } = await startServer());
  mkdirSync(shots, { recursive: true });
});

after(() => server?.close());

// Pixels of the page colour along each edge of a screenshot, per edge.
function pageAtEdges(png) {
  const { width, height, channels, pixels } = decodePng(png);
  const isPage = (x, y) => {
    const at = (y * width + x) * channels;
    return pixels[at] === PAGE[0] && pixels[at + 1] === PAGE[1] && pixels[at + 2] === PAGE[2];
  };
  const count = { top: 0, bottom: 0, left: 0, right: 0 };
  for (let x = 0; x < width; ++x) {
    if (isPage(x, 0)) count.top++;
    if (isPage(x, height - 1)) count.bottom++;
  }
  for (let y = 0; y < height; ++y) {
    if (isPage(0, y)) count.left++;
    if (isPage(width - 1, y)) count.right++;
  }
  return { width, height, count };
}

async function checkScreen(player, shape, name) {
  const layout = await player.probe('layout');
  const k = shape.scale;
  // The canvas is the whole page at the screen's density, and the game has the page's insets.
  const near = (a, b) => Math.abs(a - b) <= 1;
  assert.ok(near(layout.canvas[0], shape.width * k) && near(layout.canvas[1], shape.height * k),
    `${name}: canvas ${layout.canvas} for ${shape.width}x${shape.height} at ${k}`);
  const [top, , bottom] = layout.insets;
  assert.ok(Math.abs(top - shape.insets.top * k) < 1 && Math.abs(bottom - shape.insets.bottom * k) < 1,
    `${name}: insets ${layout.insets} for ${JSON.stringify(shape.insets)} at ${k}`);
  const [sx, sy, sw, sh] = layout.safe;
  assert.ok(sy >= top - 1 && sy + sh <= layout.canvas[1] - bottom + 1, `${name}: safe area ${layout.safe}`);
  assert.ok(layout.buttons.length > 0, `${name}: no buttons shown`);
  for (const { path: button, box: [x, y, w, h] } of layout.buttons) {
    assert.ok(x >= sx - 1 && y >= sy - 1 && x + w <= sx + sw + 1 && y + h <= sy + sh + 1,
      `${name}: ${button} at ${[x, y, w, h]} is outside the safe area ${layout.safe}`);
  }
  const png = await player.screenshot(path.join(shots, `shape-${shape.width}x${shape.height}-${name}.png`));
  const edges = pageAtEdges(png);
  assert.ok(near(edges.width, layout.canvas[0]) && near(edges.height, layout.canvas[1]),
    `${name}: screenshot ${edges.width}x${edges.height}, canvas ${layout.canvas}`);
  assert.deepEqual(edges.count, { top: 0, bottom: 0, left: 0, right: 0 }, `${name}: page colour at the edges`);
}

for (const shape of SHAPES) {
  test(`${shape.width}x${shape.height} at ${shape.scale}x: the menu and a level fill the screen`, async () => {
    const profile = new Profile();
    try {
      const context = await profile.open({
        viewport: { width: shape.width, height: shape.height },
        deviceScaleFactor: shape.scale,
        isMobile: true,
        hasTouch: true,
      });
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { ...shape.insets, left: 0, right: 0 } });
      await page.addInitScript((colour) => {
        document.addEventListener('DOMContentLoaded', () => {
          document.documentElement.style.background = document.body.style.background = colour;
        });
      }, `rgb(${PAGE.join(',')})`);
      const player = new Player(page);
      player.problems = [];
      page.on('pageerror', (e) => player.problems.push(e.message));
      await page.goto(url);
      await player.running();
      await until('the main menu', async () => (await player.state()).scene === 'MainScene');
      await player.pressable('ButtonPlay');  // the first launch's cards closed
      await player.nextFrame();
      await checkScreen(player, shape, 'menu');

      await player.openLevel(0, { touch: true });
      await player.nextFrame();
      await checkScreen(player, shape, 'level');
      assert.deepEqual(player.problems, []);
    } finally {
      await profile.remove();
    }
  });
}

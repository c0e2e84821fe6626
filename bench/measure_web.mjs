// The browser build in headless Chromium: time from the page's first script to the game's first
// drawn frame (a fresh profile each run, files from 127.0.0.1), and the frame rate on the main
// menu (which repaints every frame) at one and two device pixels per CSS pixel. Headless
// Chromium has no GPU: WebGL is drawn by its software rasteriser, so the rate falls with the
// number of pixels. Run after bash scripts/web.sh test (which installs the browser driver):
//   node bench/measure_web.mjs [RUNS]
import { Player, Profile, startServer, until } from '../tests/web/game.mjs';

const runs = Number(process.argv[2] || 5);
const { server, url } = await startServer();
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function withPage(options, use) {
  const profile = new Profile();
  try {
    const player = await Player.open(await profile.open(options), url);
    return await use(player);
  } finally {
    await profile.remove();
  }
}

function menuRate(player) {
  return player.page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const tick = () => {
      frames++;
      if (performance.now() - start < 3000) requestAnimationFrame(tick);
      else done((frames * 1000) / (performance.now() - start));
    };
    requestAnimationFrame(tick);
  }));
}

try {
  const firstFrames = [], boots = [];
  for (let i = 0; i < runs; i++) {
    const { firstFrameMs, bootMs } = await withPage({}, (p) => p.running());
    firstFrames.push(firstFrameMs);
    boots.push(bootMs);
  }
  console.log(`first frame: median ${median(firstFrames)} ms over ${runs} runs (${firstFrames.join(', ')}); ` +
    `of it the game's start-up to its first frame: median ${median(boots)} ms`);
  for (const deviceScaleFactor of [1, 2]) {
    const rate = await withPage({ deviceScaleFactor }, async (p) => {
      await p.running();
      await until('the main menu', async () => (await p.state()).scene === 'MainScene');
      return menuRate(p);
    });
    console.log(`main menu, 540 x 960 at ${deviceScaleFactor}x: ${rate.toFixed(1)} frames a second`);
  }
} finally {
  server.close();
}

// The browser build's first visit on a slow phone: Chromium's mobile emulation (390 x 844 at 3
// device pixels, touch) with the CPU slowed 4 times and a 1.6 Mbit/s network with 150 ms of
// latency, a fresh profile each run, the dist folder served with its compression (as
// scripts/web.sh serve does). Prints the bytes that crossed the network before the game's first
// frame and the time from the navigation's start to that frame. Run after bash scripts/web.sh test:
//   node bench/measure_web_phone.mjs [RUNS]
import { Player } from '../tests/web/game.mjs';
import { eachVisit, median, visitOnPhone } from './phone_visits.mjs';

const runs = Number(process.argv[2] || 3);

const visit = (url) => visitOnPhone({ width: 390, height: 844, scale: 3 }, async (page, cdp) => {
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
  });
  await page.goto(url);
  const player = new Player(page);
  await player.running();
  // Awaited here: the profile is removed (its browser closed) on the way out.
  return await page.evaluate(() => {
    const at = window.lumora.firstFrameAt;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const before = entries.filter((e) => e.startTime < at);
    return {
      firstFrame: Math.round(at),
      bytes: before.reduce((sum, e) => sum + (e.transferSize || 0), 0),
      // When the last of them had arrived: the rest of the wait is the game's own start.
      downloaded: Math.round(Math.max(...before.map((e) => e.responseEnd))),
      files: before.map((e) => `${new URL(e.name).pathname} ${e.transferSize}`),
    };
  });
});

const results = await eachVisit(runs, visit);
console.log('before the first frame:', results[0].files.join(', '));
const kb = (b) => (b / 1024).toFixed(0) + ' KiB';
console.log(`bytes before the first frame: ${kb(median(results.map((r) => r.bytes)))} ` +
  `(${results.map((r) => r.bytes).join(', ')})`);
console.log(`first frame after the navigation's start: median ${median(results.map((r) => r.firstFrame))} ms ` +
  `over ${runs} runs (${results.map((r) => r.firstFrame).join(', ')})`);
console.log(`its downloads done after: median ${median(results.map((r) => r.downloaded))} ms`);

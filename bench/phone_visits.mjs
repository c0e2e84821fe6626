// What the browser benchmarks share: first visits on Chromium's mobile emulation (a phone's
// screen with touch, the CPU slowed 4 times, a fresh profile each), the dist folder served with
// its compression, and the median of the runs.
import { Profile, startServer } from '../tests/web/game.mjs';

export const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

// One first visit: `measure` gets the page (not yet opened) and its DevTools session, and
// returns the visit's figures. The profile goes with its browser afterwards.
export async function visitOnPhone({ width, height, scale }, measure) {
  const profile = new Profile();
  try {
    const context = await profile.open({
      viewport: { width, height }, deviceScaleFactor: scale, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    return await measure(page, cdp);
  } finally {
    await profile.remove();
  }
}

// `runs` visits one after another on the served folder (`visit` gets its address); their figures.
export async function eachVisit(runs, visit) {
  const { server, url } = await startServer();
  try {
    const results = [];
    for (let i = 0; i < runs; i++) results.push(await visit(url));
    return results;
  } finally {
    server.close();
  }
}

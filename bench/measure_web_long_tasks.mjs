// The browser's long tasks after the game's first frame, as Lighthouse's mobile audit counts
// them: its phone's screen (412 x 823 at 1.75 device pixels, touch), the CPU slowed 4 times, a
// fresh profile each run, the dist folder served with its compression. A task over 50 ms blocks
// the page; Lighthouse's total blocking time is the sum of what each one lasts beyond 50 ms.
// Also says where the page's main thread spent those seconds (a Chromium trace): the game's
// animation frames, and Chromium reading the canvas back for its compositor (what a machine
// without a GPU does at each frame shown). Run after bash scripts/web.sh dist (or test):
//   node bench/measure_web_long_tasks.mjs [RUNS] [SECONDS after the first frame, default 8]
import { Player } from '../tests/web/game.mjs';
import { eachVisit, median, visitOnPhone } from './phone_visits.mjs';

const runs = Number(process.argv[2] || 3);
const seconds = Number(process.argv[3] || 8);

// Lighthouse's phone.
const visit = (url) => visitOnPhone({ width: 412, height: 823, scale: 1.75 }, async (page, cdp) => {
  await page.addInitScript(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.longTasks.push({ at: e.startTime, ms: e.duration });
    }).observe({ type: 'longtask', buffered: true });
  });
  const events = [];
  cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
  const traced = new Promise((resolve) => cdp.on('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', { categories: 'devtools.timeline,disabled-by-default-devtools.timeline,toplevel,gpu', transferMode: 'ReportEvents' });
  await page.goto(url);
  await new Player(page).running();
  const firstFrame = await page.evaluate(() => window.lumora.firstFrameAt);
  await page.waitForFunction((until) => performance.now() > until, firstFrame + seconds * 1000,
    { timeout: (seconds + 60) * 1000, polling: 500 });
  await cdp.send('Tracing.end');
  await traced;
  const after = (await page.evaluate(() => window.longTasks)).filter((t) => t.at >= firstFrame);
  // The page's main thread: where its tasks, frames and canvas read-backs ran.
  const threads = new Set(events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain')
    .map((e) => `${e.pid}:${e.tid}`));
  const total = (name) => events.filter((e) => e.ph === 'X' && e.name === name && threads.has(`${e.pid}:${e.tid}`))
    .reduce((sum, e) => sum + e.dur / 1000, 0);
  return {
    firstFrame: Math.round(firstFrame),
    count: after.length,
    longest: Math.round(Math.max(0, ...after.map((t) => t.ms))),
    blocking: Math.round(after.reduce((sum, t) => sum + t.ms - 50, 0)),
    tasks: Math.round(total('RunTask')),
    frames: Math.round(total('FireAnimationFrame')),
    readBack: Math.round(total('GLES2::ReadPixels')),
  };
});

const results = await eachVisit(runs, visit);
const line = (key) => `median ${median(results.map((r) => r[key]))} (${results.map((r) => r[key]).join(', ')})`;
console.log(`first frame at ms: ${line('firstFrame')}`);
console.log(`in the ${seconds} s after it, tasks over 50 ms: ${line('count')}`);
console.log(`  the longest, ms: ${line('longest')}`);
console.log(`  their time beyond 50 ms (blocking), ms: ${line('blocking')}`);
console.log(`main thread from the start, ms of tasks: ${line('tasks')}`);
console.log(`  of which the game's animation frames: ${line('frames')}`);
console.log(`  and reading the canvas back for the compositor: ${line('readBack')}`);

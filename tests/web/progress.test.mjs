// A progress carried desktop -> browser -> desktop: the desktop game exports it, the page imports
// it through its file picker and exports it again as a download, and the desktop game imports
// that; stars, position, coins and the daily streak arrive unchanged.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { BUILD, Player, Profile, startServer, until } from './game.mjs';

// The desktop game of the same tree (scripts/test.sh builds it first).
const DESKTOP = process.env.LUMORA_DESKTOP_EXE || path.resolve(import.meta.dirname, '../../build/lumora');
const KEPT = ['Stars', 'LastUnlockedPack', 'LastUnlockedWorld', 'LastUnlockedLevel', 'Coins', 'LUMDailyStreak',
  'LUMDailyLastSolved', 'LUMDailySolvedDays', 'BonusWordsCollected', 'BonusWordsRequired'];

let server, url, profile, player, dir;

function desktop(...args) {
  return execFileSync(DESKTOP, args, { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'dummy' } });
}

function progress(file) {
  const values = {};
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    const eq = line.indexOf('=');
    if (eq > 0 && KEPT.includes(line.slice(0, eq))) values[line.slice(0, eq)] = line.slice(eq + 1);
  }
  return values;
}

before(async () => {
  dir = mkdtempSync(path.join(tmpdir(), 'lumora-progress-'));
  ({ server, url } = await startServer());
  profile = new Profile();
  player = await Player.open(await profile.open({ acceptDownloads: true }), url);
});

after(async () => {
  await profile?.remove();
  server?.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

test('a progress goes from the desktop through the browser and back whole', { skip: !existsSync(DESKTOP) && 'no desktop build' }, async () => {
  const home = path.join(dir, 'home'), other = path.join(dir, 'other');
  const first = path.join(dir, 'desktop.txt'), second = path.join(dir, 'browser.txt'), third = path.join(dir, 'back.txt');
  desktop('--headless', '--autoplay', '3', '--data-dir', home);
  desktop('--export-progress', first, '--data-dir', home);
  const exported = progress(first);
  assert.ok(Number(exported.Stars.slice(2)) > 0, 'the desktop played some levels');

  await player.running();
  await until('the main menu', async () => (await player.state()).scene === 'MainScene');
  // The first launch's how-to-play cards come first.
  const close = 'PopUpHowToPlay/AnimationHolder/Body/BtnClose';
  await until('the cards or the menu', async () => (await player.probe('object ' + close)).shown ||
    (await player.probe('object MainMenu/BtnSettings')).hit);
  await player.closeHowToPlay();
  const settings = (row) => player.pressFor('MainMenu/BtnSettings', 'the settings', async () => (await player.probe('object ' + row)).shown);
  await settings('RowImport/Button');
  let chooser = null;
  player.page.on('filechooser', (c) => { chooser ??= c; });
  await (await player.pressFor('RowImport/Button', 'the file picker', () => chooser)).setFiles(first);
  await until('the import question', async () => (await player.probe('object PopUpImportProgress/Panel/BtnImport')).shown);
  // Laid out before it is pressed.
  await player.nextFrame();
  await player.nextFrame();
  await player.pressFor('PopUpImportProgress/Panel/BtnImport', 'the imported note', async () => (await player.state()).stars > 0,
    { again: 10000 });
  await until('the menu again', async () => (await player.state()).scene === 'MainScene');
  // "OK" under the imported note.
  await player.pressFor('PopUpImportProgress/Panel/BtnCancel', 'the note to close',
    async () => (await player.probe('object MainMenu/BtnSettings')).hit);

  await settings('RowExport/Button');
  let download = null;
  player.page.on('download', (d) => { download ??= d; });
  await (await player.pressFor('RowExport/Button', 'the download', () => download)).saveAs(second);
  assert.deepEqual(progress(second), exported, 'the browser kept the progress');

  desktop('--headless', '--frames', '2', '--data-dir', other);
  desktop('--import-progress', second, '--yes', '--data-dir', other);
  desktop('--export-progress', third, '--data-dir', other);
  assert.deepEqual(progress(third), exported, 'the desktop got back what it gave');
  assert.deepEqual(player.problems, []);
});

// Linked into lumora.js before everything else (--pre-js). The player's data folder lives in
// the browser's IndexedDB: it is mounted and read in before main runs, and written back when
// WebStorage asks (after a frame that committed a save) and when the page goes away.
var lumoraStorage = { busy: false, again: false, lost: false, written: 0 };

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/lumora');
  FS.mount(IDBFS, {}, '/lumora');
  addRunDependency('lumora-storage');
  FS.syncfs(true, function (error) {
    if (error) lumoraStorageLost(error);
    removeRunDependency('lumora-storage');
  });
});

// Without IndexedDB (a private window may refuse it) the game plays on, keeping its progress
// for this page only, and the page says so once.
function lumoraStorageLost(error) {
  if (lumoraStorage.lost) return;
  lumoraStorage.lost = true;
  err('Saved progress cannot be kept in this browser: ' + error);
  if (Module['lumoraStorageLost']) Module['lumoraStorageLost']();
}

// One write at a time; a save made while one is under way is written right after it.
function lumoraWriteBack() {
  if (lumoraStorage.busy) {
    lumoraStorage.again = true;
    return;
  }
  lumoraStorage.busy = true;
  FS.syncfs(false, function (error) {
    lumoraStorage.busy = false;
    if (error) lumoraStorageLost(error);
    else lumoraStorage.written++;
    if (lumoraStorage.again) {
      lumoraStorage.again = false;
      lumoraWriteBack();
    }
  });
}

Module['lumoraStorage'] = lumoraStorage;
addEventListener('pagehide', function () { lumoraWriteBack(); });

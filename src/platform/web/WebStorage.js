// Linked into lumora.js before everything else (--pre-js). The player's data folder lives in
// the browser's IndexedDB: it is mounted and read in before main runs. After a frame that
// committed a save, WebStorage hands over the files that commit changed and only those are
// written, in one transaction, so there is never a whole folder left to write when the page
// goes away.
var lumoraStorage = { busy: false, queued: [], lost: false, written: 0, lastWritten: [], keeping: 'not-asked' };

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/lumora');
  FS.mount(IDBFS, {}, '/lumora');
  addRunDependency('lumora-storage');
  FS.syncfs(true, function (error) {
    if (error) lumoraStorageLost(error);
    removeRunDependency('lumora-storage');
  });
  // A browser that already keeps the site's storage needs no asking.
  if (typeof navigator === 'object' && navigator.storage && navigator.storage.persisted) {
    navigator.storage.persisted().then(function (kept) {
      if (kept && lumoraStorage.keeping === 'not-asked') lumoraStorage.keeping = 'granted';
    }, function () {});
  }
});

// Without IndexedDB (a private window may refuse it) the game plays on, keeping its progress
// for this page only, and the page says so once.
function lumoraStorageLost(error) {
  if (lumoraStorage.lost) return;
  lumoraStorage.lost = true;
  err('Saved progress cannot be kept in this browser: ' + error);
  if (Module['lumoraStorageLost']) Module['lumoraStorageLost']();
}

// One write at a time; files changed while one is under way go in the next. A file that is
// gone here (a journal after its commit) is removed there too.
function lumoraWriteBack(paths) {
  paths.forEach(function (path) {
    if (lumoraStorage.queued.indexOf(path) < 0) lumoraStorage.queued.push(path);
  });
  if (lumoraStorage.busy || !lumoraStorage.queued.length) return;
  var writing = lumoraStorage.queued;
  lumoraStorage.queued = [];
  lumoraStorage.busy = true;
  var settled = false;
  function finish(error) {
    if (settled) return;
    settled = true;
    lumoraStorage.busy = false;
    if (error) {
      // Kept for the next try; the player is told once.
      lumoraStorage.queued = writing.concat(lumoraStorage.queued.filter(function (p) { return writing.indexOf(p) < 0; }));
      lumoraStorageLost(error);
      return;
    }
    lumoraStorage.lost = false;
    lumoraStorage.written++;
    lumoraStorage.lastWritten = writing;
    if (lumoraStorage.queued.length) lumoraWriteBack([]);
  }
  IDBFS.getDB('/lumora', function (error, db) {
    if (error) return finish(error);
    try {
      // Strict: complete means on the disk, not only handed to the browser's storage process.
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite', { durability: 'strict' });
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      transaction.oncomplete = function () { finish(null); };
      transaction.onerror = function (e) { e.preventDefault(); finish(transaction.error || 'write refused'); };
      transaction.onabort = function () { finish(transaction.error || 'write aborted'); };
      writing.forEach(function (path) {
        if (!FS.analyzePath(path).exists) {
          store.delete(path);
          return;
        }
        IDBFS.loadLocalEntry(path, function (failed, entry) {
          if (failed) throw failed;
          store.put(entry, path);
        });
      });
    } catch (e) {
      finish(e);
    }
  });
}

// A save the game waits for: handed over and not yet written. A storage that refuses writes
// is waited for by nobody.
function lumoraWriteInFlight() {
  return !lumoraStorage.lost && (lumoraStorage.busy || lumoraStorage.queued.length > 0);
}

// Asked once per page; the answer comes later and is read by whoever shows it.
function lumoraAskToKeep() {
  if (lumoraStorage.keeping !== 'not-asked') return;
  if (typeof navigator !== 'object' || !navigator.storage || !navigator.storage.persist) {
    lumoraStorage.keeping = 'not-granted';
    return;
  }
  lumoraStorage.keeping = 'asking';
  navigator.storage.persist().then(function (granted) {
    lumoraStorage.keeping = granted ? 'granted' : 'not-granted';
  }, function () {
    lumoraStorage.keeping = 'not-granted';
  });
}

Module['lumoraStorage'] = lumoraStorage;

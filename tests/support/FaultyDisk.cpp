#include "support/FaultyDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace {

std::atomic<bool> g_full{false};
std::atomic<int> g_refused{0};
std::atomic<int> g_writes{0};
std::atomic<int> g_killAt{0};
std::atomic<int> g_syncs{0};
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// SQLite allocates szOsFile bytes and knows only `base`, which must stay first for the cast in
// Real to work.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int Refuse(int rc) {
    ++g_refused;
    return rc;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (g_full) return Refuse(SQLITE_FULL);
    if (++g_writes == g_killAt) raise(SIGKILL);
    return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) {
    ++g_syncs;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int Control(sqlite3_file* f, int op, void* arg) {
    if (g_full && op == SQLITE_FCNTL_SIZE_HINT) return Refuse(SQLITE_FULL);
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int Characteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (g_full) return Refuse(SQLITE_IOERR_SHMSIZE);
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Unnamed temporary files and the main database still reach the real VFS; an existing side
    // file is refused too when the flags allow creation.
    if (g_full && (flags & SQLITE_OPEN_CREATE) && name && !(flags & SQLITE_OPEN_MAIN_DB)) {
        // A side file (write-ahead log, journal) cannot be made on a full disk.
        f->pMethods = nullptr;
        return Refuse(SQLITE_CANTOPEN);
    }
    int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null unless the real
    // file is usable.
    f->pMethods = rc == SQLITE_OK && file->real->pMethods ? &g_methods : nullptr;
    return rc;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    g_real = sqlite3_vfs_find(nullptr);
    g_vfs = *g_real;
    g_vfs.zName = "faulty-disk";
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.xOpen = Open;
    g_vfs.pAppData = nullptr;
    std::memset(&g_methods, 0, sizeof g_methods);
    g_methods.iVersion = 2;
    g_methods.xClose = Close;
    g_methods.xRead = Read;
    g_methods.xWrite = Write;
    g_methods.xTruncate = Truncate;
    g_methods.xSync = Sync;
    g_methods.xFileSize = FileSize;
    g_methods.xLock = Lock;
    g_methods.xUnlock = Unlock;
    g_methods.xCheckReservedLock = CheckLock;
    g_methods.xFileControl = Control;
    g_methods.xSectorSize = SectorSize;
    g_methods.xDeviceCharacteristics = Characteristics;
    g_methods.xShmMap = ShmMap;
    g_methods.xShmLock = ShmLock;
    g_methods.xShmBarrier = ShmBarrier;
    g_methods.xShmUnmap = ShmUnmap;
    g_full = false;
    g_refused = 0;
    g_killAt = 0;
    g_syncs = 0;
    sqlite3_vfs_register(&g_vfs, 1);
}

FaultyDisk::~FaultyDisk() {
    g_full = false;
    sqlite3_vfs_unregister(&g_vfs);
    // The real VFS was never removed; registering it again makes it the default.
    sqlite3_vfs_register(g_real, 1);
}

void FaultyDisk::SetFull(bool full) { g_full = full; }

void FaultyDisk::KillAtWrite(int n) {
    g_writes = 0;
    g_killAt = n;
}

int FaultyDisk::writes() const { return g_writes; }

int FaultyDisk::refusedWrites() const { return g_refused; }

int FaultyDisk::syncs() const { return g_syncs; }

#pragma once

// A disk that fills up or loses power on demand: an SQLite file layer over the real one that,
// while full, refuses every write, new side file and the shared-memory index with SQLITE_FULL /
// an I/O error, as a full file system does; and that can kill the process with SIGKILL just
// before a chosen write; it also counts flushes. Installed as the default while an instance lives.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    void SetFull(bool full);
    int refusedWrites() const;
    // Counts writes from now on; the n-th (1-based) is never made: the process dies first.
    void KillAtWrite(int n);
    int writes() const;
    // Flushes to the disk asked for since the disk was installed.
    int syncs() const;
};

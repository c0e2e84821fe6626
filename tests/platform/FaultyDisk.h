#pragma once

// A disk that fills up on demand: an SQLite file layer over the real one that, while full,
// refuses every write, growth and the shared-memory index with SQLITE_FULL / an I/O error,
// as a full file system does. Installed as the default while an instance lives.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    void SetFull(bool full);
    int refusedWrites() const;
};

#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh directory under /tmp, removed with everything in it when the test ends.
class StorageTempDir {
public:
    StorageTempDir() {
        char pattern[] = "/tmp/lumora-storage-XXXXXX";
        path = mkdtemp(pattern) ? pattern : "";
    }
    ~StorageTempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

// Shipped files, the player's data directory and plain file helpers.
class Resources {
public:
    // The folder holding shipped content (the game's data files and font): the first folder of
    // ContentSearchPath() that exists.
    static void SetContentDir(const std::string& dir);
    static const std::string& ContentDir();
    // Where content is looked for, in order: LUMORA_CONTENT when set, "content/" next to the
    // executable (the build folder), "../share/lumora" from the executable (an installed or
    // moved tree), then the install prefix the build was configured with.
    static std::vector<std::string> ContentSearchPath(const std::string& environment, const std::string& exeDir,
                                                      const std::string& installDir);
    // Empty when a content folder was found; else one line for the player naming every folder tried.
    static std::string ContentProblem();
    static std::string ContentPath(const std::string& file);
    // Reads a shipped text resource; nullopt when missing.
    static std::optional<std::string> LoadText(const std::string& file);

    // The persistent data directory: --data-dir, else $XDG_DATA_HOME/lumora, else
    // ~/.local/share/lumora. Created on first use when possible.
    static void SetDataDir(const std::string& dir);
    static const std::string& DataDir();
    static std::string DataPath(const std::string& file);

    static bool FileExists(const std::string& path);
    // Reads a regular file of at most maxBytes; nullopt (and the reason in `error`) for a
    // missing or unreadable file, a folder, a device or a file over the limit.
    static constexpr std::size_t kDefaultMaxRead = 64u << 20;
    static std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes = kDefaultMaxRead,
                                               std::string* error = nullptr);
    // Writes through a temporary file and rename, so a crash never leaves half a file.
    static bool WriteFile(const std::string& path, const std::string& data);
    // True when the file is gone afterwards (deleted, or it was not there).
    static bool DeleteFile(const std::string& path);
};

}  // namespace lumora

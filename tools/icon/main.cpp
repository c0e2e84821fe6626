// Writes the game's desktop icon at build time: `lumora-icon SIZE FILE.png` or
// `lumora-icon svg FILE.svg`.
#include <charconv>
#include <cstdio>
#include <string>

#include "app/desktop/DesktopIcon.h"

// Returns 2 for a wrong command line and 1 when the icon could not be written, so a build step can
// tell the two apart.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE.png | %s svg FILE.svg\n", argv[0], argv[0]);
        return 2;
    }
    const std::string what = argv[1], file = argv[2];
    std::string error;
    bool ok = false;
    if (what == "svg") {
        ok = lumora::DesktopIcon::WriteSvg(file, &error);
    } else {
        int size = 0;
        auto [end, ec] = std::from_chars(what.data(), what.data() + what.size(), size);
        // from_chars stops at the first character that is no digit and still reports success, so
        // "64px" gives 64 with end at 'p'. Comparing end with the end of the text is what refuses
        // it.
        if (ec != std::errc() || end != what.data() + what.size() || size < 16 || size > 1024) {
            std::fprintf(stderr, "lumora-icon: the size is a number of pixels from 16 to 1024, got \"%s\"\n",
                         what.c_str());
            return 2;
        }
        ok = lumora::DesktopIcon::WritePng(size, file, &error);
    }
    if (!ok) {
        std::fprintf(stderr, "lumora-icon: %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

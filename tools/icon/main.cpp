// Writes the game's icons at build time: `lumora-icon SIZE FILE.png`, `lumora-icon svg FILE.svg`
// or `lumora-icon maskable SIZE FILE.png` (the web app's icon for launchers that cut their own
// shape, on the kitchen wall's colour).
#include <charconv>
#include <cstdio>
#include <string>

#include "app/desktop/DesktopIcon.h"
#include "scenes/Theme.h"

namespace {

bool ParseSize(const std::string& what, int& size) {
    auto [end, ec] = std::from_chars(what.data(), what.data() + what.size(), size);
    if (ec == std::errc() && end == what.data() + what.size() && size >= 16 && size <= 1024) return true;
    std::fprintf(stderr, "lumora-icon: the size is a number of pixels from 16 to 1024, got \"%s\"\n", what.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "maskable") {
        int size = 0;
        if (!ParseSize(argv[2], size)) return 2;
        std::string error;
        if (lumora::DesktopIcon::WriteMaskablePng(size, lumora::Theme::Backdrop, argv[3], &error)) return 0;
        std::fprintf(stderr, "lumora-icon: %s: %s\n", argv[3], error.c_str());
        return 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE.png | %s svg FILE.svg | %s maskable SIZE FILE.png\n", argv[0], argv[0],
                     argv[0]);
        return 2;
    }
    const std::string what = argv[1], file = argv[2];
    std::string error;
    bool ok = false;
    if (what == "svg") {
        ok = lumora::DesktopIcon::WriteSvg(file, &error);
    } else {
        int size = 0;
        if (!ParseSize(what, size)) return 2;
        ok = lumora::DesktopIcon::WritePng(size, file, &error);
    }
    if (!ok) {
        std::fprintf(stderr, "lumora-icon: %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

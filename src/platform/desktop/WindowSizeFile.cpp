/*
 * Keeps the window size between runs as one line of text holding width and height. Load and Save
 * both check the size with Valid, so an out-of-range size is neither written nor handed to the
 * caller. The error pointer may be null in both.
 */
#include "platform/desktop/WindowSizeFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace lumora {

bool WindowSizeFile::Valid(Size s) {
    return s.width >= kMinWidth && s.height >= kMinHeight && s.width <= kMaxSide && s.height <= kMaxSide;
}

bool WindowSizeFile::Load(const std::string& path, Size& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // Cleared first, so false with an empty error means there is no file yet, while a bad file
    // leaves its reason here.
    if (error) error->clear();
    std::ifstream in(path);
    if (!in) {
        std::FILE* probe = std::fopen(path.c_str(), "r");
        if (!probe) return false;  // no file yet: the first run
        std::fclose(probe);
        return fail("cannot read " + path);
    }
    std::string line;
    std::getline(in, line);
    std::istringstream fields(line);
    Size s;
    std::string rest;
    // Both numbers must parse with nothing after them: "1280 720" goes on to the range check,
    // "1280" and "1280 720 60" fail here.
    if (!(fields >> s.width >> s.height) || (fields >> rest))
        return fail(path + " should hold \"WIDTH HEIGHT\", found \"" + line.substr(0, 40) + "\"");
    if (!Valid(s))
        return fail(path + ": window size " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                    " is out of range (" + std::to_string(kMinWidth) + " x " + std::to_string(kMinHeight) + " to " +
                    std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) + ")");
    // Written only on success, so the caller's defaults survive every failure.
    out = s;
    return true;
}

bool WindowSizeFile::Save(const std::string& path, Size size, std::string* error) {
    if (!Valid(size)) {
        if (error) *error = "window size out of range";
        return false;
    }
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << size.width << ' ' << size.height << '\n';
        if (!out.flush()) {
            if (error) *error = "cannot write " + temp;
            std::remove(temp.c_str());
            return false;
        }
    }
    // The stream was closed at the end of the block above, so the rename puts a complete file in
    // place of the old one.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot replace " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace lumora

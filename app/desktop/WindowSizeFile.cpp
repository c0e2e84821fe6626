/*
 * Keeps the window's size between runs as a single line of text. Load and Save share one range
 * check, so Save refuses any size that Load would reject. Failures are explained through the
 * caller's string, which may be null, and nothing is logged here.
 */
#include "app/desktop/WindowSizeFile.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/Resources.h"

namespace lumora {

bool WindowSizeFile::Valid(Size s) {
    return s.width >= kMinWidth && s.height >= kMinHeight && s.width <= kMaxSide && s.height <= kMaxSide;
}

bool WindowSizeFile::Load(const std::string& path, Size& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // A message left over from an earlier call would make a missing file look like a bad one.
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
    // Only the first line counts. "1280 720" passes, while "1280" lacks a height and "1280 720 x"
    // leaves a word in rest, so both fail.
    if (!(fields >> s.width >> s.height) || (fields >> rest))
        return fail(path + " should hold \"WIDTH HEIGHT\", found \"" + line.substr(0, 40) + "\"");
    if (!Valid(s))
        return fail(path + ": window size " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                    " is out of range (" + std::to_string(kMinWidth) + " x " + std::to_string(kMinHeight) + " to " +
                    std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) + ")");
    // Written only after both checks, so the caller's values survive a failed load.
    out = s;
    return true;
}

bool WindowSizeFile::Save(const std::string& path, Size size, std::string* error) {
    if (!Valid(size)) {
        if (error) *error = "window size out of range";
        return false;
    }
    if (!Resources::WriteFile(path, std::to_string(size.width) + ' ' + std::to_string(size.height) + '\n')) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace lumora

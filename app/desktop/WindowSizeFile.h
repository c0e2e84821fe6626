#pragma once
#include <string>

namespace lumora {

// The window's size between runs: a one-line text file "WIDTH HEIGHT" in the data directory.
class WindowSizeFile {
public:
    static constexpr const char* kFileName = "window.txt";
    static constexpr int kMinWidth = 270, kMinHeight = 480;
    static constexpr int kMaxSide = 16384;

    struct Size {
        int width = 0;
        int height = 0;
    };

    // False when there is no usable size: an absent file leaves `error` empty; an unreadable or
    // malformed one, or a size out of range, says why (the caller warns and uses its default).
    static bool Load(const std::string& path, Size& out, std::string* error);
    // Writes through a temporary file and a rename, so a kill never leaves half a file.
    static bool Save(const std::string& path, Size size, std::string* error);
    static bool Valid(Size size);
};

}  // namespace lumora

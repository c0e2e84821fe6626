#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/render/PixelImage.h"

namespace lumora {

// Screen capture for the game: a screenshot of the next rendered frame written to a PNG file,
// and the last drawn frame read into an image. Works on every backend that writes real
// screenshots (the window, or headless with a rasterizer installed).
class ScreenCapture : public Behaviour {
public:
    // Captures the frame being rendered now into `fileName` in the data directory (an absolute
    // path is taken as it is). The file appears at the end of the frame; on failure the
    // backend's reason is logged and no file appears.
    static void CaptureScreenshot(const std::string& fileName);
    // Reads the last drawn frame into `out` (screen size, RGBA); false with a warning when the
    // backend gives no pixels.
    static bool ReadScreen(PixelImage& out);
    // Pending captures (not yet written).
    static int pending();

    ~ScreenCapture() override;

private:
    Routine CaptureAtEndOfFrame(std::string path);
    static ScreenCapture* instance_;
    int pending_ = 0;
};

}  // namespace lumora

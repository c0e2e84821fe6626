#pragma once
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

struct PixelImage;
class Toast;

// Prepares what the share controls send: a capture of the screen with a text, a freshly read
// screenshot saved under a dated name, the picture shipped in the package, or the store link.
class Share : public Behaviour {
public:
    // How long a capture may take before the player is told it failed.
    static constexpr float kCaptureTimeout = 3.f;
    static constexpr const char* kMimeType = "image/png";
    static constexpr float kPollInterval = 0.05f;
    static constexpr const char* kChooserTitle = "Select sharing app";
    static constexpr const char* kPictureBody = "Test text";
    static constexpr const char* kPictureSubject = "Test subject.";
    static constexpr const char* kLinkBody = " Lumora ";
    static constexpr const char* kLinkSubject = " Download and enjoy playing game ";
    static constexpr const char* kCleanUpPattern = "*.png";

    std::string ScreenshotName = "screenshot.png";
    std::string imagePath;
    // Says where the picture went and what happens next (none: nothing is said).
    Toast* toast = nullptr;

    void Awake() override;

    void ShareScreenshotWithText(const std::string& text);
    void Screenshot();
    void Save_Screenshot(const PixelImage& image);
    void NativeShare_Image(const std::string& screenShotPath);
    void NativeShareWithImage();
    void ShareWithText();
    // Deletes the regular "*.png" files directly in the data directory (never through a link,
    // never below it).
    void Clear_SavedScreenShots();
    std::string GetStreamingAssetsPath() const;
    float width() const;
    float height() const;

    // "dd-MM-yyyy_HH:mm:ss" of the current local time.
    static std::string TimeStamp();
    // The line for the toast once the picture at `path` was handed on (home folder as "~").
    static std::string SharedLine(const std::string& path);

private:
    Routine ShareWhenWritten(std::string path, std::string text);
    void SetShownForCapture(bool shown);
    Routine ShowAgainAfterCapture();
    Routine ReadScreenAtEndOfFrame();
    Routine ShareImageWhenWritten(std::string path);
};

}  // namespace lumora

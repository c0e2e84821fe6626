#include "services/Share.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Camera.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/ScreenCapture.h"
#include "platform/render/PngFile.h"
#include "platform/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/services/ShareBridge.h"
#include "platform/ui/Image.h"
#include "services/NativeShare.h"
#include "services/StoreLinks.h"
#include "services/Toast.h"

namespace lumora {

// Built once: a later change of ScreenshotName affects new captures but not this path.
void Share::Awake() { imagePath = GetStreamingAssetsPath() + ScreenshotName; }

std::string Share::GetStreamingAssetsPath() const {
    // The installed package: on a desktop, the folder of shipped content.
    return "jar:file://" + Resources::ContentDir() + "!/assets/";
}

float Share::width() const { return static_cast<float>(Camera::screenWidth()); }
float Share::height() const { return static_cast<float>(Camera::screenHeight()); }

std::string Share::TimeStamp() {
    const DateTime now = DateTime::Now();
    char buf[32];
    // With a four-digit year the text is 19 characters plus the terminator, so it fits buf.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d_%02d:%02d:%02d", now.day, now.month, now.year, now.hour, now.minute,
                  now.second);
    return buf;
}

void Share::ShareScreenshotWithText(const std::string& text) {
    const std::string path = Resources::DataDir() + "/" + ScreenshotName;
    // The old picture goes first, so the wait below can only end on the new capture.
    if (Resources::FileExists(path)) Resources::DeleteFile(path);
    // The picture is the solved board under its header (the level's name), not this pop-up:
    // the pop-up steps aside for the one frame the capture reads.
    SetShownForCapture(false);
    ScreenCapture::CaptureScreenshot(path);
    StartRoutine(ShowAgainAfterCapture());
    StartRoutine(ShareWhenWritten(path, text));
}

void Share::SetShownForCapture(bool shown) {
    if (SceneObject* holder = gameObject->Find("AnimationHolder")) holder->SetActive(shown);
    if (auto* dim = gameObject->GetComponent<Image>()) dim->enabled = shown;
}

Routine Share::ShowAgainAfterCapture() {
    co_await NextFrame();
    SetShownForCapture(true);
}

Routine Share::ShareWhenWritten(std::string path, std::string text) {
    // A capture that never lands must not leave the player waiting for nothing.
    const float start = Engine::time();
    while (!Resources::FileExists(path)) {
        if (Engine::time() - start > kCaptureTimeout) {
            Log::Warning("The screenshot " + path + " was not written");
            if (toast) toast->Show("The picture could not be saved.");
            co_return;
        }
        co_await WaitForSeconds(kPollInterval);
    }
    NativeShare::Share(text, path, "", "", kMimeType, true, "");
    if (!toast) co_return;
    ShareBridge* bridge = Services::Get().share;
    const std::string folder = bridge ? bridge->FolderAction() : "";
    if (folder.empty()) toast->Show(SharedLine(path));
    else toast->Show(SharedLine(path), folder, [path] {
        if (ShareBridge* b = Services::Get().share) b->OpenFolderOf(path);
    });
}

std::string Share::SharedLine(const std::string& path) {
    if (ShareBridge* bridge = Services::Get().share) {
        std::string own = bridge->SharedLine(path);
        if (!own.empty()) return own;
    }
    std::string shown = path;
    const char* home = std::getenv("HOME");
    const std::string h = home ? home : "";
    if (!h.empty() && h != "/" && shown.compare(0, h.size() + 1, h + "/") == 0) shown = "~" + shown.substr(h.size());
    std::string line = "Picture saved to " + shown + ".";
    if (ShareBridge* bridge = Services::Get().share) {
        const std::string next = bridge->NextStep();
        if (!next.empty()) line += " " + next;
    }
    return line;
}

void Share::Screenshot() { StartRoutine(ReadScreenAtEndOfFrame()); }

Routine Share::ReadScreenAtEndOfFrame() {
    // Reading earlier could catch a frame that is only partly drawn.
    co_await EndOfFrame();
    const int w = static_cast<int>(width()), h = static_cast<int>(height());
    PixelImage screen;
    if (!ScreenCapture::ReadScreen(screen)) co_return;  // nothing to share: the reason is logged
    PixelImage image(w, h);
    image.ReadPixels(screen, 0, 0, w, h, 0, 0);
    Save_Screenshot(image);
}

void Share::Save_Screenshot(const PixelImage& image) {
    // The stamp resolves to one second, so captures in different seconds get separate files.
    const std::string path = Resources::DataDir() + "/" + TimeStamp() + "_" + ScreenshotName;
    if (!Resources::WriteFile(path, PngFile::Encode(image))) Log::Warning("The screenshot " + path + " could not be written");
    StartRoutine(ShareImageWhenWritten(path));
}

Routine Share::ShareImageWhenWritten(std::string path) {
    while (!Resources::FileExists(path)) co_await WaitForSeconds(kPollInterval);
    NativeShare_Image(path);
}

void Share::NativeShare_Image(const std::string& screenShotPath) {
    NativeShare::Share(kPictureBody, screenShotPath, "", kPictureSubject, kMimeType, true, kChooserTitle);
}

void Share::NativeShareWithImage() { NativeShare_Image(imagePath); }

void Share::ShareWithText() {
    // A non-empty address makes BuildIntent send the link as the only stream, so the empty file
    // path is ignored.
    NativeShare::Share(kLinkBody, "", StoreLinks::PageAddress(), kLinkSubject, kMimeType, true, kChooserTitle);
}

void Share::Clear_SavedScreenShots() {
    const std::string dir = Resources::DataDir();
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> doomed;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        // With flags 0 the star also matches a leading dot, so hidden PNG files are included; case
        // counts.
        if (fnmatch(kCleanUpPattern, name.c_str(), 0) != 0) continue;
        const std::string path = dir + "/" + name;
        // lstat: a link is never followed, so nothing outside the data directory is touched.
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) doomed.push_back(path);
    }
    closedir(d);
    // Deleting waits until the directory is closed, because changing it while readdir walks it
    // makes the listing unreliable.
    for (const std::string& path : doomed)
        if (std::remove(path.c_str()) != 0) Log::Warning("Could not delete " + path);
}

}  // namespace lumora

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "app/desktop/DesktopShareBridge.h"
#include "app/desktop/SystemOpener.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/PngFile.h"
#include "platform/services/Services.h"
#include "services/NativeShare.h"
#include "services/ServiceFakes.h"
#include "services/Share.h"
#include "services/StoreLinks.h"
#include "services/Toast.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

using namespace lumora;
using services_fakes::Extra;
using services_fakes::FakeShareBridge;
namespace fs = std::filesystem;

namespace {

const char* kSubject = NativeShare::kExtraSubject;
const char* kText = NativeShare::kExtraText;

// Paints every screenshot in one flat colour, which the tests change between captures.
struct FlatRasterizer {
    std::uint8_t red = 200;
    int captures = 0;
    bool operator()(const DrawList&, int w, int h, const std::string& path) {
        ++captures;
        PixelImage image(w, h);
        // Pixels are four bytes in the order red, green, blue, alpha. Green 40 and blue 90 stay
        // fixed while red varies, so a test can tell a channel by its value and a capture by its
        // red.
        for (size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = red;
            image.rgba[i + 1] = 40;
            image.rgba[i + 2] = 90;
            image.rgba[i + 3] = 255;
        }
        // The result reports whether the picture reached the disk; tests that need a failed
        // capture install a rasterizer that returns false and writes nothing.
        return Resources::WriteFile(path, PngFile::Encode(image));
    }
};

// A missing file stops at the null check before it is dereferenced, and an undecodable one adds
// the decoder's reason to the failure. The check is an EXPECT because ASSERT cannot be used in a
// function that returns a value, so the caller goes on with whatever the image then holds.
PixelImage ReadPng(const std::string& path) {
    PixelImage image;
    auto data = Resources::ReadFile(path);
    std::string error;
    EXPECT_TRUE(data && PngFile::Decode(*data, image, &error)) << path << ": " << error;
    return image;
}

class ShareTest : public lumora::testing::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        // Calls through the fixture's own raster member instead of handing over a copy, so that a
        // later change to raster.red shows in the next capture.
        HeadlessBackend::SetRasterizer([this](const DrawList& l, int w, int h, const std::string& p) {
            return raster(l, w, h, p);
        });
        // Services is given the address of a fixture member, so the bridge has to live as long as
        // anything may still share through it.
        Services::Get().share = &bridge;
        SceneManager::Register("S", [](Scene& s) { s.CreateRoot("Stage"); });
        SceneManager::LoadScene("S");
        Frames(1);
        share = SceneManager::GetActiveScene()->CreateRoot("Share")->AddComponent<Share>();
    }
    std::string Data(const std::string& name) const { return dataDir() + "/" + name; }

    FlatRasterizer raster;
    FakeShareBridge bridge;
    Share* share = nullptr;
};

// The call alone only asks for a picture. One frame writes the file, and a further 0.1 s gives
// Share time to find it and send the intent, which is why the three stages are checked separately.
TEST_F(ShareTest, ScreenshotWithTextCapturesTheNextFrameThenShares) {
    share->ShareScreenshotWithText("Look at this");
    EXPECT_TRUE(bridge.intents.empty()) << "nothing goes out before the capture is written";
    Frames(1);
    ASSERT_TRUE(Resources::FileExists(Data("screenshot.png")));
    Advance(0.1f);
    ASSERT_EQ(bridge.intents.size(), 1u);
    const ShareIntent& i = bridge.intents[0];
    EXPECT_EQ(i.action, "android.intent.action.SEND");
    EXPECT_EQ(i.type, "image/png");
    EXPECT_EQ(Extra(i, kText), "Look at this");
    EXPECT_EQ(Extra(i, kSubject), "");
    EXPECT_EQ(i.streams, std::vector<std::string>{"file://" + Data("screenshot.png")});
    EXPECT_TRUE(i.streamsAsList);
    EXPECT_TRUE(i.useChooser);
    EXPECT_EQ(i.chooserTitle, "");
    PixelImage picture = ReadPng(Data("screenshot.png"));
    // The rasterizer paints whatever size it is handed, so these two numbers are the size the
    // backend asked for.
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
}

// The old file must be gone before the wait begins: a wait for the file to exist would otherwise
// end at once and send the earlier picture.
TEST_F(ShareTest, SecondScreenshotWithTextDeletesTheOldFileAndWaitsForTheNewOne) {
    ASSERT_TRUE(Resources::WriteFile(Data("screenshot.png"), "an old picture"));
    share->ShareScreenshotWithText("again");
    EXPECT_FALSE(Resources::FileExists(Data("screenshot.png"))) << "the old picture goes before the capture";
    EXPECT_TRUE(bridge.intents.empty());
    Advance(0.2f);
    ASSERT_EQ(bridge.intents.size(), 1u);
    // Decoding already rules out the planted text, and 200 is the rasterizer's default red, so
    // this is the new capture.
    EXPECT_EQ(ReadPng(Data("screenshot.png")).rgba[0], 200);
}

TEST_F(ShareTest, ShareKeepsWaitingWhileNoCaptureArrives) {
    // Stands for a capture that never lands: the request is made, but no file follows it. What
    // happens once the wait runs out is checked in the toast test.
    HeadlessBackend::SetRasterizer([](const DrawList&, int, int, const std::string&) { return false; });
    share->ShareScreenshotWithText("never");
    Advance(1.0f);
    EXPECT_TRUE(bridge.intents.empty());
    EXPECT_FALSE(Resources::FileExists(Data("screenshot.png")));
}

// Sharing answers on screen: where the picture went and what comes next, or that it failed.
TEST_F(ShareTest, AToastSaysWhereThePictureWentOrThatItCouldNotBeSaved) {
    SceneObject* holder = SceneManager::GetActiveScene()->CreateRoot("Toast");
    Toast* toast = holder->AddComponent<Toast>();
    toast->label = holder->AddComponent<Text>();
    // The toast is optional. The other tests leave it unset and their shares still go out.
    share->toast = toast;
    // SharedLine takes only the path, so the hint about the next step reaches it through the
    // installed bridge, and is joined on after the path with a space.
    bridge.nextStep = "Pick an app to send it with.";

    share->ShareScreenshotWithText("Look");
    Advance(0.2f);
    ASSERT_EQ(bridge.intents.size(), 1u);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->label->text, Share::SharedLine(Data("screenshot.png")));
    EXPECT_NE(toast->label->text.find("screenshot.png."), std::string::npos) << toast->label->text;
    EXPECT_NE(toast->label->text.find(" Pick an app to send it with."), std::string::npos) << toast->label->text;
    // The first message has to disappear here, or the IsShowing check after the failed capture
    // could be met by the old toast.
    Advance(4.0f);
    EXPECT_FALSE(toast->IsShowing());

    HeadlessBackend::SetRasterizer([](const DrawList&, int, int, const std::string&) { return false; });
    share->ShareScreenshotWithText("never");
    // Waits a little past the timeout. The intent count stays at one, so a capture that fails ends
    // in a message and not in a share.
    Advance(Share::kCaptureTimeout + 0.2f);
    EXPECT_EQ(bridge.intents.size(), 1u);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->label->text, "The picture could not be saved.");
}

TEST(ShareLine, TheHomeFolderIsShownAsATilde) {
    const char* home = std::getenv("HOME");
    // A home folder of "/" is one character long and would turn the path below into
    // "//pics/a.png", so it is skipped together with an unset HOME.
    if (!home || std::string(home).size() < 2) GTEST_SKIP() << "no home folder";
    // rfind with position 0 tries only the start of the string, which makes this a prefix check;
    // the words after the path depend on the bridge and are left open.
    EXPECT_EQ(Share::SharedLine(std::string(home) + "/pics/a.png").rfind("Picture saved to ~/pics/a.png.", 0), 0u);
    EXPECT_EQ(Share::SharedLine("/tmp/a.png").rfind("Picture saved to /tmp/a.png.", 0), 0u);
}

TEST_F(ShareTest, DatedScreenshotIsTheScreenAsPngAndSharedWithThePictureTexts) {
    // A fixed clock makes the file name predictable, since the name is built from the current
    // time.
    DateTime::SetNowSource([] { return DateTime{2024, 3, 5, 14, 7, 9}; });
    share->Screenshot();
    Frames(1);
    // Day, month and year come first, then the time, each short part padded to two digits: {2024,
    // 3, 5, 14, 7, 9} gives 05-03-2024_14:07:09.
    const std::string path = Data("05-03-2024_14:07:09_screenshot.png");
    ASSERT_TRUE(Resources::FileExists(path));
    PixelImage picture = ReadPng(path);
    ASSERT_EQ(picture.width, 1080);
    ASSERT_EQ(picture.height, 1920);
    EXPECT_EQ(picture.rgba[0], 200);
    // The last pixel ends in blue then alpha, so size minus two is its blue byte, 90. With the
    // first byte checked above, both ends of the picture are covered.
    EXPECT_EQ(picture.rgba[picture.rgba.size() - 2], 90);
    Advance(0.1f);
    ASSERT_EQ(bridge.intents.size(), 1u);
    const ShareIntent& i = bridge.intents[0];
    EXPECT_EQ(Extra(i, kText), "Test text");
    EXPECT_EQ(Extra(i, kSubject), "Test subject.");
    EXPECT_EQ(i.streams, std::vector<std::string>{"file://" + path});
    EXPECT_TRUE(i.useChooser);
    EXPECT_EQ(i.chooserTitle, "Select sharing app");
}

// File names are exact to the second, so with the clock standing still the second capture replaces
// the first. Two intents still go out, both naming the same path, and the file left behind has the
// second colour, 17.
TEST_F(ShareTest, TwoDatedScreenshotsInOneSecondShareOneOverwrittenFile) {
    DateTime::SetNowSource([] { return DateTime{2024, 3, 5, 14, 7, 9}; });
    share->Screenshot();
    // The first capture must be taken in this frame, before red changes, or both pictures would
    // have the same colour.
    Frames(1);
    raster.red = 17;
    share->Screenshot();
    Advance(0.2f);
    int pictures = 0;
    for (const auto& e : fs::directory_iterator(dataDir())) pictures += e.path().extension() == ".png";
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(ReadPng(Data("05-03-2024_14:07:09_screenshot.png")).rgba[0], 17);
    ASSERT_EQ(bridge.intents.size(), 2u);
    EXPECT_EQ(bridge.intents[0].streams, bridge.intents[1].streams);
}

// Without a rasterizer the capture is text and not a picture. Screenshot decodes what it gets, so
// the decoder's refusal ends in the log and no intent is sent.
TEST_F(ShareTest, UnreadableScreenSharesNothing) {
    HeadlessBackend::SetRasterizer(nullptr);  // text screenshots only
    share->Screenshot();
    Advance(0.2f);
    EXPECT_TRUE(bridge.intents.empty());
    EXPECT_TRUE(Log::Contains("The screen could not be read: not a PNG file"));
}

// A link has no capture to wait for, so the intent is there as soon as the call returns, without
// advancing a frame.
TEST_F(ShareTest, LinkShareCarriesTheStoreLinkAsItsOnlyStream) {
    ProductSettings::Set("store.pageUrl", "https://example.test/lumora");
    share->ShareWithText();
    ASSERT_EQ(bridge.intents.size(), 1u);
    const ShareIntent& i = bridge.intents[0];
    // Compares with the address StoreLinks gives, so the test fixes which address is shared and
    // not how it is put together.
    EXPECT_EQ(i.streams, std::vector<std::string>{StoreLinks::PageAddress()});
    EXPECT_FALSE(i.streamsAsList);
    EXPECT_EQ(Extra(i, kText), " Lumora ");
    EXPECT_EQ(Extra(i, kSubject), " Download and enjoy playing game ");
    EXPECT_EQ(i.chooserTitle, "Select sharing app");
}

TEST_F(ShareTest, PackagedPictureShareUsesTheAssetsPath) {
    // In a jar address "!/" separates the archive from the entry inside it, so this names the
    // assets folder within the package.
    EXPECT_EQ(share->GetStreamingAssetsPath(), "jar:file://" + Resources::ContentDir() + "!/assets/");
    EXPECT_EQ(share->imagePath, share->GetStreamingAssetsPath() + "screenshot.png");
    share->NativeShareWithImage();
    ASSERT_EQ(bridge.intents.size(), 1u);
    EXPECT_EQ(bridge.intents[0].streams, std::vector<std::string>{"file://" + share->imagePath});
}

TEST(ShareIntentTest, StreamsFollowTheLinkOrTheFiles) {
    struct Case {
        std::string url;
        std::optional<std::vector<std::string>> files;
        std::vector<std::string> streams;
        bool asList;
    } cases[] = {
        {"", std::vector<std::string>{"/d/a.png"}, {"file:///d/a.png"}, true},
        {"", std::vector<std::string>{"/d/a.png", "/d/b.png"}, {"file:///d/a.png", "file:///d/b.png"}, true},
        {"https://x.test/app", std::vector<std::string>{"/d/a.png"}, {"https://x.test/app"}, false},
        {"", std::nullopt, {}, false},
    };
    for (const Case& c : cases) {
        ShareIntent i = NativeShare::BuildIntent("body", "subject", c.url, c.files, "image/png", false, "title");
        EXPECT_EQ(i.streams, c.streams) << c.url;
        EXPECT_EQ(i.streamsAsList, c.asList) << c.url;
        EXPECT_FALSE(i.useChooser);
        EXPECT_EQ(i.chooserTitle, "") << "no chooser, no title";
        // The subject comes before the body in the extras although the body is the first argument.
        // The size is asserted first because the entries are then read by index.
        ASSERT_EQ(i.extras.size(), 2u);
        EXPECT_EQ(i.extras[0], (std::pair<std::string, std::string>{kSubject, "subject"}));
        EXPECT_EQ(i.extras[1], (std::pair<std::string, std::string>{kText, "body"}));
    }
}

TEST_F(ShareTest, CleanUpRemovesOnlyPngFilesDirectlyInTheDataDirectory) {
    // A neighbour of the data directory, named after it, which the clean-up must never reach; the
    // symlink made below points to it.
    const fs::path outside = fs::path(dataDir()).parent_path() / (fs::path(dataDir()).filename().string() + "-outside.png");
    ASSERT_TRUE(Resources::WriteFile(outside.string(), "keep me"));
    for (const char* name : {"screenshot.png", "05-03-2024_14:07:09_screenshot.png", "notes.txt", "shot.PNG.bak"})
        ASSERT_TRUE(Resources::WriteFile(Data(name), "x"));
    fs::create_directory(Data("album"));
    ASSERT_TRUE(Resources::WriteFile(Data("album/inner.png"), "x"));
    // A folder and a link that both end in .png show that the extension alone does not decide: an
    // entry must also be a regular file in its own right.
    fs::create_directory(Data("folder.png"));
    fs::create_symlink(outside, Data("link.png"));

    share->Clear_SavedScreenShots();

    EXPECT_FALSE(fs::exists(Data("screenshot.png")));
    EXPECT_FALSE(fs::exists(Data("05-03-2024_14:07:09_screenshot.png")));
    EXPECT_TRUE(fs::exists(Data("notes.txt")));
    EXPECT_TRUE(fs::exists(Data("shot.PNG.bak")));
    // Not written by this test, so it has to be there from the harness set-up, and the clean-up
    // must leave it.
    EXPECT_TRUE(fs::exists(Data("settings.db")));
    EXPECT_TRUE(fs::exists(Data("album/inner.png"))) << "no recursion";
    EXPECT_TRUE(fs::is_directory(Data("folder.png")));
    // is_symlink looks at the link itself, whereas exists would follow it and say only that the
    // target is there.
    EXPECT_TRUE(fs::is_symlink(Data("link.png")));
    EXPECT_EQ(Resources::ReadFile(outside.string()).value_or(""), "keep me") << "a link's target is never touched";
    // The harness's data directory does not contain this file, so the test removes it itself.
    fs::remove(outside);
}

TEST(PngInMemory, RoundTripAndRefusals) {
    PixelImage image(3, 2);
    // The cast keeps the low eight bits, so byte 7 is 259 - 256 = 3. Alpha varies as well, which
    // shows that the round trip keeps partly transparent pixels exact.
    for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = std::uint8_t(i * 37);
    PixelImage back;
    std::string error;
    ASSERT_TRUE(PngFile::Decode(PngFile::Encode(image), back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);

    const std::string good = PngFile::Encode(image);
    // Three refusals: no PNG signature, a file cut off early, and no data. Signature and header
    // chunk take 33 bytes, so 40 bytes end inside the next chunk.
    for (const std::string& bad : {std::string("plain text"), good.substr(0, 40), std::string()}) {
        EXPECT_FALSE(PngFile::Decode(bad, back, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(PixelImageTest, ReadPixelsCopiesTheOverlapOnly) {
    PixelImage source(2, 2);
    for (size_t i = 0; i < source.rgba.size(); ++i) source.rgba[i] = std::uint8_t(i + 1);
    PixelImage dest(3, 3);
    // Asks for 5 x 5 pixels from a 2 x 2 source, placed at (1, 1) in a 3 x 3 image. Only the 2 x 2
    // overlap is copied, to (1, 1) through (2, 2), so source byte 16, the last one, lands in the
    // last byte of the destination.
    dest.ReadPixels(source, 0, 0, 5, 5, 1, 1);
    EXPECT_EQ(dest.rgba[0], 0);                    // (0, 0) untouched
    EXPECT_EQ(dest.rgba[(1 * 3 + 1) * 4], 1);      // source (0, 0)
    EXPECT_EQ(dest.rgba[(2 * 3 + 2) * 4 + 3], 16); // source (1, 1), alpha
}

// --- the desktop share sheet ---

class DesktopShareTest : public lumora::testing::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        // Records the argument list and reports success, so the bridge behaves as if the program
        // had started.
        SystemOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        // The launcher holds a pointer to this fixture, so it must be cleared before the fixture
        // is destroyed.
        SystemOpener::SetLauncher(nullptr);
        Harness::TearDown();
    }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(DesktopShareTest, AMissingOpenerProgramIsAFailureNotASuccess) {
    Log::StartCapture();
    Log::ClearCaptured();
    // Spawn does not pass through the recording launcher, which would have answered true; it
    // really tries to start the program.
    EXPECT_FALSE(SystemOpener::Spawn({"lumora-no-such-opener-program", "https://example.org"}));
    bool said = false;
    for (const Log::Entry& e : Log::Captured()) said |= e.text.find("could not be started") != std::string::npos;
    EXPECT_TRUE(said);
    // The counterpart: the standard "true" command exists and does nothing, so the failure above
    // comes from the missing program.
    EXPECT_TRUE(SystemOpener::Spawn({"true"}));
    Log::StopCapture();
}

TEST_F(DesktopShareTest, ARelativeDataFolderStillSharesItsFiles) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dataDir());
    Resources::SetDataDir("relative/data");
    EXPECT_EQ(Resources::DataDir(), dataDir() + "/relative/data");
    const std::string shot = Resources::DataPath("shot.png");
    ASSERT_TRUE(Resources::WriteFile(shot, "png"));
    DesktopShareBridge bridge;
    ShareIntent files;
    files.streams = {"file://" + shot};
    bridge.StartActivity(files);
    EXPECT_TRUE(launched.empty()) << "the game stays in front: the picture waits in its folder";
    bridge.OpenFolderOf(shot);
    std::filesystem::current_path(before);
    ASSERT_EQ(launched.size(), 1u) << "the folder of a relative data folder's shot was not opened";
    EXPECT_EQ(launched[0][1], dataDir() + "/relative/data");
}

TEST_F(DesktopShareTest, OpensTheSharedLinkOrThePicturesFolderWithoutAShell) {
    ProductSettings::Set("store.host", "store.example");
    const std::string odd = dataDir() + "/a picture; rm -rf ~ $(reboot).png";
    ASSERT_TRUE(Resources::WriteFile(odd, "x"));
    DesktopShareBridge bridge;
    ShareIntent files;
    files.streams = {"file://" + odd, "file://" + dataDir() + "/missing.png", "file://relative.png", "file://" + dataDir()};
    bridge.StartActivity(files);
    EXPECT_TRUE(launched.empty()) << "pictures are not opened over the game";
    EXPECT_EQ(bridge.FolderAction(), "Open folder");
    bridge.OpenFolderOf(odd);
    bridge.OpenFolderOf(dataDir() + "/no-such-folder/x.png");
    ASSERT_EQ(launched.size(), 1u) << "only an existing folder is opened";
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", dataDir()}));

    launched.clear();
    ShareIntent link;
    link.streams = {"market://details?id=com.x", "javascript:alert(1)", "-help"};
    bridge.StartActivity(link);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://store.example/store/apps/details?id=com.x"}));
    EXPECT_EQ(bridge.started().size(), 2u);
}

}  // namespace

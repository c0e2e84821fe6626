/*
 * Checks the services that scenes rely on: calendar arithmetic, random numbers, log capture,
 * settings, files, the content search path, and the headless backend with its input and audio. The
 * calendar, random and search path tests mostly compare plain results with tables, while the tests
 * for logs, settings and the clock source first create an engine context. File and backend tests
 * run on the shared harness, which supplies a data folder, a backend and an audio device that
 * records what was played. The backend fixture first loads a scene with one canvas root; its tests
 * then add objects or queue input, run frames and read back the state.
 */
#include <unistd.h>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/Harness.h"

namespace lumora {
namespace {

TEST(DateTimeRules, LeapYearsMonthLengthsAndNextDay) {
    struct Leap {
        int year;
        bool leap;
    };
    // Century years are the trap: 1900 and 2100 divide by 100 but not by 400 and are common years,
    // while 2000 divides by 400 and is a leap year.
    for (Leap c : {Leap{2024, true}, Leap{2023, false}, Leap{1900, false}, Leap{2000, true}, Leap{2100, false}})
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    // A month outside 1 to 12 has 0 days, so no day in it can pass as valid.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);

    struct Next {
        DateTime from;
        const char* to;
    };
    // Each row crosses a different boundary: into a leap day, past a short February, over a year
    // end, past a 30-day month, and up to a 31st. The time of day is carried over unchanged.
    const Next cases[] = {{{2024, 2, 28, 23, 59, 59}, "2024-02-29 23:59:59"},
                          {{2023, 2, 28, 8, 0, 0}, "2023-03-01 08:00:00"},
                          {{2023, 12, 31, 0, 0, 1}, "2024-01-01 00:00:01"},
                          {{2023, 4, 30, 12, 0, 0}, "2023-05-01 12:00:00"},
                          {{2023, 5, 30, 12, 0, 0}, "2023-05-31 12:00:00"}};
    for (const Next& c : cases) EXPECT_EQ(c.from.NextDay().ToText(), c.to);
}

// Day numbers step one calendar day at a time across month, year and leap-day ends, and both
// ways of the epoch; the date text accepts real dates only.
TEST(DateTimeRules, DayNumbersAndTheDateText) {
    EXPECT_EQ((DateTime{1970, 1, 1}).DayNumber(), 0);
    EXPECT_EQ((DateTime{1969, 12, 31}).DayNumber(), -1);
    // From 28 February to 1 March is 2 days in 2000, which has a 29th, but 1 day in 2100, which
    // has none.
    EXPECT_EQ((DateTime{2000, 3, 1}).DayNumber() - (DateTime{2000, 2, 28}).DayNumber(), 2);
    EXPECT_EQ((DateTime{2100, 3, 1}).DayNumber() - (DateTime{2100, 2, 28}).DayNumber(), 1);
    // Two separate calculations are walked side by side: NextDay steps this date while
    // FromDayNumber rebuilds it from the number. The span takes in the common centuries 1900 and
    // 2100, the leap year 2000 and the negative numbers before 1970.
    DateTime day{1899, 12, 25};
    for (long long n = day.DayNumber(); n < (DateTime{2101, 1, 5}).DayNumber(); ++n) {
        const DateTime back = DateTime::FromDayNumber(n);
        // Stops at the first mismatch, since one wrong step would put the days after it out as
        // well.
        ASSERT_EQ(back.DateText(), day.DateText()) << n;
        ASSERT_EQ(back.DayNumber(), n);
        day = day.NextDay();
    }
    // Weekdays count from Monday as 0, so Thursday is 3 and Sunday is 6.
    EXPECT_EQ((DateTime{2027, 2, 28}).Weekday(), 6) << "a Sunday";
    EXPECT_EQ((DateTime{1970, 1, 1}).Weekday(), 3) << "a Thursday";

    DateTime read;
    ASSERT_TRUE(DateTime::FromDateText("2028-02-29", read));
    EXPECT_EQ(read.ToText(), "2028-02-29 00:00:00");
    // The form is exact: four, two and two digits with hyphens and nothing after them. The first
    // three entries have the right shape but name a day or month that does not exist.
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-1-05", "27-01-05", "2027-01-05 ",
                            "2027/01/05", "", "abcd-ef-gh"})
        EXPECT_FALSE(DateTime::FromDateText(bad, read)) << bad;
}

TEST(DateTimeRules, TextFormRoundTripsAndRejectsAnythingElse) {
    DateTime d{2026, 7, 4, 9, 5, 3};
    EXPECT_EQ(d.ToText(), "2026-07-04 09:05:03");
    EXPECT_EQ(d.FileStamp(), "2026-07-04-09-05-03");
    DateTime back;
    ASSERT_TRUE(DateTime::FromText(d.ToText(), back));
    EXPECT_EQ(back.ToText(), d.ToText());
    // Besides wrong shapes, the list has well-formed texts with values out of range: month 13, 29
    // February in a common year, hour 24 and minute 60.
    for (const char* bad : {"", "2026-07-04", "2026-07-04 09:05:03 ", "2026/07/04 09:05:03", "2026-13-01 00:00:00",
                            "2023-02-29 00:00:00", "2026-07-04 24:00:00", "2026-07-04 09:60:00", "20x6-07-04 09:05:03",
                            "7/4/2026 9:05:03 AM"}) {
        // Starts at year 1, so a parser that stored the year before noticing a later error would
        // be caught.
        DateTime out{1, 1, 1, 1, 1, 1};
        EXPECT_FALSE(DateTime::FromText(bad, out)) << bad;
        EXPECT_EQ(out.year, 1) << "untouched on failure: " << bad;
    }
    // Only the calendar date counts. 31 January at 23h comes before 1 February at 0h, although its
    // day and hour are both larger, and two hours of the same day compare equal.
    EXPECT_LT(DateTime::CompareDate({2026, 1, 31, 23}, {2026, 2, 1, 0}), 0);
    EXPECT_EQ(DateTime::CompareDate({2026, 2, 1, 23}, {2026, 2, 1, 0}), 0);
}

TEST(DateTimeRules, NowComesFromTheInstalledSource) {
    EngineContext engine;
    DateTime::SetNowSource([] { return DateTime{2030, 1, 2, 3, 4, 5}; });
    EXPECT_EQ(DateTime::Now().ToText(), "2030-01-02 03:04:05");
    // A null source brings back the real clock. Its year can only be checked against a lower
    // bound.
    DateTime::SetNowSource(nullptr);
    EXPECT_GE(DateTime::Now().year, 2024);
}

TEST(RandomSource, RangesAndSeeding) {
    Random::Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    // The same seed followed by the same calls has to repeat the sequence. The bounds must match
    // too, because they shape each result.
    Random::Seed(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);

    // The integer range leaves out its upper end, so Range(2, 5) gives 2, 3 or 4. Over 300 draws,
    // missing one of the three by chance is practically impossible.
    bool seen[3] = {};
    for (int i = 0; i < 300; ++i) {
        const int v = Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        // The two assertions above stop the test on a value out of range, so the index stays
        // within 0 to 2.
        seen[v - 2] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // An empty or reversed range gives back its first argument: (4, 4) yields 4 and (9, 3) yields
    // 9.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 3), 9);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        // The float overload may return its upper end, unlike the integer one.
        ASSERT_LE(f, 1.f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(LogCapture, CapturesLevelsIndependentlyOfEcho) {
    EngineContext engine;
    Log::SetEchoToStderr(false);
    Log::StartCapture();
    Log::Message("Level povecan");
    Log::Warning("Sign-in failed");
    Log::StopCapture();
    Log::Message("after capture");
    // Entries stay readable after the capture stops, and the message logged later is not added,
    // which leaves two.
    ASSERT_EQ(Log::Captured().size(), 2u);
    EXPECT_EQ(Log::Captured()[0].level, Log::Level::Message);
    EXPECT_EQ(Log::Captured()[1].level, Log::Level::Warning);
    EXPECT_TRUE(Log::Contains("Level povecan"));
    EXPECT_FALSE(Log::Contains("Level"));  // whole entries only
    EXPECT_FALSE(Log::Contains("after capture"));
}

TEST(ProductSettingsFile, ParsesKeyValueLinesAndOverrides) {
    EngineContext engine;
    // Capture has to start before the load, or the report about the broken line would not be
    // counted.
    Log::StartCapture();
    // The lines mix a comment, a carriage return, outer spaces, spaces around the equals sign, a
    // blank line, a line without an equals sign and a last line without a line end.
    ProductSettings::LoadFromText(
        "# ids\n"
        "adUnitId = ca-app-pub-1/2\r\n"
        "  storeLink=market://details?id=x#frag  \n"
        "\n"
        "broken line\n"
        "retries = 3\n"
        "count = 3x");
    EXPECT_EQ(ProductSettings::Get("adUnitId"), "ca-app-pub-1/2");
    // A # opens a comment at the start of a line; inside a value it is kept, as the link's
    // fragment shows.
    EXPECT_EQ(ProductSettings::Get("storeLink"), "market://details?id=x#frag");
    EXPECT_EQ(ProductSettings::Get("missing", "fallback"), "fallback");
    EXPECT_EQ(ProductSettings::GetInt("retries"), 3);
    // The whole value has to be a number: "3x" gives the fallback -1, not 3. The single log entry
    // counted below shows that this lookup reports nothing.
    EXPECT_EQ(ProductSettings::GetInt("count", -1), -1);
    EXPECT_EQ(Log::Captured().size(), 1u) << "the broken line is reported";
    // A second load merges into the first: retries changes from 3 to 4 while adUnitId keeps its
    // value.
    ProductSettings::LoadFromText("retries = 4");
    EXPECT_EQ(ProductSettings::GetInt("retries"), 4);
    EXPECT_EQ(ProductSettings::Get("adUnitId"), "ca-app-pub-1/2");
    EXPECT_FALSE(ProductSettings::Load("/nonexistent/product.cfg"));
}

class FilesTest : public testing::Harness {};

TEST_F(FilesTest, WriteReplacesWholeFilesAndReportsFailure) {
    const std::string path = Resources::DataPath("screenshot.png");
    EXPECT_EQ(Resources::DataDir(), dataDir());
    EXPECT_FALSE(Resources::FileExists(path));
    // The explicit length 7 keeps the zero byte in the middle; built from the bare literal, the
    // string would end after "one".
    ASSERT_TRUE(Resources::WriteFile(path, std::string("one\0two", 7)));
    EXPECT_EQ(Resources::ReadFile(path), std::string("one\0two", 7));
    // The new content is shorter, so any leftover from the first write would show up in the read.
    ASSERT_TRUE(Resources::WriteFile(path, "x"));
    EXPECT_EQ(Resources::ReadFile(path), "x");
    // No temporary file is left beside it.
    for (auto& e : std::filesystem::directory_iterator(dataDir()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();

    // Missing parent folders are not created; the write reports failure.
    EXPECT_FALSE(Resources::WriteFile(dataDir() + "/no/such/dir/file", "x"));
    EXPECT_TRUE(Resources::DeleteFile(path));
    EXPECT_FALSE(Resources::FileExists(path));
    EXPECT_TRUE(Resources::DeleteFile(path)) << "already gone counts as deleted";
    EXPECT_FALSE(Resources::ReadFile(path).has_value());
}

TEST_F(FilesTest, FailedWriteLeavesNoTemporaryBehind) {
    // The rename cannot replace a directory: the write fails after the data went to disk.
    const std::string dir = dataDir() + "/taken";
    // The inner folder makes the target a non-empty directory, and its survival shows that the
    // failed write removed nothing.
    std::filesystem::create_directories(dir + "/inside");
    EXPECT_FALSE(Resources::WriteFile(dir, "data"));
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/inside"));
    for (auto& e : std::filesystem::directory_iterator(dataDir()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(FilesTest, LinksPlantedAtTheTemporaryNameAreNeverFollowed) {
    const std::string path = Resources::DataPath("window.cfg");
    const std::string outside = dataDir() + "/outside";
    std::filesystem::create_directories(outside);
    // Temporary names have the form target, ".tmp-", process id, "-" and a number. If the writer's
    // naming changes, this has to change with it, or the links no longer stand in its way.
    const std::string stem = path + ".tmp-" + std::to_string(getpid()) + "-";
    // The link targets do not exist, so writing through a link would create a file in the outside
    // folder, where the emptiness check below would see it.
    for (int n = 0; n < 200; ++n)
        std::filesystem::create_symlink(outside + "/victim-" + std::to_string(n), stem + std::to_string(n));
    bool written = false;
    // A call may fail while it keeps meeting taken names, so up to twenty are made and one success
    // is enough.
    for (int call = 0; call < 20 && !written; ++call) written = Resources::WriteFile(path, "size 800 600");
    EXPECT_TRUE(written);
    EXPECT_EQ(Resources::ReadFile(path), "size 800 600");
    EXPECT_TRUE(std::filesystem::is_empty(outside)) << "a write went through a planted link";
    // The planted links must still be there: the writer steps past a taken name and does not
    // delete or replace it.
    for (int n = 0; n < 200; ++n) EXPECT_TRUE(std::filesystem::is_symlink(stem + std::to_string(n)));
}

TEST_F(FilesTest, ReadingRefusesFoldersDevicesAndFilesOverTheLimit) {
    std::string why;
    EXPECT_FALSE(Resources::ReadFile(dataDir(), 1024, &why).has_value());
    EXPECT_NE(why.find("folder"), std::string::npos) << why;
    // This device never reaches an end, so it has to be refused for its type; reading it to the
    // end would not finish.
    EXPECT_FALSE(Resources::ReadFile("/dev/zero", 1024, &why).has_value());
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
    const std::string big = Resources::DataPath("big");
    ASSERT_TRUE(Resources::WriteFile(big, std::string(2048, 'x')));
    EXPECT_FALSE(Resources::ReadFile(big, 1024, &why).has_value());
    EXPECT_NE(why.find("larger than 1024"), std::string::npos) << why;
    // The limit is inclusive: 2048 bytes pass with a limit of 2048.
    EXPECT_EQ(Resources::ReadFile(big, 2048)->size(), 2048u);
}

TEST(ContentDir, ShippedLevelFileIsFound) {
    // The test environment points LUMORA_CONTENT at the build's content folder.
    EXPECT_TRUE(Resources::FileExists(Resources::ContentPath("Lexitome.xml"))) << Resources::ContentDir();
    EXPECT_TRUE(Resources::LoadText("Lexitome.xml").has_value());
    EXPECT_FALSE(Resources::LoadText("missing.txt").has_value());
}

TEST(ContentDir, SearchPathGoesFromTheEnvironmentToTheBinaryToThePrefix) {
    struct Case {
        const char* name;
        std::string env, exeDir, installDir;
        std::vector<std::string> expected;
    };
    // The order is the environment folder, "content" beside the binary, "share/lumora" next to the
    // binary's folder, then the install folder. For /opt/x/bin the middle two are
    // /opt/x/bin/content and /opt/x/share/lumora. Empty inputs add nothing. A folder already
    // listed is skipped even if it differs by a trailing slash, and the first spelling is kept.
    const std::vector<Case> cases = {
        {"build folder", "", "/src/build", "/usr/local/share/lumora",
         {"/src/build/content", "/src/share/lumora", "/usr/local/share/lumora"}},
        {"environment first", "/tmp/c", "/opt/x/bin", "/usr/share/lumora",
         {"/tmp/c", "/opt/x/bin/content", "/opt/x/share/lumora", "/usr/share/lumora"}},
        // Installed where it was configured: the prefix is already the second guess.
        {"installed", "", "/usr/bin", "/usr/share/lumora", {"/usr/bin/content", "/usr/share/lumora"}},
        {"same folder spelt twice", "/usr/share/lumora/", "/usr/bin", "/usr/share/lumora",
         {"/usr/share/lumora/", "/usr/bin/content"}},
        {"no executable path", "", "", "/usr/share/lumora", {"/usr/share/lumora"}},
        {"nothing configured", "", "", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Resources::ContentSearchPath(c.env, c.exeDir, c.installDir), c.expected) << c.name;
}

class BackendTest : public testing::Harness {
protected:
    // Points into the loaded scene, which owns the object, so it is valid only until another scene
    // replaces that one.
    SceneObject* canvas = nullptr;
    void SetUp() override {
        Harness::SetUp();
        SceneManager::Register("B", [](Scene& s) { s.CreateRoot("Canvas")->StretchToParent(); });
        SceneManager::LoadScene("B");
        // Carries out the load right away, without a call to Frames, so the canvas exists before
        // the test runs its own first frame.
        SceneManager::ProcessPendingLoad();
        canvas = Find("Canvas");
    }
};

TEST_F(BackendTest, ScreenshotGoesThroughTheRasterizerOrAsText) {
    SceneObject* img = canvas->AddChild("Panel");
    img->AddComponent<Image>();
    Frames(1);
    const std::string textShot = dataDir() + "/shot.txt";
    // No rasterizer is set yet, so the screenshot is written as a text listing that names each
    // sprite's object.
    ASSERT_TRUE(backend().SaveScreenshot(textShot));
    const auto text = Resources::ReadFile(textShot);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("sprite Panel"), std::string::npos) << *text;
    EXPECT_FALSE(backend().SaveScreenshot(dataDir() + "/missing/dir/shot.txt"));

    int calls = 0;
    size_t commands = 0;
    // Once set, the rasterizer receives the draw list, the screen size and the path, and its
    // answer becomes the result of SaveScreenshot: true for "ok.png", false for the other name.
    HeadlessBackend::SetRasterizer([&](const DrawList& list, int w, int h, const std::string& path) {
        ++calls;
        commands = list.commands.size();
        EXPECT_EQ(w, 1080);
        EXPECT_EQ(h, 1920);
        return path == "ok.png";
    });
    EXPECT_TRUE(backend().SaveScreenshot("ok.png"));
    EXPECT_FALSE(backend().SaveScreenshot("refused.png"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(commands, Engine::lastDrawList().commands.size());
    // Without this, the comparison above would also hold for two empty lists.
    EXPECT_GT(commands, 0u);
}

TEST_F(BackendTest, ScriptedPointerCarriesItsHeldStateBetweenFrames) {
    // Each of the four calls fills one frame of its own, so the frames below see press, move, back
    // key and release in turn.
    backend().PointerDown({100, 200});
    backend().PointerMove({150, 200});
    backend().PressBack();
    backend().PointerUp({150, 250});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    Frames(1);  // the back key leaves the pointer held where it was
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::GetMouseButton());
    // Read while the pointer is held at (150, 200), so the release at (150, 250) must show the
    // same x and a larger y.
    const Vec2 held = Input::mousePosition();
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_EQ(held.x, Input::mousePosition().x);
    EXPECT_GT(Input::mousePosition().y, held.y) << "screen y grows upwards like canvas y";
    // With nothing queued, the release and key flags are gone again: each lasts a single frame.
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
}

TEST_F(BackendTest, PressClicksTheButtonAtAPathAndFailsClearlyOtherwise) {
    SceneObject* b = canvas->AddChild("BtnNext");
    b->anchoredPosition = {200, -300};
    b->AddComponent<Image>();
    int clicks = 0;
    b->AddComponent<Button>()->AddListener([&] { ++clicks; });
    Frames(1);
    EXPECT_TRUE(Press("Canvas/BtnNext"));
    EXPECT_EQ(clicks, 1);

    // This macro passes only if the press reports exactly one non-fatal failure containing the
    // given text, so the wording of the harness messages is under test too.
    EXPECT_NONFATAL_FAILURE(Press("Canvas/Nope"), "no object at \"Canvas/Nope\"");
    b->SetActive(false);
    EXPECT_NONFATAL_FAILURE(Press("Canvas/BtnNext"), "is inactive");
    // Still 1: neither of the failed presses reached the listener.
    EXPECT_EQ(clicks, 1);
}

TEST_F(BackendTest, PointerPathRunsOneFramePerPoint) {
    const std::int64_t before = Engine::clock().frameCount();
    PointerPath({{0, 0}, {10, 0}, {20, 0}});
    // Three points take three frames, and the release takes a fourth, so the release flag is still
    // visible here.
    EXPECT_EQ(Engine::clock().frameCount(), before + 4);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(backend().hasQueuedInput());
}

// Builds a silent clip of the given length. Samples are counted across channels: seconds times
// rate times channels, with any fraction cut off.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples.assign(static_cast<size_t>(seconds * AudioClip::kSampleRate * AudioClip::kChannels), 0);
    return c;
}

TEST_F(BackendTest, AudioSourcesPlayRestartMuteAndStop) {
    SceneObject* o = canvas->AddChild("Sound");
    auto* src = o->AddComponent<AudioSource>();
    src->Play();  // no clip: nothing happens
    EXPECT_TRUE(audio().played().empty());
    src->clip = Clip("click", 0.5f);
    src->Play();
    src->Play();  // restarts from the start
    EXPECT_EQ(audio().played(), (std::vector<std::string>{"click", "click"}));
    EXPECT_TRUE(src->isPlaying());
    // A restart stops the first voice and opens a second one, which is why the later checks read
    // voice 1.
    EXPECT_TRUE(audio().voices()[0].stopped);
    src->mute = true;
    // The voice is read after a frame has run, here and for the volume below, since the source's
    // settings are passed on while frames run.
    Frames(1);
    EXPECT_EQ(audio().voices()[1].volume, 0.f) << "mute plays on silently";
    src->mute = false;
    src->volume = 0.4f;
    Frames(1);
    EXPECT_FLOAT_EQ(audio().voices()[1].volume, 0.4f);
    Advance(0.5f);
    EXPECT_FALSE(src->isPlaying()) << "a clip ends after its length";

    auto* music = canvas->AddChild("Music")->AddComponent<AudioSource>();
    music->clip = Clip("theme", 0.1f);
    music->loop = true;
    // Set after the component was added, yet the clip still starts, so the flag is read when the
    // next frame runs and not inside AddComponent.
    music->playOnAwake = true;
    Frames(1);
    EXPECT_EQ(audio().played().back(), "theme");
    // One second is ten times the length of this clip, so only looping can keep it playing.
    Advance(1);
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace
}  // namespace lumora

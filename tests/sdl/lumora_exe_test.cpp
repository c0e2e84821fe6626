#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"

using namespace sdltest;

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    // A single quote cannot stand inside a single-quoted shell word, so each one closes the word,
    // adds an escaped quote and opens the word again: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the real game binary with extra environment settings, no input, output captured.
Outcome Lumora(const TempDir& dir, const std::string& args, const std::string& env = "") {
    // Never the user's own data folder: it may be in use, and one game runs per data folder.
    std::string cmd = "env " + env + " XDG_DATA_HOME=" + Quote(dir.File("xdg")) + " " + Quote(LUMORA_EXE) + " " + args + " </dev/null >" + Quote(dir.File("out")) +
                      " 2>" + Quote(dir.File("err"));
    int raw = std::system(cmd.c_str());
    Outcome r;
    // std::system returns a wait status, not an exit code: on Linux an exit code of 2 arrives as
    // 512. The -1 for an abnormal end cannot be mistaken for an exit code, which is 0 to 255.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The shell's > empties both files on each run, so a test that calls this several times with
    // one TempDir reads only the latest output.
    r.out = Slurp(dir.File("out"));
    r.err = Slurp(dir.File("err"));
    return r;
}

// Counts newline characters, so an expected 1 means one line that is properly ended; text without
// a final newline counts as 0.
int Lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

void ExpectRichPicture(const std::string& path, int width, int height) {
    lumora::PixelImage img;
    std::string error;
    // ASSERT_TRUE leaves only this helper, not the test that called it.
    ASSERT_TRUE(lumora::PngFile::Read(path, img, &error)) << error;
    EXPECT_EQ(img.width, width);
    EXPECT_EQ(img.height, height);
    // Both start at values that fail the checks below, so a ColourSpread that set nothing could
    // not pass.
    int distinct = 0;
    double commonest = 1;
    ColourSpread(img, distinct, commonest);
    EXPECT_GE(distinct, 24) << "too few colours for the demo scene";
    EXPECT_LT(commonest, 0.85) << "one colour covers almost everything";
}

TEST(LumoraProgram, WindowScreenshotShowsTheDemoScene) {
    TempDir dir;
    Outcome r = Lumora(dir, "--demo --screenshot " + Quote(dir.File("demo.png")) + " --after 1 --data-dir " +
                            Quote(dir.File("data")));
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectRichPicture(dir.File("demo.png"), 540, 960);
}

TEST(LumoraProgram, HeadlessScreenshotIsRasterised) {
    TempDir dir;
    Outcome r = Lumora(dir, "--headless --demo --screenshot " + Quote(dir.File("h.png")) + " --after 0.5 --data-dir " +
                            Quote(dir.File("data")));
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectRichPicture(dir.File("h.png"), 1080, 1920);
}

TEST(LumoraProgram, HeadlessFramesRunAndQuit) {
    TempDir dir;
    Outcome r = Lumora(dir, "--headless --frames 3 --data-dir " + Quote(dir.File("data")));
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(LumoraProgram, BadOptionsPrintUsageAndExitTwo) {
    TempDir dir;
    for (const char* args : {"--bogus", "--frames", "--frames zero", "--after 1"}) {
        Outcome r = Lumora(dir, args);
        EXPECT_EQ(r.status, 2) << args;
        // rfind with position 0 can match only at the very start, so this tests the prefix.
        EXPECT_EQ(r.err.rfind("lumora: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Usage: lumora"), std::string::npos) << args;
        EXPECT_TRUE(r.out.empty());
    }
    Outcome help = Lumora(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
}

TEST(LumoraProgram, NoDisplaySaysOneLineThatSuggestsHeadless) {
    TempDir dir;
    // Nothing to connect to at all; and a session dir without a display, where SDL would fall
    // back to an invisible window.
    for (std::string env : {std::string("-u XDG_RUNTIME_DIR"), "XDG_RUNTIME_DIR=" + Quote(dir.path)}) {
        // env reads its options before its assignments, so the -u part must come ahead of any
        // NAME=value. Lumora puts this text before its own XDG_DATA_HOME=, which keeps that order.
        Outcome r = Lumora(dir, "--frames 1", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + env);
        EXPECT_EQ(r.status, 1) << env;
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    }
}

TEST(LumoraProgram, MissingFontSaysSoInOneLine) {
    TempDir dir;
    // The folder exists but stays empty, so it is the font file that is absent and not the folder.
    std::filesystem::create_directories(dir.File("content"));
    Outcome r = Lumora(dir, "--frames 1", "LUMORA_CONTENT=" + Quote(dir.File("content")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("Font.ttf"), std::string::npos) << r.err;
}

TEST(LumoraProgram, UnwritableDataDirectoryWarnsAndPlaysOn) {
    TempDir dir;
    { std::ofstream(dir.File("blocker")) << "a file where a directory should be"; }
    // blocker is a regular file, so no directory can be made beneath it, whichever user runs the
    // test; taking away write permission would not stop root.
    Outcome r = Lumora(dir, "--headless --frames 2 --data-dir " + Quote(dir.File("blocker/data")));
    // It plays, and the end says that nothing of the run could be kept.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("progress of this run could not be saved"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("warning"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("blocker/data"), std::string::npos) << r.err;
}

}  // namespace

namespace {

TEST(LumoraProgram, MakesAPuzzleCodeAndOpensIt) {
    TempDir dir;
    Outcome made = Lumora(dir, "--make-puzzle Planet");
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_EQ(Lines(made.out), 1) << made.out;
    const std::string code = made.out.substr(0, made.out.size() - 1);
    EXPECT_EQ(code.rfind("LUM1-", 0), 0u) << code;
    EXPECT_EQ(Lumora(dir, "--make-puzzle planet").out, made.out) << "the same word, the same code";

    Outcome refused = Lumora(dir, "--make-puzzle lymph");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.empty());
    EXPECT_EQ(Lines(refused.err), 1) << refused.err;
    EXPECT_NE(refused.err.find("Try "), std::string::npos) << refused.err;

    const std::string data = " --data-dir " + Quote(dir.File("data"));
    EXPECT_EQ(Lumora(dir, "--headless --frames 90 --puzzle " + code + data).status, 0);
    EXPECT_EQ(Lumora(dir, "--headless --frames 90 " + Quote("lumora:" + code) + data).status, 0);
    Outcome newer = Lumora(dir, "--headless --frames 3 --puzzle LUM2-RTEPSRO-K" + data);
    EXPECT_EQ(newer.status, 2);
    EXPECT_NE(newer.err.find("newer Lumora"), std::string::npos) << newer.err;
}

}  // namespace

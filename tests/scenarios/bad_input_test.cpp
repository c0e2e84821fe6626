// Every option and file the program reads, given bad values: the exit code and a clear line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "scenarios/ChildProcess.h"
#include "support/TempDir.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

// One run of the program: the files are put in place, the program is started with args and env,
// then its exit code and its message are compared with code and says.
struct Case {
    const char* name;
    std::vector<std::string> args;  // "{data}" and "{content}" stand for the case's folders
    // Written over the case's own copies before the program starts, so a case can break one file
    // and leave the rest as shipped.
    std::vector<std::pair<std::string, std::string>> files;  // path (with the same marks), text
    std::vector<std::string> env;
    // 2 for bad usage, 1 for a run or check that failed, 0 when the program reports the fault and
    // still goes on.
    int code;
    std::string says;  // expected in stderr (or stdout for the content check's report)
};

// Puts the case's real folders in place of the marks: with data "/tmp/x/data", "{data}/bad.xml"
// becomes "/tmp/x/data/bad.xml". Text without a mark comes back unchanged.
std::string Expand(std::string s, const std::string& data, const std::string& content) {
    // The search starts from the beginning after each replacement, so a value must not contain its
    // own mark or the loop would never end.
    for (auto [mark, value] : {std::pair<std::string, std::string>{"{data}", data}, {"{content}", content}})
        for (size_t at; (at = s.find(mark)) != std::string::npos;) s.replace(at, mark.size(), value);
    return s;
}

// One text serves for several readers: it is neither XML, nor a database, nor a valid settings
// line, and each reader has its own message for it.
const std::string kGarbage = "this is not what the game expects\n";

TEST(BadInput, EachBadOptionOrFileGetsItsExitCodeAndAClearMessage) {
    // Cases that get as far as starting the game name {data} as their data folder, so each has its
    // own store, and most limit the frames so that a run which goes on also ends. A changed
    // content file only counts with LUMORA_CONTENT={content}, which points the program at the
    // copy. Some values are chosen to pass a simpler check: 1e30 is a number but over the limit of
    // 3600, 2027-02-29 has the right form but 2027 is no leap year, and /dev/zero can be opened
    // but never ends. The window size case runs without --headless, hence the SDL dummy drivers.
    const std::vector<Case> cases = {
        {"unknown option", {"--bogus"}, {}, {}, 2, "unknown option --bogus"},
        {"stray argument", {"stray"}, {}, {}, 2, "unexpected argument stray"},
        {"missing value", {"--frames"}, {}, {}, 2, "--frames needs a value (N)"},
        {"zero frames", {"--frames", "0"}, {}, {}, 2, "--frames needs a whole number of frames, 1 or more, got \"0\""},
        {"words for frames", {"--frames", "ten"}, {}, {}, 2, "got \"ten\""},
        {"negative frames", {"--frames=-4"}, {}, {}, 2, "got \"-4\""},
        {"after alone", {"--after", "1"}, {}, {}, 2, "--after needs --screenshot FILE"},
        {"after in words", {"--screenshot", "x.png", "--after", "soon"}, {}, {}, 2, "--after needs a number of seconds"},
        {"empty screenshot", {"--screenshot="}, {}, {}, 2, "--screenshot needs a file name"},
        {"empty data dir", {"--data-dir="}, {}, {}, 2, "--data-dir needs a directory"},
        {"value on a switch", {"--headless=yes"}, {}, {}, 2, "--headless takes no value"},
        {"no levels to play", {"--autoplay", "0"}, {}, {}, 2, "--autoplay needs a whole number of levels, 1 or more"},
        {"levels in words", {"--autoplay", "some"}, {}, {}, 2, "got \"some\""},
        {"part of a level", {"--autoplay=2.5"}, {}, {}, 2, "got \"2.5\""},
        {"bot in the demo", {"--demo", "--autoplay"}, {}, {}, 2, "--autoplay plays the game; it cannot run with --demo"},
        {"two level files", {"--check-content", "a.xml", "b.xml"}, {}, {}, 2, "--check-content takes at most one file"},
        {"negative levels", {"--autoplay", "-1"}, {}, {}, 2, "--autoplay needs a whole number of levels, 1 or more, got \"-1\""},
        {"empty levels after =", {"--autoplay="}, {}, {}, 2, "--autoplay needs a value after \"=\""},
        {"empty frames after =", {"--frames="}, {}, {}, 2, "--frames needs a whole number of frames"},
        {"a screenshot never taken", {"--screenshot", "x.png", "--after", "1e30"}, {}, {}, 2,
         "--after needs a number of seconds from 0 to 3600"},
        {"frames end before the screenshot", {"--headless", "--screenshot", "{data}/s.png", "--after", "2", "--frames", "10",
         "--data-dir", "{data}"}, {}, {}, 1, "the run ended after 10 frames, before the screenshot time"},
        {"escape sequences are not echoed", {"--bogus\x1b]0;owned\x07"}, {}, {}, 2, "unknown option --bogus\\x1b]0;owned\\x07"},
        {"content check after other options", {"--data-dir", "{data}", "--check-content", "{data}/bad.xml"},
         {{"{data}/bad.xml", kGarbage}}, {}, 1, "problem"},
        {"level file is a folder", {"--check-content", "{data}"}, {}, {}, 1, "cannot be read: it is a folder"},
        {"level file is a device", {"--check-content", "/dev/zero"}, {}, {}, 1, "cannot be read: it is not a regular file"},
        {"locked level", {"--headless", "--frames", "3", "--level", "2,1,0", "--data-dir", "{data}"}, {}, {}, 1,
         "Level 2, 1, 0 is locked: the last unlocked level is 0, 0, 0"},
        {"missing level file", {"--check-content", "{data}/none.xml"}, {}, {}, 1, "none.xml: cannot be read"},
        {"broken level file", {"--check-content", "{data}/bad.xml"}, {{"{data}/bad.xml", kGarbage}}, {}, 1, "problem"},
        {"no word screen to check with", {"--check-content", "{content}/Lexitome.xml"}, {}, {"LUMORA_CONTENT={data}"},
         1, "Lexitome.xml: not checked: cannot read the word screen folder {data}/wordscreen"},
        {"corrupt saved progress", {"--headless", "--frames", "3", "--data-dir", "{data}"},
         {{"{data}/settings.db", kGarbage}}, {}, 0, "could not be read (file is not a database); kept as"},
        {"data dir is a file", {"--headless", "--frames", "3", "--data-dir", "{data}/file"}, {{"{data}/file", "x"}}, {},
         1, "progress of this run could not be saved"},
        {"unwritable screenshot", {"--headless", "--screenshot", "/proc/none/shot.png", "--data-dir", "{data}"}, {}, {},
         1, "could not write the screenshot /proc/none/shot.png"},
        {"broken shipped level file", {"--headless", "--frames", "3", "--data-dir", "{data}"},
         {{"{content}/Lexitome.xml", "<xml><category"}}, {"LUMORA_CONTENT={content}"}, 1,
         "The level file cannot be read: Level file {content}/Lexitome.xml is malformed"},
        {"missing shipped level file", {"--headless", "--frames", "3", "--data-dir", "{data}"},
         {{"{content}/Lexitome.xml", ""}}, {"LUMORA_CONTENT={content}"}, 1, "The level file cannot be read"},
        {"broken product settings", {"--headless", "--frames", "3", "--data-dir", "{data}"},
         {{"{content}/product.cfg", kGarbage}}, {"LUMORA_CONTENT={content}"}, 0, "Product settings line 1"},
        {"content folder missing", {"--headless", "--frames", "3", "--data-dir", "{data}"}, {},
         {"LUMORA_CONTENT={data}/nowhere"}, 0, "LUMORA_CONTENT is not a directory: {data}/nowhere"},
        {"no such day", {"--daily", "2027-02-29"}, {}, {}, 2,
         "--daily needs a real calendar date as YYYY-MM-DD, got \"2027-02-29\""},
        {"daily in another form", {"--daily=28.02.2027"}, {}, {}, 2, "got \"28.02.2027\""},
        {"daily and a level", {"--daily", "2027-02-28", "--level", "0,0,0"}, {}, {}, 2, "give one"},
        {"missing daily pool", {"--headless", "--frames", "3", "--data-dir", "{data}", "--daily", "2027-02-28"},
         {{"{content}/Daily.xml", ""}}, {"LUMORA_CONTENT={content}"}, 1,
         "There is no daily puzzle: {content}/Daily.xml: cannot be read"},
        {"broken daily pool, catalogue still plays", {"--headless", "--frames", "3", "--data-dir", "{data}"},
         {{"{content}/Daily.xml", kGarbage}}, {"LUMORA_CONTENT={content}"}, 0, "No daily puzzle this run"},
        {"bad window size", {"--frames", "2", "--data-dir", "{data}"}, {{"{data}/window.txt", "huge\n"}},
         {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, 0, "should hold \"WIDTH HEIGHT\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each case, so a store or a broken file left by one cannot change the
        // result of the next.
        TempDir root;
        // ASSERT ends the whole test, later cases included; the EXPECT checks further down let the
        // loop go on to the next case.
        ASSERT_FALSE(root.path.empty());
        const std::string data = root.File("data"), content = root.File("content");
        // Must exist before the files are written, since std::ofstream does not create folders.
        fs::create_directories(data);
        // A full copy, because cases overwrite or remove files in it and the shipped folder has to
        // stay as it is for the other tests.
        fs::copy(LUMORA_CONTENT_DIR, content, fs::copy_options::recursive);
        for (const auto& [path, text] : c.files) {
            // The path may point into either folder, as in "{data}/settings.db" or
            // "{content}/Daily.xml".
            const std::string file = Expand(path, data, content);
            if (text.empty()) fs::remove(file);  // an empty text means the file is missing
            else std::ofstream(file, std::ios::trunc) << text;
        }
        // The marks are replaced here and not in the table, as the folders are only known once the
        // case has its TempDir.
        std::vector<std::string> args, env;
        for (const std::string& a : c.args) args.push_back(Expand(a, data, content));
        for (const std::string& e : c.env) env.push_back(Expand(e, data, content));
        std::string out, err;
        // Run gives up after its default 60 seconds and returns -1. No case expects that code, so
        // a program that hangs on its input fails the next check.
        const int code = ChildProcess::Run(args, out, err, env);
        EXPECT_EQ(code, c.code) << err;
        // Messages name real paths, so the expected text needs the same replacement as the
        // arguments.
        const std::string says = Expand(c.says, data, content);
        // Only a part of the output has to match, and it may be in either stream: the content
        // check reports on stdout, other errors go to stderr.
        EXPECT_NE((err + out).find(says), std::string::npos) << "expected: " << says << "\nstderr: " << err;
        // Checked for every case, though it is aimed at the argument with "\x1b]0;", a sequence
        // that sets a terminal's title. The program has to print it as the visible characters
        // \x1b.
        EXPECT_EQ(err.find('\x1b'), std::string::npos) << "a raw escape reached the terminal";
        // Only bad usage has to show the usage text; it must be on stderr, not just somewhere in
        // the output.
        if (c.code == 2) {
            EXPECT_NE(err.find("Usage: lumora"), std::string::npos) << "bad usage shows the usage";
        }
    }
}

// A daily pool that is a folder or a pipe used to abort or hang every start: now the daily
// puzzle is off, said once, and the catalogue plays.
TEST(BadInput, ADailyPoolThatIsNoFileTurnsTheDailyPuzzleOffAndTheGamePlays) {
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a folder");
        TempDir root;
        const std::string content = root.File("content"), data = root.File("data");
        fs::copy(LUMORA_CONTENT_DIR, content, fs::copy_options::recursive);
        fs::remove(content + "/Daily.xml");
        if (pipe) ASSERT_EQ(mkfifo((content + "/Daily.xml").c_str(), 0644), 0);
        else fs::create_directory(content + "/Daily.xml");
        std::string out, err;
        EXPECT_EQ(ChildProcess::Run({"--headless", "--autoplay", "1", "--data-dir", data}, out, err,
                                    {"LUMORA_CONTENT=" + content}, 60),
                  0)
            << err;
        EXPECT_NE(err.find("No daily puzzle this run: " + content + "/Daily.xml: cannot be read"), std::string::npos) << err;
        EXPECT_NE(out.find("levels finished"), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace lumora::testing

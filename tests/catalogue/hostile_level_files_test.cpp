// Level files built to hurt: each is refused with a reason, in bounded time and memory, by both
// the game's loader and the content check.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/ContentCheck.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/WordScreen.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace {

using catalogue_fixture::Catalogue;
using catalogue_fixture::Level;

// One clean world around a level of our choosing, or a title of our choosing.
std::string WithLevel(const std::string& level) {
    // The given text goes where l is 1 and a clean level everywhere else, so a reader that judged
    // only the first level it met would not pass.
    return Catalogue(1, 1, 2, [&](int, int, int l) { return l == 1 ? level : Level("no", "e,a,t", "eat,tea"); });
}

// Writes all opening tags before all closing ones, so the elements sit inside each other and still
// match up. Depth is then the reason to refuse the text, not a mismatched tag.
std::string Nested(int depth) {
    std::string xml = "<xml><category name=\"p\"><world title=\"w\">";
    for (int i = 0; i < depth; ++i) xml += "<a>";
    for (int i = 0; i < depth; ++i) xml += "</a>";
    return xml + "</world></category></xml>";
}

struct Hostile {
    const char* what;
    std::string text;
    const char* reason;  // part of the message the player sees
};

// The defaults count as a failure: if the pipe cannot be made or the child dies, refused stays
// false and the test reports it.
struct Cost {
    double seconds = 0;
    long kilobytes = 0;
    bool refused = false;
    std::string message;
};

// Reads one number from the process's own status file. The field is passed with its colon and must
// start the line; atol then skips the blanks and stops at the unit, so "VmRSS:   1234 kB" gives
// 1234. An unreadable file or an absent field gives 0.
long StatusKb(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, std::strlen(field)) == 0) kb = std::atol(line + std::strlen(field));
    std::fclose(f);
    return kb;
}

// Runs the loader and the check in a child, so its peak memory is measured alone.
Cost Measure(const std::string& text) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t child = fork();
    // The child sends one report, made of seconds, kilobytes, 1 or 0 for refused and then the
    // messages, and the parent parses it in that order. It leaves through _exit, so it never
    // returns into the test runner and does not flush output buffers copied from the parent.
    if (child == 0) {
        close(out[0]);
        // The peak is reset first, so it counts this work, not the parent's past.
        if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        // Memory already in use is taken as the base and subtracted from the peak later, so the
        // report holds only the growth.
        const long before = StatusKb("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        lumora::LevelsParser parser;
        const bool loaded = parser.LoadFromText(text, "hostile.xml");
        const auto problems = lumora::ContentCheck::Check(text, lumora::WordScreen{});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long peak = StatusKb("VmHWM:");
        // Both readers have to refuse: the loader by returning false and the content check by
        // listing at least one problem.
        const bool refused = !loaded && !problems.empty();
        std::string report = std::to_string(seconds) + " " + std::to_string(peak - before) + " " +
                             (refused ? "1 " : "0 ") + parser.loadError() + " | " +
                             (problems.empty() ? "" : problems[0].message);
        if (write(out[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);
    }
    // The parent's copy of the write end must be closed, or the read loop below would never see
    // the end of the data.
    close(out[1]);
    std::string report;
    char buf[4096];
    // The pipe is drained before waitpid. Waiting first could hang, because a child whose report
    // fills the pipe blocks until someone reads it.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Cost c;
    // A reader that overflows the stack or is killed for its memory use ends up here, so it fails
    // one case without taking the whole test run down.
    if (!WIFEXITED(status)) {
        c.message = "the child died with signal " + std::to_string(WTERMSIG(status));
        return c;
    }
    std::istringstream in(report);
    int refused = 0;
    in >> c.seconds >> c.kilobytes >> refused;
    c.refused = refused == 1;
    // The rest of the line holds the loader's error and the check's first message, joined by a
    // bar, so the caller can search both at once.
    std::getline(in, c.message);
    return c;
}

TEST(HostileLevelFiles, AreRefusedWithAReasonInBoundedTimeAndMemory) {
    // "World 0" is seven characters long, hence the 7 in each replace. The raw NUL needs the
    // explicit length 6, since a string built from the bare literal would end at the zero. 7 << 20
    // is 7,340,032 bytes.
    const Hostile cases[] = {
        {"nested 50,000 deep", Nested(50000), "nested more than"},
        {"invalid UTF-8", WithLevel(Level("no", "e,a,\xff", "eat")), "not UTF-8"},
        {"overlong UTF-8", WithLevel(Level("no", "e,a,\xc0\xaf", "eat")), "not UTF-8"},
        {"a control byte", WithLevel(Level("no", "e,a,\x01", "eat")), "control byte"},
        {"a raw NUL", WithLevel(Level("no", std::string("e,a\0,t", 6), "eat")), "control byte"},
        {"&#0; in a list", WithLevel(Level("no", "e,a,t", "eat&#0;,tea")), "NUL"},
        {"&#x0; in a title", Catalogue(1, 1, 1).replace(Catalogue(1, 1, 1).find("World 0"), 7, "W&#x0;"), "NUL"},
        {"&#27; (escape)", WithLevel(Level("no", "e,a,t", "eat,&#27;[2J")), "control character"},
        {"a surrogate reference", WithLevel(Level("no", "e,a,t", "eat&#xD800;")), "no character"},
        {"a 100,000-character title",
         Catalogue(1, 1, 1).replace(Catalogue(1, 1, 1).find("World 0"), 7, std::string(100000, 'T')), "title"},
        {"a 7 MB word", WithLevel(Level("no", "e,a,t", "eat," + std::string(7 << 20, 'e'))), "longer than"},
        {"a 7 MB letter list", WithLevel(Level("no", std::string(7 << 20, 'e'), "eat")), "longer than"},
    };
    Cost worst;
    std::string worstTime, worstMemory;
    for (const Hostile& h : cases) {
        SCOPED_TRACE(h.what);
        const Cost c = Measure(h.text);
        EXPECT_TRUE(c.refused) << c.message;
        EXPECT_NE(c.message.find(h.reason), std::string::npos) << c.message;
        // Limits far above what a refusal costs, far below what the old reader took (seconds a
        // frame, gigabytes).
        EXPECT_LT(c.seconds, 5.0);
        // 512 * 1024 kilobytes is 512 MB.
        EXPECT_LT(c.kilobytes, 512L * 1024);
        // Time and memory are tracked apart, so the two worst cases printed at the end may be
        // different files.
        if (c.seconds > worst.seconds) worst.seconds = c.seconds, worstTime = h.what;
        if (c.kilobytes > worst.kilobytes) worst.kilobytes = c.kilobytes, worstMemory = h.what;
    }
    std::printf("hostile level files: %zu tried; worst time %.3f s (%s), worst extra memory %ld KB (%s)\n",
                std::size(cases), worst.seconds, worstTime.c_str(), worst.kilobytes, worstMemory.c_str());
}

TEST(HostileLevelFiles, TheCheckerReportsFoldersAndDevicesInsteadOfAborting) {
    TempDir dir;
    // /dev/zero never reaches an end, so a checker that read until end of file would not return
    // from it.
    for (const std::string& path : {dir.path, std::string("/dev/zero"), dir.File("missing.xml")}) {
        SCOPED_TRACE(path);
        std::ostringstream out;
        EXPECT_EQ(lumora::ContentCheck::Run(path, out), 1);
        EXPECT_NE(out.str().find("cannot be read"), std::string::npos) << out.str();
    }
}

TEST(HostileLevelFiles, TheShapeOfARealCatalogueStillLoads) {
    // Comments, entities and character references the file may use on purpose stay allowed.
    std::string text = WithLevel(Level("no", "e,a,t", "eat,tea")) ;
    // The 5 skips the root's opening tag. A depth counter that took the text inside the comment or
    // the CDATA section for elements would see tags here that are never closed.
    text.insert(text.find("<xml>") + 5, "<!-- <a><a><a> not elements --><![CDATA[<b><b>]]>");
    text.replace(text.find("World 0"), 7, "Caf&#233; &amp; Co");
    lumora::Log::StartCapture();
    lumora::LevelsParser parser;
    EXPECT_TRUE(parser.LoadFromText(text, "fine.xml")) << parser.loadError();
    // Character reference 233 is an e with an acute accent, which UTF-8 writes as the two bytes C3
    // A9.
    EXPECT_EQ(parser.WorldAttribute(0, 0, "title"), "Caf\xc3\xa9 & Co");
    lumora::Log::StopCapture();
    lumora::Log::ClearCaptured();
}

}  // namespace

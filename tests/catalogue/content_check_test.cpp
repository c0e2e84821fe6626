/*
 * Runs the content check over level files built in memory and looks for each problem by position
 * and wording. The base is a clean 7 x 4 x 16 catalogue in which a test changes one spot, so a
 * reported problem can be traced to that change. Most cases use an empty word screen, which leaves
 * only the structural and spelling rules; a separate test adds word lists. The last one goes
 * through real files to cover the printed text and exit code.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/ContentCheck.h"
#include "catalogue/WordScreen.h"
#include "support/TempDir.h"

using namespace lumora;
using catalogue_fixture::Level;
using Problem = ContentCheck::Problem;

namespace {

// Level index 7 in each world is the bonus level, and its extra letter r is what allows "rate".
// The other levels have to be spelled from e, a, t and s alone.
std::string GoodLevel(int, int, int l) {
    if (l == 7) return Level("yes", "e,a,t,s", "eat,tea,seat,rate", "ate", "sat", "r");
    return Level("no", "e,a,t,s", "eat,tea,seat,teas", "sat,ate");
}

// A full 7 x 4 x 16 catalogue; `change` may rewrite single levels.
std::string Shipped(const std::function<std::string(int, int, int)>& change = nullptr) {
    return catalogue_fixture::Catalogue(7, 4, 16, [&](int p, int w, int l) {
        // An empty string from the callback means no change, so a callback needs to return text
        // only for the levels it replaces.
        std::string changed = change ? change(p, w, l) : "";
        return changed.empty() ? GoodLevel(p, w, l) : changed;
    });
}

std::string At(int p, int w, int l, const std::string& level) {
    return Shipped([=](int pp, int ww, int ll) { return pp == p && ww == w && ll == l ? level : std::string(); });
}

// Changes the first match only. Text that is not found comes back unchanged, so a case whose
// pattern no longer fits gets a clean catalogue and fails for want of its problem.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The position must match exactly, while the words may be any part of the message. Other problems
// in the list do not matter, since one fault can cause several.
bool Reports(const std::vector<Problem>& problems, int p, int w, int l, const std::string& words) {
    for (const Problem& problem : problems)
        if (problem.pack == p && problem.world == w && problem.level == l &&
            problem.message.find(words) != std::string::npos)
            return true;
    return false;
}

std::string Describe(const std::vector<Problem>& problems) {
    std::string out;
    for (const Problem& problem : problems) out += ContentCheck::Format(problem) + "\n";
    return out;
}

TEST(ContentCheck, ShippedLevelFileHasNoProblems) {
    const std::string path = std::string(LUMORA_SOURCE_DIR) + "/content/Lexitome.xml";
    // The level file is generated, so a tree without it skips this test instead of failing.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "content/Lexitome.xml has not been generated yet";
    std::ostringstream out;
    EXPECT_EQ(ContentCheck::Run(path, out), 0) << out.str();
}

TEST(ContentCheck, CleanCatalogueHasNoProblems) {
    std::vector<Problem> problems = ContentCheck::Check(Shipped(), WordScreen{});
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// A -1 marks a part of the position that does not apply: a world-level fault has level -1, and a
// fault of the whole file has three of them. An example of a count: a bonus level whose only
// target is "eat" offers 3 hidden cells where its pack may need 6. Replace touches the first
// match, so the bad maxletters lands in world (0, 0).
TEST(ContentCheck, EachFaultIsReportedWhereItIs) {
    struct Case {
        const char* what;
        std::string xml;
        int p, w, l;
        std::string words;
    } cases[] = {
        {"a pack short", catalogue_fixture::Catalogue(6, 4, 16, GoodLevel), -1, -1, -1, "7 packs expected, found 6"},
        {"unspellable target", At(2, 1, 3, Level("no", "e,a,t,s", "eat,tea,seats,teas")), 2, 1, 3,
         "\"seats\" cannot be spelled"},
        {"letter outside the wheel", At(0, 0, 0, Level("no", "e,a,t,s", "eat,tea,seat,rats")), 0, 0, 0,
         "\"rats\" cannot be spelled"},
        {"bonus letter only on bonus levels", At(1, 2, 3, Level("no", "e,a,t,s", "eat,tea,seat,rate", "", "", "r")), 1,
         2, 3, "\"rate\" cannot be spelled"},
        {"bonus level without its letter", At(3, 0, 7, Level("yes", "e,a,t,s", "eat,tea,seat,teas", "", "sat")), 3, 0,
         7, "without <additional_letters>"},
        {"empty target list", At(4, 3, 2, Level("no", "e,a,t,s", "")), 4, 3, 2, "target word \"\""},
        {"adjacent commas in the wheel", At(5, 1, 0, Level("no", "e,,a,t,s", "eat,tea,seat,teas")), 5, 1, 0,
         "wheel entry \"\""},
        {"space kept in a word", At(5, 1, 1, Level("no", "e,a,t,s", "eat, tea,seat,teas")), 5, 1, 1,
         "\" tea\" is not a lower-case word"},
        {"capital bonus value", At(6, 0, 0, Level("Yes", "e,a,t,s", "eat,tea,seat,teas")), 6, 0, 0,
         "only \"yes\" makes a bonus level"},
        {"missing solved_words",
         At(0, 2, 5, "<level bonus=\"no\"><letters>e,a,t,s</letters><words>eat,tea,seat,teas</words>"
                     "<additional_words/></level>"),
         0, 2, 5, "<solved_words> is missing"},
        {"word twice", At(1, 1, 1, Level("no", "e,a,t,s", "eat,tea,seat,teas", "sat,eat")), 1, 1, 1,
         "\"eat\" appears twice"},
        {"too few hidden cells for the pack's bonus cells",
         At(6, 2, 9, Level("yes", "e,a,t,s", "eat", "", "tea", "r")), 6, 2, 9, "only 3 hidden cells for up to 6"},
        {"maxletters not the largest wheel", At(2, 3, 4, Level("no", "e,a,t,s,r", "eat,tea,seat,rate")), 2, 3, -1,
         "\"maxletters\" is 4 but the largest wheel has 5"},
        {"maxletters not a number", Replace(Shipped(), "maxletters=\"4\"", "maxletters=\"4 \""), 0, 0, -1,
         "not a decimal number"},
        {"a comment between levels",
         At(3, 2, 8, "<!-- spare -->" + GoodLevel(3, 2, 8)), 3, 2, 8, "a comment inside the world takes a level position"},
        {"a level too many", At(4, 0, 15, GoodLevel(4, 0, 15) + GoodLevel(4, 0, 15)), 4, 0, -1,
         "16 levels expected, found 17"},
        {"final level missing", Replace(Shipped(), GoodLevel(6, 3, 15) + "\n    </world>\n  </category>\n</xml>",
                                        "</world></category></xml>"),
         6, 3, 15, "final level"},
        {"broken XML", Replace(Shipped(), "</xml>", ""), -1, -1, -1, "not well-formed XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Problem> problems = ContentCheck::Check(c.xml, WordScreen{});
        EXPECT_TRUE(Reports(problems, c.p, c.w, c.l, c.words)) << Describe(problems);
    }
}

// The screen's rules on a small screen of harmless words standing in for rude ones.
TEST(ContentCheck, ScreenedWordsAreReportedByFirstLetterOnly) {
    WordScreen screen;
    std::string error;
    // Each line is a word, a tab and a rating: 0 is maybe, 1 likely, 2 sure. Target and solved
    // words are refused even at the lower ratings, extra words only at 2 or when their list has no
    // ratings. So "tea", rated 0, is refused as a target but accepted as an extra.
    ASSERT_TRUE(screen.AddList("rated", "tea\t0\nsat\t1\nate\t2\nseats\t2\n", error)) << error;
    ASSERT_TRUE(screen.AddList("plain", "teas\n", error)) << error;
    struct Case {
        const char* what;
        std::string level;
        std::string says;  // empty: no problem
    } cases[] = {
        {"target rated maybe", Level("no", "e,a,t,s", "eat,tea,seat"), "target word \"t**\" is ruled out by rated"},
        {"solved word rated likely", Level("yes", "e,a,t,s", "eat,east,seat,rate", "", "sat", "r"),
         "solved word \"s**\" is ruled out by rated"},
        {"extra rated sure", Level("no", "e,a,t,s", "eat,east,seat", "ate"), "extra word \"a**\" is ruled out by rated"},
        {"extra listed unrated", Level("no", "e,a,t,s", "eat,east,seat", "teas"),
         "extra word \"t***\" is ruled out by plain"},
        {"extras rated maybe and likely are accepted", Level("no", "e,a,t,s", "eat,east,seat", "tea,sat"), ""},
        // Other faults of a listed word never spell it out either.
        {"unspellable listed target", Level("no", "e,a,t,s", "eat,east,seats"),
         "target word \"s****\" cannot be spelled"},
        {"listed word twice", Level("no", "e,a,t,s", "eat,east,seat", "tea,tea"), "\"t**\" appears twice"},
    };
    // Every other level uses only unlisted words.
    auto with = [](const std::string& level) {
        // GoodLevel will not do as the filler here, because it contains "tea" and "sat", which are
        // on the list, and each level would then report a problem.
        return catalogue_fixture::Catalogue(7, 4, 16, [&](int p, int w, int l) {
            return p == 3 && w == 2 && l == 1 ? level : Level("no", "e,a,t,s", "eat,east,seat");
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Problem> problems = ContentCheck::Check(with(c.level), screen);
        if (c.says.empty()) {
            EXPECT_TRUE(problems.empty()) << Describe(problems);
            continue;
        }
        EXPECT_TRUE(Reports(problems, 3, 2, 1, c.says)) << Describe(problems);
        // The search includes the quotation marks, as messages print words in quotes; a masked
        // "t**" therefore passes and a word spelled out does not.
        for (const char* word : {"\"tea\"", "\"sat\"", "\"ate\"", "\"teas\"", "\"seats\""})
            EXPECT_EQ(Describe(problems).find(word), std::string::npos) << word << " printed in full";
    }
}

TEST(ContentCheck, RunnerPrintsPositionsAndSetsTheExitCode) {
    TempDir dir;
    const std::string good = dir.File("good.xml"), bad = dir.File("bad.xml");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // check reads it.
    std::ofstream(good) << Shipped();
    std::ofstream(bad) << At(2, 1, 3, Level("no", "e,a,t,s", "eat,tea,seats,teas"));

    std::ostringstream out;
    EXPECT_EQ(ContentCheck::Run(good, out), 0) << out.str();
    // Empties the stream so that the next search sees only the output of the next run.
    out.str("");
    EXPECT_EQ(ContentCheck::Run(bad, out), 1);
    // The position is printed as pack, world and level, counted from zero, just as At was given
    // them.
    EXPECT_NE(out.str().find("(2, 1, 3) target word \"seats\""), std::string::npos) << out.str();
    out.str("");
    // A file that cannot be read counts as a failure and is named in the output, so a mistyped
    // path does not pass for a clean catalogue.
    EXPECT_EQ(ContentCheck::Run(dir.File("missing.xml"), out), 1);
    EXPECT_NE(out.str().find("missing.xml"), std::string::npos);

    // Without its word lists the check refuses to call a file clean.
    out.str("");
    EXPECT_EQ(ContentCheck::Run(good, dir.File("no-screen"), out), 1);
    EXPECT_NE(out.str().find("good.xml: not checked: cannot read the word screen folder"), std::string::npos)
        << out.str();
}

}  // namespace

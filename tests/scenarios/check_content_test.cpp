// `lumora --check-content` holds a level file to the shipped word screen.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "catalogue/LevelsParser.h"
#include "catalogue/WordScreen.h"
#include "scenarios/ChildProcess.h"
#include "support/TempDir.h"

namespace lumora::testing {
namespace {

const std::string kShipped = std::string(LUMORA_CONTENT_DIR) + "/Lexitome.xml";
const std::string kScreen = std::string(LUMORA_CONTENT_DIR) + "/" + WordScreen::kFolder;

// The jar may take a word the lists only suspect; the grid may never show it. Moving such an extra
// into the targets gives a level that is spellable and well formed but for that word.
std::string MoveSuspectExtraToTargets(pugi::xml_node level, const WordScreen& screen) {
    // The extras are rebuilt without the first word that is not allowed as a target. With "a,b,c"
    // and b ruled out, the extras become "a,c" and b is added to the end of the words.
    std::string moved, extras;
    for (const std::string& extra : LevelsParser::SplitList(level.child_value("additional_words"))) {
        if (moved.empty() && !extra.empty() && !screen.Allows(extra, WordScreen::Use::Target)) moved = extra;
        else extras += (extras.empty() ? "" : ",") + extra;
    }
    // Empty means that this level has no such word; it is left unchanged and the caller tries the
    // next.
    if (moved.empty()) return moved;
    level.child("additional_words").text().set(extras.c_str());
    level.child("words").text().set((level.child_value("words") + ("," + moved)).c_str());
    return moved;
}

TEST(CheckContent, RejectsTheShippedLevelsWithAnOffensiveTargetPutBack) {
    TempDir dir;
    std::string out, err;
    // The shipped file has to pass first, so that the one problem found later can only come from
    // the moved word.
    ASSERT_EQ(ChildProcess::Run({"--check-content", kShipped}, out, err), 0) << out << err;

    WordScreen screen;
    std::string error;
    ASSERT_TRUE(screen.Load(kScreen, error)) << error;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(kShipped.c_str()));
    std::string word, where;
    int p = 0;
    for (pugi::xml_node pack : doc.child("xml").children("category")) {
        int w = 0;
        for (pugi::xml_node world : pack.children()) {
            int l = 0;
            for (pugi::xml_node level : world.children()) {
                // Once word is set the call is skipped, so just one level is changed. The counters
                // give its zero-based place, written like "(0, 1, 5)" as the report does.
                if (word.empty() && !(word = MoveSuspectExtraToTargets(level, screen)).empty())
                    where = "(" + std::to_string(p) + ", " + std::to_string(w) + ", " + std::to_string(l) + ")";
                ++l;
            }
            ++w;
        }
        ++p;
    }
    // Without a moved word the copy would equal the shipped file and the rest would test nothing.
    ASSERT_FALSE(word.empty()) << "no extra word of the shipped levels is kept out of the grid";
    const std::string copy = dir.File("Lexitome.xml");
    ASSERT_TRUE(doc.save_file(copy.c_str()));

    EXPECT_EQ(ChildProcess::Run({"--check-content", copy}, out, err), 1) << err;
    const std::string says = where + " target word \"" + WordScreen::Masked(word) + "\" is ruled out by";
    EXPECT_NE(out.find(says), std::string::npos) << "expected: " << says << "\n" << out;
    EXPECT_NE(out.find("1 problem\n"), std::string::npos) << out;
    // Searched with its quotes, since the bare letters could also be part of some other text.
    EXPECT_EQ((out + err).find("\"" + word + "\""), std::string::npos) << "the word is printed in full:\n" << out;
}

}  // namespace
}  // namespace lumora::testing

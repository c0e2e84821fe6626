/*
 * Reads a level file and collects the problems it finds, each with its pack, world and level
 * position. Run loads the word screen, then the file, and hands both to Check, which answers
 * unacceptable text or malformed XML with a single problem. Otherwise a Checker walks the tree
 * from packs to worlds to levels, passing the position down and adding to one shared list, so a
 * problem in one level does not hide those in the next. Each level hands its wheel size back up,
 * for the world to compare with its declared maximum.
 */
#include "catalogue/ContentCheck.h"

#include <array>
#include <optional>
#include <set>

#include <pugixml.hpp>

#include "catalogue/LevelFileScreen.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/WordScreen.h"
#include "platform/Resources.h"

namespace lumora {

namespace {

using Problem = ContentCheck::Problem;
using List = std::vector<std::string>;

// An empty string is not a word, so an empty entry in a list is reported rather than passing as
// trivially valid.
bool IsWord(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < 'a' || c > 'z') return false;
    return true;
}

bool IsLetter(const std::string& s) { return s.size() == 1 && IsWord(s); }

// Empty text fails too, so an attribute that is present but blank is reported as not decimal.
bool IsDecimal(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Each wheel letter may be used once per word.
bool CanSpell(const std::string& word, const List& pool) {
    // Counts the copies of each letter and spends one per use. With the pool c, a, t the word
    // "tact" fails at its second t, whose count drops from 0 to -1. Pool entries that are not
    // single letters add nothing.
    std::array<int, 26> left{};
    for (const std::string& letter : pool)
        if (IsLetter(letter)) ++left[letter[0] - 'a'];
    for (char c : word)
        if (c < 'a' || c > 'z' || --left[c - 'a'] < 0) return false;
    return true;
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Names the nodes that are not elements but still take up a position among worlds or levels, for
// use in messages.
const char* NodeKind(pugi::xml_node node) {
    switch (node.type()) {
        case pugi::node_comment: return "a comment";
        case pugi::node_pi: return "a processing instruction";
        case pugi::node_pcdata:
        case pugi::node_cdata: return "text";
        default: return "a node";
    }
}

class Checker {
public:
    explicit Checker(const WordScreen& screen) : screen_(screen) {}

    std::vector<Problem> problems;

    // An index of -1 means the problem belongs to no single pack, world or level; callers pass -1
    // from the first level of detail they cannot name.
    void Add(int p, int w, int l, const std::string& message) { problems.push_back({p, w, l, message}); }

    void Document(pugi::xml_node root) {
        std::vector<pugi::xml_node> packs;
        for (pugi::xml_node child : root.children()) {
            // Comments and other non-elements beside the packs are skipped silently. Pack indices
            // count only the category elements, unlike world and level indices, which count every
            // child node.
            if (child.type() != pugi::node_element) continue;
            if (std::string(child.name()) == "category")
                packs.push_back(child);
            else
                Add(-1, -1, -1, "<" + std::string(child.name()) + "> under the root is not a <category> and is ignored");
        }
        if (packs.size() != ContentCheck::kPacks)
            Add(-1, -1, -1, std::to_string(ContentCheck::kPacks) + " packs expected, found " + std::to_string(packs.size()));
        for (size_t p = 0; p < packs.size(); ++p) Pack(static_cast<int>(p), packs[p]);

        bool finalPresent = false;
        // Looks the final level up by counting child nodes of every kind, as Pack and World do. A
        // stray comment ahead of it therefore shifts the position, and the slot must hold an
        // element to count as present.
        if (packs.size() > LevelsParser::kFinalPack) {
            int w = 0;
            for (pugi::xml_node world : packs[LevelsParser::kFinalPack].children())
                if (w++ == LevelsParser::kFinalWorld) {
                    int l = 0;
                    for (pugi::xml_node level : world.children())
                        if (l++ == LevelsParser::kFinalLevel) finalPresent = level.type() == pugi::node_element;
                }
        }
        if (!finalPresent)
            Add(LevelsParser::kFinalPack, LevelsParser::kFinalWorld, LevelsParser::kFinalLevel,
                "the final level of the catalogue is missing");
    }

private:
    void Pack(int p, pugi::xml_node pack) {
        if (std::string(pack.attribute("name").value()).empty()) Add(p, -1, -1, "the pack has no \"name\"");
        int w = 0;
        for (pugi::xml_node world : pack.children()) {
            if (world.type() != pugi::node_element)
                Add(p, w, -1, std::string(NodeKind(world)) + " inside the pack takes a world position");
            else
                World(p, w, world);
            // Advances for non-elements as well, so w stays the node's position in the pack. Four
            // worlds with one comment among them give a count of 5, which is reported both at the
            // comment and as a wrong total.
            ++w;
        }
        if (w != ContentCheck::kWorldsPerPack)
            Add(p, -1, -1, std::to_string(ContentCheck::kWorldsPerPack) + " worlds expected, found " + std::to_string(w));
    }

    void World(int p, int w, pugi::xml_node world) {
        if (std::string(world.attribute("title").value()).empty()) Add(p, w, -1, "the world has no \"title\"");
        // Stays 0 when the world holds no level elements, in which case only a "maxletters" of "0"
        // matches.
        size_t largestWheel = 0;
        int l = 0;
        for (pugi::xml_node level : world.children()) {
            if (level.type() != pugi::node_element)
                Add(p, w, l, std::string(NodeKind(level)) + " inside the world takes a level position");
            else
                largestWheel = std::max(largestWheel, Level(p, w, l, level));
            // Counted for each node, as with worlds, so the positions in messages match the node
            // order in the file.
            ++l;
        }
        if (l != ContentCheck::kLevelsPerWorld)
            Add(p, w, -1, std::to_string(ContentCheck::kLevelsPerWorld) + " levels expected, found " + std::to_string(l));

        // A missing attribute reads as an empty value, so its absence has to be tested before the
        // text is. The comparison below is between strings: "07" is decimal but does not match a
        // largest wheel of 7.
        pugi::xml_attribute max = world.attribute("maxletters");
        std::string value = max.value();
        if (!max)
            Add(p, w, -1, "the world has no \"maxletters\"");
        else if (!IsDecimal(value))
            Add(p, w, -1, "\"maxletters\" " + Quote(value) + " is not a decimal number");
        else if (value != std::to_string(largestWheel))
            Add(p, w, -1, "\"maxletters\" is " + value + " but the largest wheel has " + std::to_string(largestWheel) +
                              " letters");
    }

    // Checks one level; returns its wheel size.
    size_t Level(int p, int w, int l, pugi::xml_node level) {
        // Duplicates are looked for within one level, across its three word lists; the same word
        // may appear in other levels.
        seen_.clear();
        pugi::xml_attribute bonusAttribute = level.attribute("bonus");
        std::string bonusValue = bonusAttribute.value();
        if (!bonusAttribute)
            Add(p, w, l, "the level has no \"bonus\"");
        else if (bonusValue != "yes" && bonusValue != "no")
            Add(p, w, l, "\"bonus\" is " + Quote(bonusValue) + "; only \"yes\" makes a bonus level");
        // A missing or misspelt value has been reported by now, and the level is then checked as
        // an ordinary one.
        bool bonus = bonusValue == "yes";

        const char* required[] = {"letters", "words", "additional_words", "solved_words"};
        for (const char* name : required)
            if (!level.child(name)) Add(p, w, l, std::string("<") + name + "> is missing");

        List letters = LevelsParser::SplitList(LevelsParser::ElementText(level.child("letters")));
        for (const std::string& letter : letters)
            if (!IsLetter(letter)) Add(p, w, l, "wheel entry " + Quote(letter) + " is not one letter a-z");

        // Bonus letters join the pool used for spelling but not the letters list, so they do not
        // count towards the wheel size returned for "maxletters".
        List pool = letters;
        if (bonus) {
            pugi::xml_node extra = level.child("additional_letters");
            if (!extra) {
                Add(p, w, l, "bonus level without <additional_letters>");
            } else {
                for (const std::string& letter : LevelsParser::SplitList(LevelsParser::ElementText(extra))) {
                    if (!IsLetter(letter)) Add(p, w, l, "bonus letter " + Quote(letter) + " is not one letter a-z");
                    pool.push_back(letter);
                }
            }
        }

        List targets = LevelsParser::SplitList(LevelsParser::InnerMarkup(level.child("words")));
        using Use = WordScreen::Use;
        // The three lists share seen_, so a word that is both a target and an extra word is
        // reported when the extra words are read. Solved words are screened by the same use as
        // targets.
        WordList(p, w, l, "target word", targets, pool, false, Use::Target);
        WordList(p, w, l, "extra word",
                 LevelsParser::SplitList(LevelsParser::ElementText(level.child("additional_words"))), pool, true,
                 Use::Extra);
        WordList(p, w, l, "solved word",
                 LevelsParser::SplitList(LevelsParser::ElementText(level.child("solved_words"))), pool, true,
                 Use::Target);

        // Two-column grids draw up to `pack index` bonus cells among the hidden cells.
        bool twoColumns = bonus || targets.size() >= 4;
        // Sums the lengths of the target words. In pack 6, a bonus level whose only target has 5
        // letters gives 5 < 6 and is reported; in pack 0 the test can never fail.
        size_t hidden = 0;
        for (const std::string& word : targets) hidden += word.size();
        if (twoColumns && hidden < static_cast<size_t>(p))
            Add(p, w, l, "only " + std::to_string(hidden) + " hidden cells for up to " + std::to_string(p) +
                             " bonus cells");
        return letters.size();
    }

    void WordList(int p, int w, int l, const std::string& what, const List& words, const List& pool, bool mayBeEmpty,
                  WordScreen::Use use) {
        // An optional list with no words shows up as a single empty string and is accepted. Target
        // words do not get this exemption, so an empty target list of that form is reported as a
        // bad word.
        if (mayBeEmpty && words.size() == 1 && words[0].empty()) return;
        for (const std::string& word : words) {
            // A listed word is never printed in full, whatever else is wrong with it.
            const std::string shown = Quote(screen_.Lists(word) ? WordScreen::Masked(word) : word);
            // Form is tested before spelling, so a malformed word gets one message from this pair.
            // The screen and duplicate tests below run regardless, and one word can therefore
            // yield up to three problems.
            if (!IsWord(word)) {
                Add(p, w, l, what + " " + shown + " is not a lower-case word a-z");
            } else if (!CanSpell(word, pool)) {
                Add(p, w, l, what + " " + shown + " cannot be spelled from the wheel letters");
            }
            const List lists = screen_.RuledOutBy(word, use);
            if (!lists.empty()) Add(p, w, l, what + " " + shown + " is ruled out by " + Joined(lists));
            // The insert fails when the word is already in the set, so the report falls on the
            // second and each later occurrence.
            if (!seen_.insert(word).second) Add(p, w, l, shown + " appears twice in the level's lists");
        }
    }

    static std::string Joined(const List& names) {
        std::string out;
        for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
        return out;
    }

    // Held by reference, so the screen must outlive the checker.
    const WordScreen& screen_;
    std::set<std::string> seen_;
};

}  // namespace

std::vector<ContentCheck::Problem> ContentCheck::Check(const std::string& xmlText, const WordScreen& screen) {
    // The raw text is examined before the parser sees it; a non-empty answer is the reason for
    // refusal and ends the check.
    if (std::string bad = LevelFileScreen::CheckText(xmlText); !bad.empty()) return {{-1, -1, -1, "refused: " + bad}};
    pugi::xml_document document;
    // The default flags drop comments and processing instructions. They are kept here because they
    // must show up as child nodes for the position counts above; whitespace between elements is
    // still dropped and takes no position.
    pugi::xml_parse_result result = document.load_buffer(
        xmlText.data(), xmlText.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    if (!result)
        return {{-1, -1, -1,
                 std::string("not well-formed XML: ") + result.description() + " at offset " +
                     std::to_string(result.offset)}};
    // The parsed tree gets its own check before the walk, since the walk relies on an acceptable
    // document.
    if (std::string bad = LevelFileScreen::CheckDocument(document); !bad.empty()) return {{-1, -1, -1, "refused: " + bad}};
    pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != "xml") return {{-1, -1, -1, "the root element is not <xml>"}};
    Checker checker(screen);
    checker.Document(root);
    return checker.problems;
}

std::string ContentCheck::Format(const Problem& problem) {
    // Indices are printed zero-based: pack 2, world 0 and level -1 come out as "(2, 0, -)".
    auto part = [](int i) { return i < 0 ? std::string("-") : std::to_string(i); };
    return "(" + part(problem.pack) + ", " + part(problem.world) + ", " + part(problem.level) + ") " + problem.message;
}

int ContentCheck::Run(const std::string& path, std::ostream& out) {
    return Run(path, Resources::ContentPath(WordScreen::kFolder), out);
}

int ContentCheck::Run(const std::string& path, const std::string& screenDir, std::ostream& out) {
    WordScreen screen;
    std::string error;
    // Stops here because going on with an empty screen could report "no problems" for words that
    // were never screened.
    if (!screen.Load(screenDir, error)) {
        out << path << ": not checked: " << error << "\n";
        return 1;
    }
    std::string why;
    // The size limit is passed to the read itself, and why receives the reason when no text comes
    // back.
    std::optional<std::string> text = Resources::ReadFile(path, LevelFileScreen::kMaxFileBytes, &why);
    if (!text) {
        out << path << ": cannot be read: " << why << "\n";
        return 1;
    }
    std::vector<Problem> problems = Check(*text, screen);
    for (const Problem& problem : problems) out << path << ": " << Format(problem) << "\n";
    if (problems.empty()) {
        out << path << ": no problems\n";
        return 0;
    }
    out << path << ": " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
    // Any problem at all, even one in a single level, makes the exit code 1, so a build step can
    // fail on it.
    return 1;
}

}  // namespace lumora

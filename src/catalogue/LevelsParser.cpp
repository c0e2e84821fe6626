#include "catalogue/LevelsParser.h"

#include <sstream>
#include <tuple>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelFileScreen.h"
#include "catalogue/ProgressListener.h"
#include "catalogue/SavedProgressCheck.h"
#include "catalogue/SettingsKeys.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {

namespace {

template <class T>
const T* At(const std::vector<T>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(index)];
}

std::vector<pugi::xml_node> Children(pugi::xml_node parent) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : parent.children()) children.push_back(child);
    return children;
}

// 1-based line and column of a byte offset, for messages a person can act on.
std::string Position(const std::string& text, std::ptrdiff_t offset) {
    int line = 1, column = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "offset " + std::to_string(offset) + " (line " + std::to_string(line) + ", column " +
           std::to_string(column) + ")";
}

// Without recursion: a deep document must not exhaust the stack.
void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child = node.first_child(); child;) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
        // Goes down only into elements that have children; an empty one falls through to the step
        // to the next sibling. <a>x<b>y</b>z</a> is collected as "xyz".
        if (child.type() == pugi::node_element && child.first_child()) {
            child = child.first_child();
            continue;
        }
        while (child != node && !child.next_sibling()) child = child.parent();
        // The climb has come back to the starting node, so its subtree is finished. Going on would
        // append text from that node's own siblings.
        if (child == node) break;
        child = child.next_sibling();
    }
}

}  // namespace

LevelsParser::~LevelsParser() {
    if (levelParser() == this) levelParser() = nullptr;
}

void LevelsParser::Awake() {
    if (gameObject) SceneManager::DontDestroyOnLoad(gameObject->root());
    // A catalogue loaded earlier through Load or LoadFromText is kept; that call already read the
    // progress and published the instance.
    if (!loaded()) Load();
}

bool LevelsParser::Fail(const std::string& message) {
    xmlDocument.reset();
    packs.clear();
    IndexNodes();
    loadError_ = message;
    Log::Warning(message);
    return false;
}

bool LevelsParser::Load(const std::string& file) {
    std::string name = Resources::ContentPath(file);
    std::string why;
    std::optional<std::string> text = Resources::ReadFile(name, LevelFileScreen::kMaxFileBytes, &why);
    if (!text) return Fail("Level file " + name + " is missing or cannot be read: " + why);
    return LoadFromText(*text, name);
}

bool LevelsParser::LoadFromText(const std::string& text, const std::string& fileName) {
    xmlDocument.reset();
    packs.clear();
    IndexNodes();
    if (std::string bad = LevelFileScreen::CheckText(text); !bad.empty())
        return Fail("Level file " + fileName + " is refused: " + bad);
    // Comments and processing instructions are kept as nodes: inside a pack or a world every
    // node takes a position, and the content check reports them.
    pugi::xml_parse_result result = xmlDocument.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    if (!result)
        return Fail("Level file " + fileName + " is malformed: " + result.description() + " at " +
                    Position(text, result.offset));
    if (std::string bad = LevelFileScreen::CheckDocument(xmlDocument); !bad.empty())
        return Fail("Level file " + fileName + " is refused: " + bad);
    pugi::xml_node root = xmlDocument.document_element();
    if (std::string(root.name()) != "xml")
        return Fail("Level file " + fileName + " has root element <" + root.name() + ">, expected <xml>");
    for (pugi::xml_node pack : root.children("category")) packs.push_back(pack);
    if (packs.empty()) return Fail("Level file " + fileName + " has no <category> packs");
    IndexNodes();

    loadError_.clear();
    ReadLastUnlockedLevel();
    levelParser() = this;
    return true;
}

void LevelsParser::IndexNodes() {
    worldNodes_.clear();
    levelNodes_.clear();
    for (pugi::xml_node pack : packs) {
        worldNodes_.push_back(Children(pack));
        std::vector<std::vector<pugi::xml_node>>& levels = levelNodes_.emplace_back();
        for (pugi::xml_node world : worldNodes_.back()) levels.push_back(Children(world));
    }
}

int LevelsParser::PackCount() const { return static_cast<int>(packs.size()); }

int LevelsParser::WorldCount(int pack) const {
    const auto* worlds = At(worldNodes_, pack);
    return worlds ? static_cast<int>(worlds->size()) : 0;
}

int LevelsParser::LevelCount(int pack, int world) const {
    const auto* worlds = At(levelNodes_, pack);
    const auto* levels = worlds ? At(*worlds, world) : nullptr;
    return levels ? static_cast<int>(levels->size()) : 0;
}

pugi::xml_node LevelsParser::PackNode(int pack) const {
    const pugi::xml_node* node = At(packs, pack);
    return node ? *node : pugi::xml_node();
}

pugi::xml_node LevelsParser::WorldNode(int pack, int world) const {
    const auto* worlds = At(worldNodes_, pack);
    const pugi::xml_node* node = worlds ? At(*worlds, world) : nullptr;
    return node ? *node : pugi::xml_node();
}

pugi::xml_node LevelsParser::LevelNode(int pack, int world, int level) const {
    const auto* worlds = At(levelNodes_, pack);
    const auto* levels = worlds ? At(*worlds, world) : nullptr;
    const pugi::xml_node* node = levels ? At(*levels, level) : nullptr;
    return node ? *node : pugi::xml_node();
}

std::string LevelsParser::PackAttribute(int pack, const std::string& name) const {
    return PackNode(pack).attribute(name.c_str()).value();
}

std::string LevelsParser::WorldAttribute(int pack, int world, const std::string& name) const {
    return WorldNode(pack, world).attribute(name.c_str()).value();
}

std::string LevelsParser::LevelAttribute(int pack, int world, int level, const std::string& name) const {
    return LevelNode(pack, world, level).attribute(name.c_str()).value();
}

bool LevelsParser::IsBonusLevel(int pack, int world, int level) const {
    return LevelAttribute(pack, world, level, "bonus") == "yes";
}

std::vector<std::string> LevelsParser::SplitList(const std::string& text) {
    std::vector<std::string> entries;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type comma = text.find(',', start);
        if (comma == std::string::npos) {
            // The result is never an empty vector. After a trailing comma, start equals the text's
            // length and an empty entry is added: "a," gives {"a", ""}.
            entries.emplace_back(text, start);
            return entries;
        }
        entries.emplace_back(text, start, comma - start);
        start = comma + 1;
    }
}

std::string LevelsParser::ElementText(pugi::xml_node element) {
    pugi::xml_node first = element.first_child();
    // Shortcut for the plain case of a single text child. A comment or CDATA section splits the
    // text into several nodes, which AppendText joins: "ca", a comment and "t" give "cat".
    if (first && !first.next_sibling() && first.type() == pugi::node_pcdata) return first.value();
    std::string text;
    AppendText(element, text);
    return text;
}

std::string LevelsParser::InnerMarkup(pugi::xml_node element) {
    pugi::xml_node first = element.first_child();
    if (first && !first.next_sibling() && first.type() == pugi::node_pcdata) {
        // Plain text prints as itself unless it holds characters markup escapes.
        std::string value = first.value();
        if (value.find_first_of("&<>") == std::string::npos) return value;
    }
    std::ostringstream out;
    // Nested tags stay in the result, so cat,<b>dog</b> later splits into "cat" and "<b>dog</b>".
    // Raw format keeps pugixml from adding indentation or line breaks that would end up inside the
    // words.
    for (pugi::xml_node child : element.children()) child.print(out, "", pugi::format_raw);
    return out.str();
}

std::vector<std::string> LevelsParser::LevelList(int pack, int world, int level, const std::string& element) const {
    pugi::xml_node node = LevelNode(pack, world, level).child(element.c_str());
    // Must treat "words" as SetLevelParameters does, so that a level played and a level counted
    // have the same target words.
    return SplitList(element == "words" ? InnerMarkup(node) : ElementText(node));
}

void LevelsParser::SetLevelParameters(LevelParameters& parameters) const {
    pugi::xml_node level = LevelNode(selectedPack(), selectedWorld(), selectedLevel());
    if (!level)
        Log::Warning("Selected level (" + std::to_string(selectedPack()) + ", " + std::to_string(selectedWorld()) + ", " +
                     std::to_string(selectedLevel()) + ") is not in the level file");

    std::string letters = ElementText(level.child("letters"));
    std::string words = InnerMarkup(level.child("words"));
    std::string additionalWords = ElementText(level.child("additional_words"));
    std::string solvedWords = ElementText(level.child("solved_words"));

    parameters.offeredLetters.clear();
    parameters.targetWords.clear();
    parameters.additionalWords.clear();
    parameters.solvedWords.clear();

    if (std::string(level.attribute("bonus").value()) == "yes") parameters.isBonus = true;
    parameters.offeredLetters = SplitList(letters);
    if (parameters.isBonus) parameters.offeredBonusLetters = SplitList(ElementText(level.child("additional_letters")));
    parameters.targetWords = SplitList(words);
    parameters.additionalWords = SplitList(additionalWords);
    parameters.solvedWords = SplitList(solvedWords);
}

void LevelsParser::ReadLastUnlockedLevel() {
    namespace K = SettingsKeys;
    SettingsStore& store = SettingsStore::Get();
    // A damaged or hand-edited value must not read as a new player and be written over.
    if (SavedProgressCheck::CheckProgress(store, *this) > 0 && store.KindOf(K::Stars) == SettingsStore::Kind::Int)
        GlobalVariables::stars() = store.GetInt(K::Stars);
    if (GlobalVariables::stars() == 0) {
        // Every finish earns at least one star, so no stars means nothing was finished yet.
        // Stale keys are reset too, not only missing ones created: otherwise the first finish
        // would write the level key next to an old pack and world, and the next run would
        // start the player somewhere never reached.
        lastUnlockedPack_ = lastUnlockedWorld_ = lastUnlockedLevel_ = 0;
        for (const char* key : {K::LastUnlockedPack, K::LastUnlockedWorld, K::LastUnlockedLevel})
            if (!store.HasKey(key) || store.GetInt(key) != 0) store.SetInt(key, 0);
        return;
    }
    lastUnlockedPack_ = store.GetInt(K::LastUnlockedPack);
    lastUnlockedWorld_ = store.GetInt(K::LastUnlockedWorld);
    lastUnlockedLevel_ = store.GetInt(K::LastUnlockedLevel);
}

void LevelsParser::CheckIfLastLevelWasFinished(int targetWordCount) {
    namespace K = SettingsKeys;
    if (std::tie(selectedPack(), selectedWorld(), selectedLevel()) !=
        std::tie(lastUnlockedPack_, lastUnlockedWorld_, lastUnlockedLevel_))
        return;  // a replay earns nothing

    SettingsStore& store = SettingsStore::Get();
    if (lastUnlockedLevel_ < LevelCount(lastUnlockedPack_, lastUnlockedWorld_) - 1) {
        ++lastUnlockedLevel_;
        store.SetInt(K::LastUnlockedLevel, lastUnlockedLevel_);
        store.Save();
        Log::Message("Level povecan");
    } else if (selectedWorld() < WorldCount(selectedPack()) - 1) {
        ++lastUnlockedWorld_;
        lastUnlockedLevel_ = 0;
        store.SetInt(K::LastUnlockedLevel, 0);
        store.SetInt(K::LastUnlockedWorld, lastUnlockedWorld_);
        store.Save();
        Log::Message("World povecan");
    } else if (lastUnlockedPack_ < PackCount() - 1) {
        ++lastUnlockedPack_;
        lastUnlockedWorld_ = 0;
        lastUnlockedLevel_ = 0;
        store.SetInt(K::LastUnlockedLevel, 0);
        store.SetInt(K::LastUnlockedWorld, 0);
        store.SetInt(K::LastUnlockedPack, lastUnlockedPack_);
        store.Save();
        Log::Message("Pack povecan");
    }
    // On the final level the mark stays put, so every later finish of it earns its stars again.

    GlobalVariables::stars() = SettingsStore::SaturatingAdd(GlobalVariables::stars(), targetWordCount);
    store.SetInt(K::Stars, GlobalVariables::stars());
    store.Save();

    if (ProgressListener* listener = GameSession::Current().progressListener) listener->ProgressUnlocked();
}

void LevelsParser::CheckIfLastLevelWasFinished() {
    CheckIfLastLevelWasFinished(
        static_cast<int>(LevelList(selectedPack(), selectedWorld(), selectedLevel(), "words").size()));
}

void LevelsParser::IncrementLastSelectedLevel() {
    if (selectedLevel() < LevelCount(selectedPack(), selectedWorld()) - 1) {
        ++selectedLevel();
    } else if (selectedWorld() < WorldCount(selectedPack()) - 1) {
        ++selectedWorld();
        selectedLevel() = 0;
    } else if (selectedPack() < PackCount() - 1) {
        ++selectedPack();
        selectedWorld() = 0;
        selectedLevel() = 0;
    }
}

}  // namespace lumora

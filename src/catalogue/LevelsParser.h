#pragma once
#include "catalogue/GameSession.h"
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "catalogue/LevelParameters.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"

namespace lumora {

// The level catalogue: packs of worlds of levels, read from the shipped "Lexitome.xml" and kept
// parsed for the whole run. Everything is addressed by 0-based position in document order.
// Also owns the selection (which level to play) and the last unlocked level (how far the
// player has come).
class LevelsParser : public Behaviour {
public:
    static constexpr const char* kLevelFile = "Lexitome.xml";
    // The final level of the catalogue, recognised by position.
    static constexpr int kFinalPack = 6;
    static constexpr int kFinalWorld = 3;
    static constexpr int kFinalLevel = 15;

    pugi::xml_document xmlDocument;
    std::vector<pugi::xml_node> packs;  // the root's `category` elements
    // The last unlocked level (how far the player has come): moved on only by the unlocking
    // below (ReadLastUnlockedLevel, CheckIfLastLevelWasFinished); everything else reads it.
    int32_t lastUnlockedPack() const { return lastUnlockedPack_; }
    int32_t lastUnlockedWorld() const { return lastUnlockedWorld_; }
    int32_t lastUnlockedLevel() const { return lastUnlockedLevel_; }
    // The "maxletters" of the world the map's world list laid out last (each world's tab
    // overwrites it, so after a build it is the last world's), 0 before the list was shown in
    // this run. The map keeps it; the catalogue only hands it to the swipe trail.
    int32_t maxLetterCount() const { return GameSession::Current().mapMaxLetterCount; }

    static int32_t& selectedPack() { return GameSession::Current().selectedPack; }
    static int32_t& selectedWorld() { return GameSession::Current().selectedWorld; }
    static int32_t& selectedLevel() { return GameSession::Current().selectedLevel; }
    static LevelsParser*& levelParser() { return GameSession::Current().levelParser; }

    ~LevelsParser() override;

    // Creation: loads the shipped level file (unless a file was loaded already), reads the
    // progress, publishes `levelParser` and survives scene loads. On a bad file `levelParser`
    // stays unset and loadError() tells why; the boot code must stop the game.
    void Awake() override;

    // Loads a shipped text resource. False, with loadError() naming the file and the parser's
    // message and position, when it is missing or malformed; nothing is half loaded then.
    bool Load(const std::string& file = kLevelFile);
    // The same from text; `fileName` is used in messages only.
    bool LoadFromText(const std::string& text, const std::string& fileName);
    bool loaded() const { return !packs.empty(); }
    const std::string& loadError() const { return loadError_; }

    // --- counts and attributes (0 / "" for positions that do not exist) ---
    int PackCount() const;
    int WorldCount(int pack) const;
    int LevelCount(int pack, int world) const;
    std::string PackAttribute(int pack, const std::string& name) const;
    std::string WorldAttribute(int pack, int world, const std::string& name) const;
    std::string LevelAttribute(int pack, int world, int level, const std::string& name) const;
    // Only the exact text "yes" marks a bonus level.
    bool IsBonusLevel(int pack, int world, int level) const;

    pugi::xml_node PackNode(int pack) const;
    pugi::xml_node WorldNode(int pack, int world) const;
    pugi::xml_node LevelNode(int pack, int world, int level) const;

    // A level's list by element name ("letters", "words", "additional_words", "solved_words",
    // "additional_letters"); "words" is read from the element's inner markup, the rest from
    // its text. A missing element reads as empty text, so gives one empty entry.
    std::vector<std::string> LevelList(int pack, int world, int level, const std::string& element) const;

    // List text split at every comma, nothing trimmed: "" gives {""}, "a,,b" gives {"a","","b"}.
    static std::vector<std::string> SplitList(const std::string& text);
    static std::string ElementText(pugi::xml_node element);
    static std::string InnerMarkup(pugi::xml_node element);

    // Fills the level parameters from the level at the selection. `isBonus` is only ever set
    // here (from the level's "bonus"), and the bonus letters are replaced only when it is set.
    void SetLevelParameters(LevelParameters& parameters) const;

    // Reads the last unlocked level from the store; while no star was earned it is (0, 0, 0)
    // whatever the keys hold, and the keys are set to 0 (without a flush).
    void ReadLastUnlockedLevel();
    // A finish of the selected level: when it is the last unlocked level, moves that one level
    // on (within the world, then world, then pack; never past the final level), adds the level's
    // target word count to the stars and flushes, then tells the session's progress listener.
    // A replay of an earlier level changes nothing.
    void CheckIfLastLevelWasFinished(int targetWordCount);
    // The same with the target word count of the selected level read from the file.
    void CheckIfLastLevelWasFinished();
    // Moves the selection to the following level; it stays on the last level of the catalogue.
    void IncrementLastSelectedLevel();

    // --- the map (LevelsParserMap.cpp) ---
    // The lists and transitions are the map's (MapLists, in the map scene): these hand the work
    // to the session's LevelsMap, and do nothing while no map is up.
    // Builds the world list into "WorldPacksHolder", then scrolls it to the selection.
    void SetPackWorlds();
    // Scrolls an existing list to the selection.
    void SetTabs(SceneObject* packsHolder);
    // Builds or refreshes the level list of one world in "LevelPacksHolder", then scrolls it.
    void SetWorldLevels(int packIndex, int worldIndex);
    // Start the map's world or level transition.
    void WorldSelected();
    void LevelSelected();
    // A tap on a locked world (level -1) or level: the short line saying what opens it, handed
    // to the map.
    std::string WhatUnlocks(int pack, int world, int level) const;
    void LockedSelected(int pack, int world, int level);

private:
    // Tests place the player anywhere, valid or not, without going through the store.
    friend struct LevelsParserTestAccess;
    int32_t lastUnlockedPack_ = 0;
    int32_t lastUnlockedWorld_ = 0;
    int32_t lastUnlockedLevel_ = 0;
    std::string loadError_;
    // Every child node of each pack and of each world, in document order, made once at load:
    // looking a level up is then an index, not a walk along its siblings.
    std::vector<std::vector<pugi::xml_node>> worldNodes_;               // [pack][world]
    std::vector<std::vector<std::vector<pugi::xml_node>>> levelNodes_;  // [pack][world][level]
    void IndexNodes();
    bool Fail(const std::string& message);
};

}  // namespace lumora

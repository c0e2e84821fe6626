#pragma once

namespace lumora {

class LevelsParser;

// How far the player has come, level by level, from the last unlocked level: every level
// before it is solved, it is the current one, and the final level counts as solved only once
// "LUMLastLevelSolved" says so.
class LevelProgress {
public:
    // Reads the final-level flag from the settings store.
    explicit LevelProgress(const LevelsParser& parser);
    LevelProgress(const LevelsParser& parser, bool finalSolved);

    bool IsSolved(int pack, int world, int level) const;
    // The level the player plays next (the last unlocked one), while it is unsolved.
    bool IsCurrent(int pack, int world, int level) const;
    int SolvedInWorld(int pack, int world) const;
    int SolvedInPack(int pack) const;
    int LevelsInPack(int pack) const;

private:
    const LevelsParser& parser_;
    bool finalSolved_;
};

}  // namespace lumora

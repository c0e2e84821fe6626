#pragma once
#include <string>

namespace lumora {

class LevelsParser;
class SceneObject;

// The level-finished pop-up's account of the level: what it earned ("+4 coins · +4 stars")
// and where the player is ("Flour Mill · Level 6 of 16", with the world's solved share).
class FinishSummary {
public:
    static constexpr const char* kEarned = "AnimationHolder/Body/EarnedText";
    static constexpr const char* kWhere = "AnimationHolder/Body/WhereText";
    static constexpr const char* kBar = "AnimationHolder/Body/WorldProgress";
    static constexpr const char* kBarFill = "AnimationHolder/Body/WorldProgress/Fill";
    static constexpr const char* kSolved = "AnimationHolder/Body/WorldProgress/Count";

    static std::string Earned(long long coins, int stars);
    static std::string Where(const LevelsParser& parser, int pack, int world, int level);

    // A catalogue level, after its finish was stored (the world's share counts this level).
    static void ShowLevel(SceneObject* popup, const LevelsParser& parser, int pack, int world, int level,
                          long long coins, int stars);
    // A level of another source (the daily puzzle): its title, and no world to count.
    static void ShowSource(SceneObject* popup, const std::string& title, long long coins);
};

}  // namespace lumora

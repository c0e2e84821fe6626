#pragma once
#include "catalogue/GameSession.h"
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math2D.h"

namespace lumora {

class GameplayManager;
class SceneObject;

// A player bot kept across scene loads. It starts wherever the game is (at the intro, like a
// new player), walks the menus and the map and plays levels, only by feeding pointer input
// through the InputInjector: it reads where buttons and wheel letters are and presses or swipes
// there, so every press goes through the real hit testing, triggers and routines.
class AutoPlayer : public Behaviour {
public:
    static constexpr const char* kObjectName = "AutoPlayer";
    // Without any progress (a finished level) for this long the bot reports itself stuck.
    static constexpr float kStallSeconds = 180;
    // With nothing it knows how to press for this long (a screen it does not know), it tries
    // the back key, as a player would.
    static constexpr float kUnstickSeconds = 12;

    struct Options {
        int levels = 0;           // levels to finish; 0: until the final level is solved
        bool humanSpeed = false;  // demo pace in the window; headless plays flat out
        std::uint32_t seed = 1;
        bool quitWhenDone = true;  // ends the main loop when done
        bool giveUpWhenStuck = true;  // after kStallSeconds without a finished level
    };

    struct Stats {
        int levelsFinished = 0;
        int swipes = 0;
        int wrongSwipes = 0;  // a target swipe that did not find its word
        int extraWords = 0;
        int hintsBought = 0;
        int shuffles = 0;
        int jarClaims = 0;
        int dailyRewards = 0;
    };

    static AutoPlayer*& instance() { return GameSession::Current().autoPlayer; }

    Options options;
    Stats stats;

    // Creates the bot on a root of the persistent scene (one per run).
    static AutoPlayer* Install(const Options& options);

    ~AutoPlayer() override;
    void Awake() override;
    void Update() override;

    bool done() const { return done_; }
    bool stalled() const { return stalled_; }
    // One line for the log and the console.
    std::string Summary() const;

    // The pointer path (canvas points at most `step` apart) that spells the word on the level's
    // wheel, touching no other letter; empty when the wheel cannot spell it.
    static std::vector<Vec2> SwipePath(GameplayManager& gm, const std::string& word, float step);

private:
    // Per level plans, drawn when a level's board first takes input.
    struct LevelPlan {
        GameplayManager* level = nullptr;
        bool counted = false;      // its finish was counted
        bool wantHint = false;
        bool wantShuffle = false;
        bool jarTried = false;
        bool claimPressed = false;  // Claim was pressed; counted once the jar is empty
        std::vector<std::string> extras;  // extra words to find on this level
        std::string lastWord;
        int attempts = 0;
        float finishedAt = -1;     // game time the finished pop-up was first seen
    };

    void DecideMainScene();
    void DecideLevel();
    void DecideLevelPopUp(GameplayManager& gm);
    void PlanLevel(GameplayManager& gm);
    bool SwipeWord(GameplayManager& gm, const std::string& word);
    bool CanSpell(GameplayManager& gm, const std::string& word) const;
    void Finish();

    // Presses the object (down and up at its centre) when a press would reach it; false when it
    // is hidden, disabled, covered or scrolled out of sight (then a drag may bring it in).
    bool Press(SceneObject* target);
    bool PressNamed(SceneObject* root, const std::vector<std::string>& names);
    void DragToShow(SceneObject* target);
    void Wait(float seconds);
    float Pace(float seconds) const;  // a pause scaled to the chosen speed
    bool Chance(float p);
    void Progressed();

    static SceneObject* FindActive(SceneObject* root, const std::string& name);
    static Vec2 Centre(const SceneObject& o);

    std::mt19937 random_;
    LevelPlan plan_;
    float waitUntil_ = 0;
    float lastProgress_ = 0;
    float lastAction_ = 0;
    std::string lastScene_;
    bool done_ = false;
    bool stalled_ = false;
    bool dailyCounted_ = false;
};

}  // namespace lumora

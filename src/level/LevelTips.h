#pragma once
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

class Text;
class TutorialHand;

// One-line tips, each shown once on this device: the first time the hint, the shuffle, the jar,
// a coin cell and a bonus level meet the player. A tip waits for a free board (no pop-up, no
// word under way, the first level's hand gone), stays a few seconds, and goes at a tap, when
// the player starts a word or when the board is blocked.
class LevelTips : public Behaviour {
public:
    static constexpr float kShowSeconds = 8;
    static constexpr float kGapSeconds = 1;
    // In the order they are given.
    static constexpr const char* kNames[] = {"hint", "shuffle", "jar", "coin", "bonus"};

    SceneObject* tip = nullptr;  // the banner, a button
    Text* text = nullptr;
    TutorialHand* tutorial = nullptr;

    void Update() override;
    void Dismiss();
    // The tip due on this board now, "" for none.
    std::string Due() const;
    const std::string& showing() const { return showing_; }
    static std::string TextOf(const std::string& name);

private:
    bool BoardFree() const;
    bool HasCoinCells() const;
    std::string showing_;
    float shownAt_ = 0, hiddenAt_ = -1000;
};

}  // namespace lumora

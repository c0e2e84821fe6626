#pragma once
#include "catalogue/GameSession.h"
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

class Animator;
class Text;

// A short toast naming an achievement the moment it is unlocked. It lives in the persistent
// scene, drawn over whichever scene is showing, so a scene change does not cut it short; it
// catches no taps. Each achievement is toasted once per device, however often it is reported.
class AchievementToast : public Behaviour {
public:
    static constexpr const char* kObjectName = "AchievementToast";
    static AchievementToast*& instance() { return GameSession::Current().achievementToast; }

    Text* title = nullptr;         // set by the builder
    Animator* animator = nullptr;  // "Hidden" (entry), "Show"

    void Awake() override;
    ~AchievementToast() override;

    // "Great start" for "achievement_great_start".
    static std::string TitleOf(const std::string& name);
    // Shows the toast unless this achievement was toasted before; false then.
    bool ShowOnce(const std::string& name);
};

}  // namespace lumora

#pragma once
#include <functional>
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

class Text;
class Image;
class CanvasGroup;

// The desktop stand-in for a rewarded video: a full-screen "sponsored video" card drawn over
// whatever scene is on screen, with a countdown and a skip control. It lives in the persistent
// scene so a scene change underneath cannot cut it off.
class SponsoredVideoOverlay : public Behaviour {
public:
    enum class Outcome { Finished, Skipped };

    // Opens the overlay; nullptr when one is already showing. `done` runs once, on the main
    // loop, when the countdown ends or the player skips. `onLearnMore`, when set, adds a
    // "Learn more" control that calls it (the video keeps running).
    static SponsoredVideoOverlay* Open(const std::string& sponsorLine, float seconds,
                                       std::function<void(Outcome)> done,
                                       std::function<void()> onLearnMore = nullptr);
    static SponsoredVideoOverlay* current() { return current_; }

    void Skip();
    void LearnMore();
    float remaining() const { return remaining_; }

    ~SponsoredVideoOverlay() override;
    void Update() override;

private:
    void Build(const std::string& sponsorLine, bool learnMore);
    void Refresh();
    void End(Outcome outcome);

    static SponsoredVideoOverlay* current_;
    float duration_ = 5, remaining_ = 5;
    bool ended_ = false;
    std::function<void(Outcome)> done_;
    std::function<void()> onLearnMore_;
    Text* countdown_ = nullptr;
    Image* progress_ = nullptr;
    CanvasGroup* fade_ = nullptr;
    static constexpr float kFadeSeconds = 0.2f;
};

}  // namespace lumora

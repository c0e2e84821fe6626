#pragma once
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

class CanvasGroup;
class Text;

// A short line over the screen that fades away by itself: the answer to a tap that changes
// nothing else (a locked world, a shared picture). A new line replaces the one shown.
class Toast : public Behaviour {
public:
    static constexpr float kFadeSeconds = 0.2f;
    Text* label = nullptr;
    CanvasGroup* group = nullptr;
    float seconds = 2.6f;  // fully shown

    void Show(const std::string& line);
    bool IsShowing() const;
    const std::string& line() const;

private:
    Routine Run();
    RoutineHandle running_;
    std::string line_;
};

}  // namespace lumora

#pragma once
#include <functional>
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

class CanvasGroup;
class SceneObject;
class Text;

// A short line over the screen that fades away by itself: the answer to a tap that changes
// nothing else (a locked world, a shared picture). A new line replaces the one shown.
class Toast : public Behaviour {
public:
    static constexpr float kFadeSeconds = 0.2f;
    Text* label = nullptr;
    CanvasGroup* group = nullptr;
    float seconds = 2.6f;  // fully shown
    // A line with something to do about it stays longer.
    static constexpr float kActionSeconds = 5.f;
    static constexpr float kActionWidth = 300;  // the room the button takes from the line
    // The toast's one button ("BtnAction", its caption "Text"), shown only with an action.
    SceneObject* actionButton = nullptr;
    Text* actionLabel = nullptr;

    void Show(const std::string& line);
    // A line with a button: a tap on it runs `onAction` and lets the toast go.
    void Show(const std::string& line, const std::string& action, std::function<void()> onAction);
    // The action of the line shown (tests, keys); empty when it has none.
    void RunAction();
    bool IsShowing() const;
    const std::string& line() const;

private:
    Routine Run();
    RoutineHandle running_;
    std::string line_;
    std::function<void()> action_;
    float shownFor_ = 0;
    float labelWidth_ = 0;
};

}  // namespace lumora

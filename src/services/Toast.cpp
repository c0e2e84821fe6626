#include "services/Toast.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace lumora {

void Toast::Show(const std::string& line) { Show(line, "", nullptr); }

void Toast::Show(const std::string& line, const std::string& action, std::function<void()> onAction) {
    line_ = line;
    action_ = onAction ? std::move(onAction) : nullptr;
    const bool withAction = static_cast<bool>(action_);
    if (label) {
        label->text = line;
        if (labelWidth_ <= 0) labelWidth_ = label->gameObject->sizeDelta.x;
        // The button takes the right end; the line keeps clear of it.
        label->gameObject->sizeDelta.x = withAction ? labelWidth_ - kActionWidth : labelWidth_;
        label->gameObject->anchoredPosition.x = withAction ? -kActionWidth / 2 : 0;
    }
    if (actionButton) actionButton->SetActive(withAction);
    if (actionLabel) actionLabel->text = action;
    // Without a button the toast lets every tap through to what lies below.
    if (group) group->blocksRaycasts = withAction;
    shownFor_ = withAction ? kActionSeconds : seconds;
    if (IsRunning(running_)) StopRoutine(running_);
    gameObject->SetActive(true);
    running_ = StartRoutine(Run());
}

void Toast::RunAction() {
    if (!action_ || !IsShowing()) return;
    std::function<void()> action = std::move(action_);
    action_ = nullptr;
    if (IsRunning(running_)) StopRoutine(running_);
    gameObject->SetActive(false);
    action();
}

bool Toast::IsShowing() const { return gameObject && gameObject->activeSelf(); }

const std::string& Toast::line() const { return line_; }

Routine Toast::Run() {
    // Fade in, stay, fade out: the opacity follows the time since the line came.
    const float start = Engine::time();
    const float total = kFadeSeconds * 2 + shownFor_;
    for (float t = 0; t < total; t = Engine::time() - start) {
        const float in = t / kFadeSeconds, out = (total - t) / kFadeSeconds;
        if (group) group->alpha = std::clamp(std::min(in, out), 0.f, 1.f);
        co_await NextFrame();
    }
    gameObject->SetActive(false);
}

}  // namespace lumora

/*
 * Shows one line of text for a limited time, with a routine that sets the opacity and finally
 * deactivates the object. Show restarts that routine for every new line.
 */
#include "services/Toast.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace lumora {

void Toast::Show(const std::string& line) {
    line_ = line;
    if (label) label->text = line;
    // The old routine would otherwise reach its end during the new line and hide it early.
    if (IsRunning(running_)) StopRoutine(running_);
    gameObject->SetActive(true);
    running_ = StartRoutine(Run());
}

bool Toast::IsShowing() const { return gameObject && gameObject->activeSelf(); }

const std::string& Toast::line() const { return line_; }

Routine Toast::Run() {
    // Fade in, stay, fade out: the opacity follows the time since the line came.
    const float start = Engine::time();
    const float total = kFadeSeconds * 2 + seconds;
    for (float t = 0; t < total; t = Engine::time() - start) {
        // The smaller ramp wins. With the default 2.6 seconds the total is 3.0: at 0.1 the first
        // ramp gives 0.5, in the middle both exceed 1 and clamp to full, and at 2.9 the second
        // gives 0.5 again.
        const float in = t / kFadeSeconds, out = (total - t) / kFadeSeconds;
        if (group) group->alpha = std::clamp(std::min(in, out), 0.f, 1.f);
        co_await NextFrame();
    }
    gameObject->SetActive(false);
}

}  // namespace lumora

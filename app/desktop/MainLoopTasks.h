#pragma once
#include <functional>
#include <vector>

#include "platform/Behaviour.h"

namespace lumora {

// Runs callbacks of the desktop service stand-ins later on the main loop, the way outside
// services deliver their answers: never inside the call that asked.
class MainLoopTasks : public Behaviour {
public:
    // Runs `task` on the first frame at least `delaySeconds` of game time from now (0: next frame).
    static void Post(float delaySeconds, std::function<void()> task);
    static int pending();

    ~MainLoopTasks() override;
    void Update() override;

private:
    struct Task {
        float due;
        long long frame;  // never run in the frame it was posted
        std::function<void()> fn;
    };
    static MainLoopTasks* instance_;
    std::vector<Task> tasks_;
};

}  // namespace lumora

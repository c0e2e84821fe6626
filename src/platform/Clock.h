#pragma once
#include <cstdint>

namespace lumora {

// Game time, advanced by the backend once per frame.
class Clock {
public:
    float time() const { return static_cast<float>(time_); }
    // Kept in double: a float sum of 1/60 s steps drifts by seconds over an hour of play.
    double preciseTime() const { return time_; }
    float deltaTime() const { return delta_; }
    std::int64_t frameCount() const { return frames_; }
    float unscaledTime() const { return time(); }
    void Advance(float dt) {
        delta_ = dt;
        time_ += dt;
        ++frames_;
    }
    void Reset() { time_ = 0; delta_ = 0; frames_ = 0; }

private:
    double time_ = 0;
    float delta_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace lumora

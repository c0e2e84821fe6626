#pragma once

namespace lumora {

// Told after every finish that passed the unlocking check; the achievements controller is one
// and registers itself in the game session while it runs.
class ProgressListener {
public:
    virtual void ProgressUnlocked() = 0;

protected:
    ~ProgressListener() = default;
};

}  // namespace lumora

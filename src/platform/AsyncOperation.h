#pragma once

namespace lumora {

// Progress of a background scene load. Activation waits until allowSceneActivation is true.
struct AsyncOperation {
    float progress = 0;  // reaches 0.9 when built and held, 1 when activated
    bool isDone = false;
    bool allowSceneActivation = true;
};

}  // namespace lumora

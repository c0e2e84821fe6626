#pragma once
#include "platform/Component.h"

namespace lumora {

// Opacity and input switch for a whole subtree.
class CanvasGroup : public Component {
public:
    CanvasGroup() { uiKind = kUiCanvasGroup; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace lumora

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
    // Fainter than this, the group takes no hits: the player still sees what lies beneath.
    float hitsFromAlpha = 0;
    // The subtree is still moving into place (a pop-up rising): a press on it waits until it
    // is placed, then goes to whatever stands under the point.
    bool settling = false;
};

}  // namespace lumora

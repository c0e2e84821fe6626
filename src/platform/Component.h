#pragma once

namespace lumora {

class SceneObject;

// Anything attached to a scene object. The object owns its components.
class Component {
public:
    virtual ~Component() = default;
    SceneObject* gameObject = nullptr;
    bool enabled = true;
    // Enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Engine: which frame passes drive this component, set by the engine classes' own
    // constructors so neither attaching nor the passes need type checks.
    enum Kind : unsigned char {
        kBehaviour = 1, kAnimator = 2, kParticles = 4, kAudio = 8, kCollider = 16,
    };
    unsigned char engineKind = 0;

    // UI passes: what this component is to them, set by the UI classes' own constructors so
    // hit testing, layout and drawing need no type checks.
    enum UiKind : unsigned short {
        kUiGraphic = 1, kUiCanvasGroup = 2, kUiButton = 4, kUiRectMask = 8, kUiScrollRect = 16,
        kUiLayoutGroup = 32, kUiGridLayout = 64, kUiSizeFitter = 128, kUiLine = 256, kUiParticles = 512,
        kUiLayoutElement = 1024, kUiText = 2048, kUiSafeStretch = 4096, kUiCoverScale = 8192,
    };
    unsigned short uiKind = 0;
};

}  // namespace lumora

#pragma once
#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace lumora {

class Button;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class GridLayoutGroup;
class LayoutElement;
class LayoutGroup;
class RectMask;
class SafeAreaStretch;
class ScreenCoverScale;
class ScrollRect;
class Text;

// The UI passes find their components by the tag each UI class sets in its constructor
// (Component::uiKind): far cheaper than a type check per component per frame.
template <class T> inline constexpr unsigned short kUiKindOf = 0;
template <> inline constexpr unsigned short kUiKindOf<Graphic> = Component::kUiGraphic;
template <> inline constexpr unsigned short kUiKindOf<Text> = Component::kUiText;
template <> inline constexpr unsigned short kUiKindOf<CanvasGroup> = Component::kUiCanvasGroup;
template <> inline constexpr unsigned short kUiKindOf<Button> = Component::kUiButton;
template <> inline constexpr unsigned short kUiKindOf<RectMask> = Component::kUiRectMask;
template <> inline constexpr unsigned short kUiKindOf<ScrollRect> = Component::kUiScrollRect;
template <> inline constexpr unsigned short kUiKindOf<LayoutGroup> = Component::kUiLayoutGroup;
template <> inline constexpr unsigned short kUiKindOf<GridLayoutGroup> = Component::kUiGridLayout;
template <> inline constexpr unsigned short kUiKindOf<ContentSizeFitter> = Component::kUiSizeFitter;
template <> inline constexpr unsigned short kUiKindOf<LayoutElement> = Component::kUiLayoutElement;
template <> inline constexpr unsigned short kUiKindOf<SafeAreaStretch> = Component::kUiSafeStretch;
template <> inline constexpr unsigned short kUiKindOf<ScreenCoverScale> = Component::kUiCoverScale;

// The first enabled component of that UI class on the object, or nullptr.
template <class T>
T* EnabledUi(const SceneObject& o) {
    static_assert(kUiKindOf<T> != 0, "not a tagged UI class");
    for (auto& c : o.components())
        if ((c->uiKind & kUiKindOf<T>) && c->enabled) return static_cast<T*>(c.get());
    return nullptr;
}

// Every UI tag of the object's enabled components.
inline unsigned EnabledUiKinds(const SceneObject& o) {
    unsigned mask = 0;
    for (auto& c : o.components())
        if (c->enabled) mask |= c->uiKind;
    return mask;
}

}  // namespace lumora

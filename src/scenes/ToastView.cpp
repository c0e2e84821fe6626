/*
 * Builds a scene's toast as a pill image with a wrapping label, and hands the label and the
 * CanvasGroup to a Toast component.
 */
#include "scenes/ToastView.h"

#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/Toast.h"

namespace lumora {

Toast* ToastView::Build(SceneObject& parent) {
    SceneObject* root = Widgets::Node(&parent, "Toast", {0, Theme::kToastY}, {Theme::kToastWidth, Theme::kToastHeight});
    Widgets::AddImage(root, "pill", Theme::ToastBack)->raycastTarget = false;
    auto* group = root->AddComponent<CanvasGroup>();
    // Transparent as well as inactive at the start, so activating the object shows nothing until
    // alpha is raised.
    group->alpha = 0;
    group->blocksRaycasts = false;  // a toast never swallows the tap meant for what lies below
    // Leaves 870 by 150 units for the text, 45 clear at each side.
    Text* label = Widgets::TextNode(root, "Text", "", Theme::kToastFont, Theme::White, {0, 0},
                                    {Theme::kToastWidth - 90, Theme::kToastHeight - 40});
    label->wrap = true;
    label->raycastTarget = false;
    auto* toast = root->AddComponent<Toast>();
    toast->label = label;
    toast->group = group;
    root->SetActive(false);
    return toast;
}

}  // namespace lumora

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
    group->alpha = 0;
    group->blocksRaycasts = false;  // a toast never swallows the tap meant for what lies below
    Text* label = Widgets::TextNode(root, "Text", "", Theme::kToastFont, Theme::White, {0, 0},
                                    {Theme::kToastWidth - 90, Theme::kToastHeight - 40});
    label->wrap = true;
    label->raycastTarget = false;
    auto* toast = root->AddComponent<Toast>();
    toast->label = label;
    toast->group = group;
    // A line with something to do about it ("Open folder"): the button at its right end, the
    // line beside it.
    SceneObject* action = Widgets::FlatTextButton(root, "BtnAction", {Theme::kToastWidth / 2 - 165, 0},
                                                  {280, Theme::kToastHeight - 50}, "", Theme::Basil,
                                                  [toast] { toast->RunAction(); }, 38);
    toast->actionButton = action;
    if (SceneObject* caption = action->Find("Text")) toast->actionLabel = caption->GetComponent<Text>();
    action->SetActive(false);
    root->SetActive(false);
    return toast;
}

}  // namespace lumora

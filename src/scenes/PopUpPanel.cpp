/*
 * Assembles a modal pop-up from a PanelSpec: a dimmed root, a shadow and body, then header,
 * message and a row of buttons. Positions are worked out from the panel's height, measured from
 * its centre. The pieces a caller may want to change come back in Parts.
 */
#include "scenes/PopUpPanel.h"

#include <algorithm>

#include "services/Menu.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/Theme.h"

namespace lumora {

// The returned pointers refer to objects in the tree under `parent`, and the panel is left
// inactive. The badge is built just for a non-empty icon and is not part of the result.
PopUpPanel::Parts PopUpPanel::Build(SceneObject& parent, const PanelSpec& panel) {
    Parts parts;
    SceneObject* root = Widgets::Fill(&parent, panel.name);
    parts.root = root;
    Widgets::AddImage(root, "dim", Theme::Dim);  // also keeps taps off what lies beneath

    const float w = panel.size.x, h = panel.size.y;
    SceneObject* holder = Widgets::Node(root, "AnimationHolder", {0, 0}, panel.size);
    Widgets::ImageNode(holder, "Shadow", "panel", Theme::Shadow, {0, -18}, panel.size);
    SceneObject* body = Widgets::Fill(holder, "Body");
    Widgets::AddImage(body, "panel", Theme::Flour);
    parts.body = body;

    const float headerY = h / 2 - 90;
    SceneObject* header = Widgets::Node(body, "HeaderHolder", {0, headerY}, {w - 80, 130});
    Widgets::AddImage(header, "panel_header", Theme::Tomato);
    parts.title = Widgets::TextNode(header, "TextHeader", panel.title, Theme::kHeadingFont * 0.85f, Theme::White,
                                    {0, 0}, {w - 160, 110});
    if (!panel.icon.empty()) {
        // Centred 10 units above the top edge, so the badge sticks out of the panel.
        SceneObject* badge = Widgets::Node(body, "Badge", {0, h / 2 + 10}, {150, 150});
        Widgets::AddImage(badge, "button_round", Theme::Butter);
        Widgets::ImageNode(badge, "Icon", "icon_" + panel.icon, Theme::WoodDark, {0, 0}, {90, 90});
        badge->SetAsLastSibling();
    }

    // Without buttons the content takes over their space. For a height of 800, contentTop is 230;
    // contentBottom is -166 with buttons and -360 without.
    const float buttonsH = panel.buttons.empty() ? 0.f : 170.f;
    // A little air between the content box and the buttons, so their shadows do not touch it.
    const float contentTop = headerY - 80, contentBottom = -h / 2 + 40 + buttonsH + (buttonsH > 0 ? 24.f : 0.f);
    SceneObject* content = Widgets::Node(body, "ContentHolder", {0, (contentTop + contentBottom) / 2},
                                         {w - 100, contentTop - contentBottom});
    parts.contentHolder = content;
    SceneObject* textBg = Widgets::Fill(content, "TextBG");
    Widgets::AddImage(textBg, "panel_inset", Theme::Cream);
    parts.message = Widgets::TextNode(textBg, "TextMessage", panel.message, Theme::kBodyFont, Theme::Cocoa, {0, 0},
                                      {w - 170, contentTop - contentBottom - 60});
    parts.message->wrap = true;

    // Created even when there are no buttons, with zero height, so buttonsHolder is set in either
    // case.
    SceneObject* buttons = Widgets::Node(body, "ButtonsHolder", {0, -h / 2 + 40 + buttonsH / 2}, {w - 80, buttonsH});
    parts.buttonsHolder = buttons;
    const int n = int(panel.buttons.size());
    // Buttons share the width left after margins and gaps, up to kButtonWidth. Two buttons on a
    // 900-wide panel get at most (900 - 120 - 30) / 2 = 375 each. The check on `n` avoids a
    // division by zero.
    const float gap = 30, bw = n > 0 ? std::min(Theme::kButtonWidth, (w - 120 - gap * (n - 1)) / n) : 0.f;
    for (int i = 0; i < n; ++i) {
        const ButtonSpec& b = panel.buttons[i];
        // Centres the row: two buttons of 375 land at -202.5 and 202.5, and a single one at 0.
        const float x = (i - (n - 1) / 2.f) * (bw + gap);
        Widgets::TextButton(buttons, b.name, b.label, b.style, {x, 0}, {bw, 140}, b.onClick);
    }

    parts.menu = root->AddComponent<Menu>();
    Clips::AddPopUpStates(*root->AddComponent<Animator>());
    root->SetActive(false);
    return parts;
}

}  // namespace lumora

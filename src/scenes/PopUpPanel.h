#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Math2D.h"
#include "scenes/Widgets.h"

namespace lumora {

class Menu;
class SceneObject;
class Text;

// The pop-up every scene can reuse: a dimmed backdrop over the screen and a panel with a title
// bar, a message and a row of buttons, opened and closed by its Menu on "IsOpen".
//
//   <name>                       Menu, Animator ("Closed", "Open", "Close"), backdrop
//     AnimationHolder            the panel, scaled by the clips
//       Body
//         HeaderHolder/TextHeader
//         ContentHolder/TextBG/TextMessage
//         ButtonsHolder/<button names>
class PopUpPanel {
public:
    struct ButtonSpec {
        std::string name;   // "BtnOk"
        std::string label;  // "OK"
        Widgets::ButtonStyle style = Widgets::ButtonStyle::Basil;
        std::function<void()> onClick;
    };
    struct PanelSpec {
        std::string name;
        std::string title;
        std::string message;
        std::string icon;  // a badge above the title ("" for none)
        std::vector<ButtonSpec> buttons;
        Vec2 size{900, 820};
    };
    struct Parts {
        SceneObject* root = nullptr;
        SceneObject* body = nullptr;
        SceneObject* contentHolder = nullptr;
        SceneObject* buttonsHolder = nullptr;
        Text* title = nullptr;
        Text* message = nullptr;
        Menu* menu = nullptr;
    };

    // Builds the pop-up as the parent's last child, hidden.
    static Parts Build(SceneObject& parent, const PanelSpec& panel);
};

}  // namespace lumora

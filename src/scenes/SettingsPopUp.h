#pragma once
#include <functional>
#include <string>

namespace lumora {

class SceneObject;
class SoundSettings;

// The settings pop-up of the menu and of the pause: sound effects, music, vibration (where the
// device can buzz), reduced motion, high contrast, larger text, rows other parts of the game
// add, and the way to the how-to-play cards.
//
//   PopUpSettings                Menu, Animator, backdrop
//     AnimationHolder/Body
//       HeaderHolder/TextHeader  "Settings"
//       ContentHolder/<row>      Label, State, Button (Face/Icon, Face/<off mark>)
//       ButtonsHolder/BtnHowToPlay, BtnDone
class SettingsPopUp {
public:
    static constexpr const char* kName = "PopUpSettings";

    // A row beyond the built-in switches: a label and a status line or a button, or both.
    struct Row {
        std::string name;                    // "RowExport"
        std::string label;                   // "Export progress"
        std::string button;                  // the button's caption; "" for none
        std::function<std::string()> status; // a short line under the label; null for none
        std::function<void()> onPress;
    };
    // Adds a row to every settings pop-up built from now on in this engine context.
    static void AddRow(Row row);

    struct Actions {
        std::function<void()> close;
        std::function<void()> howToPlay;
        // The music switch, where the menu's music is not the one playing (the gameplay scene);
        // null toggles through SoundSettings.
        std::function<void(SoundSettings&)> toggleMusic;
    };
    // Builds the pop-up, hidden, as the last child of `popUps`.
    static SceneObject* Build(SceneObject& popUps, Actions actions);
};

}  // namespace lumora

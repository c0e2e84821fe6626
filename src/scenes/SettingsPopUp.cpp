#include "scenes/SettingsPopUp.h"

#include <vector>

#include "catalogue/SettingsKeys.h"
#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/SettingsSwitch.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/Menu.h"
#include "services/PlayerPreferences.h"
#include "services/SoundManager.h"
#include "services/SoundSettings.h"

namespace lumora {

namespace {

using W = Widgets;

constexpr float kWidth = 900;
constexpr float kRowHeight = 128;
constexpr float kRowWidth = 780;

// The rows others added, kept on a root of the run so a fresh engine context starts without.
struct AddedRows : Component {
    std::vector<SettingsPopUp::Row> rows;
};

AddedRows& Added() {
    Scene* persistent = SceneManager::PersistentScene();
    SceneObject* holder = persistent->FindByName("SettingsRows");
    if (!holder) holder = persistent->CreateRoot("SettingsRows");
    auto* rows = holder->GetComponent<AddedRows>();
    return rows ? *rows : *holder->AddComponent<AddedRows>();
}

void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
}

SceneObject* RowNode(SceneObject* rows, const std::string& name, float y, const std::string& label) {
    SceneObject* row = W::Node(rows, name, {0, y}, {kRowWidth, kRowHeight - 8});
    W::AddImage(row, "panel_inset", Theme::Cream)->raycastTarget = false;
    Text* text = W::TextNode(row, "Label", label, Theme::kBodyFont, Theme::Cocoa, {-110, 18}, {500, 64});
    text->alignment = Text::Align::Left;
    return row;
}

Text* StateLine(SceneObject* row, const std::string& line) {
    Text* state = W::TextNode(row, "State", line, Theme::kSmallFont, Theme::Wood, {-110, -32}, {500, 46});
    state->alignment = Text::Align::Left;
    return state;
}

// A switch: the setting's own icon on a round button, crossed out while the setting is off,
// and the word "On" or "Off" under the label, so colour is never the only sign.
void SwitchRow(SceneObject* rows, const std::string& name, float y, const std::string& label,
               const std::string& icon, const std::string& offMark, std::function<bool()> isOn,
               std::function<void()> toggle) {
    SceneObject* row = RowNode(rows, name, y, label);
    auto* view = row->AddComponent<SettingsSwitch>();
    view->state = StateLine(row, "");
    Button* b = W::IconButton(row, "Button", icon, W::ButtonStyle::Basil, {300, 4}, 108, std::move(toggle));
    // A bar across the icon, which stays readable under it.
    Image* off = W::ImageNode(b->gameObject->Find("Face"), offMark, "icon_switched_off", Theme::TomatoDark, {0, 0},
                              {96, 96});
    off->raycastTarget = false;
    off->enabled = false;
    view->offMark = off;
    view->isOn = std::move(isOn);
}

void PreferenceRow(SceneObject* rows, const std::string& name, float y, const std::string& label,
                   const std::string& icon, const char* key) {
    SwitchRow(
        rows, name, y, label, icon, name + "Off", [key] { return PlayerPreferences::Get(key); },
        [key] {
            PlayerPreferences::Set(key, !PlayerPreferences::Get(key));
            Click();
        });
}

void AddedRow(SceneObject* rows, float y, const SettingsPopUp::Row& spec) {
    SceneObject* row = RowNode(rows, spec.name, y, spec.label);
    if (spec.status) {
        Text* state = StateLine(row, spec.status());
        // Told again each time the pop-up is built; a status that changes while it shows is
        // rare enough (a granted storage) to wait for the next visit.
        state->wrap = false;
    }
    if (!spec.button.empty()) {
        // The label keeps clear of the button.
        for (const char* part : {"Label", "State"})
            if (SceneObject* text = row->Find(part)) {
                text->anchoredPosition.x = -150;
                text->sizeDelta.x = 420;
            }
        W::FlatTextButton(row, "Button", {250, 0}, {250, 96}, spec.button, Theme::Wood, [press = spec.onPress] {
            Click();
            if (press) press();
        }, 40);
    }
}

}  // namespace

void SettingsPopUp::AddRow(Row row) { Added().rows.push_back(std::move(row)); }

SceneObject* SettingsPopUp::Build(SceneObject& popUps, Actions actions) {
    SystemServices* system = Services::Get().system;
    const bool vibration = system && system->HasVibration();
    const std::vector<Row>& added = Added().rows;
    const int rowCount = 5 + (vibration ? 1 : 0) + int(added.size());
    const float height = 130 + 60 + rowCount * kRowHeight + 70 + 170;

    SceneObject* root = W::Fill(&popUps, kName);
    W::AddImage(root, "dim", Theme::Dim);
    SceneObject* holder = W::Node(root, "AnimationHolder", {0, 0}, {kWidth, height});
    W::ImageNode(holder, "Shadow", "panel", Theme::Shadow, {0, -18}, {kWidth, height})->raycastTarget = false;
    SceneObject* body = W::Fill(holder, "Body");
    W::AddImage(body, "panel", Theme::Flour);
    SceneObject* header = W::Node(body, "HeaderHolder", {0, height / 2 - 90}, {kWidth - 80, 130});
    W::AddImage(header, "panel_header", Theme::Tomato);
    W::TextNode(header, "TextHeader", "Settings", Theme::kHeadingFont * 0.85f, Theme::White, {0, 0}, {kWidth - 160, 110});
    SceneObject* badge = W::Node(body, "Badge", {0, height / 2 + 10}, {150, 150});
    W::AddImage(badge, "button_round", Theme::Butter);
    W::ImageNode(badge, "Icon", "icon_gear", Theme::WoodDark, {0, 0}, {90, 90})->raycastTarget = false;

    auto* sound = root->AddComponent<SoundSettings>();
    SceneObject* rows = W::Node(body, "ContentHolder", {0, 0}, {kRowWidth, rowCount * kRowHeight});
    float y = height / 2 - 130 - 60 - kRowHeight / 2;
    auto next = [&y] {
        const float at = y;
        y -= kRowHeight;
        return at;
    };
    SwitchRow(rows, "EffectsRow", next(), "Sound effects", "sound", SoundSettings::kSoundImage,
              [] { return SoundManager::soundOn() == 1; }, [sound] { sound->SoundOnOff(); });
    SwitchRow(rows, "MusicRow", next(), "Music", "music", SoundSettings::kMusicImage,
              [] { return SoundManager::musicOn() == 1; }, [sound, toggle = actions.toggleMusic] {
                  if (toggle) toggle(*sound);
                  else sound->MusicOnOff();
              });
    if (vibration) PreferenceRow(rows, "VibrationRow", next(), "Vibration", "vibrate", SettingsKeys::Vibration);
    PreferenceRow(rows, "MotionRow", next(), "Reduced motion", "motion", SettingsKeys::ReducedMotion);
    PreferenceRow(rows, "ContrastRow", next(), "High contrast", "contrast", SettingsKeys::HighContrast);
    PreferenceRow(rows, "TextRow", next(), "Larger text", "text_size", SettingsKeys::LargerText);
    for (const Row& row : added) AddedRow(rows, next(), row);
    // The rows were laid out from the panel's centre; the holder only groups them.
    rows->sizeDelta = {kRowWidth, 0};

    SceneObject* buttons = W::Node(body, "ButtonsHolder", {0, -height / 2 + 40 + 85}, {kWidth - 80, 170});
    W::TextButton(buttons, "BtnHowToPlay", "How to play", W::ButtonStyle::Wood, {-205, 0}, {390, 140},
                  [how = actions.howToPlay] {
                      Click();
                      if (how) how();
                  });
    Button* done = W::TextButton(buttons, "BtnDone", "Done", W::ButtonStyle::Tomato, {205, 0}, {390, 140},
                                 [close = actions.close] {
                                     Click();
                                     if (close) close();
                                 });
    done->mainAction = 1;

    root->AddComponent<Menu>();
    Clips::AddPopUpStates(*root->AddComponent<Animator>());
    root->SetActive(false);
    return root;
}

}  // namespace lumora

#include "services/PlayerPreferences.h"

#include <cstring>

#include "catalogue/SettingsKeys.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

void ShowContrastMarks(SceneObject& object, bool on) {
    if (object.tag == PlayerPreferences::kContrastTag && object.activeSelf() != on) object.SetActive(on);
    for (const auto& child : object.children()) ShowContrastMarks(*child, on);
}

}  // namespace

bool PlayerPreferences::Get(const char* key) {
    // Vibration is the one switch that starts on.
    const int fallback = std::strcmp(key, SettingsKeys::Vibration) == 0 ? 1 : 0;
    return SettingsStore::Get().GetInt(key, fallback) != 0;
}

bool PlayerPreferences::reducedMotion() { return Get(SettingsKeys::ReducedMotion); }
bool PlayerPreferences::highContrast() { return Get(SettingsKeys::HighContrast); }
bool PlayerPreferences::largerText() { return Get(SettingsKeys::LargerText); }
bool PlayerPreferences::vibration() { return Get(SettingsKeys::Vibration); }

void PlayerPreferences::Set(const char* key, bool on) {
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(key, on ? 1 : 0);
    store.Save();
    Apply();
}

void PlayerPreferences::Apply() {
    Engine::SetReducedMotion(reducedMotion());
    Text::SetScale(largerText() ? kLargerTextScale : 1.f);
    const bool contrast = highContrast();
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        if (scene)
            for (const auto& root : scene->roots()) ShowContrastMarks(*root, contrast);
}

}  // namespace lumora

#include "meta/AchievementToast.h"

#include <cctype>

#include "catalogue/SettingsKeys.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"

namespace lumora {


void AchievementToast::Awake() {
    instance() = this;
    SceneManager::DontDestroyOnLoad(gameObject->root());
}

AchievementToast::~AchievementToast() {
    if (instance() == this) instance() = nullptr;
}

std::string AchievementToast::TitleOf(const std::string& name) {
    const std::string prefix = "achievement_";
    // rfind with position 0 matches the prefix only at the very start; other names are kept whole.
    std::string title = name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
    for (char& c : title)
        if (c == '_') c = ' ';
    if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

bool AchievementToast::ShowOnce(const std::string& name) {
    SettingsStore& store = SettingsStore::Get();
    const std::string key = std::string(SettingsKeys::AchievementToastedPrefix) + name;
    if (store.GetInt(key) == 1) return false;
    // Stored before anything is shown, so the toast counts as given even when title or animator is
    // null.
    store.SetInt(key, 1);
    store.Save();
    if (title) title->text = TitleOf(name);
    if (animator) animator->Play("Show");
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_Sound(sound->achievement);
    return true;
}

}  // namespace lumora

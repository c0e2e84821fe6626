#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {

class SceneObject;
class Text;

// The banner every scene shows while progress cannot reach the disk, kept on the run's
// persistent objects so it stays over scene changes. Each frame it gives the settings store its
// chance to retry a pending save, and it hides again once a save succeeded. It never takes a
// touch: the game goes on under it.
class SaveNotice : public Behaviour {
public:
    static constexpr const char* kObjectName = "SaveNotice";
    // The persistent root with its banner (hidden until needed).
    static SaveNotice* Create();
    // The player's words for a problem ("" for none).
    static std::string TextFor(SaveProblem problem);

    void Update() override;
    bool shown() const;
    const std::string& text() const;

    SceneObject* banner = nullptr;
    Text* label = nullptr;

    // How long the note that the save folder was made again stays up.
    static constexpr float kRecreatedNoteSeconds = 8.0f;

private:
    int recreationsSeen_ = 0;
    float noteUntil_ = -1.0f;
};

}  // namespace lumora

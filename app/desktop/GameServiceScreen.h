#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace lumora {

class CanvasGroup;
class MenuManager;
class SceneObject;

// A screen of the desktop game service (its achievements or its leaderboard), drawn over
// whatever scene is on screen from the persistent scene, so a scene change underneath cannot
// cut it off. It takes the back key while open; the back key or its close control closes it.
class GameServiceScreen : public Behaviour {
public:
    static constexpr const char* kObjectName = "GameServiceScreen";
    struct Row {
        std::string title;
        std::string detail;
        std::string state;  // "Unlocked", "Locked", a score...
        bool lit = false;   // drawn in full colour (an unlocked achievement)
    };

    // Opens a screen, replacing one already open. An empty list shows `emptyText` instead.
    static GameServiceScreen* Open(const std::string& title, const std::string& subtitle, const std::vector<Row>& rows,
                                   const std::string& emptyText = "");
    static GameServiceScreen* current() { return current_; }
    void Close();

    ~GameServiceScreen() override;
    void Update() override;

private:
    void Build(const std::string& title, const std::string& subtitle, const std::vector<Row>& rows,
               const std::string& emptyText);
    void Uncover();
    static GameServiceScreen* current_;
    MenuManager* covered_ = nullptr;  // the menu held still beneath
    CanvasGroup* fade_ = nullptr;
    SceneObject* panel_ = nullptr;
    static constexpr float kOpenSeconds = 0.22f;
    static constexpr float kRise = 60;
};

}  // namespace lumora

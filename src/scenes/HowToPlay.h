#pragma once
#include <vector>

#include "platform/Behaviour.h"

namespace lumora {

class Image;
class MenuManager;
class SceneObject;
class Text;

// The how-to-play cards, one at a time, over whatever is on screen: opened on the first launch
// and from the menu, the settings and the pause. Seen through or closed, they do not open by
// themselves again.
class HowToPlay : public Behaviour {
public:
    SceneObject* popUp = nullptr;  // the cards' pop-up; this behaviour sits beside it, always on
    std::vector<SceneObject*> cards;
    std::vector<Image*> dots;
    SceneObject* backButton = nullptr;
    Text* nextLabel = nullptr;
    MenuManager* menus = nullptr;
    // Opens by itself when the scene starts on a launch that never saw the cards.
    bool openOnFirstLaunch = false;
    int page = 0;

    void Start() override;
    void Open();
    void Next();  // the next card; after the last, closes
    void Back();
    void Close();
    bool shown() const;

private:
    void Show(int index);
};

}  // namespace lumora

#pragma once
#include <functional>

namespace lumora {

class SceneObject;
class ShopManager;
class Text;

// The coin shop's scene content, shared by the map and the gameplay scene: the shop panel with
// the video offer, the coins-added banners and the "no video" pop-up, with their ShopManager.
class ShopBuilder {
public:
    // Fills an existing shop panel (a Menu object) with its card; returns the coin label.
    static Text* FillShopPanel(SceneObject& panel, ShopManager* shop, std::function<void()> onClose);
    // Creates the ShopManager on a new object under `parent`, its two banners (on top of
    // `parent`) and the "no video" pop-up under `popUps`. `closeNoVideo` is what the pop-up's
    // button does (close it as a pop-up, or simply hide it).
    static ShopManager* AddShopManager(SceneObject& parent, SceneObject& popUps,
                                       std::function<void(SceneObject* popUp)> closeNoVideo);
    // A pop-up card (Menu with "Open"/"Close") with a title, a message and one button.
    static SceneObject* MessagePopUp(SceneObject& parent, const char* name, const char* title,
                                     const char* message, const char* icon, const char* buttonCaption,
                                     std::function<void()> onButton);
};

}  // namespace lumora

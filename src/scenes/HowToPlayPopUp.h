#pragma once

namespace lumora {

class HowToPlay;
class MenuManager;
class SceneObject;

// The how-to-play pop-up: four cards in the kitchen's look (swipe to spell, fill the grid,
// extra words and coins, when stuck and the keys), dots for the card shown, Back, Next and a
// close cross.
//
//   HowToPlay                   HowToPlay (always on: opens the cards on a first launch)
//   PopUpHowToPlay              Menu, Animator, backdrop
//     AnimationHolder/Body
//       Card0 ... Card3         Title, Picture, Text
//       Dots/Dot0 ... Dot3
//       BtnBack, BtnNext, BtnClose
class HowToPlayPopUp {
public:
    static constexpr const char* kName = "PopUpHowToPlay";
    // Built hidden as the last child of `popUps`.
    static HowToPlay* Build(SceneObject& popUps, MenuManager* menus, bool openOnFirstLaunch);
};

}  // namespace lumora

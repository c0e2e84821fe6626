#pragma once
#include <vector>

#include "platform/Math2D.h"

namespace lumora {

class Button;
class SceneObject;
struct DrawList;
struct Sprite;

// Keyboard play of the buttons on screen. Tab and Shift+Tab (in reading order) and the arrows
// (to the nearest in that direction) move a focus ring over the buttons a tap could reach now:
// those of the top screen or pop-up, not the ones a pop-up covers. Enter and Space press the
// focused button or, with none focused, the reachable main action (Button::mainAction); a key
// used so is taken from the frame, so the game does not act on it too. A pointer press or a
// typed letter puts the ring away.
class KeyboardFocus {
public:
    // The ring's look: a round sprite (a ring) for round buttons, a plain one for the four bars
    // round the others; a dark inner and a light outer line, seen on any background.
    struct Look {
        const Sprite* ring = nullptr;      // thickness `width`
        const Sprite* ringWide = nullptr;  // thickness twice `width`
        const Sprite* bar = nullptr;
        Color inner{0, 0, 0, 1};
        Color outer{1, 1, 1, 1};
        float width = 8;  // each line, canvas units
        float gap = 10;   // between the button and the ring
    };
    static void SetLook(const Look& look);

    // Engine: reads this frame's keys; runs after the pointer routing, before Update.
    static void ProcessKeys();
    // Engine: adds the ring over everything, when a focused button is on screen.
    static void AppendRing(DrawList& out);
    // Engine: the draw walk met this object; the ring takes the corners it was drawn at.
    static void Seen(const SceneObject& object, const Vec2 corners[4]);

    static Button* focused();
    static void Focus(Button* button);
    static void Clear();
    // The buttons a tap could reach now, in reading order (top to bottom, left to right).
    static std::vector<Button*> Reachable();
    static bool IsReachable(const Button& button);
    static SceneObject* focusedObject();
};

}  // namespace lumora

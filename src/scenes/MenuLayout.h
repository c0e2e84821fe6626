#pragma once

namespace lumora {

// The main menu's bottom row (More games, Settings, Achievements): round buttons with a caption
// under each (canvas units, origin at the canvas centre). The captions' boxes stay apart by
// kRowStep - kCaptionWidth, and a caption too long for its box is drawn smaller, never wider.
class MenuLayout {
public:
    static constexpr float kRowY = -745;
    static constexpr float kRowStep = 300;  // from one button's centre to the next
    static constexpr float kButtonSide = 130;
    static constexpr float kCaptionWidth = 270;
    static constexpr float kCaptionY = -105;  // below the button's centre
    static constexpr float kCaptionFont = 34;
};

}  // namespace lumora

#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace lumora {

// A line (or wrapped lines) of text inside the object's rectangle.
class Text : public Graphic {
public:
    enum class Align { Left = 0, Center = 1, Right = 2 };
    enum class VAlign { Bottom = 0, Middle = 1, Top = 2 };
    std::string text;
    float fontSize = 48;     // canvas units
    bool bold = true;
    Align alignment = Align::Center;
    VAlign verticalAlignment = VAlign::Middle;
    // Shrinks the font (down to minFontSize) so the text never overflows the rectangle.
    bool bestFit = true;
    float minFontSize = 12;
    Text() { raycastTarget = false; }
    void Draw(DrawList& out, float groupAlpha, const Rect& clip) const override;
    // Width of the text at a font size, in canvas units (the backend's font metrics).
    static float MeasureWidth(const std::string& text, float fontSize, bool bold = true);
    // Installs font metrics (the SDL backend installs real ones; default is an estimate).
    static void SetMeasurer(float (*measure)(const std::string&, float, bool));
};

}  // namespace lumora

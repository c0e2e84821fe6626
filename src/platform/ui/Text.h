#pragma once
#include <string>
#include <vector>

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
    // Breaks lines at spaces to fit the rectangle's width (best fit then shrinks less).
    bool wrap = false;
    static constexpr float kLineSpacing = 1.2f;  // line height per font size
    Text() {
        raycastTarget = false;
        uiKind |= kUiText;
    }
    void DrawIn(DrawList& out, float groupAlpha, const Rect& clip, const CanvasFrame& frame) const override;
    // Size the text wants at its font size: its widest unwrapped line by the height of its
    // lines (wrapped at the rectangle's current width when wrap is on).
    Vec2 PreferredSize() const;
    // The font size it is drawn at inside a box of that size (best fit applied).
    float FittedFontSize(Vec2 box) const;
    // Lines as drawn at a font size in a box width ('\n' always breaks; spaces break when wrap).
    std::vector<std::string> Lines(float size, float width) const;
    // Width of the text at a font size, in canvas units (the backend's font metrics).
    static float MeasureWidth(const std::string& text, float fontSize, bool bold = true);
    // Every best-fit text asks for this much more room (larger text for players who want it);
    // it still shrinks to fit its rectangle. 1 is the designed size.
    static void SetScale(float scale);
    static float scale();
    // Installs font metrics (the SDL backend installs real ones; default is an estimate).
    static void SetMeasurer(float (*measure)(const std::string&, float, bool));
    // Characters of UTF-8 text (continuation bytes are not counted).
    static int CodepointCount(const std::string& text);

private:
    // The last fit, reused while nothing it depends on changed (real metrics cost per frame).
    struct FitCache {
        std::string text;
        Vec2 box{-1, -1};
        float fontSize = -1, minFontSize = -1, result = 0;
        bool wrap = false, bold = false;
        unsigned measurer = 0;
    };
    mutable FitCache fit_;
    float ComputeFit(Vec2 box) const;
    // The last lines worked out, kept the same way: a wrapped text is drawn every frame.
    struct LinesCache {
        std::string text;
        float size = -1, width = -1;
        bool wrap = false, bold = false;
        unsigned measurer = 0;
        std::vector<std::string> lines;
    };
    mutable LinesCache lines_;
    const std::vector<std::string>& CachedLines(float size, float width) const;
};

}  // namespace lumora

// Every text of the kitchen look, against what it is drawn on, meets WCAG AA: 4.5:1, or 3:1 for
// large text (bold from 56 canvas units, about 14 pt on a phone; 72 otherwise).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenes/Theme.h"
#include "scenes/Widgets.h"

using namespace lumora;

namespace {

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// A see-through colour as it shows over what lies beneath it.
Color Over(Color top, Color beneath) {
    auto mix = [&](float a, float b) { return a * top.a + b * (1 - top.a); };
    return {mix(top.r, beneath.r), mix(top.g, beneath.g), mix(top.b, beneath.b), 1};
}

float Ratio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct Pair {
    const char* where;
    Color text;
    Color back;
    float size;  // canvas units, as designed; labels that best fit may shrink are given their smallest
    bool bold = true;
};

bool Large(const Pair& p) { return p.size >= (p.bold ? 56.f : 72.f); }

TEST(Contrast, TheCalculationMatchesKnownRatios) {
    EXPECT_NEAR(Ratio(Theme::White, Color::Hex(0x000000)), 21.f, 0.01f);
    EXPECT_NEAR(Ratio(Theme::White, Theme::White), 1.f, 0.001f);
    EXPECT_NEAR(Ratio(Theme::White, Color::Hex(0x767676)), 4.54f, 0.02f);  // the lightest grey that passes on white
    EXPECT_NEAR(Ratio(Over(Color::Hex(0x000000, 0.5f), Theme::White), Theme::White),
                Ratio(Color::Hex(0x808080), Theme::White), 0.05f);
}

TEST(Contrast, EveryThemeTextMeetsWcagAa) {
    using T = Theme;
    const Color button[] = {Widgets::StyleColor(Widgets::ButtonStyle::Tomato),
                            Widgets::StyleColor(Widgets::ButtonStyle::Basil),
                            Widgets::StyleColor(Widgets::ButtonStyle::Wood)};
    const Pair pairs[] = {
        // Pop-ups and their buttons. Button labels shrink to fit their caption: held to small text.
        {"pop-up title", T::White, T::Tomato, T::kHeadingFont * 0.85f},
        {"pop-up message", T::Cocoa, T::Cream, T::kBodyFont},
        {"tomato button label", T::White, button[0], 40},
        {"basil button label", T::White, button[1], 40},
        {"wood button label", T::White, button[2], 40},
        {"flat basil button", T::White, T::Basil, 44},
        {"flat tomato button", T::White, T::Tomato, 44},
        {"flat wood button", T::White, T::Wood, 44},
        {"message pop-up title", T::Cocoa, T::Flour, 62},
        {"message pop-up text", T::Wood, T::Flour, 46},
        // The menu and the map, over the backdrop's darker end.
        {"menu tagline", T::Wood, T::Peach, T::kBodyFont * 0.9f},
        {"menu captions", T::Cocoa, T::Peach, 34},
        {"map lists", T::Cocoa, T::Flour, 44},
        {"world letters, level solved", T::Wood, T::Flour, 34},
        {"world completed badge", T::White, T::Basil, 32},
        {"loading words on the curtain", T::Flour, T::Tomato, T::kBodyFont},
        {"curtain badge", T::TomatoDark, T::Flour, 46},
        {"splash tagline", T::Cocoa, T::Peach, T::kBodyFont},
        {"splash hint", T::Wood, T::Peach, T::kSmallFont},
        {"intro name", T::Cream, T::IntroBackdrop, T::kTitleFont},
        {"intro studio", T::Butter, T::IntroBackdrop, T::kSmallFont},
        // Settings.
        {"settings row label", T::Cocoa, T::Cream, T::kBodyFont},
        {"settings on / off", T::Wood, T::Cream, T::kSmallFont},
        // Daily puzzle calendar and rewards.
        {"calendar day", T::Cocoa, T::OpenDay, T::kSmallFont},
        {"calendar solved day", T::White, T::SolvedDay, T::kSmallFont},
        {"calendar weekday, note", T::Wood, T::Cream, T::kSmallFont},
        {"calendar streak", T::TomatoDark, T::Cream, T::kBodyFont},
        {"daily reward day", T::Cocoa, T::Peach, 36},
        // The level.
        {"level name on the sign", T::White, T::Wood, 54},
        {"header coins", T::White, Over(T::CoinCounterPill, T::Wall), 56},
        {"hint price", T::White, T::WoodDark, 40},
        {"jar gauge count", T::White, T::JarGaugeFill, 28},
        {"jar gauge count, empty part", T::White, Over(T::JarGaugeBack, T::Wall), 28},
        {"bonus word label", T::White, T::BonusLabel, 38},
        {"already in the jar label", T::White, T::AgainLabel, 38},
        {"bonus level banner", T::Butter, T::BonusLabel, 80},
        {"streak words", T::Butter, T::Plum, 92},
        {"jar pop-up info", T::Wood, T::Flour, 36},
        {"jar pop-up count", T::Cocoa, T::Butter, 50},
        {"jar coins added", T::Basil, T::Flour, 96},
        {"jar word", T::Cocoa, T::Peach, 40},
        {"meaning card part of speech", T::TomatoDark, T::Flour, T::kBodyFont * 0.8f},
        {"meaning card text", T::Cocoa, T::Flour, T::kMeaningFont},
        {"level end ribbon", T::RibbonText, T::RibbonBack, 60},
        {"level end: already completed", T::Wood, T::Flour, 58},
        {"level end: game finished", T::Tomato, T::Flour, 54},
        {"level end: star count", T::WoodDark, T::Butter, 76},
        {"shop coins banner", T::White, T::Basil, 50},
        // Grid and wheel letters (drawn as glyphs, the size of a cell).
        {"hidden cell", T::LetterDark, T::CellHidden, 60},
        {"coin cell", T::LetterDark, T::CellBonus, 60},
        {"hinted cell", T::LetterHinted, T::CellHinted, 60},
        {"found cell", T::LetterLight, T::CellSolved, 60},
        {"hinted, then found cell", T::LetterLight, T::CellHintedSolved, 60},
        {"coin cell found", T::LetterLight, T::CellBonusSolved, 60},
        {"wheel letter", T::WheelGlyph, T::WheelDisc, 86},
        {"picked wheel letter", T::WheelGlyphPicked, T::WheelDiscPicked, 86},
        // Over every scene.
        {"toast", T::White, Over(T::ToastBack, T::Cream), T::kToastFont},
        {"achievement toast heading", T::Butter, Over(T::ToastBack, T::Cream), 36},
        {"save notice", T::Cream, Over(T::Cocoa.WithAlpha(0.92f), T::Cream), T::kSmallFont},
    };
    for (const Pair& p : pairs) {
        const float need = Large(p) ? 3.f : 4.5f;
        EXPECT_GE(Ratio(p.text, p.back), need) << p.where << " (" << p.size << " units, "
                                               << (Large(p) ? "large" : "small") << " text)";
    }
}

}  // namespace

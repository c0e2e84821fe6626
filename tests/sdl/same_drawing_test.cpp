/*
 * Checks DrawListPainter::SameDrawing by changing one property at a time. Each entry of a table
 * edits a fresh copy of one base list and must make the comparison fail, while a different source
 * pointer alone must leave it true. The loop cannot discover fields by itself, so a new visible
 * field needs an entry of its own to be covered.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/sdl/internal/DrawListPainter.h"

using namespace lumora;
using namespace sdltest;

namespace {

// The window skips painting when a frame draws what the last one drew, so every visible
// difference must count, and only those.
TEST(SameDrawing, EveryVisibleChangeCountsAndTheSourceObjectDoesNot) {
    // The base commands are built without a sprite, so pointing at this one is already a
    // difference.
    static const Sprite other{};
    DrawList base;
    DrawCommand c = Quad({0, 0, 100, 50}, {1, 0, 0, 1});
    c.text = "abc";
    c.fontSize = 40;
    c.points = {{0, 0}, {10, 10}};
    c.pointColors = {{1, 1, 1, 1}, {0, 0, 0, 1}};
    c.width = 5;
    // Two equal commands, with the edits made to the second: a comparison that stopped after the
    // first would be caught. Dropping the last leaves a matching start, so the lengths must be
    // compared too.
    base.commands = {c, c};

    const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> changes = {
        {"clear colour", [](DrawList& l) { l.clearColor = {0, 1, 0, 1}; }},
        {"one command less", [](DrawList& l) { l.commands.pop_back(); }},
        {"kind", [](DrawList& l) { l.commands[1].kind = DrawCommand::Kind::Text; }},
        {"corner", [](DrawList& l) { l.commands[1].corners[2].x += 0.5f; }},
        {"rotation", [](DrawList& l) { l.commands[1].rotation = 3; }},
        {"colour", [](DrawList& l) { l.commands[1].color.a = 0.5f; }},
        {"sprite", [](DrawList& l) { l.commands[1].sprite = &other; }},
        {"fill amount", [](DrawList& l) { l.commands[1].fillAmount = 0.5f; }},
        {"fill method", [](DrawList& l) { l.commands[1].fillMethod = 2; }},
        {"text", [](DrawList& l) { l.commands[1].text = "abd"; }},
        {"font size", [](DrawList& l) { l.commands[1].fontSize = 41; }},
        {"alignment", [](DrawList& l) { l.commands[1].alignH = 0; }},
        {"vertical alignment", [](DrawList& l) { l.commands[1].alignV = 2; }},
        {"point", [](DrawList& l) { l.commands[1].points[1].y = 11; }},
        {"point colour", [](DrawList& l) { l.commands[1].pointColors[0].g = 0; }},
        {"width", [](DrawList& l) { l.commands[1].width = 6; }},
        {"clip", [](DrawList& l) { l.commands[1].clip = {0, 0, 10, 10}; }},
    };
    for (const auto& [what, change] : changes) {
        DrawList changed = base;
        change(changed);
        EXPECT_FALSE(DrawListPainter::SameDrawing(base, changed)) << what;
    }
    DrawList same = base;
    // The address serves only as a different pointer value. No SceneObject lives there, so the
    // comparison must not read through it.
    same.commands[0].source = reinterpret_cast<const SceneObject*>(&same);
    EXPECT_TRUE(DrawListPainter::SameDrawing(base, same));
}

}  // namespace

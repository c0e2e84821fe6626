/*
 * Checks that the line breaks chosen by the Text component are the ones that get drawn. Text
 * writes its breaks as newlines into a draw command, the rasterizer paints that command, and the
 * bands of ink in the picture are counted against the newlines. The TextLines fixture loads the
 * font and installs the measurer before the tests, and clears the measurer afterwards because that
 * setting is shared by all Text objects.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/SceneObject.h"
#include "platform/sdl/SdlRasterizer.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/ui/Text.h"

using namespace lumora;
using namespace sdltest;

namespace {

std::string FontPath() {
    const char* dir = std::getenv("LUMORA_CONTENT");
    return std::string(dir && *dir ? dir : LUMORA_CONTENT_DIR) + "/Font.ttf";
}

// Bands of rows holding ink, top to bottom: one per drawn line of text.
int InkLines(const PixelImage& img) {
    // Bands are parted by at least one blank row, so lines that touch would count as one. A gap
    // inside a line counts as well: an i alone gives two bands, dot and stem, unless a taller
    // letter beside it fills the gap.
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < img.height; ++y) {
        bool ink = false;
        // The row scan ends at its first bright pixel, as one is enough to mark the row.
        for (int x = 0; x < img.width && !ink; ++x) ink = At(img, x, y).r > 96;
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    return lines;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class TextLines : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(TextRenderer::LoadFont(FontPath(), &error)) << error;
        TextRenderer::InstallMeasurer();
    }
    static void TearDownTestSuite() { Text::SetMeasurer(nullptr); }
};

// The longest texts of the pop-ups, in the boxes the scenes give them: the Text lays out the
// lines and the window draws exactly those, whole words only, at both window sizes.
TEST_F(TextLines, TheWindowDrawsTheLinesTheTextLaidOut) {
    struct Case {
        const char* text;
        Vec2 box;
        float fontSize;
        bool wrap;
    };
    const Case cases[] = {
        {"There is no video to watch at the moment. Please try again a little later.", {780, 220}, 46, true},
        {"The shop needs an internet connection. Please check your network and try again.", {780, 220}, 46, true},
        {"Your progress is saved. Come back soon!", {780, 220}, 46, true},
        {"Congratulations, chef! You have finished every level of the game.", {800, 240}, 54, true},
        {"Completed", {180, 60}, 32, false},
        {"Extra words fill the jar", {760, 70}, 42, false},
    };
    for (const Case& c : cases) {
        for (int width : {540, 1080}) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(width));
            SceneObject label("Label");
            label.sizeDelta = c.box;
            auto* t = label.AddComponent<Text>();
            t->text = c.text;
            t->fontSize = c.fontSize;
            t->wrap = c.wrap;
            t->color = {1, 1, 1, 1};
            DrawList list;
            list.clearColor = {0, 0, 0, 1};
            t->Draw(list, 1, Rect{});
            // Has to stop the test on failure, because commands[0] is read next. However many
            // lines the text has, one command carries them all.
            ASSERT_EQ(list.commands.size(), 1u);
            const std::string& laidOut = list.commands[0].text;
            // Words splits at newlines as well as spaces, so a break between words changes
            // nothing, while one inside "Completed" would give two words and fail.
            EXPECT_EQ(Words(laidOut), Words(c.text)) << "a word was split: " << laidOut;
            const int lines = 1 + int(std::count(laidOut.begin(), laidOut.end(), '\n'));

            PixelImage img;
            std::string error;
            // Both widths give a whole height, 540 * 16 / 9 = 960 and 1080 * 16 / 9 = 1920, which
            // is the shape of the canvas, so no bars appear.
            ASSERT_TRUE(SdlRasterizer::Render(list, width, width * 16 / 9, img, &error)) << error;
            EXPECT_EQ(InkLines(img), lines) << laidOut;
        }
    }
}

// A line wider than its rectangle stays one line: squeezed, never broken inside a word.
TEST_F(TextLines, ALineTooWideForItsBoxIsNotBrokenByTheWindow) {
    // Built by hand without Text's layout and holding no newline, so a second band of ink could
    // only come from a break made while drawing.
    DrawCommand t = Quad({-60, -40, 120, 80}, {1, 1, 1, 1});
    t.kind = DrawCommand::Kind::Text;
    t.text = "Completed";
    t.fontSize = 60;
    DrawList list;
    list.clearColor = {0, 0, 0, 1};
    list.commands = {t};
    PixelImage img;
    std::string error;
    ASSERT_TRUE(SdlRasterizer::Render(list, 540, 960, img, &error)) << error;
    EXPECT_EQ(InkLines(img), 1);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (At(img, x, y).r > 96) {
                // The box is 60 x 40 pixels round the centre (270, 480).
                EXPECT_GE(x, 239);
                // The box covers columns 240 to 300, and one more is allowed on each side.
                EXPECT_LE(x, 301);
            }
}

}  // namespace

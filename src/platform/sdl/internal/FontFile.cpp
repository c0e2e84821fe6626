/*
 * Keeps one font file in memory for the process and opens two faces over the same bytes, one
 * resized on demand for drawing and one left at a fixed size for measuring. Load fills the shared
 * state, RenderAt and measuring hand out its faces, and Unload puts the state back to empty so
 * that Load can run again.
 */
#include "platform/sdl/internal/FontFile.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace lumora {

namespace {

struct FontState {
    // Both faces read from this buffer while they are open, so it must not change before they are
    // closed.
    std::vector<char> data;
    TTF_Font* render = nullptr;   // size changed per request
    TTF_Font* measure = nullptr;  // fixed size
    int renderSize = 0;
    bool ttfStarted = false;
};

FontState& Font() {
    static FontState state;
    return state;
}

}  // namespace

TTF_Font* FontFile::RenderAt(int px) {
    FontState& f = Font();
    if (!f.render) return nullptr;
    // Every caller shares this one face: asking for another size also changes it for whoever still
    // holds the pointer.
    if (f.renderSize != px) {
        TTF_SetFontSize(f.render, px);
        f.renderSize = px;
    }
    return f.render;
}

TTF_Font* FontFile::measuring() { return Font().measure; }

bool FontFile::Load(const std::string& path, std::string* error) {
    FontState& f = Font();
    // While a font is loaded, a further call succeeds without looking at its path; Unload must
    // come first to switch fonts.
    if (f.render) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "font not found: " + path;
        return false;
    }
    f.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (f.data.empty()) {
        if (error) *error = "font file is empty: " + path;
        return false;
    }
    if (!f.ttfStarted) {
        if (TTF_Init() != 0) {
            if (error) *error = std::string("cannot start the font library: ") + TTF_GetError();
            return false;
        }
        f.ttfStarted = true;
    }
    auto open = [&](int size) {
        // The 1 lets SDL_ttf close the stream along with the font; the bytes behind it stay ours.
        return TTF_OpenFontRW(SDL_RWFromConstMem(f.data.data(), static_cast<int>(f.data.size())), 1, size);
    };
    f.render = open(48);
    f.measure = open(kMeasureSize);
    if (!f.render || !f.measure) {
        if (error) *error = "cannot read font " + path + ": " + TTF_GetError();
        // One of the two faces may have opened, and this closes it and clears the rest.
        Unload();
        return false;
    }
    f.renderSize = 48;
    TTF_SetFontHinting(f.render, TTF_HINTING_LIGHT);
    return true;
}

bool FontFile::loaded() { return Font().render != nullptr; }

void FontFile::Unload() {
    FontState& f = Font();
    // The faces go first, as they still need both the bytes and the running library.
    if (f.render) TTF_CloseFont(f.render);
    if (f.measure) TTF_CloseFont(f.measure);
    f.render = f.measure = nullptr;
    f.renderSize = 0;
    f.data.clear();
    if (f.ttfStarted) TTF_Quit();
    f.ttfStarted = false;
}

}  // namespace lumora

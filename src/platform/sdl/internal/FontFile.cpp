#include "platform/sdl/internal/FontFile.h"


namespace lumora {

namespace {

struct FontState {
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
    if (f.render) return true;
    // Read from the file as glyphs are needed, not copied into memory whole: a face touches
    // a small part of its file.
    SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
    if (!probe) {
        if (error) *error = "font not found: " + path;
        return false;
    }
    const Sint64 fileSize = SDL_RWsize(probe);
    SDL_RWclose(probe);
    if (fileSize <= 0) {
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
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        return file ? TTF_OpenFontRW(file, 1, size) : nullptr;
    };
    f.render = open(48);
    f.measure = open(kMeasureSize);
    if (!f.render || !f.measure) {
        if (error) *error = "cannot read font " + path + ": " + TTF_GetError();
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
    if (f.render) TTF_CloseFont(f.render);
    if (f.measure) TTF_CloseFont(f.measure);
    f.render = f.measure = nullptr;
    f.renderSize = 0;
    if (f.ttfStarted) TTF_Quit();
    f.ttfStarted = false;
}

}  // namespace lumora

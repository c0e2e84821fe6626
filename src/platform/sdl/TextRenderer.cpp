#include "platform/sdl/TextRenderer.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

constexpr int kMeasureSize = 100;      // pixel size the measuring font is opened at
constexpr int kMaxPixelSize = 400;     // larger text is drawn scaled up
constexpr std::uint64_t kKeepFrames = 180;
constexpr size_t kMaxEntries = 768;

struct FontState {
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

TTF_Font* RenderFontAt(int px) {
    FontState& f = Font();
    if (!f.render) return nullptr;
    if (f.renderSize != px) {
        TTF_SetFontSize(f.render, px);
        f.renderSize = px;
    }
    return f.render;
}

}  // namespace

bool TextRenderer::LoadFont(const std::string& path, std::string* error) {
    FontState& f = Font();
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
        return TTF_OpenFontRW(SDL_RWFromConstMem(f.data.data(), static_cast<int>(f.data.size())), 1, size);
    };
    f.render = open(48);
    f.measure = open(kMeasureSize);
    if (!f.render || !f.measure) {
        if (error) *error = "cannot read font " + path + ": " + TTF_GetError();
        UnloadFont();
        return false;
    }
    f.renderSize = 48;
    TTF_SetFontHinting(f.render, TTF_HINTING_LIGHT);
    return true;
}

bool TextRenderer::fontLoaded() { return Font().render != nullptr; }

void TextRenderer::UnloadFont() {
    FontState& f = Font();
    if (f.render) TTF_CloseFont(f.render);
    if (f.measure) TTF_CloseFont(f.measure);
    f.render = f.measure = nullptr;
    f.renderSize = 0;
    f.data.clear();
    if (f.ttfStarted) TTF_Quit();
    f.ttfStarted = false;
}

float TextRenderer::Measure(const std::string& text, float fontSize, bool /*bold*/) {
    FontState& f = Font();
    if (!f.measure) return Text::CodepointCount(text) * fontSize * 0.6f;
    int widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f.measure, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        start = end + 1;
    }
    return widest * fontSize / kMeasureSize;
}

void TextRenderer::InstallMeasurer() { Text::SetMeasurer(&TextRenderer::Measure); }

TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
}

const TextRenderer::Entry* TextRenderer::Get(const std::string& text, int px, SDL_Color rgb, int wrapWidth,
                                             int align) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + ':' + std::to_string(rgb.r) + ',' + std::to_string(rgb.g) + ',' +
           std::to_string(rgb.b) + ':' + std::to_string(wrapWidth) + ':' + std::to_string(align);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = RenderFontAt(px);
    if (!font) return nullptr;
    rgb.a = 255;
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0) {
        TTF_SetFontWrappedAlign(font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), rgb, static_cast<Uint32>(wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), rgb);
    }
    if (!surface) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.w = surface->w;
    e.h = surface->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    return &cache_.emplace(std::move(key), e).first->second;
}

void TextRenderer::Blit(const Entry& e, const QuadFrame& frame, const CanvasView& view, Vec2 localCenterPx,
                        float dstW, float dstH, Uint8 alpha) {
    Vec2 centre = view.ToPixels(frame.ToCanvas(localCenterPx / view.scale));
    SDL_FRect dst{centre.x - dstW / 2, centre.y - dstH / 2, dstW, dstH};
    double angle = -std::atan2(frame.axisX.y, frame.axisX.x) * 180.0 / 3.14159265358979;
    SDL_SetTextureAlphaMod(e.texture, alpha);
    if (std::fabs(angle) < 0.01)
        SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, e.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void TextRenderer::DrawText(const DrawCommand& cmd, const QuadFrame& frame, const CanvasView& view) {
    if (cmd.text.empty() || cmd.color.a <= 0) return;
    float wantPx = cmd.fontSize * view.scale;
    if (wantPx < 1) return;
    int px = std::min(kMaxPixelSize, static_cast<int>(std::lround(wantPx)));
    float stretch = wantPx > kMaxPixelSize ? wantPx / kMaxPixelSize : 1.f;
    const float W = frame.w * view.scale, H = frame.h * view.scale;

    int wrap = 0;
    int lineW = 0, lineH = 0;
    if (TTF_Font* font = RenderFontAt(px)) TTF_SizeUTF8(font, cmd.text.c_str(), &lineW, &lineH);
    if (cmd.text.find('\n') != std::string::npos || lineW * stretch > W + 1)
        wrap = std::max(1, static_cast<int>(W / stretch));

    SDL_Color c = TriangleBatch::ToSdl(cmd.color);
    const Entry* e = Get(cmd.text, px, c, wrap, cmd.alignH);
    if (!e) return;
    float tw = e->w * stretch, th = e->h * stretch;
    float x = cmd.alignH == 0 ? tw / 2 : cmd.alignH == 2 ? W - tw / 2 : W / 2;
    float y = cmd.alignV == 0 ? th / 2 : cmd.alignV == 2 ? H - th / 2 : H / 2;  // from the bottom
    Blit(*e, frame, view, {x, y}, tw, th, c.a);
}

void TextRenderer::DrawGlyph(const std::string& text, const QuadFrame& frame, const CanvasView& view,
                             const Color& color) {
    if (text.empty() || color.a <= 0) return;
    const float W = frame.w * view.scale, H = frame.h * view.scale;
    if (W < 1 || H < 1) return;
    int px = std::clamp(static_cast<int>(std::lround(H * 0.82f)), 1, kMaxPixelSize);
    SDL_Color c = TriangleBatch::ToSdl(color);
    const Entry* e = Get(text, px, c, 0, 1);
    if (!e || e->w <= 0 || e->h <= 0) return;
    float fit = std::min(W / e->w, H / e->h);
    Blit(*e, frame, view, {W / 2, H / 2}, e->w * fit, e->h * fit, c.a);
}

void TextRenderer::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0 && cache_.size() <= kMaxEntries) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        bool stale = frame_ - it->second.lastUsed > kKeepFrames ||
                     (cache_.size() > kMaxEntries && it->second.lastUsed + 1 < frame_);
        if (stale) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lumora

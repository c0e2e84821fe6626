/*
 * Measures text with the loaded font, or estimates its width when there is none, and can install
 * that measure for the UI's text layout; the font itself lives in FontFile.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>

#include "platform/sdl/internal/FontFile.h"
#include "platform/ui/Text.h"

namespace lumora {

bool TextRenderer::LoadFont(const std::string& path, std::string* error) { return FontFile::Load(path, error); }

bool TextRenderer::fontLoaded() { return FontFile::loaded(); }

void TextRenderer::UnloadFont() { FontFile::Unload(); }

float TextRenderer::Measure(const std::string& text, float fontSize, bool /*bold*/) {
    TTF_Font* font = FontFile::measuring();
    // Ten code points at size 40 are estimated at 240 units; line breaks count too.
    if (!font) return Text::CodepointCount(text) * fontSize * 0.6f;
    int widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        // Steps past the newline, or past the end after the last line, which stops the loop.
        start = end + 1;
    }
    return widest * fontSize / FontFile::kMeasureSize;
}

void TextRenderer::InstallMeasurer() { Text::SetMeasurer(&TextRenderer::Measure); }

}  // namespace lumora

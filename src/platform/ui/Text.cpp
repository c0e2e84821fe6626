#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/EngineContext.h"
#include "platform/SceneObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/CanvasFrame.h"

namespace lumora {

namespace {
// "Play" at size 48 gives 4 * 0.55 * 48 = 105.6; bold does not change the estimate.
float EstimateWidth(const std::string& text, float fontSize, bool /*bold*/) {
    // Without font metrics: about 0.55 em per glyph.
    return Text::CodepointCount(text) * 0.55f * fontSize;
}

// Bumped at every change of measurer, in any context: a cached fit names the one it used.
unsigned gMeasurerGeneration = 1;

struct Measurer {
    float (*measure)(const std::string&, float, bool) = EstimateWidth;
    float scale = 1;
    Measurer() { ++gMeasurerGeneration; }
};

float Measure(const std::string& text, float fontSize, bool bold) {
    return EngineContext::Current().Get<Measurer>(EngineContext::Part::TextMeasure).measure(text, fontSize, bold);
}

// The first line takes one font size and each further one kLineSpacing of it: 3 lines at size 10
// give 10 * (1 + 2 * 1.2) = 34.
float BlockHeight(size_t lines, float size) {
    return lines == 0 ? 0 : size * (1 + (static_cast<float>(lines) - 1) * Text::kLineSpacing);
}

// Words (split at spaces) filled greedily into lines no wider than `width`.
void WrapInto(std::vector<std::string>& out, const std::string& line, float size, bool bold, float width) {
    std::string current;
    size_t i = 0;
    // The `<=` allows a last round at the end of the string, so an empty line or a trailing space
    // yields an empty word.
    while (i <= line.size()) {
        size_t sp = line.find(' ', i);
        if (sp == std::string::npos) sp = line.size();
        std::string word = line.substr(i, sp - i);
        std::string candidate = current.empty() ? word : current + " " + word;
        // A line that is still empty accepts its word unmeasured, so a word wider than `width`
        // gets a line to itself and is not split.
        if (!current.empty() && Measure(candidate, size, bold) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        i = sp + 1;
    }
    out.push_back(current);
}
}  // namespace

int Text::CodepointCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

float Text::MeasureWidth(const std::string& text, float fontSize, bool bold) {
    return Measure(text, fontSize, bold);
}

void Text::SetMeasurer(float (*measure)(const std::string&, float, bool)) {
    EngineContext::Current().Get<Measurer>(EngineContext::Part::TextMeasure).measure = measure ? measure : EstimateWidth;
    // Makes the next FittedFontSize of each Text compute again instead of returning a size from
    // the old metrics.
    ++gMeasurerGeneration;
}

void Text::SetScale(float scale) {
    Measurer& m = EngineContext::Current().Get<Measurer>(EngineContext::Part::TextMeasure);
    if (!(scale > 0) || m.scale == scale) return;
    m.scale = scale;
    ++gMeasurerGeneration;  // every cached fit was made at the old scale
}

float Text::scale() { return EngineContext::Current().Get<Measurer>(EngineContext::Part::TextMeasure).scale; }

std::vector<std::string> Text::Lines(float size, float width) const { return CachedLines(size, width); }

const std::vector<std::string>& Text::CachedLines(float size, float width) const {
    LinesCache& c = lines_;
    if (c.measurer == gMeasurerGeneration && c.size == size && c.width == width && c.wrap == wrap && c.bold == bold &&
        c.text == text)
        return c.lines;
    c.text = text;
    c.size = size;
    c.width = width;
    c.wrap = wrap;
    c.bold = bold;
    c.measurer = gMeasurerGeneration;
    std::vector<std::string>& lines = c.lines;
    lines.clear();
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (wrap && width > 0)
            WrapInto(lines, line, size, bold, width);
        else
            lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return c.lines;
}

Vec2 Text::PreferredSize() const {
    float w = 0;
    auto lines = Lines(fontSize, 0);
    for (auto& l : lines) w = std::max(w, Measure(l, fontSize, bold));
    // Wrapped text is as tall as its lines at the width it has now.
    size_t count = lines.size();
    if (wrap && gameObject) count = Lines(fontSize, gameObject->RectSize().x).size();
    return {w, BlockHeight(count, fontSize)};
}

float Text::FittedFontSize(Vec2 box) const {
    if (!bestFit || text.empty()) return fontSize;
    FitCache& c = fit_;
    // The counter starts at 1 and a fresh cache holds 0, so the first call never matches. The
    // text, the longest comparison, comes last.
    if (c.measurer == gMeasurerGeneration && c.box == box && c.fontSize == fontSize && c.minFontSize == minFontSize &&
        c.wrap == wrap && c.bold == bold && c.text == text)
        return c.result;
    // The braces evaluate left to right: a measurer constructed during ComputeFit has bumped the
    // generation before it is stored here.
    c = FitCache{text, box, fontSize, minFontSize, ComputeFit(box), wrap, bold, gMeasurerGeneration};
    return c.result;
}

float Text::ComputeFit(Vec2 box) const {
    const float wanted = fontSize * scale();
    const float floor = std::min(minFontSize, wanted);
    auto overflow = [&](float size) {
        auto lines = Lines(size, box.x);
        float w = 0;
        for (auto& l : lines) w = std::max(w, Measure(l, size, bold));
        // How much smaller the text must get to fit (1 = fits).
        float ratio = 1;
        if (w > box.x) ratio = std::min(ratio, box.x / w);
        float h = BlockHeight(lines.size(), size);
        if (h > box.y) ratio = std::min(ratio, box.y / h);
        return ratio;
    };
    float size = wanted;
    // Jump by the overflow ratio first (metrics are close to linear), then creep down.
    for (int i = 0; i < 6 && size > floor; ++i) {
        float r = overflow(size);
        if (r >= 1) return size;
        size = std::max(floor, std::floor(size * r));
    }
    while (size > floor && overflow(size) < 1) size = std::max(floor, size - 1);
    return size;
}

void Text::DrawIn(DrawList& out, float groupAlpha, const Rect& clip, const CanvasFrame& frame) const {
    if (text.empty()) return;
    const Vec2 box = frame.size;
    const float size = FittedFontSize(box);
    DrawCommand& cmd = out.Add();
    cmd.kind = DrawCommand::Kind::Text;
    cmd.source = gameObject;
    frame.Corners(cmd.corners);
    cmd.rotation = frame.rotation;
    cmd.color = color.WithAlpha(color.a * groupAlpha);
    if (wrap) {
        const auto& lines = CachedLines(size, box.x);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i) cmd.text += '\n';
            cmd.text += lines[i];
        }
    } else {
        cmd.text = text;
    }
    cmd.fontSize = size * std::fabs(frame.lossyScale.y);
    cmd.alignH = static_cast<int>(alignment);
    cmd.alignV = static_cast<int>(verticalAlignment);
    cmd.bold = bold;
    cmd.clip = clip;
}

}  // namespace lumora

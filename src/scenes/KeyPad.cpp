#include "scenes/KeyPad.h"

#include <vector>

#include "platform/SceneObject.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

SceneObject* KeyPad::Build(SceneObject* parent, const std::string& name, Vec2 pos, float width,
                           const std::string& extraRow, std::function<void(char)> onKey) {
    std::vector<std::string> rows;
    if (!extraRow.empty()) rows.push_back(extraRow);
    rows.insert(rows.end(), {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM\b"});
    const float height = rows.size() * kRowStep;
    SceneObject* pad = Widgets::Node(parent, name, pos, {width, height});
    const float keyStep = width / 10.f, keyWidth = keyStep - 10;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& row = rows[r];
        const float y = height / 2 - kRowStep / 2 - r * kRowStep;
        float units = 0;
        for (char c : row) units += c == '\b' ? 1.5f : 1.f;
        float x = -units * keyStep / 2;
        for (char c : row) {
            const float w = c == '\b' ? 1.5f : 1.f;
            const std::string keyName = c == '\b' ? "Key_Erase" : std::string("Key_") + c;
            const std::string caption = c == '\b' ? "\xE2\x86\x90" : std::string(1, c);  // an arrow back
            Widgets::FlatTextButton(pad, keyName, {x + w * keyStep / 2, y}, {w * keyStep - 10, kKeyHeight}, caption,
                                    c == '\b' ? Theme::Wood : Theme::Apricot, [onKey, c] { onKey(c); }, 46);
            x += w * keyStep;
        }
    }
    (void)keyWidth;
    return pad;
}

}  // namespace lumora

#include "scenes/JarGauge.h"

#include <algorithm>
#include <string>

#include "catalogue/GlobalVariables.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lumora {

void JarGauge::Update() {
    const int collected = GlobalVariables::bonusWordsCollected(), required = GlobalVariables::bonusWordsRequired();
    if (fill) fill->fillAmount = required > 0 ? std::min(1.f, static_cast<float>(collected) / required) : 1.f;
    if (label) {
        std::string text = std::to_string(std::min(collected, required)) + "/" + std::to_string(required);
        if (label->text != text) label->text = std::move(text);
    }
}

}  // namespace lumora

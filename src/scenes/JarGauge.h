#pragma once
#include "platform/Behaviour.h"

namespace lumora {

class Image;
class Text;

// The little bar under the jar button: how full the jar is right now.
class JarGauge : public Behaviour {
public:
    Image* fill = nullptr;
    Text* label = nullptr;
    void Update() override;
};

}  // namespace lumora

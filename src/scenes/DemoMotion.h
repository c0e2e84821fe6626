#pragma once
#include <vector>

#include "platform/Behaviour.h"

namespace lumora {

class Image;
class LineRenderer;
class ParticleSystem;
class SceneObject;

// Keeps the demo scene moving: turns the letter wheel, sweeps the fills and waves the line.
class DemoMotion : public Behaviour {
public:
    SceneObject* wheel = nullptr;
    std::vector<SceneObject*> upright;  // children of the wheel that stay level
    Image* ring = nullptr;
    Image* bar = nullptr;
    LineRenderer* line = nullptr;
    ParticleSystem* sparkles = nullptr;
    float degreesPerSecond = 12;

    void Start() override;
    void Update() override;
};

}  // namespace lumora

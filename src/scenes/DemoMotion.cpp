/*
 * Drives the demo scene from the engine clock: every pose is computed from the current time rather
 * than added up per frame, so it does not depend on the frame rate. Parts left null are skipped.
 */
#include "scenes/DemoMotion.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace lumora {

void DemoMotion::Start() {
    if (sparkles) sparkles->Play();
}

void DemoMotion::Update() {
    const float t = Engine::time();
    if (wheel) {
        wheel->localRotation = std::fmod(t * degreesPerSecond, 360.f);
        // Turning each child back by the wheel's own angle cancels the rotation it inherits.
        for (SceneObject* o : upright) o->localRotation = -wheel->localRotation;
    }
    if (ring) ring->fillAmount = std::fmod(t / 4.f, 1.f);
    // Swings between 0.05 and 0.95, so the bar is never quite empty or full.
    if (bar) bar->fillAmount = 0.5f + 0.45f * std::sin(t * 1.3f);
    if (line) {
        // A swipe-like trail: a wave across the lower screen, in world units.
        const int n = 24;
        line->SetPositionCount(n);
        for (int i = 0; i < n; ++i) {
            // Dividing by n - 1 puts the last point exactly at the right end, x = 2.2.
            float x = -2.2f + 4.4f * i / (n - 1);
            line->SetPosition(i, {x, -3.9f + 0.35f * std::sin(x * 2.2f + t * 2.5f)});
        }
    }
}

}  // namespace lumora

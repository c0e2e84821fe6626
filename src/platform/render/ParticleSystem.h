#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math2D.h"
#include "platform/render/Sprite.h"

namespace lumora {

// A small emitter of coloured dots or sprites, simulated in canvas units around its object.
class ParticleSystem : public Component {
public:
    ParticleSystem() {
        uiKind = kUiParticles;
        engineKind |= kParticles;
    }
    float emissionRate = 20;   // particles per second while emitting
    int burstCount = 0;        // emitted at once on Play
    float lifetime = 1.0f;
    float startSpeed = 150;    // canvas units per second, in a random direction within the cone
    float spreadDegrees = 360; // cone around `direction`
    float direction = 90;      // degrees, 90 = up
    float startSize = 18;
    float endSize = 4;
    Color startColor{1, 0.9f, 0.5f, 1};
    Color endColor{1, 0.6f, 0.2f, 0};
    Vec2 gravity{0, 0};
    Vec2 emitBox{0, 0};        // random start offset within this box
    bool loop = true;
    float duration = 1.0f;     // emission time when not looping
    bool playOnAwake = false;
    const Sprite* sprite = nullptr;  // nullptr: round dots

    struct Particle {
        Vec2 pos, vel;
        float age, life;
    };

    // With children: the same call on every ParticleSystem below this object.
    void Play(bool withChildren = true);
    // Stops emitting; particles already out live on.
    void Stop(bool withChildren = true);
    void Clear();
    bool isPlaying() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Engine: simulation step (a playOnAwake system starts on its first step).
    void Simulate(float dt);

    // One particle now, at the object's canvas position.
    void Emit();
    Vec2 Origin() const;
    float SizeAt(const Particle& p) const;
    Color ColorAt(const Particle& p) const;

private:
    bool emitting_ = false;
    bool autoPlayed_ = false;
    float emitAccumulator_ = 0, emitTime_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace lumora

#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

namespace lumora {

namespace {
// A runaway emission rate must not flood memory.
constexpr size_t kMaxParticles = 2000;

template <class Fn>
void ForEachSystem(ParticleSystem& self, bool withChildren, Fn fn) {
    // Without a gameObject there is no hierarchy to search, so only this system is visited.
    if (!withChildren || !self.gameObject) {
        fn(self);
        return;
    }
    std::vector<ParticleSystem*> all;
    self.gameObject->GetComponentsInChildren<ParticleSystem>(all, true);
    for (auto* p : all) fn(*p);
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(*this, withChildren, [](ParticleSystem& p) {
        p.emitting_ = true;
        p.autoPlayed_ = true;
        p.emitTime_ = 0;
        p.emitAccumulator_ = 0;
        for (int i = 0; i < p.burstCount; ++i) p.Emit();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(*this, withChildren, [](ParticleSystem& p) { p.emitting_ = false; });
}

void ParticleSystem::Clear() { particles_.clear(); }

Vec2 ParticleSystem::Origin() const {
    return gameObject ? gameObject->CanvasPosition() : Vec2{};
}

void ParticleSystem::Emit() {
    if (particles_.size() >= kMaxParticles || Engine::reducedMotion()) return;
    Particle p;
    p.pos = Origin() + Vec2{Random::Range(-0.5f, 0.5f) * emitBox.x, Random::Range(-0.5f, 0.5f) * emitBox.y};
    float angle = (direction + Random::Range(-0.5f, 0.5f) * spreadDegrees) * kDegToRad;
    p.vel = Vec2{std::cos(angle), std::sin(angle)} * startSpeed;
    p.age = 0;
    p.life = lifetime > 0 ? lifetime : 0.0001f;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (playOnAwake && !autoPlayed_) {
        autoPlayed_ = true;
        Play(false);
    }
    if (dt <= 0) return;
    // Less motion: what was out when the player asked for it goes at once.
    if (Engine::reducedMotion() && !particles_.empty()) particles_.clear();
    // Age and move the live ones first so new particles start fresh this step.
    size_t kept = 0;
    for (auto& p : particles_) {
        p.age += dt;
        if (p.age >= p.life) continue;
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (!emitting_) return;
    float step = dt;
    if (!loop) {
        float left = duration - emitTime_;
        if (left <= 0) {
            emitting_ = false;
            return;
        }
        if (step > left) step = left;
    }
    emitTime_ += dt;
    emitAccumulator_ += emissionRate * step;
    while (emitAccumulator_ >= 1.f) {
        emitAccumulator_ -= 1.f;
        Emit();
    }
    if (!loop && emitTime_ >= duration) emitting_ = false;
}

float ParticleSystem::SizeAt(const Particle& p) const {
    return LerpF(startSize, endSize, Clamp01(p.age / p.life));
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    return Color::Lerp(startColor, endColor, Clamp01(p.age / p.life));
}

}  // namespace lumora

#include "platform/Engine.h"

#include <cmath>
#include <unordered_set>
#include <vector>

#include "platform/Backend.h"
#include "platform/Behaviour.h"
#include "platform/BuildScope.h"
#include "platform/ComponentCache.h"
#include "platform/EngineContext.h"
#include "platform/Input.h"
#include "platform/InputInjector.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneWalk.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/UISystem.h"

namespace lumora {

namespace {

constexpr float kHeadlessStep = 1.f / 60.f;

struct EngineState {
    Backend* backend = nullptr;
    Clock clock;
    DrawList drawList;
    bool quitting = false;
    bool reducedMotion = false;
    bool destroyPending = false;  // some object was marked by Destroy() since the last clean-up
    std::unordered_set<Behaviour*> live;
    // Collected again only when the scenes changed; passes walk a copy, as handlers may
    // change the scenes while they run.
    ComponentIndex index;
    ComponentCache<Behaviour> behaviours{Component::kBehaviour};
    ComponentCache<Component> driven{Component::kAnimator | Component::kParticles | Component::kAudio};
    std::vector<Behaviour*> behaviourScratch;
    std::vector<Component*> drivenScratch;
};

EngineState& E() { return EngineContext::Current().Get<EngineState>(EngineContext::Part::Loop); }

// Component::isActiveAndEnabled, inlined: the passes ask it of every component every frame.
bool Live(const Component* c) { return c->enabled && c->gameObject && c->gameObject->activeInHierarchy(); }

void StartPending() {
    auto& list = E().behaviourScratch;
    list = E().behaviours.Get(E().index);
    for (Behaviour* b : list) {
        if (b->started || !b->awoken || !Live(b) || b->gameObject->destroyed()) continue;
        b->started = true;
        b->Start();
    }
}

void UpdatePass() {
    auto& list = E().behaviourScratch;
    list = E().behaviours.Get(E().index);
    for (Behaviour* b : list) {
        // Earlier updates may have switched this one's object off or marked it for destruction.
        if (!Live(b) || b->gameObject->destroyed()) continue;
        if (!b->started) {
            // Created during this frame: Start comes before its first Update.
            b->started = true;
            b->Start();
            if (!Live(b)) continue;
        }
        b->Update();
    }
}

void AnimatePass(float dt) {
    auto& list = E().drivenScratch;
    list = E().driven.Get(E().index);
    for (Component* c : list) {
        if (!Live(c)) continue;
        if (c->engineKind & Component::kAnimator) static_cast<Animator*>(c)->Advance(dt);
        if (c->engineKind & Component::kParticles) static_cast<ParticleSystem*>(c)->Simulate(dt);
        if (c->engineKind & Component::kAudio) static_cast<AudioSource*>(c)->Sync();
    }
}

void RemoveDestroyed() {
    if (!E().destroyPending) return;
    // Cleared before the removal, so that a Destroy noted while objects are being removed is kept
    // for the next frame's clean-up.
    E().destroyPending = false;
    if (Scene* s = SceneManager::GetActiveScene()) s->RemoveDestroyed();
    if (Scene* p = SceneManager::PersistentScene()) p->RemoveDestroyed();
}

void RunFrame(float dt, const InputState& input) {
    EngineState& e = E();
    if (!(dt >= 0)) dt = 0;  // a broken clock must not run time backwards
    // 1 input
    e.clock.Advance(dt);
    Input::SetFrame(input);
    if (input.pauseChanged) Engine::SendPause(input.paused);
    if (input.quitRequested) Engine::RequestQuit();
    // 2 pending scene activation, Start of new behaviours
    SceneManager::ProcessAsyncLoad();
    StartPending();
    // 3 triggers
    Physics2D::Step();
    // 4 pointer routing, then Update
    UISystem::ProcessPointer();
    KeyboardFocus::ProcessKeys();
    UpdatePass();
    // 5 routines whose wait ended
    RoutineScheduler::ResumeTimed();
    // 6 animators, particles, audio
    AnimatePass(dt);
    // 7 layout
    UISystem::LayoutPass();
    // 8 draw
    if (!e.backend || (e.backend->drawsFrames() && e.backend->drawsThisFrame())) {
        UISystem::BuildDrawList(e.drawList);
        if (e.backend) e.backend->Draw(e.drawList);
    }
    // 9 end-of-frame routines
    RoutineScheduler::ResumeEndOfFrame();
    // 10 deferred destruction and a requested scene switch
    RemoveDestroyed();
    SceneManager::ProcessSceneSwitch();
}

template <class Fn>
void ForEachBehaviour(Fn fn) {
    // Uses a list of its own and includes inactive behaviours. A handler may remove later entries,
    // so each pointer must be found in the live set before it is dereferenced.
    std::vector<Behaviour*> list;
    CollectComponents(Component::kBehaviour, false, list);
    for (Behaviour* b : list)
        if (E().live.count(b)) fn(*b);
}

}  // namespace

void Engine::SetBackend(Backend* backend) { E().backend = backend; }

void Engine::SetReducedMotion(bool on) { E().reducedMotion = on; }

bool Engine::reducedMotion() { return E().reducedMotion; }

Backend* Engine::backend() { return E().backend; }

Clock& Engine::clock() { return E().clock; }

void Engine::Frame() {
    InputState input;
    float dt = kHeadlessStep;
    if (Backend* b = E().backend) {
        b->SetNextWake(RoutineScheduler::SecondsToNextResume());
        dt = b->BeginFrame(input);
    }
    InputInjector::Merge(input);
    RunFrame(dt, input);
}

void Engine::FrameWith(float dt) {
    InputState input;
    // The backend still fills the input, but the step it returns is dropped in favour of dt.
    if (Backend* b = E().backend) b->BeginFrame(input);
    InputInjector::Merge(input);
    RunFrame(dt, input);
}

void Engine::Advance(float seconds) {
    // A hair under a whole number of steps counts as that number: 0.9 s is 54 frames.
    const int frames = static_cast<int>(std::ceil(seconds / kHeadlessStep - 1e-3f));
    for (int i = 0; i < frames; ++i) FrameWith(kHeadlessStep);
}

const DrawList& Engine::lastDrawList() { return E().drawList; }

void Engine::SetClearColor(Color color) { E().drawList.clearColor = color; }

void Engine::SendPause(bool paused) {
    ForEachBehaviour([&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::SendQuit() {
    // Raised first, so handlers that ask quitting() already get true. RequestQuit raises the same
    // flag without telling the behaviours.
    E().quitting = true;
    ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

bool Engine::quitting() { return E().quitting; }

void Engine::RequestQuit() { E().quitting = true; }

void Engine::Reset() {
    EngineState& e = E();
    SceneManager::Reset();
    SceneManager::ClearRegistry();
    RoutineScheduler::Reset();
    Physics2D::Reset();
    UISystem::Reset();
    e.live.clear();
    e.index.Invalidate();
    e.behaviours.Invalidate();
    e.driven.Invalidate();
    e.clock.Reset();
    e.drawList.Clear();
    e.quitting = false;
    e.backend = nullptr;
    Input::SetFrame(InputState{});
    InputInjector::Clear();
}

void Engine::RegisterBehaviour(Behaviour* b) { E().live.insert(b); }

void Engine::NoteDestroyPending() { E().destroyPending = true; }

ComponentIndex& Engine::liveComponents() { return E().index; }

void Engine::UnregisterBehaviour(Behaviour* b) {
    // Leaving the set makes a broadcast that is under way skip b.
    E().live.erase(b);
    BuildScope::Forget(b);
    RoutineScheduler::StopAll(b);
}

}  // namespace lumora

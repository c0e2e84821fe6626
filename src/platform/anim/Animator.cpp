#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace lumora {

void Animator::AddState(const std::string& name, ClipPtr clip, const std::string& exitTo) {
    if (states_.empty() && firstState_.empty()) firstState_ = name;
    State& state = states_[name];
    state = State{std::move(clip), exitTo};
    targetsOf_ = nullptr;  // the old clip may be gone, and a new one take its address
    if (started_ && name == current_) playing_ = &state;
    settled_ = false;
}

void Animator::AddTransition(Transition t) {
    transitions_.push_back(std::move(t));
    settled_ = false;
}

bool Animator::HasState(const std::string& state) const { return states_.count(state) > 0; }

const std::string& Animator::EntryState() const {
    return defaultState.empty() ? firstState_ : defaultState;
}

const std::string& Animator::currentState() const { return started_ ? current_ : EntryState(); }

bool Animator::IsInState(const std::string& state) const { return currentState() == state; }

void Animator::Play(const std::string& state) {
    if (!HasState(state)) {
        Log::Warning("Animator: no state \"" + state + "\" on " + (gameObject ? gameObject->Path() : "?"));
        return;
    }
    // Set before entering, so a later EnsureStarted does not replace the chosen state with the
    // entry state.
    started_ = true;
    Enter(state);
}

float Animator::normalizedTime() const {
    auto it = states_.find(currentState());
    if (it == states_.end() || !it->second.clip) return 0;
    float d = it->second.clip->duration;
    // A clip of zero length counts as finished and reports 1, while a state without a clip reports
    // 0.
    return d > 0 ? time_ / d : 1.f;
}

void Animator::SetBool(const std::string& parameter, bool value) {
    auto it = bools_.find(parameter);
    bool changed = it == bools_.end() ? value : it->second != value;
    bools_[parameter] = value;
    if (!changed) return;
    settled_ = false;
    EnsureStarted();
    // A parameter change takes effect at once, so "IsOpen" and the state it opens agree.
    for (const auto& t : transitions_) {
        if (t.parameter != parameter || t.value != value) continue;
        if (!t.from.empty() && t.from != current_) continue;
        if (HasState(t.to)) Enter(t.to);
        return;
    }
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

void Animator::EnsureStarted() {
    if (started_) return;
    started_ = true;
    const std::string& entry = EntryState();
    if (HasState(entry)) Enter(entry);
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    time_ = 0;
    fresh_ = true;
    ++generation_;
    auto it = states_.find(current_);
    playing_ = it == states_.end() ? nullptr : &it->second;
    settled_ = false;
}

void Animator::FollowStateTransitions() {
    // A transition out of a named state also holds while its parameter stays set, so a state
    // reached after the parameter changed (a closing clip ending in "Closed") still leaves.
    for (const auto& t : transitions_) {
        // Any-state transitions are left to SetBool: tested here, they would re-enter their target
        // every frame while the parameter holds.
        if (t.from.empty() || t.from != current_) continue;
        if (GetBool(t.parameter) == t.value && HasState(t.to)) {
            Enter(t.to);
            return;
        }
    }
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, unsigned gen) {
    if (!gameObject) return true;
    for (size_t i = 0; i < clip.events.size(); ++i) {
        const auto& ev = clip.events[i];
        // The range is open at `from` so an event on the last frame's playhead does not fire
        // twice; only a fresh entry includes it. Going from 0 to 0.1, an event at 0 needs fresh_,
        // and one at 0.1 fires now but not next frame.
        bool passed = (ev.time > from || (fresh_ && ev.time >= from)) && ev.time <= to;
        if (!passed) continue;
        const std::string& name = ev.name;  // the caller keeps the clip alive
        bool handled = false;
        // By index: a handler may add components to the object.
        const auto& comps = gameObject->components();
        // InvokeEvent stands left of the || so that an earlier success does not short-circuit the
        // remaining behaviours.
        for (size_t k = 0; k < comps.size(); ++k)
            if (comps[k]->engineKind & Component::kBehaviour)
                handled = static_cast<Behaviour*>(comps[k].get())->InvokeEvent(name) || handled;
        if (!handled) Log::Warning("Animator: no handler for event \"" + name + "\" on " + gameObject->Path());
        // A handler that played another state ends this state's events.
        if (gen != generation_) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    if (settled_) return;
    EnsureStarted();
    FollowStateTransitions();
    if (!playing_) return;
    ClipPtr clip = playing_->clip;  // keeps it alive through event handlers
    if (!clip) return;
    const unsigned gen = generation_;
    const float d = clip->duration;
    float from = time_;
    float to = time_ + std::max(dt * speed, 0.f);

    if (clip->loop && d > 0) {
        // A step of many loops (a long pause, a tiny clip) plays at most one pass in full.
        if (to > 2 * d) to = d + std::fmod(to - d, d);
        while (to > d) {
            Apply(*clip, d);
            if (!FireEvents(*clip, from, d, gen)) return;
            to -= d;
            from = 0;
            fresh_ = true;
        }
        time_ = to;
        Apply(*clip, time_);
        if (!FireEvents(*clip, from, to, gen)) return;
        fresh_ = false;
        return;
    }

    // A finished clip has shown its last frame; writing it again every frame would only fight
    // game code that moved the object since.
    if (from >= d && !fresh_) {
        settled_ = true;  // its exit, if any, was taken (or missing) when it ended
        return;
    }
    bool ended = to >= d;
    if (ended) to = d;
    time_ = to;
    Apply(*clip, time_);
    if (!FireEvents(*clip, from, to, gen)) return;
    fresh_ = false;
    const std::string exitTo = playing_->exitTo;
    if (ended && !exitTo.empty() && HasState(exitTo)) Enter(exitTo);
}

void Animator::FindTargets(const AnimationClip& clip) {
    using P = AnimationClip::Property;
    targets_.assign(clip.tracks.size(), TrackTarget{});
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const auto& track = clip.tracks[i];
        SceneObject* target = track.path.empty() ? gameObject : gameObject->Find(track.path);
        if (!target) continue;
        Component* part = nullptr;
        switch (track.property) {
            case P::PositionX: case P::PositionY: case P::ScaleX: case P::ScaleY: case P::Scale:
            case P::Rotation: case P::SizeX: case P::SizeY: case P::Active: break;
            case P::Alpha: part = target->GetComponent<CanvasGroup>(); break;
            case P::FillAmount: part = target->GetComponent<Image>(); break;
            default: part = target->GetComponent<Graphic>(); break;
        }
        targets_[i] = {target, part};
    }
    targetsOf_ = &clip;
}

void Animator::Apply(const AnimationClip& clip, float time) {
    if (!gameObject) return;
    if (targetsOf_ != &clip || targetsAt_ != SceneObject::structureVersion || targets_.size() != clip.tracks.size())
        FindTargets(clip);
    const bool reducedMotion = Engine::reducedMotion();
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const auto& track = clip.tracks[i];
        SceneObject* target = targets_[i].object;
        if (!target) continue;
        float v = clip.Sample(track, track.decorative && reducedMotion ? 0.f : time);
        using P = AnimationClip::Property;
        switch (track.property) {
            case P::PositionX: target->anchoredPosition.x = v; break;
            case P::PositionY: target->anchoredPosition.y = v; break;
            case P::ScaleX: target->localScale.x = v; break;
            case P::ScaleY: target->localScale.y = v; break;
            case P::Scale: target->localScale = {v, v}; break;
            case P::Rotation: target->localRotation = v; break;
            case P::SizeX: target->sizeDelta.x = v; break;
            case P::SizeY: target->sizeDelta.y = v; break;
            case P::Active:
                if (target->activeSelf() != (v > 0.5f)) target->SetActive(v > 0.5f);
                break;
            case P::Alpha: {
                auto* g = static_cast<CanvasGroup*>(targets_[i].part);
                if (!g) {
                    g = target->AddComponent<CanvasGroup>();
                    // Later alpha tracks on the same object find this one, as a lookup would.
                    for (size_t j = i; j < targets_.size(); ++j)
                        if (targets_[j].object == target && clip.tracks[j].property == P::Alpha) targets_[j].part = g;
                }
                g->alpha = v;
                break;
            }
            case P::FillAmount:
                if (auto* img = static_cast<Image*>(targets_[i].part)) img->fillAmount = v;
                break;
            default:
                if (auto* g = static_cast<Graphic*>(targets_[i].part)) {
                    switch (track.property) {
                        case P::ColorR: g->color.r = v; break;
                        case P::ColorG: g->color.g = v; break;
                        case P::ColorB: g->color.b = v; break;
                        case P::ColorA: g->color.a = v; break;
                        case P::ImageEnabled: g->enabled = v > 0.5f; break;
                        default: break;
                    }
                }
                break;
        }
    }
    // Switching objects on or off and adding a canvas group move the structure but leave
    // every target found above where it was.
    targetsAt_ = SceneObject::structureVersion;
}

}  // namespace lumora

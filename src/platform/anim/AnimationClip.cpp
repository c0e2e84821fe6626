#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace lumora {

std::shared_ptr<AnimationClip> AnimationClip::Make(const std::string& name, float duration, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->duration = duration;
    c->loop = loop;
    return c;
}

AnimationClip& AnimationClip::Add(const std::string& path, Property p, std::vector<Key> keys, Ease e) {
    // Stable, so keys sharing a time keep their given order and can form a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    tracks.push_back(Track{path, p, std::move(keys), e});
    return *this;
}

AnimationClip& AnimationClip::Decorative() {
    if (!tracks.empty()) tracks.back().decorative = true;
    return *this;
}

AnimationClip& AnimationClip::On(float time, const std::string& eventName) {
    Event ev{time, eventName};
    // Kept in time order so the animator can fire them as the playhead passes.
    auto at = std::upper_bound(events.begin(), events.end(), ev,
                               [](const Event& a, const Event& b) { return a.time < b.time; });
    events.insert(at, std::move(ev));
    return *this;
}

float AnimationClip::Sample(const Track& t, float time) const {
    const auto& k = t.keys;
    if (k.empty()) return 0;
    if (time <= k.front().time) return k.front().value;
    if (time >= k.back().time) return k.back().value;
    // The two range checks above guarantee a key on each side of time.
    auto next = std::upper_bound(k.begin(), k.end(), time, [](float v, const Key& key) { return v < key.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    if (t.ease == Ease::Step) return a.value;
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1.f;
    // Keys 0 at time 0 and 10 at time 2, sampled at 0.5, give u = 0.25: linear yields 2.5, smooth
    // 1.5625.
    if (t.ease == Ease::Smooth) u = u * u * (3.f - 2.f * u);
    return LerpF(a.value, b.value, u);
}

}  // namespace lumora

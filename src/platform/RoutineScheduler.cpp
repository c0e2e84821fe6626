#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/EngineContext.h"

namespace lumora {

// The routines of one engine context. Ids run on across contexts, so a handle kept from an
// earlier one never names a routine of this one.
struct RoutineScheduler::State {
    std::vector<Entry> entries;
    int passDepth = 0;  // a pass is walking the list: no compaction until it ends
    ~State() { FreeAll(); }
    // A freed frame's locals may stop or start routines meanwhile: walk by index, compact nothing.
    void FreeAll() {
        ++passDepth;
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& e = entries[i];
            if (!e.handle || e.running) continue;
            Routine::Handle h = e.handle;
            e.handle = {};
            e.dead = true;
            h.destroy();
        }
        entries.clear();
        passDepth = 0;
    }
};

namespace {
std::uint64_t gNextId = 1;

// Steps of 1/60 s do not add up exactly; a wait that ends "at" a frame's time must not slip
// to the next frame because of rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::State& RoutineScheduler::state() {
    return EngineContext::Current().Get<State>(EngineContext::Part::Routines);
}

std::vector<RoutineScheduler::Entry>& RoutineScheduler::entries() { return state().entries; }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine, const std::string& name) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto& list = entries();
    const std::uint64_t id = gNextId++;
    list.push_back(Entry{id, owner, h, name});
    ++state().passDepth;  // the list may grow while it runs; indices stay valid, pointers do not
    Resume(list.size() - 1);
    --state().passDepth;
    Compact();
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(size_t index) {
    auto& list = entries();
    list[index].running = true;
    list[index].handle.promise().wait = Routine::WaitKind::None;
    Routine::Handle h = list[index].handle;
    h.resume();
    AfterResume(index);
}

void RoutineScheduler::AfterResume(size_t index) {
    Entry& e = entries()[index];
    e.running = false;
    if (e.dead || e.handle.done()) {
        // Stopped from inside itself, or finished: its frame can go now that it is suspended.
        if (e.handle) e.handle.destroy();
        e.handle = {};
        e.dead = true;
        return;
    }
    auto& promise = e.handle.promise();
    // A negative or NaN length means no wait beyond the next frame, never a routine stuck for good.
    if (promise.wait == Routine::WaitKind::Seconds) {
        e.resumeAt = Engine::clock().preciseTime() + (promise.seconds > 0 ? promise.seconds : 0.f);
        promise.resumeAt = static_cast<float>(e.resumeAt);
    }
    e.suspendFrame = Engine::clock().frameCount();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& e : entries()) {
        if (e.id != handle.id || e.dead) continue;
        e.dead = true;
        if (!e.running) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    Compact();
}

void RoutineScheduler::StopNamed(Behaviour* owner, const std::string& name) {
    for (auto& e : entries()) {
        if (e.owner != owner || e.dead || e.name != name) continue;
        e.dead = true;
        if (!e.running) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    Compact();
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    for (auto& e : entries()) {
        if (e.owner != owner || e.dead) continue;
        e.dead = true;
        if (!e.running) {
            e.handle.destroy();
            e.handle = {};
        }
        // A running routine whose owner dies mid-step is freed when it suspends; it is
        // never resumed again.
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    if (!handle) return false;
    for (auto& e : entries())
        if (e.id == handle.id) return !e.dead;
    return false;
}

int RoutineScheduler::runningCount() {
    int n = 0;
    for (auto& e : entries()) n += e.dead ? 0 : 1;
    return n;
}

double RoutineScheduler::SecondsToNextResume() {
    const double now = Engine::clock().preciseTime();
    double soonest = 1e30;
    for (const Entry& e : entries()) {
        if (e.dead || !e.handle) continue;
        if (e.handle.promise().wait == Routine::WaitKind::Seconds)
            soonest = std::min(soonest, std::max(0.0, e.resumeAt - now));
    }
    return soonest;
}

void RoutineScheduler::ResumeTimed() {
    const double now = Engine::clock().preciseTime();
    const std::int64_t frame = Engine::clock().frameCount();
    auto& list = entries();
    ++state().passDepth;
    // Routines started during this pass already ran to their first wait: walk only the ones
    // that were there when it began.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = list[i];
        if (e.dead || e.running || e.suspendFrame >= frame) continue;
        const auto& promise = e.handle.promise();
        bool ready = false;
        if (promise.wait == Routine::WaitKind::NextFrame) ready = true;
        else if (promise.wait == Routine::WaitKind::Seconds) ready = now + kTimeSlack >= e.resumeAt;
        if (ready) Resume(i);
    }
    --state().passDepth;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    auto& list = entries();
    ++state().passDepth;
    // A routine that waits for the end of the frame again inside this pass (or one started
    // here) is not walked again: it waits for the next frame's end.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = list[i];
        if (e.dead || e.running) continue;
        if (e.handle.promise().wait != Routine::WaitKind::EndOfFrame) continue;
        Resume(i);
    }
    --state().passDepth;
    Compact();
}

void RoutineScheduler::Compact() {
    if (state().passDepth > 0) return;
    auto& list = entries();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.dead; }), list.end());
}

void RoutineScheduler::Reset() { state().FreeAll(); }

}  // namespace lumora

/*
 * Keeps posted callbacks in a component on the persistent scene and runs them from its Update. The
 * first Post creates the component; its destructor clears instance_, so a later Post starts a new
 * one with an empty queue.
 */
#include "app/desktop/MainLoopTasks.h"

#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace lumora {

MainLoopTasks* MainLoopTasks::instance_ = nullptr;

void MainLoopTasks::Post(float delaySeconds, std::function<void()> task) {
    if (!instance_) {
        Scene* keep = SceneManager::PersistentScene();
        if (!keep) return;
        SceneObject* root = keep->CreateRoot("MainLoopTasks");
        instance_ = root->AddComponent<MainLoopTasks>();
    }
    instance_->tasks_.push_back({Engine::time() + delaySeconds, Engine::clock().frameCount(), std::move(task)});
}

int MainLoopTasks::pending() { return instance_ ? static_cast<int>(instance_->tasks_.size()) : 0; }

MainLoopTasks::~MainLoopTasks() {
    if (instance_ == this) instance_ = nullptr;
}

void MainLoopTasks::Update() {
    const float now = Engine::time();
    const long long frame = Engine::clock().frameCount();
    // A task may post further tasks: take the due ones out first.
    std::vector<std::function<void()>> due;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        // The frame test matters for a delay of 0, which is due at once: posted in frame 10, it
        // runs in frame 11 at the earliest.
        if (it->due <= now && it->frame < frame) {
            due.push_back(std::move(it->fn));
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    // Tasks taken out together run in the order they were posted, not by due time.
    for (auto& fn : due)
        if (fn) fn();
}

}  // namespace lumora

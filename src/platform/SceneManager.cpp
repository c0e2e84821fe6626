/*
 * Keeps the registered scenes and the live ones of the current engine context, and turns load
 * requests into switches made later by the frame loop. LoadScene and LoadSceneAsync just store a
 * name; ProcessSceneSwitch and ProcessAsyncLoad pick it up and call SwitchTo, which destroys the
 * active scene and runs the registered builder on a new one. The persistent scene takes no part in
 * that swap, so objects moved there by DontDestroyOnLoad survive it. A scene has to be registered
 * before it can be requested.
 */
#include "platform/SceneManager.h"

#include <optional>
#include <utility>

#include "platform/BuildScope.h"
#include "platform/EngineContext.h"
#include "platform/Log.h"

namespace lumora {

namespace {

// The operation is shared with the caller of LoadSceneAsync, who lets the switch go ahead through
// allowSceneActivation.
struct PendingAsync {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    bool loaded = false;
};

struct State {
    std::vector<std::pair<std::string, SceneManager::Builder>> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::optional<std::string> pendingSync;
    std::optional<PendingAsync> pendingAsync;
    Scene* building = nullptr;
    // The scenes die while the rest of the context is still there, active one first.
    ~State() {
        // Members would otherwise die in reverse order of declaration, the persistent scene before
        // the active one.
        pendingAsync.reset();
        active.reset();
        persistent.reset();
    }
};

State& S() { return EngineContext::Current().Get<State>(EngineContext::Part::Scenes); }

// The position found doubles as the scene's build index; -1 means not registered.
int IndexOf(const std::string& name) {
    auto& r = S().registry;
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].first == name) return static_cast<int>(i);
    return -1;
}

void SwitchTo(const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0) return;
    State& s = S();
    // The old scene dies first, so its single instances clear their pointers before the new
    // scene's Awake sets them.
    s.active.reset();
    // Made active before its builder runs, so GetActiveScene already returns it there.
    s.active = std::make_unique<Scene>(name, index);
    Scene* scene = s.active.get();
    // Copy: a builder may register scenes.
    SceneManager::Builder builder = s.registry[static_cast<size_t>(index)].second;
    Scene* outerBuilding = s.building;
    s.building = scene;
    {
        // The scope closes after building is restored, so whatever its destructor runs sees the
        // outer value.
        BuildScope scope;
        if (builder) builder(*scene);
        s.building = outerBuilding;
    }
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    const int index = IndexOf(name);
    if (index >= 0) {
        // Replaces the builder in place: after registering A, B and A again, A still has index 0.
        S().registry[static_cast<size_t>(index)].second = std::move(builder);
        return;
    }
    S().registry.emplace_back(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) { return IndexOf(name) >= 0; }

void SceneManager::ClearRegistry() { S().registry.clear(); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Warning("Scene '" + name + "' is not registered");
        return false;
    }
    S().pendingSync = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Warning("Scene '" + name + "' is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().pendingAsync = PendingAsync{name, op, false};
    return op;
}

Scene* SceneManager::GetActiveScene() { return S().active.get(); }

std::string SceneManager::ActiveSceneName() { return S().active ? S().active->name() : std::string(); }

int SceneManager::ActiveSceneBuildIndex() { return S().active ? S().active->buildIndex() : -1; }

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject* root = object->root();
    if (root != object)
        Log::Warning("DontDestroyOnLoad: '" + object->Path() + "' is not a root; keeping its root '" + root->name + "'");
    Scene* from = root->scene();
    Scene* keep = PersistentScene();
    if (from == keep) return;
    if (!from) {
        Log::Warning("DontDestroyOnLoad: '" + root->name + "' belongs to no scene");
        return;
    }
    if (std::unique_ptr<SceneObject> owned = from->DetachRoot(root)) keep->AdoptRoot(std::move(owned));
}

Scene* SceneManager::PersistentScene() {
    State& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return s.persistent.get();
}

SceneObject* SceneManager::Find(const std::string& path) {
    if (Scene* a = GetActiveScene())
        if (SceneObject* o = a->Find(path)) return o;
    // Reads the pointer directly, since PersistentScene() would create the scene just to search
    // it.
    if (S().persistent) return S().persistent->Find(path);
    return nullptr;
}

SceneObject* SceneManager::FindByName(const std::string& name) {
    if (Scene* a = GetActiveScene())
        if (SceneObject* o = a->FindByName(name)) return o;
    if (S().persistent) return S().persistent->FindByName(name);
    return nullptr;
}

void SceneManager::ProcessPendingLoad() {
    ProcessSceneSwitch();
    ProcessAsyncLoad();
}

void SceneManager::ProcessSceneSwitch() {
    State& s = S();
    if (!s.pendingSync) return;
    std::string name = std::move(*s.pendingSync);
    // Cleared before the switch, so a LoadScene made by the new scene's builder stays queued for
    // the next call.
    s.pendingSync.reset();
    SwitchTo(name);
}

void SceneManager::ProcessAsyncLoad() {
    State& s = S();
    if (!s.pendingAsync) return;
    PendingAsync& p = *s.pendingAsync;
    // The first pass sets 0.9 and falls through, so with activation already allowed the switch
    // happens in the same call.
    if (!p.loaded) {
        p.loaded = true;
        p.op->progress = 0.9f;
    }
    if (!p.op->allowSceneActivation) return;
    // p refers into the optional, so its content is moved out before the reset; a request made
    // during the build then finds the slot free.
    PendingAsync done = std::move(p);
    s.pendingAsync.reset();
    SwitchTo(done.name);
    done.op->progress = 1;
    done.op->isDone = true;
}

Scene* SceneManager::BuildingScene() { return S().building; }

void SceneManager::Reset() {
    // The registry is kept; ClearRegistry empties that.
    State& s = S();
    s.pendingSync.reset();
    s.pendingAsync.reset();
    s.active.reset();
    s.persistent.reset();
    s.building = nullptr;
}

std::string SceneManager::PendingSceneName() {
    if (S().pendingSync) return *S().pendingSync;
    if (S().pendingAsync) return S().pendingAsync->name;
    return "";
}

}  // namespace lumora

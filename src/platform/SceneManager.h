#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Scene.h"

namespace lumora {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers a scene; its build position is the order of registration.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static void ClearRegistry();  // tests

    // Switches to the scene at the end of this frame; a second request in the same frame
    // replaces the first, so the switch happens once. Unknown name: returns false and logs.
    static bool LoadScene(const std::string& name);
    // Loads in the background: from the next frame progress holds at 0.9 until
    // allowSceneActivation is true; then, at the start of a frame, the old scene goes and the
    // new one is built and activated (its Awakes run then, never while the old scene still
    // runs, so single instances and parentless Instantiate calls land in the right scene).
    // nullptr for unknown names.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static std::string ActiveSceneName();  // "" before any scene
    static int ActiveSceneBuildIndex();    // -1 before any scene

    // Keeps a root object (and its subtree) alive across scene loads.
    static void DontDestroyOnLoad(SceneObject* root);
    // The scene of objects kept across loads.
    static Scene* PersistentScene();
    // Searches the active scene, then the persistent one, by root path ("Canvas/PopUps").
    static SceneObject* Find(const std::string& path);
    static SceneObject* FindByName(const std::string& name);

    // Engine internals, called by the frame loop.
    static void ProcessPendingLoad();  // end-of-frame switch and async progress
    static void ProcessSceneSwitch();  // the requested LoadScene, if any
    static void ProcessAsyncLoad();    // background load progress and held activation
    // The scene whose builder is running (Instantiate without a parent adds roots to it).
    static Scene* BuildingScene();
    static void Reset();               // drops every scene (tests)
    static std::string PendingSceneName();
};

}  // namespace lumora

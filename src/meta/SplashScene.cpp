#include "meta/SplashScene.h"

#include "meta/Rate.h"
#include "platform/SceneManager.h"

namespace lumora {

void SplashScene::Start() {
    sceneToLoad = "MainScene";
    cameThroughSplash() = true;
    appStartedNumber = Rate::CountAppStart();
    StartRoutine(LoadAfterSplash());
}

Routine SplashScene::LoadAfterSplash() {
    co_await WaitForSeconds(kSplashSeconds);
    SceneManager::LoadScene(sceneToLoad);
}

}  // namespace lumora

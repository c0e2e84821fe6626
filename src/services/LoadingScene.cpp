/*
 * Waits holdSeconds in a routine begun at Start, then loads nextScene once.
 */
#include "services/LoadingScene.h"

#include "platform/SceneManager.h"

namespace lumora {

void LoadingScene::Start() { StartRoutine(LoadNext()); }

Routine LoadingScene::LoadNext() {
    co_await WaitForSeconds(holdSeconds);
    SceneManager::LoadScene(nextScene);
}

}  // namespace lumora

/*
 * Registers a named event whose firing leaves the intro for the Splash scene.
 */
#include "services/IntroLoading.h"

#include "platform/SceneManager.h"

namespace lumora {

void IntroLoading::Awake() { RegisterEvent("LoadSpashScreen", [this] { LoadSpashScreen(); }); }

void IntroLoading::LoadSpashScreen() { SceneManager::LoadScene(kSplashScene); }

}  // namespace lumora

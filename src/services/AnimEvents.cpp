/*
 * Binds event names to methods, so that an animation clip can load a scene, hide letters, run
 * particles or play a sound. Awake has to run before a clip's event can find its method. Targets
 * are looked up at the moment of the call.
 */
#include "services/AnimEvents.h"

#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "services/SoundManager.h"

namespace lumora {

void AnimEvents::Awake() {
    RegisterEvent("LoadScene", [this] { LoadScene(); });
    RegisterEvent("DeactivateLetters", [this] { DeactivateLetters(); });
    RegisterEvent("PlayChildElementParticle", [this] { PlayChildElementParticle(); });
    RegisterEvent("StopChildElementParticle", [this] { StopChildElementParticle(); });
    RegisterEvent("PlayLoadingArriveSound", [this] { PlayLoadingArriveSound(); });
    RegisterEvent("PlayLoadingDepartSound", [this] { PlayLoadingDepartSound(); });
}

void AnimEvents::LoadScene() { SceneManager::LoadScene(kLoadingScene); }

// Hides the children of the first child; that holder itself stays active.
void AnimEvents::DeactivateLetters() {
    SceneObject* holder = gameObject->GetChild(0);
    if (!holder) return;
    for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->SetActive(false);
}

void AnimEvents::PlayChildElementParticle() {
    SceneObject* child = gameObject->GetChild(0);
    // The pointer is null both without a child and without a particle system on it, and either way
    // nothing happens.
    if (ParticleSystem* p = child ? child->GetComponent<ParticleSystem>() : nullptr) p->Play(true);
}

void AnimEvents::StopChildElementParticle() {
    SceneObject* child = gameObject->GetChild(0);
    if (ParticleSystem* p = child ? child->GetComponent<ParticleSystem>() : nullptr) p->Stop(true);
}

void AnimEvents::PlayLoadingArriveSound() {
    // Without a SoundManager the event passes silently.
    if (SoundManager* s = SoundManager::Instance()) s->Play_Sound(s->loadingArrive);
}

void AnimEvents::PlayLoadingDepartSound() {
    if (SoundManager* s = SoundManager::Instance()) s->Play_Sound(s->loadingDepart);
}

}  // namespace lumora

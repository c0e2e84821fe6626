#include "scenes/SoundOffMark.h"

#include "platform/SceneObject.h"
#include "services/SoundManager.h"

namespace lumora {

void SoundOffMark::Update() {
    const bool off = SoundManager::musicOn() != 1;
    if (mark && mark->activeSelf() != off) mark->SetActive(off);
}

}  // namespace lumora

#include "meta/QuitTimeKeeper.h"

#include "meta/DailyRewards.h"

namespace lumora {

void QuitTimeKeeper::OnApplicationPause(bool paused) {
    if (paused && !DailyRewards::instance()) DailyRewards::RecordFirstQuit();
}

void QuitTimeKeeper::OnApplicationQuit() {
    if (!DailyRewards::instance()) DailyRewards::RecordFirstQuit();
}

}  // namespace lumora

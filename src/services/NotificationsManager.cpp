/*
 * Schedules a reminder with a randomly picked message whenever the object awakes, which restarts
 * the wait. A stored marker tells Awake whether an earlier run may have left a reminder to cancel
 * first; without a host activity nothing is scheduled or cancelled.
 */
#include "services/NotificationsManager.h"

#include "platform/Random.h"
#include "platform/services/HostActivity.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {

const std::array<std::string, 3> NotificationsManager::kMessages = {
    "New world cuisines are waiting. Hurry up!",
    "The words are impatient to be discovered!",
    "Pick up the pace and reveal new dishes with new words!",
};

void NotificationsManager::Awake() {
    SettingsStore& store = SettingsStore::Get();
    if (store.HasKey(kMarkerKey)) {
        CancelNottificationWithID(kReminderId);
    } else {
        store.SetInt(kMarkerKey, 1);
        store.Save();
    }
    // The bound 3 must stay equal to the size of kMessages, since the result is used as an index
    // unchecked.
    const std::string& message = kMessages[static_cast<size_t>(Random::Range(0, 3))];
    SetNottification(kReminderDelay, kReminderTitle, message, kReminderId);
}

void NotificationsManager::SetNottification(int timeOffset, const std::string& title, const std::string& message,
                                            int id) {
    // The delay crosses as text ("172800") and the id as a 32-bit integer.
    if (HostActivity* host = Services::Get().hostActivity)
        host->Call("SendNotification", {std::to_string(timeOffset), title, message, std::int32_t(id)});
}

void NotificationsManager::CancelNottificationWithID(int id) {
    if (HostActivity* host = Services::Get().hostActivity) host->Call("CancelNotification", {std::int32_t(id)});
}

}  // namespace lumora

#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

// Keeps one reminder pending on the device: every creation replaces it with a new one 48 hours
// ahead, through the host activity's "SendNotification" and "CancelNotification".
class NotificationsManager : public Behaviour {
public:
    static constexpr std::int32_t kReminderId = 1554400;
    static constexpr int kReminderDelay = 172800;  // 48 hours, in seconds
    static constexpr const char* kReminderTitle = "Pellimor";
    static constexpr const char* kMarkerKey = "NotificationsSet";
    static const std::array<std::string, 3> kMessages;

    void Awake() override;

    void SetNottification(int timeOffset, const std::string& title, const std::string& message, int id);
    void CancelNottificationWithID(int id);
};

}  // namespace lumora

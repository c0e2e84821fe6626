#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/services/HostActivity.h"

namespace lumora {

// The activity hosting the game, on a desktop: "SendNotification" (delay text, title, message,
// int32 id) files a reminder under its id in the settings database, replacing one already filed
// there; "CancelNotification" (int32 id) withdraws it. `lumora --reminders` prints what is pending.
class DesktopHostActivity : public HostActivity {
public:
    struct Reminder {
        std::int32_t id = 0;
        std::string due;      // local time, "YYYY-MM-DD HH:MM:SS"
        std::int64_t delaySeconds = 0;
        std::string title;
        std::string message;
    };

    void Call(const std::string& method, const std::vector<Arg>& args) override;

    // Every pending reminder, by id.
    static std::vector<Reminder> Pending();
    // One line per pending reminder; says so when there is none.
    static void Print(std::ostream& out);

    // `when` plus a number of seconds, in the local calendar.
    static DateTime AddSeconds(const DateTime& when, std::int64_t seconds);

private:
    static bool EnsureTable();
    static void Send(const std::vector<Arg>& args);
    static void Cancel(const std::vector<Arg>& args);
};

}  // namespace lumora

/*
 * Turns each app event's parameters into text rows marked "string" or "int64", in the order given,
 * and appends them to the outbox; a failed append is not passed on to the caller.
 */
#include "app/desktop/DesktopAppAnalytics.h"

#include "app/desktop/AnalyticsOutbox.h"

namespace lumora {

void DesktopAppAnalytics::LogEvent(const std::string& name, const std::vector<std::pair<std::string, Param>>& params) {
    std::vector<AnalyticsOutbox::Value> rows;
    for (const auto& [key, param] : params) {
        if (const auto* text = std::get_if<std::string>(&param))
            rows.push_back({key, "string", *text});
        else
            rows.push_back({key, "int64", std::to_string(std::get<std::int64_t>(param))});
    }
    AnalyticsOutbox::Append(kService, name, rows);
}

}  // namespace lumora

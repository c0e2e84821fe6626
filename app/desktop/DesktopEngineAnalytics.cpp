/*
 * Turns each engine event's values into text rows marked "int32", in the order given, and appends
 * them to the outbox under this service's name.
 */
#include "app/desktop/DesktopEngineAnalytics.h"

#include "app/desktop/AnalyticsOutbox.h"

namespace lumora {

void DesktopEngineAnalytics::CustomEvent(const std::string& name,
                                         const std::vector<std::pair<std::string, int>>& values) {
    std::vector<AnalyticsOutbox::Value> rows;
    for (const auto& [key, value] : values) rows.push_back({key, "int32", std::to_string(value)});
    AnalyticsOutbox::Append(kService, name, rows);
}

}  // namespace lumora

#pragma once
#include "platform/services/AppAnalytics.h"

namespace lumora {

// The app-analytics service on the desktop: events go to the outbox as service "app".
class DesktopAppAnalytics : public AppAnalytics {
public:
    static constexpr const char* kService = "app";
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, Param>>& params) override;
};

}  // namespace lumora

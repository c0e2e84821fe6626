#pragma once
#include "platform/services/EngineAnalytics.h"

namespace lumora {

// The engine analytics service on the desktop: events go to the outbox as service "engine".
class DesktopEngineAnalytics : public EngineAnalytics {
public:
    static constexpr const char* kService = "engine";
    void CustomEvent(const std::string& name, const std::vector<std::pair<std::string, int>>& values) override;
};

}  // namespace lumora

#pragma once
#include <string>
#include <utility>
#include <vector>

namespace lumora {

// The engine's analytics service: custom events with named integer values.
class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;
    virtual void CustomEvent(const std::string& name, const std::vector<std::pair<std::string, int>>& values) = 0;
};

}  // namespace lumora

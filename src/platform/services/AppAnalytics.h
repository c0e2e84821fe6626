#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lumora {

// The app-analytics service: events with named text or 64-bit integer parameters.
class AppAnalytics {
public:
    using Param = std::variant<std::string, std::int64_t>;
    virtual ~AppAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<std::pair<std::string, Param>>& params) = 0;
};

}  // namespace lumora

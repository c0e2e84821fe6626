#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lumora {

// The activity hosting the game; its methods are called by name.
class HostActivity {
public:
    using Arg = std::variant<std::int32_t, std::int64_t, std::string>;
    virtual ~HostActivity() = default;
    virtual void Call(const std::string& method, const std::vector<Arg>& args) = 0;
};

}  // namespace lumora

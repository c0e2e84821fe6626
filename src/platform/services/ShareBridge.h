#pragma once
#include <string>

#include "platform/services/ShareIntent.h"

namespace lumora {

class ShareBridge {
public:
    virtual ~ShareBridge() = default;
    virtual void StartActivity(const ShareIntent& intent) = 0;
    // What the player sees next, in a few words ("" when the system says it for itself).
    virtual std::string NextStep() const { return ""; }
};

}  // namespace lumora

#pragma once
#include "platform/services/ShareIntent.h"

namespace lumora {

class ShareBridge {
public:
    virtual ~ShareBridge() = default;
    virtual void StartActivity(const ShareIntent& intent) = 0;
};

}  // namespace lumora

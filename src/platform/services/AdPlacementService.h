#pragma once
#include <functional>
#include <string>

namespace lumora {

// A placement video ad service.
class AdPlacementService {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    virtual ~AdPlacementService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool IsReady(const std::string& placementId) = 0;
    // The callback runs on the main loop when the video ends.
    virtual void Show(const std::string& placementId, std::function<void(ShowResult)> resultCallback) = 0;
};

}  // namespace lumora

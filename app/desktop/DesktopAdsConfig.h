#pragma once
#include <string>

namespace lumora {

// Which desktop video source has a video to show. The product settings decide by default
// ("ads.placementReady", "ads.networkReady"); `--ads=placement|network|none` overrides them.
class DesktopAdsConfig {
public:
    // "placement", "network", "none" or "both"; false (and nothing changed) for anything else.
    static bool SetMode(const std::string& mode);
    static void ClearMode();  // back to the product settings
    static bool placementReady();
    static bool networkReady();
    // Length of a sponsored video in seconds ("ads.videoSeconds", default 5).
    static float videoSeconds();
};

}  // namespace lumora

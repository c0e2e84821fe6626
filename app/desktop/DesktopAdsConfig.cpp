/*
 * Tells which video sources have a video: a mode set for the whole process decides for both, and
 * without one each source has its own product setting. With the mode "placement", networkReady is
 * therefore false whatever its setting says.
 */
#include "app/desktop/DesktopAdsConfig.h"

#include <cstdlib>

#include "platform/ProductSettings.h"

namespace lumora {

namespace {
std::string gMode;  // empty: product settings decide
}

bool DesktopAdsConfig::SetMode(const std::string& mode) {
    if (mode != "placement" && mode != "network" && mode != "none" && mode != "both") return false;
    gMode = mode;
    return true;
}

void DesktopAdsConfig::ClearMode() { gMode.clear(); }

bool DesktopAdsConfig::placementReady() {
    if (!gMode.empty()) return gMode == "placement" || gMode == "both";
    return ProductSettings::GetInt("ads.placementReady", 1) != 0;
}

bool DesktopAdsConfig::networkReady() {
    if (!gMode.empty()) return gMode == "network" || gMode == "both";
    return ProductSettings::GetInt("ads.networkReady", 1) != 0;
}

float DesktopAdsConfig::videoSeconds() {
    const std::string text = ProductSettings::Get("ads.videoSeconds", "5");
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // Text without a leading number, zero and negative lengths give 5; "8s" gives 8.
    if (end == text.c_str() || v <= 0) return 5.f;
    return v;
}

}  // namespace lumora

#include "app/desktop/DesktopSystemServices.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "app/desktop/NetworkReachability.h"
#include "app/desktop/SystemOpener.h"

namespace lumora {

namespace {
// compare shortens the range to what s holds, so a string shorter than the prefix is simply
// unequal.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Bytes are read as unsigned: where char is signed, UTF-8 bytes above 0x7f would otherwise be
// negative and fail the 0x20 test. Empty text is refused as well.
bool SafeAddressText(const std::string& s) {
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
    return !s.empty();
}
}  // namespace

SystemServices::Reachability DesktopSystemServices::internetReachability() { return NetworkReachability::Check(); }

std::string DesktopSystemServices::DesktopAddress(const std::string& url) {
    if (!SafeAddressText(url)) return "";
    if (StartsWith(url, "https://") || StartsWith(url, "http://")) return url;
    if (StartsWith(url, "market://")) {
        // A desktop has no store app: the same request goes to the store's web pages.
        const std::string host = ProductSettings::Get("store.host");
        if (host.empty()) return "";
        const std::string rest = url.substr(std::string("market://").size());
        // "details?id=abc" becomes the path "/store/apps/details?id=abc", while "search?q=abc"
        // becomes "/store/search?q=abc". Any other store request falls through to the refusal.
        if (StartsWith(rest, "details?")) return "https://" + host + "/store/apps/" + rest;
        if (StartsWith(rest, "search?")) return "https://" + host + "/store/" + rest;
    }
    return "";
}

void DesktopSystemServices::OpenURL(const std::string& url) { TryOpenURL(url); }

bool DesktopSystemServices::TryOpenURL(const std::string& url) {
    const std::string address = DesktopAddress(url);
    if (address.empty()) {
        Log::Warning("Not opening the address \"" + url + "\"");
        return false;
    }
    if (!SystemOpener::Open(address)) return false;
    Log::Message("Opening " + address);
    return true;
}

void DesktopSystemServices::SetKeepScreenAwake(bool on) {
    // Stored first, so screenKeptAwake() gives the last request even when no callback is set.
    awake_ = on;
    if (keepScreenAwake) keepScreenAwake(on);
}

void DesktopSystemServices::Quit() { Engine::RequestQuit(); }

}  // namespace lumora

/*
 * Opens web addresses through xdg-open and hands reachability, screen-awake and quit requests on
 * to other code. OpenURL passes its text through DesktopAddress, which answers with a web address
 * or with an empty string for a refusal, and then starts the command that OpenerCommand builds.
 */
#include "platform/desktop/DesktopSystemServices.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/desktop/NetworkReachability.h"

namespace lumora {

namespace {
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Bytes are read as unsigned, so UTF-8 bytes from 0x80 up pass instead of comparing as negative
// numbers.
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
        // With the scheme cut off, details?id=a goes under /store/apps/ and search?q=a under
        // /store/; other requests are refused.
        const std::string rest = url.substr(std::string("market://").size());
        if (StartsWith(rest, "details?")) return "https://" + host + "/store/apps/" + rest;
        if (StartsWith(rest, "search?")) return "https://" + host + "/store/" + rest;
    }
    return "";
}

std::vector<std::string> DesktopSystemServices::OpenerCommand(const std::string& address) {
    return {"xdg-open", address};
}

void DesktopSystemServices::OpenURL(const std::string& url) {
    const std::string address = DesktopAddress(url);
    if (address.empty()) {
        Log::Warning("Not opening the address \"" + url + "\"");
        return;
    }
    // argv points into the strings of args, so args must stay alive and unchanged until after the
    // fork.
    std::vector<std::string> args = OpenerCommand(address);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Started directly (no shell); the middle process exits at once so the opener is never
    // left as a zombie of the game.
    const pid_t child = fork();
    if (child < 0) {
        Log::Warning("Cannot start the system opener");
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            execvp(argv[0], argv.data());
            // _exit skips the exit handlers and stdio buffers inherited from the game, which exit
            // would run and flush a second time.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // The wait is short, since the middle process only forks, and it collects that process so it
    // leaves no zombie either.
    waitpid(child, &status, 0);
    Log::Message("Opening " + address);
}

void DesktopSystemServices::SetKeepScreenAwake(bool on) {
    awake_ = on;
    if (keepScreenAwake) keepScreenAwake(on);
}

void DesktopSystemServices::Quit() { Engine::RequestQuit(); }

}  // namespace lumora

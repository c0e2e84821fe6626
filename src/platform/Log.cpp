#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lumora {

namespace {
struct LogState {
    bool echo;
    bool capturing = false;
    std::vector<Log::Entry> captured;
    LogState() {
        const char* env = std::getenv("LUMORA_LOG");
        echo = env && std::strcmp(env, "1") == 0;
    }
};

LogState& L() {
    static LogState* s = new LogState;  // usable from destructors at exit
    return *s;
}

void Write(Log::Level level, const std::string& text) {
    LogState& s = L();
    if (s.capturing) s.captured.push_back({level, text});
    if (s.echo) std::fprintf(stderr, "%s%s\n", level == Log::Level::Warning ? "warning: " : "", text.c_str());
}
}  // namespace

void Log::Message(const std::string& text) { Write(Level::Message, text); }
void Log::Warning(const std::string& text) { Write(Level::Warning, text); }

void Log::SetEchoToStderr(bool on) { L().echo = on; }
bool Log::EchoToStderr() { return L().echo; }

void Log::StartCapture() { L().capturing = true; }
void Log::StopCapture() { L().capturing = false; }
const std::vector<Log::Entry>& Log::Captured() { return L().captured; }

bool Log::Contains(const std::string& text) {
    for (const Entry& e : L().captured)
        if (e.text == text) return true;
    return false;
}

void Log::ClearCaptured() { L().captured.clear(); }

}  // namespace lumora

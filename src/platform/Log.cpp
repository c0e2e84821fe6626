/*
 * Sends developer lines to two independent places, a captured list and stderr. The state belongs
 * to the current EngineContext and is made on first use. With no context a line can still be
 * echoed, but nothing is captured and the setters do nothing.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/EngineContext.h"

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

// Null with no context: a line written then (a destructor at exit) goes to stderr when asked for.
LogState* L() {
    EngineContext* c = EngineContext::TryCurrent();
    return c ? &c->Get<LogState>(EngineContext::Part::Log) : nullptr;
}

void Write(Log::Level level, const std::string& text) {
    LogState* s = L();
    if (s && s->capturing) s->captured.push_back({level, text});
    // With no context, a temporary LogState reads the environment variable afresh for this line.
    if (s ? s->echo : LogState().echo)
        std::fprintf(stderr, "%s%s\n", level == Log::Level::Warning ? "warning: " : "", text.c_str());
}

// Captured returns a reference, so it needs a lasting empty list for the case without a context.
const std::vector<Log::Entry> kNothingCaptured;
}  // namespace

void Log::Message(const std::string& text) { Write(Level::Message, text); }
void Log::Warning(const std::string& text) { Write(Level::Warning, text); }

void Log::SetEchoToStderr(bool on) {
    if (LogState* s = L()) s->echo = on;
}
bool Log::EchoToStderr() { return L() ? L()->echo : LogState().echo; }

void Log::StartCapture() {
    if (LogState* s = L()) s->capturing = true;
}
void Log::StopCapture() {
    // Entries captured so far stay readable; ClearCaptured drops them.
    if (LogState* s = L()) s->capturing = false;
}
const std::vector<Log::Entry>& Log::Captured() { return L() ? L()->captured : kNothingCaptured; }

bool Log::Contains(const std::string& text) {
    for (const Entry& e : Captured())
        if (e.text == text) return true;
    return false;
}

void Log::ClearCaptured() {
    if (LogState* s = L()) s->captured.clear();
}

}  // namespace lumora

#include "support/ScenesTestKit.h"

#include <memory>

#include "catalogue/GlobalVariables.h"
#include "services/MenuManager.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/SettingsStore.h"
#include "services/SoundManager.h"

namespace scenes_kit {

using namespace lumora;

// values[i] and types[i] describe the same parameter: {"level", 3} becomes the pair "level", "3"
// with the type "int32".
void RecordingAnalytics::CustomEvent(const std::string& name, const std::vector<std::pair<std::string, int>>& values) {
    RecordedEvent e{"engine", name, {}, {}};
    for (const auto& [k, v] : values) {
        e.values.push_back({k, std::to_string(v)});
        e.types.push_back("int32");
    }
    events.push_back(std::move(e));
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::vector<std::pair<std::string, Param>>& params) {
    RecordedEvent e{"app", name, {}, {}};
    for (const auto& [k, p] : params) {
        if (const auto* s = std::get_if<std::string>(&p)) {
            e.values.push_back({k, *s});
            e.types.push_back("string");
        } else {
            // Expects a 64-bit integer in whatever is not a string; std::get throws for another
            // alternative.
            e.values.push_back({k, std::to_string(std::get<std::int64_t>(p))});
            e.types.push_back("int64");
        }
    }
    events.push_back(std::move(e));
}

HeadlessTest::HeadlessTest() = default;
// The owned engine types are complete only here, and unique_ptr needs that to delete them.
HeadlessTest::~HeadlessTest() = default;

void HeadlessTest::SetUp() {
    engine_ = std::make_unique<EngineContext>();
    ownedBackend_ = std::make_unique<HeadlessBackend>();
    backend = ownedBackend_.get();
    Engine::SetBackend(backend);
    auto device = std::make_unique<RecordingAudioDevice>();
    audio = device.get();
    AudioDevice::Install(std::move(device));
    Random::Seed(11);
    SettingsStore::Open(":memory:");
    Log::StartCapture();
    DateTime::SetNowSource([] { return DateTime{2026, 5, 4, 9, 30, 0}; });
    Services::Get().engineAnalytics = &analytics;
    Services::Get().appAnalytics = &analytics;
}

void HeadlessTest::TearDown() {
    engine_.reset();
    ownedBackend_.reset();
    backend = nullptr;
    audio = nullptr;
}

void HeadlessTest::Advance(float seconds) { Engine::Advance(seconds); }

void HeadlessTest::Frame() { Engine::FrameWith(HeadlessBackend::kStep); }

SceneObject* HeadlessTest::Find(const std::string& path) {
    if (SceneObject* o = SceneManager::Find(path)) return o;
    return SceneManager::FindByName(path);
}

void HeadlessTest::Press(const std::string& path) {
    SceneObject* o = Find(path);
    ASSERT_NE(o, nullptr) << "no object " << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path << " is not shown";
    // Read once before any frame runs, so down and up hit the same point even if the object moves.
    // The two frames below match the two events.
    const Vec2 at = o->CanvasPosition();
    backend->PointerDown(at);
    backend->PointerUp(at);
    Frame();
    Frame();
}

std::vector<std::string> HeadlessTest::TakePlayed() {
    const auto& all = audio->played();
    // With 3 clips seen and 5 played, the last two are returned. The min keeps the start in range
    // should the list be shorter than the count.
    std::vector<std::string> out(all.begin() + long(std::min(playedSeen_, all.size())), all.end());
    playedSeen_ = all.size();
    return out;
}

}  // namespace scenes_kit

#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/AppAnalytics.h"
#include "platform/services/EngineAnalytics.h"
#include "platform/services/Services.h"

namespace lumora {
class EngineContext;
class HeadlessBackend;
class RecordingAudioDevice;
class SceneObject;
}  // namespace lumora

// A fresh headless engine context for the menu, sound, analytics and boot tests.
namespace scenes_kit {

// Both analytics services in one recorder, so tests see the order of the calls across them.
struct RecordedEvent {
    std::string service;  // "engine" or "app"
    std::string name;
    // name, "int32" / "int64" / "string", value as text
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::string> types;
};

struct RecordingAnalytics : lumora::EngineAnalytics, lumora::AppAnalytics {
    std::vector<RecordedEvent> events;
    void CustomEvent(const std::string& name, const std::vector<std::pair<std::string, int>>& values) override;
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, Param>>& params) override;
};

class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest();
    ~HeadlessTest() override;
    void SetUp() override;
    void TearDown() override;
    void Advance(float seconds);
    void Frame();
    // Scene roots by path first, then by name anywhere.
    lumora::SceneObject* Find(const std::string& path);
    // Taps the centre of a shown object.
    void Press(const std::string& path);
    // Clip names the audio device was asked to play since the last call.
    std::vector<std::string> TakePlayed();

    lumora::HeadlessBackend* backend = nullptr;
    lumora::RecordingAudioDevice* audio = nullptr;
    RecordingAnalytics analytics;

private:
    std::unique_ptr<lumora::EngineContext> engine_;
    std::unique_ptr<lumora::HeadlessBackend> ownedBackend_;
    size_t playedSeen_ = 0;
};

}  // namespace scenes_kit

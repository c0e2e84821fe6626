#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Harness.h"

#include "platform/services/AdPlacementService.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"

namespace lumora {
class HeadlessBackend;
class SceneObject;
}

// Scripted outside services and a small map game for the map, shop, ads, daily reward and rate
// tests.
namespace map_kit {

struct FakeSystem : lumora::SystemServices {
    Reachability reachability = Reachability::ViaLocalArea;
    std::vector<std::string> opened;
    int quits = 0;
    Reachability internetReachability() override { return reachability; }
    bool openSucceeds = true;
    void OpenURL(const std::string& url) override { opened.push_back(url); }
    bool TryOpenURL(const std::string& url) override {
        opened.push_back(url);
        return openSucceeds;
    }
    void SetKeepScreenAwake(bool) override {}
    void Quit() override { ++quits; }
};

struct FakePlacement : lumora::AdPlacementService {
    bool ready = false;
    bool initialized = false;
    int initializeCalls = 0;
    std::string gameId;
    std::vector<std::string> shown;
    std::function<void(ShowResult)> pending;
    void Initialize(const std::string& id, bool) override {
        ++initializeCalls;
        initialized = true;
        gameId = id;
    }
    bool isInitialized() const override { return initialized; }
    bool IsReady(const std::string&) override { return ready; }
    void Show(const std::string& placementId, std::function<void(ShowResult)> cb) override {
        shown.push_back(placementId);
        pending = std::move(cb);
    }
    void Finish(ShowResult r) {
        auto cb = std::move(pending);
        if (cb) cb(r);
    }
};

struct FakeNetwork : lumora::RewardedVideoNetwork {
    bool loaded = false;
    int loadCalls = 0;
    int shows = 0;
    std::string adUnitId;
    void LoadAd(const std::string& id) override {
        ++loadCalls;
        adUnitId = id;
    }
    bool IsLoaded() override { return loaded; }
    void Show() override {
        ++shows;
        loaded = false;
    }
};

// Installs the fakes into the current context's Services; they must outlive that context.
struct ServicesScope {
    FakeSystem system;
    FakePlacement placement;
    FakeNetwork network;
    ServicesScope();
};

// 7 packs x 4 worlds; `levels(p, w)` levels per world (default 16), `words(p, w, l)` target words
// per level (default 3). World titles "World p.w", "maxletters" 4 + w.
std::string Catalogue(std::function<int(int, int)> levels = nullptr, std::function<int(int, int, int)> words = nullptr);

// Stores a progress (last unlocked level; "Stars" 10 so the catalogue reads it back).
void StoreProgress(int pack, int world, int level, bool finalSolved = false);

// Creates the run-wide objects (GlobalVariables, LevelsParser on `xml`, SoundManager), registers
// "MainScene" (a small menu canvas with the map) and "Level" (a scene with its own ShopManager),
// and loads "MainScene".
void Boot(const std::string& xml);

// The harness (fresh engine context, headless backend, fresh store, captured log) plus the fakes
// installed and a fixed "now".
class MapTest : public lumora::testing::Harness {
protected:
    void SetUp() override;
    void TearDown() override;
    // Taps the centre of the object at that root path, or else of the first object of that name.
    void Press(const std::string& pathOrName);
    lumora::SceneObject* Find(const std::string& pathOrName);
    lumora::HeadlessBackend* headless = nullptr;
    ServicesScope* services = nullptr;
};

}  // namespace map_kit

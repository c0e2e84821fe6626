#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/GameService.h"
#include "platform/services/HostActivity.h"
#include "platform/services/ShareBridge.h"

namespace services_fakes {

// A game service that answers only when the test says so.
struct FakeGameService : lumora::GameService {
    std::vector<std::string> calls;  // set-up and screen calls, in order
    bool signedIn = false;
    // Callbacks not yet answered, oldest first; each Authenticate adds one, even while others
    // wait.
    std::vector<std::function<void(bool)>> pendingSignIns;
    std::vector<std::pair<std::string, double>> reports;

    void SetDebugLogEnabled(bool on) override { calls.push_back(on ? "debug:on" : "debug:off"); }
    void InitializeInstance(const ClientConfiguration&) override { calls.push_back("initialize"); }
    void Activate() override { calls.push_back("activate"); }
    void Authenticate(std::function<void(bool)> cb) override {
        calls.push_back("authenticate");
        pendingSignIns.push_back(std::move(cb));
    }
    bool IsAuthenticated() const override { return signedIn; }
    // Unlike a sign-in, a report is answered with success before the call returns. An empty
    // callback is passed over.
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> cb) override {
        reports.emplace_back(id, progress);
        if (cb) cb(true);
    }
    void ShowAchievementsUI() override { calls.push_back("achievements"); }
    void ShowLeaderboardUI() override { calls.push_back("leaderboard"); }
    void SignOut() override {
        calls.push_back("signout");
        signedIn = false;
    }
    // Answers the oldest waiting sign-in.
    void AnswerSignIn(bool success) {
        ASSERT_FALSE(pendingSignIns.empty());
        // The callback leaves the queue and signedIn is set before it runs, so it sees the new
        // state and may call Authenticate again without upsetting the queue.
        auto cb = std::move(pendingSignIns.front());
        pendingSignIns.erase(pendingSignIns.begin());
        signedIn = success;
        cb(success);
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
};

struct FakeHost : lumora::HostActivity {
    std::vector<std::pair<std::string, std::vector<Arg>>> calls;
    void Call(const std::string& method, const std::vector<Arg>& args) override { calls.emplace_back(method, args); }
};

struct FakeShareBridge : lumora::ShareBridge {
    std::vector<lumora::ShareIntent> intents;
    std::string nextStep;
    void StartActivity(const lumora::ShareIntent& intent) override { intents.push_back(intent); }
    std::string NextStep() const override { return nextStep; }
};

// The marker lets a test tell a missing key from one stored with an empty value.
inline std::string Extra(const lumora::ShareIntent& intent, const std::string& key) {
    for (auto& [k, v] : intent.extras)
        if (k == key) return v;
    return "<absent>";
}

}  // namespace services_fakes

#include "meta/Achievements_LeaderBoard.h"

#include <tuple>

#include "catalogue/LevelsParser.h"
#include "meta/LevelSelectManager.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/GameService.h"
#include "platform/services/Services.h"
#include "meta/AchievementToast.h"
#include "meta/GPGSIds.h"

namespace lumora {


namespace {

struct Milestone {
    int pack, world, level;
    const char* name;
    // A function rather than a string, so the id is fetched when IdOf asks for it, not when the
    // table is built.
    std::string (*id)();
};

// Positions are unique, and so are names; MilestoneAt and IdOf both return the first match.
const Milestone kMilestones[] = {
    {0, 1, 1, "achievement_great_start", &GPGSIds::achievement_great_start},
    {1, 0, 0, "achievement_well_done", &GPGSIds::achievement_well_done},
    {2, 0, 0, "achievement_awesome_indeed", &GPGSIds::achievement_awesome_indeed},
    {3, 0, 0, "achievement_wow", &GPGSIds::achievement_wow},
    {4, 0, 0, "achievement_superb", &GPGSIds::achievement_superb},
    {5, 0, 0, "achievement_word_master", &GPGSIds::achievement_word_master},
    {6, 0, 0, "achievement_word_pro", &GPGSIds::achievement_word_pro},
    {6, 3, 15, "achievement_legend", &GPGSIds::achievement_legend},
};

}  // namespace

// Only an exact match counts: (0, 1, 1) earns achievement_great_start, while (0, 1, 2) gives
// nullptr.
const char* Achievements_LeaderBoard::MilestoneAt(int pack, int world, int level) {
    for (const Milestone& m : kMilestones)
        if (std::tie(m.pack, m.world, m.level) == std::tie(pack, world, level)) return m.name;
    return nullptr;
}

std::string Achievements_LeaderBoard::IdOf(const std::string& name) {
    for (const Milestone& m : kMilestones)
        if (name == m.name) return m.id();
    return "";
}

GameService* Achievements_LeaderBoard::Service() { return Services::Get().gameService; }

void Achievements_LeaderBoard::Awake() {
    if (instance() && instance() != this) {
        // A controller already runs the game service: this one leaves without touching it.
        gameObject->Destroy();
        return;
    }
    instance() = this;
    inCharge_ = true;

    SceneManager::DontDestroyOnLoad(gameObject->root());

    GameSession::Current().progressListener = this;

    if (GameService* service = Service()) {
        service->SetDebugLogEnabled(gpgsDebugLogEnabled);
        service->InitializeInstance(GameService::ClientConfiguration{});
        service->Activate();
    }
    Authenticate(0);
}

Achievements_LeaderBoard::~Achievements_LeaderBoard() {
    *alive_ = false;
    if (instance() != this) return;
    instance() = nullptr;
    if (GameSession::Current().progressListener == this) GameSession::Current().progressListener = nullptr;
}

bool Achievements_LeaderBoard::Authenticated() const {
    GameService* service = Service();
    return service && service->IsAuthenticated();
}

// Signs in unless that is done or under way. With n equal to 1, the achievements screen opens
// after success.
void Achievements_LeaderBoard::Authenticate(int n) {
    if (Authenticated() || mAuthenticating) {
        Log::Warning("GPGS =========== Ignoring repeated call to Authenticate().");
        return;
    }
    GameService* service = Service();
    if (!service) {
        // No service on this device: the same outcome as a refused sign-in.
        Log::Warning("GPGS ++++   Failed to sign in with Google Play Games.");
        return;
    }
    // Set before the call, because an answer delivered inside Authenticate would otherwise be
    // overwritten and leave the flag stuck at true.
    mAuthenticating = true;
    std::weak_ptr<bool> alive = alive_;
    service->Authenticate([this, alive, n](bool success) {
        // This test must come before any member is touched: the answer may arrive after the
        // destructor, when this no longer points to a live object. The weak pointer is captured by
        // value and stays valid.
        if (alive.expired() || !*alive.lock()) return;
        mAuthenticating = false;
        if (!success) {
            Log::Warning("GPGS ++++   Failed to sign in with Google Play Games.");
            return;
        }
        if (n == 1) ShowAchievementsUI();
        Log::Message("GPGS =======  Login successful!");
    });
}

void Achievements_LeaderBoard::ShowAchievementsUI() {
    const bool signedIn = Authenticated();
    Log::Message(std::string("GPGS Authenticated == > ") + (signedIn ? "True" : "False"));
    if (signedIn)
        Service()->ShowAchievementsUI();
    else
        Authenticate(1);
}

void Achievements_LeaderBoard::ShowLeaderboardUI() {
    // Unlike the achievements screen, this does not start a sign-in; signed out, nothing happens.
    if (Authenticated()) Service()->ShowLeaderboardUI();
}

void Achievements_LeaderBoard::SignOut() {
    if (GameService* service = Service()) service->SignOut();
}

bool Achievements_LeaderBoard::UnlockAchievement(const std::string& achId) {
    if (!Authenticated() || mUnlockedAchievements.count(achId)) return false;
    Service()->ReportProgress(achId, 100.0, [](bool) {});
    // Recorded when the report is sent, without waiting for the service's answer, so a second call
    // in this run returns false.
    mUnlockedAchievements[achId] = true;
    return true;
}

void Achievements_LeaderBoard::UnlockProgressBasedAchievements() {
    const LevelsParser* parser = LevelsParser::levelParser();
    if (!parser) return;
    const char* name = MilestoneAt(parser->lastUnlockedPack(), parser->lastUnlockedWorld(), parser->lastUnlockedLevel());
    if (!name) return;
    const std::string id = IdOf(name);
    if (id.empty()) {
        Log::Warning(std::string("No id is set for ") + name + " in the product settings");
        return;
    }
    if (UnlockAchievement(id) && AchievementToast::instance()) AchievementToast::instance()->ShowOnce(name);
}

}  // namespace lumora

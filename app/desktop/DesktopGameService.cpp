/*
 * Plays an online game service on one machine: the sign-in state is a flag in memory, progress is
 * a table in the settings database, and a fixed catalogue takes its ids from the product settings.
 * Reports and screens are refused until the task posted by Authenticate has set the flag. A report
 * is stored at once, but its answer is posted to the main loop. Achievements merges the catalogue
 * with the table for the achievements screen.
 */
#include "app/desktop/DesktopGameService.h"

#include <sqlite3.h>

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "app/desktop/GameServiceScreen.h"
#include "app/desktop/MainLoopTasks.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/SqlStatement.h"

namespace lumora {

namespace {

// The key is looked up in the product settings to get the id that reports and table rows use;
// title and description are what the screen shows.
struct Entry {
    const char* key;
    const char* title;
    const char* description;
};

// The service's own catalogue, as its console would hold it.
const Entry kCatalogue[] = {
    {"achievement_great_start", "Great Start", "Finish the first level of the second world"},
    {"achievement_well_done", "Well Done", "Open the second pack"},
    {"achievement_awesome_indeed", "Awesome Indeed", "Open the third pack"},
    {"achievement_wow", "Wow", "Open the fourth pack"},
    {"achievement_superb", "Superb", "Open the fifth pack"},
    {"achievement_word_master", "Word Master", "Open the sixth pack"},
    {"achievement_word_pro", "Word Pro", "Open the seventh pack"},
    {"achievement_legend", "Legend", "Reach the final level"},
};

}  // namespace

bool DesktopGameService::EnsureTable() {
    SettingsStore& store = SettingsStore::Get();
    return store.db() && store.Exec(
                             "CREATE TABLE IF NOT EXISTS game_service_achievements("
                             " id TEXT PRIMARY KEY, progress REAL NOT NULL, unlocked_at TEXT)");
}

void DesktopGameService::InitializeInstance(const ClientConfiguration& config) {
    if (debugLog_) Log::Message(std::string("Game service: local profile") + (config.savedGames ? " with saved games" : ""));
}

void DesktopGameService::Answer(std::function<void(bool)> callback, bool success) {
    // Without a callback nothing is posted.
    if (!callback) return;
    // Outside services answer later on the main loop, never inside the call.
    MainLoopTasks::Post(kAnswerDelay, [callback = std::move(callback), success] { callback(success); });
}

void DesktopGameService::Authenticate(std::function<void(bool success)> callback) {
    // Fixed at the time of the call: a later SetOffline does not change an answer already on its
    // way.
    const bool success = !offline_;
    // The task holds this object's address, so the service must outlive the delay. The flag is set
    // before the callback runs, so the callback can report progress straight away.
    MainLoopTasks::Post(kAnswerDelay, [this, callback = std::move(callback), success] {
        signedIn_ = success;
        if (debugLog_) Log::Message(success ? "Game service: signed in" : "Game service: sign-in failed (offline)");
        if (callback) callback(success);
    });
}

bool DesktopGameService::Store(const std::string& id, double progress) {
    if (!EnsureTable()) return false;
    // Progress never goes down and the first unlock time stays. After 40 the row has no time; 100
    // then fills it in; a later 60 leaves both the 100 and its time as they are.
    SqlStatement put("Game service", SettingsStore::Get().db(),
                     "INSERT INTO game_service_achievements(id, progress, unlocked_at) VALUES(?1, ?2, ?3)"
                     " ON CONFLICT(id) DO UPDATE SET progress = MAX(progress, excluded.progress),"
                     " unlocked_at = COALESCE(unlocked_at, excluded.unlocked_at)");
    if (!put) return false;
    put.Text(1, id);
    put.Real(2, progress);
    // 100 means unlocked. The query in Achievements uses the same limit, so change them together.
    if (progress >= 100.0)
        put.Text(3, DateTime::Now().ToText());
    else
        sqlite3_bind_null(put.get(), 3);
    if (sqlite3_step(put.get()) == SQLITE_DONE) return true;
    Log::Warning(std::string("Game service: ") + sqlite3_errmsg(SettingsStore::Get().db()));
    return false;
}

void DesktopGameService::ReportProgress(const std::string& achievementId, double progress,
                                        std::function<void(bool success)> callback) {
    bool known = false;
    // An empty product setting would match an empty id, which is why the empty id is refused
    // separately below.
    for (const Entry& e : kCatalogue) known = known || ProductSettings::Get(e.key) == achievementId;
    bool ok = false;
    if (!signedIn_)
        Log::Warning("Game service: not signed in; the report of " + achievementId + " is refused");
    else if (!known || achievementId.empty())
        Log::Warning("Game service: no achievement has the id \"" + achievementId + "\"");
    else
        ok = Store(achievementId, progress);
    if (ok && debugLog_) Log::Message("Game service: " + achievementId + " at " + std::to_string(progress));
    // Reached on refusal as well as on success, so a caller that gave a callback is answered
    // either way.
    Answer(std::move(callback), ok);
}

std::vector<DesktopGameService::Achievement> DesktopGameService::Achievements() {
    std::vector<Achievement> out;
    // Every entry starts out locked, and this list is what the caller gets when the database
    // cannot be read.
    for (const Entry& e : kCatalogue) out.push_back({e.key, e.title, e.description, ProductSettings::Get(e.key), false, ""});
    if (!EnsureTable()) return out;
    SqlStatement rows("Game service", SettingsStore::Get().db(),
                      "SELECT id, unlocked_at FROM game_service_achievements WHERE progress >= 100");
    if (!rows) return out;
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        const std::string id = rows.Column(0);
        // Entries without an id stay locked. A stored id that the catalogue no longer has matches
        // nothing and is passed over.
        for (Achievement& a : out)
            if (!a.id.empty() && a.id == id) {
                a.unlocked = true;
                a.unlockedAt = rows.Column(1);
            }
    }
    return out;
}

void DesktopGameService::ShowAchievementsUI() {
    if (!signedIn_) {
        Log::Warning("Game service: not signed in; no achievements screen");
        return;
    }
    // With three entries unlocked the heading reads "Local player - 3 of 8 unlocked".
    std::vector<GameServiceScreen::Row> rows;
    int unlocked = 0;
    for (const Achievement& a : Achievements()) {
        rows.push_back({a.title, a.description, a.unlocked ? "Unlocked" : "Locked", a.unlocked});
        unlocked += a.unlocked;
    }
    GameServiceScreen::Open("Achievements",
                            std::string(kPlayerName) + " - " + std::to_string(unlocked) + " of " +
                                std::to_string(rows.size()) + " unlocked",
                            rows);
}

void DesktopGameService::ShowLeaderboardUI() {
    if (!signedIn_) {
        Log::Warning("Game service: not signed in; no leaderboard screen");
        return;
    }
    // The game posts no scores, so the board holds none.
    GameServiceScreen::Open("Leaderboard", kPlayerName, {}, "No scores have been posted yet.");
}

// An open service screen is closed with the sign-out. Stored progress is kept and shows again
// after the next sign-in.
void DesktopGameService::SignOut() {
    signedIn_ = false;
    if (GameServiceScreen* screen = GameServiceScreen::current()) screen->Close();
}

}  // namespace lumora

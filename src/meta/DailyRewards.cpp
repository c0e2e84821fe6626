#include "meta/DailyRewards.h"

#include <algorithm>

#include "catalogue/GlobalVariables.h"
#include "meta/LevelSelectManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/MenuManager.h"

namespace lumora {

const int DailyRewards::DailyRewardAmount[6] = {0, 10, 20, 40, 60, 100};

namespace {
constexpr const char* kQuitKey = "VremeQuit";
constexpr const char* kRewardKey = "LevelReward";
constexpr int kLastDay = 5;  // table length minus one
}  // namespace

DailyRewards::DayChange DailyRewards::DecideDay(const DateTime& quit, const DateTime& today) {
    if (DateTime::CompareDate(today, quit) <= 0) return DayChange::None;
    return quit.NextDay().SameDay(today) ? DayChange::Advance : DayChange::Restart;
}

DailyRewards::~DailyRewards() {
    if (instance() == this) instance() = nullptr;
}

SceneObject* DailyRewards::Day(int dayNumber) const {
    if (!dailyReward) return nullptr;
    return dailyReward->FindDeep("Day" + std::to_string(dayNumber));
}

void DailyRewards::PlayOnPopUp(const std::string& state) {
    if (!dailyReward) return;
    if (auto* anim = dailyReward->GetComponent<Animator>()) anim->Play(state);
}

void DailyRewards::Awake() {
    instance() = this;
    SettingsStore& store = SettingsStore::Get();
    if (moneyText) moneyText->text = std::to_string(GlobalVariables::coins());

    const DateTime today = DateTime::Now();
    enterDay = std::to_string(today.day);
    enterMonth = std::to_string(today.month);
    enterYear = std::to_string(today.year);

    LevelReward() = store.HasKey(kRewardKey) ? store.GetInt(kRewardKey) : 0;

    lastPlayDate = store.GetString(kQuitKey);
    DateTime quit;
    // A text we cannot read counts as no stored date: drop it so the next pause writes a good one.
    if (store.HasKey(kQuitKey) && !DateTime::FromText(lastPlayDate, quit)) store.DeleteKey(kQuitKey);
    if (!store.HasKey(kQuitKey)) {
        LevelReward() = 0;
        store.SetInt(kRewardKey, 0);
        store.Save();
        return;
    }
    quitTime = quit;
    quitDay = std::to_string(quit.day);
    quitMonth = std::to_string(quit.month);
    quitYear = std::to_string(quit.year);

    switch (DecideDay(quit, today)) {
        case DayChange::None:
            return;
        case DayChange::Advance:
            LevelReward() = LevelReward() < kLastDay ? LevelReward() + 1 : 1;
            break;
        case DayChange::Restart:
            LevelReward() = 1;
            break;
    }

    if (dailyReward) dailyReward->SetActive(true);
    CoverMenu(true);
    PlayOnPopUp("DailyRewardArrival");
    SetActiveDay(LevelReward());
    if (SceneObject* day = Day(LevelReward()))
        if (auto* anim = day->GetComponent<Animator>()) anim->Play("DailyRewardDay");
    store.Save();
}

void DailyRewards::SetActiveDay(int dayNumber) {
    dailyRewardOpen = true;
    rewardAvailable = true;
    if (SceneObject* day = Day(dayNumber)) {
        auto* group = day->GetComponent<CanvasGroup>();
        if (!group) group = day->AddComponent<CanvasGroup>();
        group->alpha = 1;
    }
}

void DailyRewards::Collect() {
    coinsCollected = true;
    SettingsStore::Get().SetInt(kRewardKey, LevelReward());
    if (LevelReward() <= kLastDay) {
        TakeReward();
    } else if (!rewardCompleted) {
        rewardCompleted = true;
    }
}

void DailyRewards::CloseRewardPopUp() { StartRoutine(closeIt()); }

Routine DailyRewards::closeIt() {
    Collect();
    PlayOnPopUp("DailyRewardDeparting");
    co_await WaitForSeconds(0.3f);
    dailyRewardOpen = false;
    if (dailyReward) dailyReward->SetActive(false);
    CoverMenu(false);
}

void DailyRewards::CoverMenu(bool covered) {
    if (covered == coveringMenu_) return;
    coveringMenu_ = covered;
    if (MenuManager* menus = MenuManager::OnCanvas()) menus->CoverScreen(covered);
}

void DailyRewards::TakeReward() {
    if (rewardCompleted) return;
    if (LevelReward() != 6 && LevelReward() >= 0 && LevelReward() <= kLastDay) {
        unpaid_ = DailyRewardAmount[LevelReward()];
        payout_ = StartRoutine(moneyCounter(unpaid_));
    }
    rewardCompleted = true;
}

Routine DailyRewards::moneyCounter(int kolicina) {
    int running = GlobalVariables::coins();
    const int target = running + kolicina;
    // A tenth per step, but never a zero step and never past the target, whatever the amount.
    const int step = std::max(1, std::abs(kolicina) / 10) * (kolicina < 0 ? -1 : 1);
    while (running != target) {
        running = kolicina > 0 ? std::min(running + step, target) : std::max(running + step, target);
        if (moneyText) moneyText->text = std::to_string(running);
        co_await WaitForSeconds(0.07f);
    }
    PayCollected(kolicina);

    co_await WaitForSeconds(0.2f);
    PlayOnPopUp("DailyRewardDeparting");
    co_await WaitForSeconds(0.3f);
    dailyRewardOpen = false;
    if (dailyReward) dailyReward->SetActive(false);
    CoverMenu(false);
}


void DailyRewards::PayCollected(int kolicina) {
    unpaid_ = 0;
    SettingsStore& store = SettingsStore::Get();
    timeQuitString = DateTime::Now().ToText();
    store.SetString(kQuitKey, timeQuitString);
    GlobalVariables::AddCoins(kolicina);
    store.Save();
    if (LevelSelectManager::levelSelectManager()) LevelSelectManager::levelSelectManager()->RefreshStarsAndCoins();
}

void DailyRewards::SetLastQuitDateandTime() {
    SettingsStore& store = SettingsStore::Get();
    // An offer left uncollected keeps the old date, so the next start still sees a new day.
    // Without an offer the date is left alone too, unless none is stored.
    if (!store.HasKey(kQuitKey) || (rewardAvailable && coinsCollected)) {
        timeQuitString = DateTime::Now().ToText();
        store.SetString(kQuitKey, timeQuitString);
        store.Save();
    }
}

void DailyRewards::RecordFirstQuit() {
    SettingsStore& store = SettingsStore::Get();
    if (store.HasKey(kQuitKey)) return;
    store.SetString(kQuitKey, DateTime::Now().ToText());
    store.Save();
}

void DailyRewards::TakeSixthReward() {
    if (!rewardCompleted) rewardCompleted = true;
}

void DailyRewards::HideAfterSixtDay() { PlayOnPopUp("DailyRewardDeparting"); }

void DailyRewards::OnApplicationPause(bool paused) {
    if (paused) SetLastQuitDateandTime();
}

void DailyRewards::OnApplicationQuit() {
    if (unpaid_ != 0 && IsRunning(payout_)) {
        // The count-up is stopped first so that it cannot pay as well. The full amount is due,
        // since the coins shown so far were never added.
        StopRoutine(payout_);
        PayCollected(unpaid_);
    }
    SetLastQuitDateandTime();
}

}  // namespace lumora

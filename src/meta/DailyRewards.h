#pragma once
#include "catalogue/GameSession.h"
#include <string>

#include "platform/Behaviour.h"
#include "platform/DateTime.h"

namespace lumora {

class SceneObject;
class Text;

// The five-day reward calendar of the menu scene: on a new calendar day the pop-up offers the
// next day's coins (or day 1 again after a gap); collecting counts the coins up and pays them.
class DailyRewards : public Behaviour {
public:
    enum class DayChange { None, Advance, Restart };

    static int& LevelReward() { return GameSession::Current().LevelReward; }
    static const int DailyRewardAmount[6];
    static DailyRewards*& instance() { return GameSession::Current().dailyRewards; }

    bool rewardAvailable = false;
    bool dailyRewardOpen = false;
    bool coinsCollected = false;
    bool rewardCompleted = false;
    Text* moneyText = nullptr;
    std::string enterDay, enterMonth, enterYear;
    std::string quitDay, quitMonth, quitYear;
    DateTime quitTime;
    std::string lastPlayDate, timeQuitString;

    // Scene objects: the pop-up "DailyReward" (its day tiles "Day1".."Day5" sit below it).
    SceneObject* dailyReward = nullptr;

    // Advance only when today is exactly the calendar day after the stored one; restart when
    // later; nothing on the same day or (clock turned back) before it.
    static DayChange DecideDay(const DateTime& quit, const DateTime& today);

    void Awake() override;
    ~DailyRewards() override;

    void SetActiveDay(int dayNumber);
    void Collect();
    void CloseRewardPopUp();
    void TakeReward();
    Routine moneyCounter(int kolicina);
    void SetLastQuitDateandTime();
    // The part of it that needs no calendar: the first pause or quit of an install stores the
    // date the first reward counts from, in whatever scene it happens.
    static void RecordFirstQuit();
    void TakeSixthReward();
    void HideAfterSixtDay();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Routine closeIt();
    void PlayOnPopUp(const std::string& state);
    SceneObject* Day(int dayNumber) const;
    // Step 3 of the count-up: stores the collection time and pays.
    void PayCollected(int kolicina);
    // The count-up under way and the amount it has still to pay: quitting during it pays at once,
    // since the quit stores the collection time and the coins would be lost.
    RoutineHandle payout_{};
    // The pop-up covers the menu, which holds still beneath it while it is open.
    bool coveringMenu_ = false;
    void CoverMenu(bool covered);
    int unpaid_ = 0;
};

}  // namespace lumora

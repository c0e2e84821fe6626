#include "scenes/DailyCalendarPanel.h"

#include <string>

#include "meta/DailyPuzzle.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/LevelScene.h"
#include "scenes/PopUpPanel.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/MenuManager.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// The click is simply silent when there is no SoundManager.
void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
}

}  // namespace

DailyCalendarPanel* DailyCalendarPanel::Build(SceneObject& popUps, MenuManager* menus) {
    PopUpPanel::PanelSpec spec;
    spec.name = kName;
    spec.title = "Daily puzzle";
    spec.icon = "star";
    spec.size = {960, 1340};
    spec.buttons = {{"BtnClose", "Close", Widgets::ButtonStyle::Wood, nullptr},
                    {"BtnPlay", "Play", Widgets::ButtonStyle::Basil, nullptr}};
    PopUpPanel::Parts parts = PopUpPanel::Build(popUps, spec);
    auto* panel = parts.root->AddComponent<DailyCalendarPanel>();
    panel->menus = menus;
    parts.message->gameObject->SetActive(false);

    SceneObject* content = parts.contentHolder;
    const float top = content->sizeDelta.y / 2;
    panel->month = Widgets::TextNode(content, "Month", "", Theme::kBodyFont, Theme::Cocoa, {0, top - 60}, {760, 70});
    const float step = Theme::kCalendarCell + Theme::kCalendarGap;
    const float left = -3 * step, headY = top - 140;
    const char* weekdays = "MTWTFSS";
    for (int c = 0; c < 7; ++c)
        Widgets::TextNode(content, std::string("Weekday") + std::to_string(c), std::string(1, weekdays[c]),
                          Theme::kSmallFont, Theme::Wood, {left + c * step, headY}, {Theme::kCalendarCell, 50});
    for (int i = 0; i < kCells; ++i) {
        const Vec2 at{left + (i % 7) * step, headY - 80 - (i / 7) * step};
        SceneObject* cell = Widgets::Node(content, "Day" + std::to_string(i), at, {Theme::kCalendarCell, Theme::kCalendarCell});
        Widgets::AddImage(cell, "circle", Theme::OpenDay)->raycastTarget = false;
        Image* ring = Widgets::ImageNode(cell, "Today", "ring", Theme::Today, {0, 0},
                                         {Theme::kCalendarCell + 8, Theme::kCalendarCell + 8});
        ring->raycastTarget = false;
        Widgets::TextNode(cell, "Number", "", Theme::kSmallFont, Theme::Cocoa, {0, 12}, {Theme::kCalendarCell, 56})
            ->raycastTarget = false;
        // The day's wheel size: the week runs from small wheels to Sunday's seven letters.
        Widgets::TextNode(cell, "Size", "", Theme::kCalendarSizeFont, Theme::Wood, {0, -28}, {Theme::kCalendarCell, 34})
            ->raycastTarget = false;
        panel->cells.push_back(cell);
    }
    const float bottom = -content->sizeDelta.y / 2;
    panel->streak = Widgets::TextNode(content, "Streak", "", Theme::kBodyFont, Theme::TomatoDark, {0, bottom + 110},
                                      {820, 70});
    Widgets::TextNode(content, "SizeLegend", "Small numbers: letters on that day's wheel", Theme::kCalendarSizeFont,
                      Theme::Wood, {0, bottom + 165}, {820, 40});
    panel->note = Widgets::TextNode(content, "Note", "", Theme::kSmallFont, Theme::Wood, {0, bottom + 45}, {820, 60});

    SceneObject* root = parts.root;
    root->Find("AnimationHolder/Body/ButtonsHolder/BtnClose")->GetComponent<Button>()->AddListener([menus, root] {
        Click();
        menus->ClosePopUpMenu(root);
    });
    panel->play = root->Find("AnimationHolder/Body/ButtonsHolder/BtnPlay");
    panel->play->GetComponent<Button>()->mainAction = 1;
    panel->play->GetComponent<Button>()->AddListener([] {
        Click();
        std::string error;
        if (!StartDailyPuzzle(DateTime::Now(), &error)) Log::Warning("The daily puzzle did not open: " + error);
    });
    return panel;
}

void DailyCalendarPanel::Open() {
    Refresh(DateTime::Now());
    if (menus) menus->ShowPopUpMenuSoon(gameObject);
}

void DailyCalendarPanel::Refresh(const DateTime& today) {
    DailyPuzzle* daily = DailyPuzzle::instance();
    if (month) month->text = std::string(kMonthNames[today.month - 1]) + " " + std::to_string(today.year);
    const DateTime first{today.year, today.month, 1};
    const int offset = first.Weekday();
    const int days = DateTime::DaysInMonth(today.year, today.month);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        SceneObject* cell = cells[i];
        const int day = i - offset + 1;
        const bool inMonth = day >= 1 && day <= days;
        cell->SetActive(inMonth);
        if (!inMonth) continue;
        const DateTime date{today.year, today.month, day};
        const bool solved = daily && daily->calendar().SolvedOn(date);
        cell->GetComponent<Image>()->color = solved ? Theme::SolvedDay : Theme::OpenDay;
        cell->Find("Today")->SetActive(day == today.day);
        if (auto* number = cell->Find("Number")->GetComponent<Text>()) {
            number->text = std::to_string(day);
            number->color = solved ? Theme::White : Theme::Cocoa;
        }
        if (auto* size = cell->Find("Size")->GetComponent<Text>()) {
            const int letters = daily && daily->available() ? daily->pool().LetterCount(daily->pool().IndexFor(date)) : 0;
            size->text = letters > 0 ? std::to_string(letters) : "";
            size->color = solved ? Theme::White : Theme::Wood;
        }
    }
    const int shown = daily ? daily->calendar().ShownStreak(today) : 0;
    if (streak) streak->text = "Streak: " + std::to_string(shown) + (shown == 1 ? " day" : " days");
    const bool solvedToday = daily && daily->IsSolved(today);
    const bool available = daily && daily->available();
    if (play) play->SetActive(available && !solvedToday);
    if (note)
        note->text = !available         ? "The daily puzzle is off: its puzzle file is missing or damaged."
                     : solvedToday      ? "Solved today. A new puzzle comes tomorrow!"
                                        : "Solve today's puzzle for " + std::to_string(DailyPuzzle::kBonusCoins) +
                                         " coins.";
}

}  // namespace lumora

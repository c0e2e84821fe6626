#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "catalogue/GlobalVariables.h"
#include "services/Menu.h"
#include "services/MenuManager.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/Game.h"
#include "scenes/LoadingCurtain.h"
#include "scenes/PopUpPanel.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

// The panel is switched on or off last, once its Menu and its Animator with the menu states are
// both in place.
SceneObject* MenuPanel(SceneObject& canvas, const char* name, bool shown) {
    SceneObject* m = canvas.AddChild(name);
    m->AddComponent<Menu>();
    Clips::AddMenuStates(*m->AddComponent<Animator>());
    m->SetActive(shown);
    return m;
}

// A menu scene: two menus, the map's two particle objects, three pop-ups and the loading panel;
// the builder hands the menus their rate check, as the map's does.
void BuildMenus(Scene& scene, const std::function<void(MenuManager&)>& rateCheck) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();
    auto* menus = canvas->AddComponent<MenuManager>();
    menus->rateCheck = rateCheck;
    menus->currentMenu = MenuPanel(*canvas, "MainMenu", true)->GetComponent<Menu>();
    MenuPanel(*canvas, "OtherMenu", false);
    menus->particleHolder = canvas->AddChild("ParticleHolder");
    menus->buttonPlayParticleHolder = canvas->AddChild("ButtonPlayParticleHolder");
    menus->disabledObjects = {canvas->AddChild("HiddenAtStart"), nullptr};
    SceneObject* popUps = canvas->AddChild("PopUps");
    popUps->StretchToParent();
    for (const char* name : {"PopUpMessage", "PopA", "PopB"}) {
        PopUpPanel::PanelSpec panel;
        panel.name = name;
        panel.title = "Old title";
        panel.message = "Old message";
        PopUpPanel::Build(*popUps, panel);
    }
    popUps->AddChild("PopUpRate")->SetActive(false);
    LoadingCurtain::BuildLoadingMenu(*canvas);
}

class MenuManagerTest : public scenes_kit::HeadlessTest {
protected:
    void Load(const char* sceneName) {
        SceneManager::Register("MainScene", [this](Scene& s) { BuildMenus(s, rateCheck); });
        SceneManager::Register("Level", [this](Scene& s) { BuildMenus(s, rateCheck); });
        Game::CreateSoundManager();
        SceneManager::LoadScene(sceneName);
        Frame();
        Frame();
        menus = MenuManager::OnCanvas();
        ASSERT_NE(menus, nullptr);
        TakePlayed();
    }
    SceneObject* Obj(const std::string& path) { return SceneManager::Find("Canvas/" + path); }
    bool Shown(const std::string& path) { return Obj(path)->activeSelf(); }
    bool Open(const std::string& path) { return Obj(path)->GetComponent<Menu>()->IsOpen(); }
    bool ParticlesShown() { return Shown("ParticleHolder") && Shown("ButtonPlayParticleHolder"); }
    bool ParticlesHidden() { return !Shown("ParticleHolder") && !Shown("ButtonPlayParticleHolder"); }
    std::string TextAt(const std::string& path) { return Obj(path)->GetComponent<Text>()->text; }
    MenuManager* menus = nullptr;
    std::function<void(MenuManager&)> rateCheck;
};

TEST_F(MenuManagerTest, StartInMainSceneOpensTheMenuFindsTheRatePopUpAndRunsTheRateCheckOnce) {
    int checks = 0;
    rateCheck = [&checks](MenuManager&) { ++checks; };
    Load("MainScene");
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(menus->ratePopUp, Obj("PopUps/PopUpRate"));
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_TRUE(Open("MainMenu"));
    EXPECT_TRUE(Obj("MainMenu")->GetComponent<Animator>()->IsInState(Clips::kOpen));
    EXPECT_FALSE(Shown("HiddenAtStart"));
    EXPECT_TRUE(ParticlesShown());
}

TEST_F(MenuManagerTest, RateCheckSkippedAfterGameplayAndOutsideMainScene) {
    int checks = 0;
    rateCheck = [&checks](MenuManager&) { ++checks; };
    GlobalVariables::backFromGameplay() = true;
    Load("MainScene");
    EXPECT_EQ(checks, 0);
    SceneManager::LoadScene("Level");
    GlobalVariables::backFromGameplay() = false;
    Frame();
    Frame();
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(MenuManager::OnCanvas()->ratePopUp, nullptr);
}

// A pop-up holds its place from opening until its closing delay has run out. The delay lies
// between 1.1 and 1.25 seconds: at 1.1 PopB is still refused, and 0.15 later the place is free.
TEST_F(MenuManagerTest, SecondPopUpIsRefusedSilentlyWhileOpenOrClosing) {
    Load("MainScene");
    EXPECT_TRUE(menus->ShowPopUpMenu(Obj("PopUps/PopA")));
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"showPopup"});
    EXPECT_TRUE(menus->popupOpened);
    EXPECT_EQ(menus->currentPopUpMenu, Obj("PopUps/PopA")->GetComponent<Menu>());
    EXPECT_TRUE(ParticlesHidden());

    EXPECT_FALSE(menus->ShowPopUpMenu(Obj("PopUps/PopB")));  // while open
    EXPECT_FALSE(Shown("PopUps/PopB"));
    EXPECT_TRUE(TakePlayed().empty());

    menus->ClosePopUpMenu(Obj("PopUps/PopA"));
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"hidePopup"});
    // The Menu reads as closed at once, while popupOpened and the panel's visibility change only
    // after the delay.
    EXPECT_FALSE(Open("PopUps/PopA"));
    Advance(1.1f);
    EXPECT_FALSE(menus->ShowPopUpMenu(Obj("PopUps/PopB")));  // still closing
    EXPECT_FALSE(Shown("PopUps/PopB"));
    EXPECT_TRUE(TakePlayed().empty());
    EXPECT_TRUE(Shown("PopUps/PopA"));
    EXPECT_TRUE(ParticlesHidden());

    Advance(0.15f);
    EXPECT_FALSE(menus->popupOpened);
    EXPECT_FALSE(Shown("PopUps/PopA"));
    EXPECT_EQ(menus->currentPopUpMenu, nullptr);
    EXPECT_TRUE(ParticlesShown());
    EXPECT_TRUE(menus->ShowPopUpMenu(Obj("PopUps/PopB")));  // not queued: asked for again, it opens
    EXPECT_TRUE(Shown("PopUps/PopB"));
}

// PopA is closed at 0 and again at 0.5 seconds, and PopB opens at 1.3. If the second close had
// started a delay of its own, it would run out at about 1.6 to 1.75 and free the place under PopB.
// Checking at 2.3 covers that moment.
TEST_F(MenuManagerTest, SecondCloseOfAClosingPopUpCannotReleaseTheNextPopUp) {
    Load("MainScene");
    menus->ShowPopUpMenu(Obj("PopUps/PopA"));
    menus->ClosePopUpMenu(Obj("PopUps/PopA"));
    Advance(0.5f);
    menus->ClosePopUpMenu(Obj("PopUps/PopA"));  // a double tap on its close button
    // One hide sound for two closes: the second is ignored from the outset.
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"showPopup", "hidePopup"}));
    Advance(0.8f);
    ASSERT_FALSE(menus->popupOpened);
    ASSERT_TRUE(menus->ShowPopUpMenu(Obj("PopUps/PopB")));
    Advance(1.0f);
    EXPECT_TRUE(menus->popupOpened);
    EXPECT_EQ(menus->currentPopUpMenu, Obj("PopUps/PopB")->GetComponent<Menu>());
    // A third pop-up is still refused, which shows that PopB really holds the place.
    EXPECT_FALSE(menus->ShowPopUpMenu(Obj("PopUps/PopUpMessage")));
}

// Showing the menu that is already current must not start a close of it. The half second outlasts
// the closing delay of 0.3 to 0.4 seconds, so a delayed hide would have shown up by then.
TEST_F(MenuManagerTest, ShowMenuWithTheCurrentMenuKeepsItOpen) {
    Load("MainScene");
    menus->ShowMenu(Obj("MainMenu"));
    Advance(0.5f);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_TRUE(Open("MainMenu"));
    EXPECT_EQ(menus->currentMenu, Obj("MainMenu")->GetComponent<Menu>());
}

// The old menu is closed at once but hidden between 0.3 and 0.4 seconds later. What happens to the
// particles then depends on which menu was closed: after MainMenu they stay hidden, after
// OtherMenu they return together with the hiding.
TEST_F(MenuManagerTest, ClosingMainMenuLeavesParticlesHiddenAnyOtherShowsThemAfterTheDelay) {
    Load("MainScene");
    menus->ShowMenu(Obj("OtherMenu"));
    EXPECT_TRUE(Shown("OtherMenu"));
    EXPECT_TRUE(Open("OtherMenu"));
    EXPECT_FALSE(Open("MainMenu"));
    Advance(0.3f);
    EXPECT_TRUE(Shown("MainMenu"));  // still closing
    Advance(0.1f);
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_TRUE(ParticlesHidden());

    menus->ShowMenu(Obj("MainMenu"));
    EXPECT_TRUE(ParticlesHidden());
    Advance(0.3f);
    EXPECT_TRUE(ParticlesHidden());
    Advance(0.1f);
    EXPECT_FALSE(Shown("OtherMenu"));
    EXPECT_TRUE(ParticlesShown());
}

// The first switch leaves a hide of MainMenu due at 0.3 to 0.4 seconds, but at 0.1 that menu is
// shown again. By 0.6 both delays are over: the outdated hide must have spared MainMenu, while
// OtherMenu's own hide went ahead.
TEST_F(MenuManagerTest, MenuShownAgainWhileClosingStaysShown) {
    Load("MainScene");
    menus->ShowMenu(Obj("OtherMenu"));
    Advance(0.1f);
    menus->ShowMenu(Obj("MainMenu"));
    Advance(0.5f);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_TRUE(Open("MainMenu"));
    EXPECT_FALSE(Shown("OtherMenu"));
}

TEST_F(MenuManagerTest, CloseMenuHidesAtOnceAndShowsParticles) {
    Load("MainScene");
    // The particles are hidden first, so that seeing them afterwards is the work of CloseMenu.
    // Unlike ShowMenu, it hides the menu without any delay.
    menus->Open_CloseParticleSystem(false);
    menus->CloseMenu(Obj("MainMenu"));
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_FALSE(Obj("MainMenu")->GetComponent<Menu>()->IsOpen());
    EXPECT_TRUE(ParticlesShown());
    menus->CloseMenu(nullptr);  // passed over
}

// The builder leaves both particle objects shown. In Level neither a direct request nor an opening
// pop-up may hide them, though in MainScene both do.
TEST_F(MenuManagerTest, ParticleSwitchActsOnlyInMainScene) {
    Load("Level");
    EXPECT_TRUE(ParticlesShown());  // the start-up's switch did nothing either way
    menus->Open_CloseParticleSystem(false);
    EXPECT_TRUE(ParticlesShown());
    menus->ShowPopUpMenu(Obj("PopUps/PopA"));
    EXPECT_TRUE(ParticlesShown());
}

TEST_F(MenuManagerTest, MessageOperationsSetTextsAndOpenOnlyWhenAMessageIsGiven) {
    Load("MainScene");
    const std::string title = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
    const std::string text = "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
    MenuManager* m = menus;
    // Two operations share one contract, so each is wrapped as a function taking a title and run
    // through the same checks.
    const std::array<std::function<void(const std::string&)>, 2> titleOnlyOps = {
        [m](const std::string& t) { m->ShowPopUpMessageTitleText(t); },
        [m](const std::string& t) { m->ShowPopUpDialogTitleText(t); }};
    for (const auto& titleOnly : titleOnlyOps) {
        titleOnly("Just a title");
        EXPECT_EQ(TextAt(title), "Just a title");
        EXPECT_EQ(TextAt(text), "Old message");
        EXPECT_FALSE(Shown("PopUps/PopUpMessage"));
        EXPECT_FALSE(menus->popupOpened);
        // Setting just a title hides the particles although no pop-up opens. They are switched
        // back on before the next operation, so that it has to hide them itself.
        EXPECT_TRUE(ParticlesHidden());
        menus->Open_CloseParticleSystem(true);
    }

    menus->ShowPopUpMessageCustomMessageText("Only a message");
    EXPECT_EQ(TextAt(text), "Only a message");
    // A message alone opens the panel and keeps the title set before it.
    EXPECT_EQ(TextAt(title), "Just a title");
    EXPECT_TRUE(Shown("PopUps/PopUpMessage"));
    menus->ClosePopUpMenu(Obj("PopUps/PopUpMessage"));
    // 1.3 seconds is past the closing delay; any earlier, the dialog below could be refused
    // because the place is still taken.
    Advance(1.3f);

    menus->ShowPopUpDialog("Dialog", "Both texts");
    EXPECT_EQ(TextAt(title), "Dialog");
    EXPECT_EQ(TextAt(text), "Both texts");
    EXPECT_TRUE(Open("PopUps/PopUpMessage"));
    EXPECT_TRUE(menus->popupOpened);
}

// Refused loads must leave a log entry and the current scene in place, and must not block a later
// load: the same test ends by loading Level by its name.
TEST_F(MenuManagerTest, LoadSceneWithEmptyOrUnknownNameLogsAndStays) {
    Load("MainScene");
    menus->LoadScene("");
    menus->LoadSceneAsync("");
    Frame();
    EXPECT_TRUE(Log::Contains("Can't load scene: Level name to set"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");

    // The earlier entries are dropped, as they begin with the same words and would satisfy the
    // next check by themselves.
    Log::ClearCaptured();
    menus->LoadScene("Nowhere");
    Frame();
    bool logged = false;
    // rfind with position 0 can match only at the start of the text, which makes this a test for a
    // prefix.
    for (const auto& e : Log::Captured()) logged = logged || e.text.rfind("Can't load scene: ", 0) == 0;
    EXPECT_TRUE(logged);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");

    MenuManager::OnCanvas()->LoadScene("Level");
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level");
}

TEST_F(MenuManagerTest, StartLoadingShowsTheLoadingPanelArriving) {
    Load("MainScene");
    EXPECT_FALSE(Shown("LoadingMenu"));
    menus->StartLoading();
    EXPECT_TRUE(Shown("LoadingMenu"));
    EXPECT_TRUE(Obj("LoadingMenu/AnimationHolder")->GetComponent<Animator>()->IsInState("Arriving"));
    EXPECT_TRUE(ParticlesHidden());
    Advance(0.2f);
    // The sound is read 0.2 seconds into the arrival and not straight after the call. Load has
    // emptied the list, so this must be the only sound since.
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"loadingArrive"});
}

TEST_F(MenuManagerTest, EnableAndDisableObject) {
    Load("MainScene");
    // This object was hidden by the start, so enabling it is a real change. The null calls at the
    // end must simply return.
    SceneObject* o = Obj("HiddenAtStart");
    menus->EnableObject(o);
    EXPECT_TRUE(o->activeSelf());
    menus->DisableObject(o);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_TRUE(Log::Contains("Disable Object"));
    menus->EnableObject(nullptr);
    menus->DisableObject(nullptr);
}

TEST_F(MenuManagerTest, MenuStretchesOverItsParentAndFollowsTheAnimatorFlag) {
    Load("MainScene");
    SceneObject* popUp = Obj("PopUps/PopA");
    // Zero offsets on both corners mean the panel's edges lie on its parent's, hence the equal
    // sizes below.
    EXPECT_EQ(popUp->offsetMin(), Vec2(0, 0));
    EXPECT_EQ(popUp->offsetMax(), Vec2(0, 0));
    EXPECT_EQ(popUp->RectSize(), Obj("PopUps")->RectSize());
    Menu* menu = popUp->GetComponent<Menu>();
    EXPECT_EQ(menu->_animtor, popUp->GetComponent<Animator>());
    // The open state lives in the Animator's "IsOpen" flag alone. Setting it through the Menu
    // changes the flag, and changing the flag directly changes what the Menu reports.
    menu->IsOpen(true);
    EXPECT_TRUE(menu->_animtor->GetBool("IsOpen"));
    menu->_animtor->SetBool("IsOpen", false);
    EXPECT_FALSE(menu->IsOpen());

    Obj("PopUps/PopB")->SetActive(true);
    // The Menu's version takes a name and hides another panel, here PopB from PopA's menu; the
    // manager's version takes the object itself.
    menu->DisableObject("PopB");
    EXPECT_FALSE(Shown("PopUps/PopB"));
    popUp->SetActive(true);
    // ResetObject hides the menu's own object, which is why PopA is shown first.
    menu->ResetObject();
    EXPECT_FALSE(popUp->activeSelf());
}

}  // namespace

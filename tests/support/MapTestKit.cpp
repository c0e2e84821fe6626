#include "support/MapTestKit.h"

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "services/Menu.h"
#include "services/MenuManager.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MapBuilder.h"
#include "scenes/MapClips.h"
#include "scenes/ShopBuilder.h"

namespace map_kit {

using namespace lumora;

// Services keeps the addresses of these members, so the scope must stay in one place while the
// context lives.
ServicesScope::ServicesScope() {
    Services& s = Services::Get();
    s.system = &system;
    s.placementAds = &placement;
    s.rewardedNetwork = &network;
}

// An empty callback means the default, which gives 7 x 4 x 16 = 448 levels. "maxletters" runs from
// 4 to 7 within each pack.
std::string Catalogue(std::function<int(int, int)> levels, std::function<int(int, int, int)> words) {
    std::string xml = "<xml>";
    for (int p = 0; p < 7; ++p) {
        xml += "<category name=\"Pack " + std::to_string(p) + "\">";
        for (int w = 0; w < 4; ++w) {
            xml += "<world title=\"World " + std::to_string(p) + "." + std::to_string(w) + "\" maxletters=\"" +
                   std::to_string(4 + w) + "\">";
            const int count = levels ? levels(p, w) : 16;
            for (int l = 0; l < count; ++l) {
                const int n = words ? words(p, w, l) : 3;
                std::string list;
                // For n = 3 the list is "w0,w1,w2"; for n = 0 it stays empty and the level has no
                // target words.
                for (int k = 0; k < n; ++k) list += (k ? ",w" : "w") + std::to_string(k);
                xml += "<level bonus=\"no\"><letters>a,b,c</letters><words>" + list +
                       "</words><additional_words></additional_words><solved_words></solved_words></level>";
            }
            xml += "</world>";
        }
        xml += "</category>";
    }
    return xml + "</xml>";
}

void StoreProgress(int pack, int world, int level, bool finalSolved) {
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::Stars, 10);
    store.SetInt(SettingsKeys::LastUnlockedPack, pack);
    store.SetInt(SettingsKeys::LastUnlockedWorld, world);
    store.SetInt(SettingsKeys::LastUnlockedLevel, level);
    // Written only when true, so passing false leaves a value stored earlier as it was.
    if (finalSolved) store.SetInt(SettingsKeys::LastLevelSolved, 1);
    store.Save();
}

namespace {

SceneObject* Panel(SceneObject& parent, const char* name) {
    SceneObject* o = parent.AddChild(name);
    o->AddComponent<Image>();
    o->AddComponent<Menu>();
    MapClips::Panel(*o->AddComponent<Animator>());
    return o;
}

void BuildMainScene(Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();
    auto* menus = canvas->AddComponent<MenuManager>();
    SceneObject* mainMenu = Panel(*canvas, "MainMenu");
    menus->currentMenu = mainMenu->GetComponent<Menu>();
    SceneObject* play = mainMenu->AddChild("BtnPlay");
    play->sizeDelta = {500, 160};
    play->AddComponent<Image>();
    play->AddComponent<Button>();
    SceneObject* popUps = canvas->AddChild("PopUps");
    popUps->StretchToParent();
    MapBuilder::BuildMap(scene, *canvas, play);
}

void BuildLevelScene(Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();
    canvas->AddComponent<MenuManager>();
    SceneObject* popUps = canvas->AddChild("PopUps");
    popUps->StretchToParent();
    ShopBuilder::AddShopManager(*canvas, *popUps, [](SceneObject* p) {
        if (p) p->SetActive(false);
    });
}

}  // namespace

// Needs a fresh context, as it adds its objects to the persistent scene. Both scenes are
// registered before LoadScene asks for one by name, and one frame is played after that request
// before control returns to the test.
void Boot(const std::string& xml) {
    Scene* keep = SceneManager::PersistentScene();
    SceneObject* root = keep->CreateRoot("Game");
    root->AddComponent<GlobalVariables>();
    Instantiate(
        [xml](SceneObject& o) {
            auto* parser = o.AddComponent<LevelsParser>();
            parser->LoadFromText(xml, "map fixture");
        },
        root, "LevelsParser");
    SceneManager::Register("MainScene", BuildMainScene);
    SceneManager::Register("Level", BuildLevelScene);
    SceneManager::LoadScene("MainScene");
    Engine::FrameWith(1.f / 60);
}

}  // namespace map_kit

#include "meta/DailyRewards.h"
#include "meta/Rate.h"
#include "meta/LevelSelectManager.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "services/SoundManager.h"

namespace map_kit {

void MapTest::SetUp() {
    Harness::SetUp();
    headless = &backend();
    DateTime::SetNowSource([] { return DateTime{2026, 3, 10, 12, 0, 0}; });
    services = new ServicesScope();
}

void MapTest::TearDown() {
    // The engine goes first: its scenes still call the fakes as they die.
    Harness::TearDown();
    delete services;
    services = nullptr;
}

// The path is tried first, so a root object wins over a deeper one with the same name.
SceneObject* MapTest::Find(const std::string& pathOrName) {
    if (SceneObject* o = SceneManager::Find(pathOrName)) return o;
    return SceneManager::FindByName(pathOrName);
}

// A failed assertion leaves only this function: the tap is skipped, but the calling test goes on
// unless it checks for fatal failures.
void MapTest::Press(const std::string& pathOrName) {
    SceneObject* o = Find(pathOrName);
    ASSERT_NE(o, nullptr) << "no object " << pathOrName;
    ASSERT_TRUE(o->activeInHierarchy()) << pathOrName << " is not shown";
    TapCanvas(CanvasCenter(*o));
}

}  // namespace map_kit

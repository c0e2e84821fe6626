#include <gtest/gtest.h>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/storage/SettingsStore.h"

using namespace lumora;
namespace K = SettingsKeys;

namespace {

// The game's start: GlobalVariables first, then the catalogue from the shipped file, both kept
// across scene loads.
TEST(CatalogueStartup, CreatedObjectsLoadTheShippedFileWithTheSavedProgress) {
    EngineContext engine;
    if (!Resources::LoadText(LevelsParser::kLevelFile)) GTEST_SKIP() << "no shipped level file yet";
    SettingsStore::Open(":memory:");
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(K::Stars, 9);
    store.SetInt(K::LastUnlockedPack, 1);
    store.SetInt(K::LastUnlockedWorld, 2);
    store.SetInt(K::LastUnlockedLevel, 3);

    Scene scene("Boot", 0);
    SceneObject* root = scene.CreateRoot("Catalogue");
    auto* globals = root->AddComponent<GlobalVariables>();
    auto* parser = root->AddComponent<LevelsParser>();

    EXPECT_EQ(GlobalVariables::globalVariables(), globals);
    EXPECT_EQ(LevelsParser::levelParser(), parser);
    EXPECT_TRUE(parser->loaded()) << parser->loadError();
    EXPECT_EQ(parser->PackCount(), 7);
    EXPECT_EQ(GlobalVariables::stars(), 9);
    EXPECT_EQ(parser->lastUnlockedPack(), 1);
    EXPECT_EQ(parser->lastUnlockedWorld(), 2);
    EXPECT_EQ(parser->lastUnlockedLevel(), 3);
    EXPECT_TRUE(scene.roots().empty());  // moved to the objects kept across loads
    ASSERT_FALSE(SceneManager::PersistentScene()->roots().empty());
    EXPECT_EQ(SceneManager::PersistentScene()->roots().back().get(), root);

    Engine::Reset();
    EXPECT_EQ(LevelsParser::levelParser(), nullptr);
    EXPECT_EQ(GlobalVariables::globalVariables(), nullptr);
}

}  // namespace

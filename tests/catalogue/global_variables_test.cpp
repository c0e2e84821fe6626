#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "platform/EngineContext.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

using namespace lumora;
namespace K = SettingsKeys;

namespace {

class GlobalVariablesTest : public ::testing::Test {
protected:
    void SetUp() override { SettingsStore::Open(path); }
    int Stored(const char* key) const {
        // No test expects -999, so a key that StoredInt leaves unset fails the comparison instead
        // of passing as a stored 0.
        int value = -999;
        catalogue_fixture::StoredInt(path, key, value);
        return value;
    }
    // Members are destroyed in reverse order, so engine has to stay declared after dir, and path,
    // which is built from dir, has to follow it too.
    TempDir dir;
    std::string path = dir.File("settings.db");
    EngineContext engine;  // fresh per test; closes its store before the folder goes
};

TEST_F(GlobalVariablesTest, FirstStartWritesAndFlushesTheDefaults) {
    GlobalVariables::playLoadingDepartAtTheBegining() = true;  // left over from an earlier run
    GlobalVariables::backFromGameplay() = true;
    GlobalVariables::playLastLevel() = false;
    GlobalVariables::hintCost() = 1;
    GlobalVariables::LoadCounters();

    EXPECT_EQ(GlobalVariables::stars(), 0);
    EXPECT_EQ(GlobalVariables::coins(), 100);
    EXPECT_EQ(GlobalVariables::hintCost(), 25);
    EXPECT_EQ(GlobalVariables::bonusWordsRequired(), 4);
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 0);
    EXPECT_EQ(GlobalVariables::bonusCoinsAmount(), 5);
    EXPECT_FALSE(GlobalVariables::playLoadingDepartAtTheBegining());
    EXPECT_FALSE(GlobalVariables::backFromGameplay());
    EXPECT_TRUE(GlobalVariables::playLastLevel());

    EXPECT_EQ(Stored(K::Stars), 0);
    EXPECT_EQ(Stored(K::Coins), 100);
    EXPECT_EQ(Stored(K::BonusWordsRequired), 4);
    EXPECT_EQ(Stored(K::BonusWordsCollected), 0);
    EXPECT_EQ(Stored(K::BonusCoinsAmount), 5);
}

TEST_F(GlobalVariablesTest, LaterStartsReadTheStoredCounters) {
    SettingsStore& s = SettingsStore::Get();
    s.SetInt(K::Stars, 31);
    s.SetInt(K::Coins, 0);
    s.SetInt(K::BonusWordsRequired, 6);
    s.SetInt(K::BonusWordsCollected, 2);
    s.SetInt(K::BonusCoinsAmount, 10);
    s.Save();
    GlobalVariables::LoadCounters();
    EXPECT_EQ(GlobalVariables::stars(), 31);
    EXPECT_EQ(GlobalVariables::coins(), 0);  // a stored 0 is not replaced by the first-start 100
    EXPECT_EQ(GlobalVariables::bonusWordsRequired(), 6);
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 2);
    EXPECT_EQ(GlobalVariables::bonusCoinsAmount(), 10);
}

TEST_F(GlobalVariablesTest, AddCoinsStoresAndFlushesAtOnceEvenWhenPaying) {
    GlobalVariables::LoadCounters();
    GlobalVariables::AddCoins(-25);
    EXPECT_EQ(GlobalVariables::coins(), 75);
    EXPECT_EQ(Stored(K::Coins), 75);
    GlobalVariables::AddCoins(30);
    EXPECT_EQ(GlobalVariables::coins(), 105);
    EXPECT_EQ(Stored(K::Coins), 105);
}

}  // namespace

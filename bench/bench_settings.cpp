/*
 * Measures SettingsStore::Save() against a database file in a temporary directory. An iteration
 * changes four integers and one string and then saves them together, so the time includes the
 * setters as well as the write.
 */
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/EngineContext.h"
#include "platform/storage/SettingsStore.h"

using lumora::SettingsStore;

// Save() of five changed keys into a real file, each save a durable transaction.
static void BM_SaveFiveChangedKeys(benchmark::State& state) {
    // A writable array, because mkdtemp puts the chosen name over the X characters in place.
    char pattern[] = "/tmp/lumora-bench-settings-XXXXXX";
    const std::string dir = mkdtemp(pattern) ? pattern : "/tmp";
    lumora::EngineContext engine;
    SettingsStore::Open(dir + "/settings.db");
    SettingsStore& store = SettingsStore::Get();
    const char* keys[] = {"Coins", "Stars", "LastUnlockedLevel", "BonusWordsCollected", "VremeQuit"};
    int n = 0;
    for (auto _ : state) {
        // Rises so that the values differ from the last save: the integers are 1, 2, 3, 4 at
        // first, then 2, 3, 4, 5.
        ++n;
        for (int i = 0; i < 4; ++i) store.SetInt(keys[i], n + i);
        store.SetString(keys[4], "2026-12-22 18:00:" + std::to_string(n % 60));
        if (!store.Save()) state.SkipWithError("save failed");
    }
    SettingsStore::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SaveFiveChangedKeys)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

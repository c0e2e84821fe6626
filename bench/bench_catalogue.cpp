/*
 * Measures a full catalogue load: an iteration reads the level file, parses it with a fresh
 * LevelsParser and then has the parser fill parameters for level after level. SetLevelParameters
 * is given no indexes, so the loop writes the static selection fields before the call. The
 * settings store is opened in memory ahead of the counters and the timed loop, and closed after
 * it.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "platform/EngineContext.h"
#include "platform/Resources.h"
#include "platform/storage/SettingsStore.h"

using namespace lumora;

// The whole start-up path of the catalogue, then every level's parameters filled in turn, as
// playing through the game does.
static void BM_LoadCatalogueAndFillEveryLevel(benchmark::State& state) {
    EngineContext engine;
    SettingsStore::Open(":memory:");
    GlobalVariables::LoadCounters();
    // Adds up over the whole run and goes to DoNotOptimize, which keeps the compiler from dropping
    // the filling as unused work.
    size_t words = 0;
    for (auto _ : state) {
        std::optional<std::string> text = Resources::LoadText(LevelsParser::kLevelFile);
        if (!text) {
            state.SkipWithError("content/Lexitome.xml is missing");
            break;
        }
        LevelsParser parser;
        if (!parser.LoadFromText(*text, LevelsParser::kLevelFile)) {
            state.SkipWithError(parser.loadError().c_str());
            break;
        }
        for (int p = 0; p < parser.PackCount(); ++p)
            for (int w = 0; w < parser.WorldCount(p); ++w)
                for (int l = 0; l < parser.LevelCount(p, w); ++l) {
                    LevelsParser::selectedPack = p;
                    LevelsParser::selectedWorld = w;
                    LevelsParser::selectedLevel = l;
                    LevelParameters params;
                    parser.SetLevelParameters(params);
                    words += params.targetWords.size();
                }
        benchmark::DoNotOptimize(words);
    }
    SettingsStore::Close();
}
BENCHMARK(BM_LoadCatalogueAndFillEveryLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

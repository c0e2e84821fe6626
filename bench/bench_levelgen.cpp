// Generating the whole level file: reading the word lists, then building all 448 levels.
#include <benchmark/benchmark.h>

#include <string>

#include "levelgen/Blocklist.h"
#include "levelgen/CatalogueWriter.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/WheelIndex.h"
#include "levelgen/WordLists.h"

namespace {

const std::string kTools = std::string(LUMORA_SOURCE_DIR) + "/tools/levelgen/";

void BM_ReadWordLists(benchmark::State& state) {
    for (auto _ : state) {
        levelgen::WordLists lists;
        std::string error;
        if (!lists.Load("/usr/share/dict/scowl", error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(lists.Words().size());
    }
}
BENCHMARK(BM_ReadWordLists)->Unit(benchmark::kMillisecond);

void BM_GenerateCatalogue(benchmark::State& state) {
    levelgen::WordLists lists;
    levelgen::Blocklist blocklist, notTargets;
    std::string error;
    if (!lists.Load("/usr/share/dict/scowl", error) || !blocklist.Load(kTools + "blocklist.txt", error) ||
        !notTargets.Load(kTools + "not_targets.txt", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        const levelgen::WheelIndex index(lists, blocklist, 8, &notTargets);
        levelgen::LevelGenerator generator(index, levelgen::LevelGenerator::kShippedSeed);
        levelgen::Catalogue catalogue;
        if (!generator.Generate({}, catalogue, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(levelgen::CatalogueWriter::ToXml(catalogue).size());
    }
}
BENCHMARK(BM_GenerateCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

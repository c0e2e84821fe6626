// Generating the whole level file: reading the word lists, then building all 448 levels.
#include <benchmark/benchmark.h>

#include <string>

#include "levelgen/CatalogueWriter.h"
#include "levelgen/GeneratorInputs.h"
#include "levelgen/WordLists.h"

namespace {

// The lists object is made anew in the loop, so a load never starts from lists filled by the
// previous one.
void BM_ReadWordLists(benchmark::State& state) {
    for (auto _ : state) {
        levelgen::WordLists lists;
        std::string error;
        if (!lists.Load("/usr/share/dict/scowl", error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(lists.Words().size());
    }
}
BENCHMARK(BM_ReadWordLists)->Unit(benchmark::kMillisecond);

// The inputs are loaded once, ahead of the loop, so the time covers generating and writing the XML
// but not reading files. The seed is the same in each iteration, which keeps the work comparable.
void BM_GenerateCatalogue(benchmark::State& state) {
    levelgen::GeneratorInputs inputs;
    std::string error;
    if (!inputs.Load(levelgen::GeneratorInputs::DefaultPaths(LUMORA_SOURCE_DIR), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        levelgen::Catalogue catalogue;
        if (!inputs.Generate(levelgen::LevelGenerator::kShippedSeed, {}, catalogue, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(levelgen::CatalogueWriter::ToXml(catalogue).size());
    }
}
BENCHMARK(BM_GenerateCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "catalogue/WordMeanings.h"
#include "platform/EngineContext.h"
#include "platform/Resources.h"

using namespace lumora;

// One tap on a word: the lookup the meaning card makes, for a base word, an irregular form, a
// suffix-rule form and a word with no entry.
static void BM_LookUpAMeaning(benchmark::State& state) {
    EngineContext engine;
    WordMeanings meanings;
    std::string error;
    if (!meanings.Open(Resources::ContentDir(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<std::string> words = {"tea", "mice", "wraps", "zzzz"};
    std::size_t found = 0;
    for (auto _ : state)
        for (const std::string& word : words) found += meanings.Find(word).has_value();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words.size()));
}
BENCHMARK(BM_LookUpAMeaning);

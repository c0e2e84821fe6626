// Start-up cost of synthesising the game's sounds (the boot makes all of them before the intro).
#include <benchmark/benchmark.h>

#include "scenes/SoundClips.h"

namespace {

void BM_SynthesiseAllClips(benchmark::State& state) {
    for (auto _ : state) {
        lumora::SoundClips::Clear();
        for (const std::string& name : lumora::SoundClips::Names()) benchmark::DoNotOptimize(lumora::SoundClips::Get(name));
    }
    state.SetLabel("16 clips");
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMenuMusic(benchmark::State& state) {
    for (auto _ : state) {
        lumora::SoundClips::Clear();
        benchmark::DoNotOptimize(lumora::SoundClips::Get("menuMusic"));
    }
}
BENCHMARK(BM_SynthesiseMenuMusic)->Unit(benchmark::kMillisecond);

}  // namespace

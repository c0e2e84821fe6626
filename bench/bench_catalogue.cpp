#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "platform/EngineContext.h"
#include "platform/Resources.h"
#include "platform/storage/SettingsStore.h"

using namespace lumora;

namespace {

// The shipped catalogue with every world holding `scale` times its levels (copies appended in
// order), so start-up and filling can be timed on a catalogue far larger than today's.
std::string ScaledCatalogue(int scale) {
    std::optional<std::string> text = Resources::LoadText(LevelsParser::kLevelFile);
    if (!text) return {};
    if (scale == 1) return *text;
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi))
        return {};
    for (pugi::xml_node pack : doc.document_element().children("category"))
        for (pugi::xml_node world : pack.children("world")) {
            std::vector<pugi::xml_node> levels(world.children("level").begin(), world.children("level").end());
            for (int copy = 1; copy < scale; ++copy)
                for (pugi::xml_node level : levels) world.append_copy(level);
        }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

int FillEveryLevel(LevelsParser& parser) {
    int words = 0;
    for (int p = 0; p < parser.PackCount(); ++p)
        for (int w = 0; w < parser.WorldCount(p); ++w)
            for (int l = 0; l < parser.LevelCount(p, w); ++l) {
                LevelsParser::selectedPack() = p;
                LevelsParser::selectedWorld() = w;
                LevelsParser::selectedLevel() = l;
                LevelParameters params;
                parser.SetLevelParameters(params);
                words += static_cast<int>(params.targetWords.size());
            }
    return words;
}

struct CatalogueBench {
    EngineContext engine;
    CatalogueBench() {
        SettingsStore::Open(":memory:");
        GlobalVariables::LoadCounters();
    }
    ~CatalogueBench() { SettingsStore::Close(); }
};

}  // namespace

// The whole start-up path of the catalogue, then every level's parameters filled in turn, as
// playing through the game does.
static void BM_LoadCatalogueAndFillEveryLevel(benchmark::State& state) {
    CatalogueBench bench;
    const std::string text = ScaledCatalogue(1);
    if (text.empty()) return state.SkipWithError("content/Lexitome.xml is missing");
    int words = 0;
    for (auto _ : state) {
        LevelsParser parser;
        if (!parser.LoadFromText(text, LevelsParser::kLevelFile)) return state.SkipWithError(parser.loadError().c_str());
        words += FillEveryLevel(parser);
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_LoadCatalogueAndFillEveryLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Start-up alone on the shipped catalogue and on one 10 and 100 times as large: should grow
// with the size, no faster.
static void BM_LoadScaledCatalogue(benchmark::State& state) {
    CatalogueBench bench;
    const std::string text = ScaledCatalogue(static_cast<int>(state.range(0)));
    if (text.empty()) return state.SkipWithError("content/Lexitome.xml is missing or unreadable");
    for (auto _ : state) {
        LevelsParser parser;
        if (!parser.LoadFromText(text, LevelsParser::kLevelFile)) return state.SkipWithError(parser.loadError().c_str());
        benchmark::DoNotOptimize(parser.PackCount());
    }
}
BENCHMARK(BM_LoadScaledCatalogue)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Filling every level of the same catalogues, the file loaded once outside the timing; the
// counter says how many levels were filled.
static void BM_FillScaledCatalogue(benchmark::State& state) {
    CatalogueBench bench;
    const std::string text = ScaledCatalogue(static_cast<int>(state.range(0)));
    if (text.empty()) return state.SkipWithError("content/Lexitome.xml is missing or unreadable");
    LevelsParser parser;
    if (!parser.LoadFromText(text, LevelsParser::kLevelFile)) return state.SkipWithError(parser.loadError().c_str());
    int levels = 0;
    for (int p = 0; p < parser.PackCount(); ++p)
        for (int w = 0; w < parser.WorldCount(p); ++w) levels += parser.LevelCount(p, w);
    for (auto _ : state) benchmark::DoNotOptimize(FillEveryLevel(parser));
    state.counters["levels"] = levels;
}
BENCHMARK(BM_FillScaledCatalogue)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

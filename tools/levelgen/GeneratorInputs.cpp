/*
 * Loads the word data the generator works from and runs the generator on it. Load has to succeed
 * before either generating method is called, because both build a fresh wheel index from the
 * loaded members.
 */
#include "GeneratorInputs.h"

#include "WheelIndex.h"

namespace levelgen {

// The words path is not set here and keeps the default from its declaration.
GeneratorInputs::Paths GeneratorInputs::DefaultPaths(const std::string& sourceDir) {
    Paths paths;
    paths.screen = sourceDir + "/content/" + lumora::WordScreen::kFolder;
    paths.notTargets = sourceDir + "/tools/levelgen/not_targets.txt";
    paths.meanings = sourceDir + "/content";
    return paths;
}

bool GeneratorInputs::Load(const Paths& paths, std::string& error) {
    // The chain stops at the first input that fails, so later ones stay unloaded and the error is
    // the failing one's.
    return lists.Load(paths.words, error) && screen.Load(paths.screen, error) &&
           notTargets.Load(paths.notTargets, error) && meanings.Open(paths.meanings, error);
}

bool GeneratorInputs::Generate(std::uint64_t seed, const LevelGenerator::Shape& shape, Catalogue& out,
                               std::string& error) const {
    const WheelIndex index(lists, screen, kMaxWordLength, &notTargets, &meanings);
    LevelGenerator generator(index, seed);
    return generator.Generate(shape, out, error);
}

bool GeneratorInputs::GenerateWithDaily(std::uint64_t seed, const LevelGenerator::Shape& shape,
                                        std::uint64_t dailySeed, const LevelGenerator::DailyShape& dailyShape,
                                        Catalogue& out, std::vector<GeneratedLevel>& daily, std::string& error) const {
    const WheelIndex index(lists, screen, kMaxWordLength, &notTargets, &meanings);
    LevelGenerator catalogue(index, seed);
    if (!catalogue.Generate(shape, out, error)) return false;
    LevelGenerator pool(index, dailySeed);
    // Has to come after the catalogue is complete, since it takes over the wheels and word uses
    // recorded up to then.
    pool.ContinueAfter(catalogue);
    return pool.GenerateDaily(dailyShape, daily, error);
}

}  // namespace levelgen

#pragma once

namespace levelgen {

// How hard a pack is: the wheel sizes and target word counts its levels use.
struct PackRamp {
    int minLetters;
    int maxLetters;
    int minTargets;
    int maxTargets;
    // Share of levels on the larger wheel size, in the pack's first and last world.
    double largeFirst;
    double largeLast;

    // Packs past the table keep the last pack's ramp.
    static const PackRamp& For(int pack);
};

}  // namespace levelgen

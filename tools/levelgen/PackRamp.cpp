#include "PackRamp.h"

#include <algorithm>
#include <array>

namespace levelgen {

const PackRamp& PackRamp::For(int pack) {
    // Ten target words is what two columns of five rows show legibly.
    static const std::array<PackRamp, 7> ramps{{
        {3, 5, 2, 5, 0.3, 0.9},  // the first pack's wheels are laid out world by world
        {4, 5, 3, 6, 0.6, 1.0},
        {5, 6, 4, 6, 0.2, 0.6},
        {5, 6, 4, 7, 0.3, 0.9},
        {6, 6, 5, 8, 0.3, 0.9},
        {6, 7, 5, 9, 0.2, 0.6},
        {6, 7, 6, 10, 0.5, 1.0},
    }};
    return ramps[static_cast<std::size_t>(std::clamp(pack, 0, static_cast<int>(ramps.size()) - 1))];
}

}  // namespace levelgen

// The SDL tests need no display or sound card: unless the caller chose drivers, use SDL's dummy
// ones (the lumora processes these tests start inherit them).
#include <cstdlib>

namespace {
const bool kDriversChosen = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace

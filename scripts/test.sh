#!/usr/bin/env bash
# Installs what is missing, checks the layers, builds and runs every test: first the normal
# build, then a build with the address and undefined-behaviour sanitizers (setup.sh runs the
# layer check before it builds), then the browser build (its unit tests under Node, the game in
# headless Chromium). Needs no display and no input.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${LUMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
# The window tests draw with SDL's dummy drivers; no display or sound card is needed.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Each stage says when it began, and the end says how long the run took, passed or not: a run
# that outgrows its time shows where the time went.
stage() { echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"; }
trap 'echo "== test run ended ($([ $? = 0 ] && echo passed || echo failed)) after $((SECONDS / 60)) min $((SECONDS % 60)) s"' EXIT

stage "normal build (build/)"
bash scripts/setup.sh build
(cd build && ctest --output-on-failure -j"$jobs" --timeout 1200)
stage "install and package (build/)"
bash scripts/test-install.sh build

stage "sanitizer build (build-asan/)"
bash scripts/setup.sh build-asan -DLUMORA_SANITIZE=ON -DLUMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
# Leaks count as failures. A GL video driver (x11, offscreen) unloads its modules before the leak
# check, which then reports their memory as leaked; the dummy driver loads none.
leaks=0
[ "$SDL_VIDEODRIVER" = dummy ] && leaks=1
export ASAN_OPTIONS=detect_leaks=$leaks:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 1800 -LE long)

stage "browser build (build-web/)"
bash scripts/web.sh test

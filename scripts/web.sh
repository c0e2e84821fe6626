#!/usr/bin/env bash
# The game in a browser.
#   bash scripts/web.sh           installs what is missing, builds the libraries once (into
#                                 .cache/web, or $LUMORA_WEB_CACHE) and the game into build-web/
#   bash scripts/web.sh serve [PORT]
#                                 serves build-web/ on http://127.0.0.1:PORT/ (default 8080)
#   bash scripts/web.sh test      builds, then runs the unit tests under Node and the game in
#                                 headless Chromium (tests/web)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${LUMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
build=build-web
export NODE_PATH=/usr/share/nodejs  # emcc's JavaScript optimiser needs acorn from there

build_game() {
  bash scripts/setup.sh --web
  bash scripts/web-deps.sh
  # No build while an include runs up the layers.
  python3 scripts/check-layers.py
  local cache
  cache="$(realpath -m "${LUMORA_WEB_CACHE:-.cache/web}")"
  # Node runs the test programs; emcmake's own choice adds a flag Node 20 refuses.
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMORA_WEB_DEPS="$cache/prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
  cmake --build "$build" -j"$jobs"
  echo "Built $build/lumora.html: bash scripts/web.sh serve"
}

case "${1:-build}" in
  build)
    build_game
    ;;
  serve)
    if [ ! -f "$build/lumora.html" ] || [ ! -f "$build/lumora.wasm" ]; then
      echo "Nothing to serve yet: run bash scripts/web.sh first" >&2
      exit 1
    fi
    exec node app/web/serve.mjs "$build" "${2:-8080}"
    ;;
  test)
    build_game
    echo "== unit tests under Node ($build/)"
    (cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 600)
    echo "== the game in headless Chromium (tests/web)"
    # The tests drive Debian's Chromium; the driver must never fetch a browser of its own.
    (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error &&
      LUMORA_WEB_BUILD="$PWD/../../$build" node --test)
    ;;
  *)
    echo "usage: bash scripts/web.sh [build | serve [PORT] | test]" >&2
    exit 2
    ;;
esac

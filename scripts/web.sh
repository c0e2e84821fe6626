#!/usr/bin/env bash
# The game in a browser.
#   bash scripts/web.sh           installs what is missing, builds the libraries once (into
#                                 .cache/web, or $LUMORA_WEB_CACHE) and the game into build-web/
#   bash scripts/web.sh dist      builds, then writes build-web/dist/: the folder a static host
#                                 serves (hashed names, .gz/.br copies, the offline service worker)
#   bash scripts/web.sh serve [PORT]
#                                 serves build-web/dist/ on http://127.0.0.1:PORT/ (default 8080)
#                                 with the headers the README asks of a host
#   bash scripts/web.sh test      writes the dist folder, then runs the unit tests under Node and
#                                 the game in Chromium, Firefox ESR and WebKitGTK (tests/web)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${LUMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
build=build-web
export NODE_PATH=/usr/share/nodejs  # emcc's JavaScript optimiser needs acorn from there

# The tooling's npm packages (the service worker's generator, the browser driver), as locked.
tooling() {
  # The driver must never fetch a browser of its own.
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}

build_game() {
  bash scripts/setup.sh --web
  bash scripts/web-deps.sh
  # The web app's icons are painted by the desktop build's icon tool, a program of this machine.
  bash scripts/setup.sh --target lumora_icon build
  # No build while an include runs up the layers.
  python3 scripts/check-layers.py
  local cache
  cache="$(realpath -m "${LUMORA_WEB_CACHE:-.cache/web}")"
  # Node runs the test programs; emcmake's own choice adds a flag Node 20 refuses.
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMORA_WEB_DEPS="$cache/prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" -DLUMORA_ICON_TOOL="$PWD/build/lumora_icon" >/dev/null
  cmake --build "$build" -j"$jobs"
}

write_dist() {
  tooling
  node app/web/dist.mjs "$build" "$build/dist"
}

case "${1:-build}" in
  build)
    build_game
    echo "Built $build/: bash scripts/web.sh dist writes the folder to serve"
    ;;
  dist)
    build_game
    write_dist
    echo "bash scripts/web.sh serve serves it"
    ;;
  serve)
    if [ ! -f "$build/dist/lumora.html" ] || [ ! -f "$build/dist/sw.js" ]; then
      echo "Nothing to serve yet: run bash scripts/web.sh dist first" >&2
      exit 1
    fi
    exec node app/web/serve.mjs "$build/dist" "${2:-8080}"
    ;;
  test)
    build_game
    write_dist
    echo "== unit tests under Node ($build/)"
    (cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 600)
    echo "== the game in Chromium, Firefox ESR and WebKitGTK (tests/web)"
    # MiniBrowser has no headless mode: a virtual X server of its own for the run.
    # Two files at a time, one on a machine of two cores or fewer: more browsers at once starve the
    # software-drawn games of CPU.
    at_once=2
    [ "$(nproc 2>/dev/null || echo 1)" -le 2 ] && at_once=1
    # A file that hangs (a browser that stopped answering) is stopped after 30 minutes and counts
    # as failed; the longest file takes about 15 on two cores.
    (cd tests/web && LUMORA_WEB_BUILD="$PWD/../../$build/dist" xvfb-run -a node --test --test-concurrency="$at_once" \
      --test-timeout=1800000)
    ;;
  *)
    echo "usage: bash scripts/web.sh [build | dist | serve [PORT] | test]" >&2
    exit 2
    ;;
esac

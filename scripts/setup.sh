#!/usr/bin/env bash
# Installs the Debian packages Lumora needs (only those missing), then configures and builds.
# Usage: scripts/setup.sh [--target NAME] [build-dir] [extra cmake arguments...]
#        scripts/setup.sh --web   (only installs what the browser build and its tests need)
# Installing needs root or sudo; without either it prints the apt-get line to run by hand.
# LUMORA_JOBS sets the number of parallel build jobs (default: all processors).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake g++ pkg-config make libsdl2-dev libx11-dev libsdl2-ttf-dev libpng-dev libpugixml-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core scowl wordnet-base xvfb xauth xdotool python3
  desktop-file-utils appstream lintian dpkg-dev man-db)
# The browser build (scripts/web.sh): emscripten, tclsh for SQLite's single-file source,
# dpkg-dev to unpack Debian's source packages, fonttools to cut the page's font down, and for the
# tests the three engines (Chromium, Firefox ESR, WebKitGTK with its WebDriver, in the tests' own
# small browser on its Python bindings, python3-gi and gir1.2-webkit2-4.1) and an X server for it.
WEB_PACKAGES=(emscripten tcl dpkg-dev cmake make g++ fonts-dejavu-core fonttools chromium firefox-esr
  webkit2gtk-driver libwebkit2gtk-4.1-0 python3-gi gir1.2-webkit2-4.1 xvfb xauth)
# The machine's Node.js may come with npm built in; Debian's own packages only when missing.
command -v node >/dev/null || WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null || WEB_PACKAGES+=(npm)

source scripts/apt.sh
if [ "${1:-}" = "--web" ]; then
  ensure_packages --no-recommends "${WEB_PACKAGES[@]}"
  exit 0
fi

target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "${2:?--target needs a name}")
  shift 2
fi
build="${1:-build}"
[ $# -gt 0 ] && shift

ensure_packages "${PACKAGES[@]}"

# No build while an include runs up the layers.
python3 scripts/check-layers.py

jobs="${LUMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" -j"$jobs" ${target[@]+"${target[@]}"}

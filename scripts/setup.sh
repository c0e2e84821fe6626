#!/usr/bin/env bash
# Installs the Debian packages Lumora needs (only those missing), then configures and builds.
# Usage: scripts/setup.sh [--target NAME] [build-dir] [extra cmake arguments...]
# Installing needs root or sudo; without either it prints the apt-get line to run by hand.
# LUMORA_JOBS sets the number of parallel build jobs (default: all processors).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake g++ pkg-config make libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libpugixml-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core scowl wordnet-base xvfb xauth python3
  desktop-file-utils appstream lintian dpkg-dev man-db)

target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "${2:?--target needs a name}")
  shift 2
fi
build="${1:-build}"
[ $# -gt 0 ] && shift

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

install_missing() {
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || return 1
    # With no terminal to ask for a password, sudo must not wait for one.
    if [ -t 0 ]; then sudo=(sudo); else sudo=(sudo -n); fi
  fi
  command -v apt-get >/dev/null || return 1
  ${sudo[@]+"${sudo[@]}"} apt-get update -qq &&
    ${sudo[@]+"${sudo[@]}"} env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if ! install_missing; then
    echo "Could not install the packages Lumora needs (this takes root or sudo)." >&2
    echo "Install them by hand, then run this again:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

# No build while an include runs up the layers.
python3 scripts/check-layers.py

jobs="${LUMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" -j"$jobs" ${target[@]+"${target[@]}"}

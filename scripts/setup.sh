#!/usr/bin/env bash
# Installs what Lumora needs from Debian's packages, then configures and builds.
# Usage: scripts/setup.sh [build-dir] [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake g++ pkg-config make libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpugixml-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core scowl xvfb xauth)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); elif command -v sudo >/dev/null; then SUDO=(sudo); else SUDO=(none); fi
  if [ "${SUDO[0]:-}" = none ] || ! { "${SUDO[@]}" apt-get update -qq && \
       DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq "${missing[@]}" </dev/null; }; then
    echo "Could not install packages. Install them by hand, then run this again:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

build="${1:-build}"
shift || true
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" -j"$jobs"

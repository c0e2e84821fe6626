#!/usr/bin/env bash
# Installs, builds and starts the game. Extra arguments go to lumora.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
exec ./build/lumora "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to lumora
# (for example: bash scripts/play.sh --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --target lumora build
exec ./build/lumora "$@"

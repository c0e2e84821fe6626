#!/usr/bin/env bash
# Start-up to the first presented frame, against a bare SDL2 + SDL_ttf program (bench/bare/)
# that opens the same window and presents one text. Both run alternately, ten times each; the
# game runs two frames, as the first frame is presented when the second begins.
# Target: the game's median at most 2.5 times the bare program's. Exits 1 when missed.
# Usage: bench/measure_startup.sh [path/to/lumora]   (needs a display: DISPLAY or xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/lumora}"
[ -x "$exe" ] || { echo "no lumora binary at $exe" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -O2 -o "$work/bare" bench/bare/bare.cpp $(pkg-config --cflags --libs sdl2 SDL2_ttf)
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
font="$(dirname "$exe")/content/Font.ttf"
[ -f "$font" ] || font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$work/data"
"$exe" --frames 2 --data-dir "$work/data" >/dev/null 2>&1 || { echo "the window does not open" >&2; exit 2; }
ms() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1 || true; e=$(date +%s%N); echo $(( (e - s) / 1000 )); }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
: >"$work/bare.txt"; : >"$work/game.txt"
for _ in $(seq 10); do
  ms "$work/bare" "$font" >>"$work/bare.txt"
  ms "$exe" --frames 2 --data-dir "$work/data" >>"$work/game.txt"
done
bare=$(median <"$work/bare.txt"); game=$(median <"$work/game.txt")
ratio=$(awk -v g="$game" -v b="$bare" 'BEGIN {printf "%.2f", g / b}')
printf 'start-up to the first present: bare %.1f ms, game %.1f ms, ratio %s (target <= 2.5)\n' \
  "$(awk -v u="$bare" 'BEGIN {print u / 1000}')" "$(awk -v u="$game" 'BEGIN {print u / 1000}')" "$ratio"
awk -v r="$ratio" 'BEGIN {exit !(r <= 2.5)}' || { echo "target missed" >&2; exit 1; }

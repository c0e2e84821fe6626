#!/usr/bin/env bash
# Peak resident memory of the game in an X11 window (540 x 960, the game's own renderer choice):
# while the bot plays five levels, and on each screen and pop-up over the menu (reached with
# xdotool by the same clicks as bench/measure_idle_screens.sh, peak taken when it has settled),
# beside the peer (Debian's tuxtype on its menu) and a bare SDL2 + SDL_ttf window
# (bench/bare/bare.cpp) measured in the same run. Target: <= 30 MiB everywhere.
# Usage: bench/measure_memory.sh [path/to/lumora] [runs]   (default 3 runs, the median printed
#   with the range). LUMORA_MEMORY_SCREENS="play calendar" picks what is measured. Installs
#   tuxtype when it is missing. Skips itself (exit 0) without Xvfb or xdotool; exits 1 when a
#   figure misses the target. Not part of the test run.
set -euo pipefail
cd "$(dirname "$0")/.."
exe="$(realpath "${1:-build/lumora}")"
runs="${2:-3}"
[ -x "$exe" ] || { echo "no lumora binary at $exe" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package 'time')" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "skipped: needs xdotool (Debian package 'xdotool')"; exit 0; }
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "skipped: no display and no xvfb-run"; exit 0; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$exe" "$runs"
fi
source bench/window_screens.sh
order=(play "${screens[@]}")
[ -n "${LUMORA_MEMORY_SCREENS:-}" ] && read -r -a order <<<"$LUMORA_MEMORY_SCREENS"

hwm_mib() {  # pid: its peak resident memory so far, MiB
  awk '/^VmHWM:/ {printf "%.1f\n", $2 / 1024}' "/proc/$1/status"
}

play() {  # the bot plays five levels from a fresh install, start to exit
  rm -rf "$work/play"
  mkdir -p "$work/play"
  /usr/bin/time -f '%M' -o "$work/play.kb" timeout 300 "$exe" --autoplay 5 --data-dir "$work/play" >/dev/null 2>&1 ||
    { echo fail; return; }
  awk '{printf "%.1f\n", $1 / 1024}' "$work/play.kb"
}

screen() {  # screen name: peak memory once it is reached and settled
  open_screen "$1" || { echo fail; return; }
  sleep 3  # the pop-up's rise and anything it loads
  hwm_mib "$screen_pid"
  stop "$screen_pid"
}

peer() {  # tuxtype on its menu
  open_peer || { echo fail; return; }
  hwm_mib "$peer_pid"
  stop "$peer_pid"
}

bare() {  # the bare program on the software renderer, as the game chooses here: draw a text, quit
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 /usr/bin/time -f '%M' -o "$work/bare.kb" \
    "$work/bare" "$font" >/dev/null 2>&1 || { echo fail; return; }
  awk '{printf "%.1f\n", $1 / 1024}' "$work/bare.kb"
}

summary() {  # runs' figures: "median (min-max)"
  grep -v fail | sort -n | awk '{a[NR]=$1} END {
    if (!NR) { print "fail"; exit }
    m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    if (NR > 1) printf "%.1f (%.1f-%.1f)\n", m, a[1], a[NR]; else printf "%.1f\n", m }'
}

times_of() {  # function and its arguments, run $runs times
  local i
  for i in $(seq "$runs"); do "$@"; done | summary
}

for name in "${order[@]}"; do
  [ "$name" = play ] || check_screens "$name"
done
find_peer
font="$(dirname "$exe")/content/Font.ttf"
[ -f "$font" ] || font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
g++ -O2 -o "$work/bare" bench/bare/bare.cpp $(pkg-config --cflags --libs sdl2 SDL2_ttf)

echo "peak resident memory, MiB (median of ${runs}, range), X11 window 540 x 960, the game's renderer choice"
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-14s %s  (tuxtype on its menu)\n' "peer" "$(times_of peer)"
printf '%-14s %s  (bench/bare/bare.cpp)\n' "bare window" "$(times_of bare)"
missed=0
for name in "${order[@]}"; do
  if [ "$name" = play ]; then figure=$(times_of play); else figure=$(times_of screen "$name"); fi
  verdict=ok
  awk -v v="${figure%% *}" 'BEGIN {exit !(v + 0 == v && v <= 30)}' || { verdict=MISSED; missed=1; }
  label="$name"
  [ "$name" = play ] && label="play 5 levels"
  printf '%-14s %-20s %s\n' "$label" "$figure" "$verdict"
done
exit "$missed"

#!/usr/bin/env bash
# Idle CPU of the game in an X11 window, screen by screen, beside the peer's (Debian's tuxtype,
# an SDL word game, idling on its menu) measured in the same run. Each screen in a fresh game
# (its own data directory, seeded where a screen needs it: the daily reward, the rate prompt),
# reached by clicking with xdotool, then left alone and measured from /proc/<pid>/stat. The
# game makes its own renderer choice. Targets: <= 1.5 % of a core each, and at most twice the
# peer's menu.
# Usage: bench/measure_idle_screens.sh [path/to/lumora] [seconds]   (default 20 s a screen)
#   LUMORA_IDLE_SCREENS="menu settings" picks screens; LUMORA_IDLE_SHOTS=DIR keeps a screenshot
#   of each (xwd) to check it reached the right screen; LUMORA_IDLE_RUNS=3 takes the median of
#   that many runs. Installs tuxtype when it is missing. Skips itself (exit 0) without Xvfb or
#   xdotool; exits 1 when a screen misses a target. Not part of the test run.
set -euo pipefail
cd "$(dirname "$0")/.."
exe="$(realpath "${1:-build/lumora}")"
seconds="${2:-20}"
[ -x "$exe" ] || { echo "no lumora binary at $exe" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "skipped: needs xdotool (Debian package 'xdotool')"; exit 0; }
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "skipped: no display and no xvfb-run"; exit 0; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$exe" "$seconds"
fi
source bench/window_screens.sh
order=("${screens[@]}")
[ -n "${LUMORA_IDLE_SCREENS:-}" ] && read -r -a order <<<"$LUMORA_IDLE_SCREENS"
runs="${LUMORA_IDLE_RUNS:-1}"
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

share() {  # pid, seconds: the share of a core the process used over that time
  local t0 t1 w0 w1
  t0=$(ticks "$1"); w0=$(date +%s%N)
  sleep "$2"
  t1=$(ticks "$1"); w1=$(date +%s%N)
  awk -v t=$((t1 - t0)) -v hz="$hz" -v w=$(((w1 - w0) / 1000000)) 'BEGIN {printf "%.2f\n", 100 * t / hz / (w / 1000)}'
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

peer() {  # tuxtype idling on its menu
  open_peer || { echo fail; return; }
  share "$peer_pid" "$seconds"
  stop "$peer_pid"
}

measure() {  # screen name
  local name="$1"
  open_screen "$name" || { echo fail; return; }
  sleep 2  # the pop-up's or the screen's opening motion
  share "$screen_pid" "$seconds"
  if [ -n "${LUMORA_IDLE_SHOTS:-}" ]; then
    mkdir -p "$LUMORA_IDLE_SHOTS"
    xwd -silent -id "$screen_wid" >"$LUMORA_IDLE_SHOTS/$name.xwd" 2>/dev/null || true
  fi
  stop "$screen_pid"
}

median_of() {  # function and its arguments, run $runs times
  local i out=()
  for i in $(seq "$runs"); do out+=("$("$@")"); done
  printf '%s\n' "${out[@]}" | grep -v fail | median
}

check_screens "${order[@]}"
find_peer
missed=0
echo "idle share of a core over ${seconds} s (median of ${runs}), X11 window 540 x 960, the game's renderer choice"
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
peer_pct=$(median_of peer)
[ -n "$peer_pct" ] || peer_pct=fail
printf '%-14s %6s %%  (peer: tuxtype on its menu)\n' "peer menu" "$peer_pct"
for name in "${order[@]}"; do
  pct=$(median_of measure "$name")
  [ -n "$pct" ] || pct=fail
  verdict=ok
  awk -v v="$pct" -v p="$peer_pct" 'BEGIN {exit !(v + 0 == v && v <= 1.5 && (p + 0 != p || v <= 2 * p))}' ||
    { verdict=MISSED; missed=1; }
  printf '%-14s %6s %%  peer %6s %%  %s\n' "$name" "$pct" "$peer_pct" "$verdict"
done
exit "$missed"

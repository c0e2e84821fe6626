#!/usr/bin/env bash
# Idle CPU of the game in an X11 window, screen by screen: each screen in a fresh game (its own
# data directory), reached by clicking with xdotool, then left alone and measured from
# /proc/<pid>/stat. The game makes its own renderer choice. Target: <= 5 % of a core each.
# Usage: bench/measure_idle_screens.sh [path/to/lumora] [seconds]   (default 20 s a screen)
#   LUMORA_IDLE_SCREENS="menu sound" picks screens; LUMORA_IDLE_SHOTS=DIR keeps a screenshot of
#   each (xwd) to check it reached the right screen. Skips itself (exit 0) without Xvfb or
#   xdotool; exits 1 when a screen misses the target. Not part of the test run.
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
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Clicks in window coordinates (540 x 960) after the main menu is up; "key:NAME" sends a key.
declare -A steps=(
  [menu]=""
  [sound]="270,798"
  [achievements]="379,799"
  [moregames]="160,799"
  [shop]="300,49"
  [worlds]="270,541"
  [levels]="270,541 150,310"
  [level]=""
)
declare -A args=([level]="--level 0,0,0")
order=(menu sound achievements moregames shop worlds levels level)
[ -n "${LUMORA_IDLE_SCREENS:-}" ] && read -r -a order <<<"$LUMORA_IDLE_SCREENS"
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {  # screen name
  local name="$1" pid wid t0 t1 w0 w1
  mkdir -p "$work/$name"
  # shellcheck disable=SC2086
  "$exe" --data-dir "$work/$name" ${args[$name]:-} >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  sleep 9  # intro 1.5 s, splash 5 s, the menu opening
  wid=""
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || { echo "the game did not start" >&2; echo fail; return; }
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [ -n "$wid" ] && break
    sleep 0.5
  done
  [ -n "$wid" ] || { echo "no window of the game" >&2; echo fail; return; }
  for click in ${steps[$name]}; do
    xdotool mousemove --window "$wid" "${click%,*}" "${click#*,}" click 1
    sleep 3
  done
  sleep 2  # the pop-up's or the screen's opening motion
  t0=$(ticks "$pid"); w0=$(date +%s%N)
  sleep "$seconds"
  t1=$(ticks "$pid"); w1=$(date +%s%N)
  if [ -n "${LUMORA_IDLE_SHOTS:-}" ]; then
    mkdir -p "$LUMORA_IDLE_SHOTS"
    xwd -silent -id "$wid" >"$LUMORA_IDLE_SHOTS/$name.xwd" 2>/dev/null || true
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v t=$((t1 - t0)) -v hz="$hz" -v w=$(((w1 - w0) / 1000000)) 'BEGIN {printf "%.1f\n", 100 * t / hz / (w / 1000)}'
}

missed=0
echo "idle share of a core over ${seconds} s, X11 window 540 x 960, the game's renderer choice"
for name in "${order[@]}"; do
  [ -n "${steps[$name]+set}" ] || { echo "unknown screen $name" >&2; exit 2; }
  pct=$(measure "$name")
  verdict=ok
  awk -v v="$pct" 'BEGIN {exit !(v + 0 == v && v <= 5)}' || { verdict=MISSED; missed=1; }
  printf '%-14s %5s %%  %s\n' "$name" "$pct" "$verdict"
done
exit "$missed"

#!/usr/bin/env bash
# Whole-process figures of the game as a player meets it, each against its target:
#   start to the first drawn frame of the intro (window, software renderer)   < 150 ms
#   peak resident memory while playing (window demo and headless autoplay)    < 80 MB
#   headless autoplay of the whole catalogue on one core, wall time           < 60 s
#   idle window (the main menu, nobody touching it), CPU share of one core    < 5 %
# The CPU per frame during a swipe is measured in-process: build-*/bench_window_swipe.
# Without a display SDL's dummy video driver stands in for the window: the frame is drawn all
# the same, and no software OpenGL is loaded behind it as with the offscreen driver.
# Usage: bench/measure_play.sh [path/to/lumora]   (exits 1 when a target is missed)
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/lumora}"
[ -x "$exe" ] || { echo "no lumora binary at $exe (build first: bash scripts/setup.sh)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package 'time')" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then export SDL_VIDEODRIVER=dummy; fi
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
missed=0
check() {  # name value unit target
  local verdict=ok
  awk -v v="$2" -v t="$4" 'BEGIN {exit !(v < t)}' || { verdict=MISSED; missed=1; }
  printf '%-58s %10s %-3s (target < %s %s) %s\n' "$1" "$2" "$3" "$4" "$3" "$verdict"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
elapsed_ms() {  # runs the command, prints its wall time in ms
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}
peak_mb() {  # peak resident memory of the command in MB
  /usr/bin/time -f '%M' -o "$work/mem" "$@" >/dev/null 2>&1 || true
  awk '{printf "%.1f", $1 / 1024}' "$work/mem"
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"

# 1. Start to the first drawn frame: the run ends right after the intro's first frame was drawn
#    and shown, so its wall time (exit included) bounds the figure from above.
mkdir -p "$work/start"
"$exe" --frames 1 --data-dir "$work/start" >/dev/null 2>&1 || { echo "the window does not open" >&2; exit 2; }
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 3 --runs 20 --export-json "$work/start.json" \
    "$exe --frames 1 --data-dir $work/start" >/dev/null
  start_ms=$(python3 -c "import json,sys; print(round(json.load(open(sys.argv[1]))['results'][0]['median']*1000))" \
    "$work/start.json")
else
  start_ms=$(for _ in $(seq 20); do elapsed_ms "$exe" --frames 1 --data-dir "$work/start"; done | median)
fi
check "start to first drawn frame of the intro (window, median)" "$start_ms" ms 150

# 2. Peak memory while playing: the window demo playing a level at a player's pace, and the
#    headless bot playing 40 levels.
mkdir -p "$work/window" "$work/headless"
window_mb=$(peak_mb timeout 120 "$exe" --autoplay 1 --data-dir "$work/window")
check "peak memory, window demo playing a level" "$window_mb" MB 80
headless_mb=$(peak_mb "$exe" --headless --autoplay 40 --data-dir "$work/headless")
check "peak memory, headless autoplay of 40 levels" "$headless_mb" MB 80

# 3. The whole catalogue, from a fresh install, on one core.
mkdir -p "$work/all"
all_start=$(date +%s%N)
taskset -c 0 "$exe" --headless --autoplay --data-dir "$work/all" >"$work/all.out"
all_end=$(date +%s%N)
all_s=$(awk -v n=$(( (all_end - all_start) / 1000000 )) 'BEGIN {printf "%.1f", n / 1000}')
echo "  $(cat "$work/all.out")"
check "headless autoplay of the whole catalogue, one core" "$all_s" s 60

# 4. Idle window: the main menu after the intro and splash, measured over 10 s.
mkdir -p "$work/idle"
"$exe" --data-dir "$work/idle" >/dev/null 2>&1 &
pid=$!
sleep 9  # intro 1.5 s, splash 5.05 s, the menu opening
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks); w0=$(date +%s%N)
sleep 10
t1=$(ticks); w1=$(date +%s%N)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
hz=$(getconf CLK_TCK)
idle_pct=$(awk -v t=$(( t1 - t0 )) -v hz="$hz" -v w=$(( (w1 - w0) / 1000000 )) 'BEGIN {printf "%.1f", 100 * t / hz / (w / 1000)}')
check "idle window (main menu), share of one core" "$idle_pct" % 5

exit "$missed"

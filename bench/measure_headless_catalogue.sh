#!/usr/bin/env bash
# The whole catalogue played headless by the bot from a fresh install, its saves on disk (one
# durable commit per finished level), against the target of 1.5 s wall time; the same on
# /dev/shm beside it, so the disk's share shows.
# Usage: bench/measure_headless_catalogue.sh [path/to/lumora] [runs]   (default build/lumora, 5)
#   LUMORA_BENCH_CPU=N pins every run to that core (taskset); the data folders go under
#   LUMORA_BENCH_DISK (default: the build folder, which is on disk).
# Prints the median and range of the wall and CPU times; exits 1 when the median misses.
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/lumora}"
runs="${2:-5}"
[ -x "$exe" ] || { echo "no lumora binary at $exe (build first: bash scripts/setup.sh)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package 'time')" >&2; exit 2; }
disk="${LUMORA_BENCH_DISK:-$(dirname "$exe")}"
pin=()
[ -n "${LUMORA_BENCH_CPU:-}" ] && pin=(taskset -c "$LUMORA_BENCH_CPU")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One play-through into a fresh folder under $1; prints "wall cpu" in seconds.
play() {
  local dir
  dir="$(mktemp -d -p "$1" lumora-catalogue.XXXXXX)"
  "${pin[@]}" /usr/bin/time -f '%e %U %S' -o "$work/time" "$exe" --headless --autoplay --data-dir "$dir" \
    >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; rm -rf "$dir"; exit 2; }
  grep -q 'levels finished' "$work/out" || { echo "the bot did not finish:" >&2; cat "$work/out" >&2; exit 2; }
  rm -rf "$dir"
  awk '{printf "%.2f %.2f\n", $1, $2 + $3}' "$work/time"
}
summary() {  # column: median (min-max) over the lines on stdin
  sort -n | awk '{a[NR]=$1} END {m = NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2;
    printf "%.2f (%.2f-%.2f)", m, a[1], a[NR]}'
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$work/disk" ; : >"$work/shm"
for _ in $(seq "$runs"); do
  play "$disk" >>"$work/disk"
  [ -d /dev/shm ] && play /dev/shm >>"$work/shm"
done
wall=$(cut -d' ' -f1 "$work/disk" | summary)
cpu=$(cut -d' ' -f2 "$work/disk" | summary)
echo "on disk ($disk), $runs runs: wall $wall s, CPU $cpu s"
if [ -s "$work/shm" ]; then
  echo "on /dev/shm, $runs runs:       wall $(cut -d' ' -f1 "$work/shm" | summary) s, CPU $(cut -d' ' -f2 "$work/shm" | summary) s"
fi
median=${wall%% *}
if awk -v m="$median" 'BEGIN {exit !(m <= 1.5)}'; then
  echo "target <= 1.5 s on disk: ok"
else
  echo "target <= 1.5 s on disk: MISSED"
  exit 1
fi

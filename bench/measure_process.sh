#!/usr/bin/env bash
# Whole-process cost of `lumora --headless --frames 1`: wall time (start to exit) and peak memory.
# Usage: bench/measure_process.sh [path/to/lumora] [runs]
# Targets: median wall time under 100 ms, peak resident memory under 40 MB. Exits 1 when missed.
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/lumora}"
runs="${2:-30}"
[ -x "$exe" ] || { echo "no lumora binary at $exe (build first: bash scripts/setup.sh)" >&2; exit 2; }

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
args=(--headless --frames 1 --data-dir "$data")
"$exe" "${args[@]}" >/dev/null 2>&1  # warm the file cache and create the store

if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 3 --runs "$runs" --export-json "$data/times.json" "$exe ${args[*]}" >/dev/null
  median_ms=$(python3 -c "import json,sys; print(round(json.load(open(sys.argv[1]))['results'][0]['median']*1000, 1))" \
    "$data/times.json")
else
  times=()
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$exe" "${args[@]}" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  median_us=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}')
  median_ms=$(awk -v u="$median_us" 'BEGIN {printf "%.1f", u / 1000}')
fi

peak_kb=0
if [ -x /usr/bin/time ]; then
  for _ in 1 2 3 4 5; do
    kb=$(/usr/bin/time -v "$exe" "${args[@]}" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}')
    [ "${kb:-0}" -gt "$peak_kb" ] && peak_kb=$kb
  done
  peak_mb=$(awk -v k="$peak_kb" 'BEGIN {printf "%.1f", k / 1024}')
else
  peak_mb="unknown (install the Debian package 'time')"
fi

echo "lumora --headless --frames 1: median wall time ${median_ms} ms over ${runs} runs (target < 100 ms)"
echo "lumora --headless --frames 1: peak resident memory ${peak_mb} MB (target < 40 MB)"
ok=1
awk -v m="$median_ms" 'BEGIN {exit !(m < 100)}' || ok=0
if [ "$peak_kb" -gt 0 ]; then awk -v k="$peak_kb" 'BEGIN {exit !(k < 40 * 1024)}' || ok=0; fi
[ "$ok" -eq 1 ] || { echo "target missed" >&2; exit 1; }

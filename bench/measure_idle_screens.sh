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
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Clicks in window coordinates (540 x 960) after the main menu (or the level) is up.
declare -A steps=(
  [menu]=""
  [settings]="270,798"
  [achievements]="379,799"
  [moregames]="160,799"
  [shop]="300,49"
  [calendar]="150,337"
  [rate]=""
  [daily]=""
  [worlds]="270,541"
  [levels]="270,541 150,310"
  [level]=""
  [pause]="35,45"
  [jar]="55,880"
)
declare -A args=([level]="--level 0,0,0" [pause]="--level 0,0,0" [jar]="--level 0,0,0")
# Stored values a screen needs before the game starts: a visit yesterday (today's reward pops
# up) or enough starts for the rate prompt.
declare -A seeds=(
  [daily]="VremeQuit=text:$(date -d yesterday '+%Y-%m-%d_12:00:00') LevelReward=int:1"
  [rate]="appStartedNumber=int:6"
)
order=(menu settings achievements moregames shop calendar rate daily worlds levels level pause jar)
[ -n "${LUMORA_IDLE_SCREENS:-}" ] && read -r -a order <<<"$LUMORA_IDLE_SCREENS"
runs="${LUMORA_IDLE_RUNS:-1}"
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

seed() {  # data dir, "key=kind:value" ...
  local dir="$1"
  shift
  python3 - "$dir/settings.db" "$@" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
           " int_value INTEGER, text_value TEXT)")
for item in sys.argv[2:]:
    key, rest = item.split("=", 1)
    kind, value = rest.split(":", 1)
    value = value.replace("_", " ")  # spaces would split the list
    if kind == "int":
        db.execute("INSERT OR REPLACE INTO settings VALUES (?, 0, ?, NULL)", (key, int(value)))
    else:
        db.execute("INSERT OR REPLACE INTO settings VALUES (?, 1, NULL, ?)", (key, value))
db.commit()
PY
}

share() {  # pid, seconds: the share of a core the process used over that time
  local t0 t1 w0 w1
  t0=$(ticks "$1"); w0=$(date +%s%N)
  sleep "$2"
  t1=$(ticks "$1"); w1=$(date +%s%N)
  awk -v t=$((t1 - t0)) -v hz="$hz" -v w=$(((w1 - w0) / 1000000)) 'BEGIN {printf "%.2f\n", 100 * t / hz / (w / 1000)}'
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

peer() {  # tuxtype idling on its menu, in a window, without sound
  local home="$work/peer" pid
  mkdir -p "$home"
  HOME="$home" "$peer_exe" --window --nosound >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  sleep 6
  kill -0 "$pid" 2>/dev/null || { echo fail; return; }
  share "$pid" "$seconds"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

measure() {  # screen name
  local name="$1" pid wid
  rm -rf "$work/$name"
  mkdir -p "$work/$name"
  # shellcheck disable=SC2086
  [ -n "${seeds[$name]:-}" ] && seed "$work/$name" ${seeds[$name]}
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
  share "$pid" "$seconds"
  if [ -n "${LUMORA_IDLE_SHOTS:-}" ]; then
    mkdir -p "$LUMORA_IDLE_SHOTS"
    xwd -silent -id "$wid" >"$LUMORA_IDLE_SHOTS/$name.xwd" 2>/dev/null || true
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

median_of() {  # function and its arguments, run $runs times
  local i out=()
  for i in $(seq "$runs"); do out+=("$("$@")"); done
  printf '%s\n' "${out[@]}" | grep -v fail | median
}

for name in "${order[@]}"; do
  [ -n "${steps[$name]+set}" ] || { echo "unknown screen $name" >&2; exit 2; }
done
peer_exe="$(command -v tuxtype || echo /usr/games/tuxtype)"
if [ ! -x "$peer_exe" ]; then
  source scripts/apt.sh
  ensure_packages tuxtype
fi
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

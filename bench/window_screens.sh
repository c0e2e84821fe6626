# Sourced by the window benchmarks (measure_idle_screens.sh, measure_memory.sh): how each screen
# is reached in a fresh game in an X11 window of 540 x 960, and the peer started beside it.
# Sourced once a display is there; expects $exe (the game). Every process started is killed,
# and the scratch folder removed, on exit.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Clicks in window coordinates after the main menu (or the level) is up.
declare -A steps=(
  [menu]=""
  [settings]="270,848"
  [achievements]="419,850"
  [moregames]="119,850"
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
# Every screen: the first launch's how-to-play cards already seen, or they would cover the menu
# and take the clicks meant for the screen.
first_launch_seen="LUMHowToPlaySeen=int:1"
screens=(menu settings achievements moregames shop calendar rate daily worlds levels level pause jar)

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

stop() {  # pid
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Starts the game on a fresh data folder for the screen and clicks its way there. Sets
# screen_pid and screen_wid; returns 1 (the game stopped) when the screen is not reached.
open_screen() {  # screen name
  local name="$1"
  rm -rf "${work:?}/$name"
  mkdir -p "$work/$name"
  # shellcheck disable=SC2086
  seed "$work/$name" $first_launch_seen ${seeds[$name]:-}
  # shellcheck disable=SC2086
  "$exe" --data-dir "$work/$name" ${args[$name]:-} >/dev/null 2>&1 &
  screen_pid=$!
  pids+=("$screen_pid")
  sleep 9  # intro 1.5 s, splash 5 s, the menu opening
  screen_wid=""
  for _ in $(seq 20); do
    kill -0 "$screen_pid" 2>/dev/null || { echo "the game did not start" >&2; return 1; }
    screen_wid=$(xdotool search --onlyvisible --pid "$screen_pid" 2>/dev/null | head -1) && [ -n "$screen_wid" ] && break
    sleep 0.5
  done
  [ -n "$screen_wid" ] || { echo "no window of the game" >&2; stop "$screen_pid"; return 1; }
  local click
  for click in ${steps[$name]}; do
    xdotool mousemove --window "$screen_wid" "${click%,*}" "${click#*,}" click 1
    sleep 3
  done
}

check_screens() {  # screen names: all known, or exit 2
  local name
  for name in "$@"; do
    [ -n "${steps[$name]+set}" ] || { echo "unknown screen $name" >&2; exit 2; }
  done
}

# The peer, Debian's tuxtype (an SDL word game), installed when missing. Sets peer_exe.
find_peer() {
  peer_exe="$(command -v tuxtype || echo /usr/games/tuxtype)"
  if [ ! -x "$peer_exe" ]; then
    source scripts/apt.sh
    ensure_packages tuxtype
  fi
}

# The peer on its menu, in a window, without sound. Sets peer_pid; returns 1 when it stopped.
open_peer() {
  local home="$work/peer"
  mkdir -p "$home"
  HOME="$home" "$peer_exe" --window --nosound >/dev/null 2>&1 &
  peer_pid=$!
  pids+=("$peer_pid")
  sleep 6
  kill -0 "$peer_pid" 2>/dev/null
}

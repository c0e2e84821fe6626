# Installing Debian packages, shared by the set-up scripts (sourced, not run).
# apt-get runs as root, through sudo when we are not root; with no terminal sudo never waits
# for a password.

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
    return
  fi
  command -v sudo >/dev/null || return 1
  if [ -t 0 ]; then sudo "$@"; else sudo -n "$@"; fi
}

# missing_packages PKG...: prints the ones that are not installed, one a line.
missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# How long apt-get waits for another install (or the desktop's automatic updates) to let go of
# the package manager's lock, in seconds.
APT_LOCK_WAIT="${LUMORA_APT_LOCK_WAIT:-600}"

# can_be_root: true when root is at hand (being root, or sudo that needs no password here).
can_be_root() {
  [ "$(id -u)" -eq 0 ] && return 0
  command -v sudo >/dev/null || return 1
  if [ -t 0 ]; then return 0; fi
  sudo -n true 2>/dev/null
}

# say_if_busy: says so when another program holds the package manager's lock right now.
say_if_busy() {
  local lock
  command -v flock >/dev/null || return 0
  for lock in /var/lib/dpkg/lock-frontend /var/lib/apt/lists/lock; do
    [ -d "${lock%/*}" ] || continue
    if ! as_root flock -n "$lock" true 2>/dev/null; then
      echo "The package manager is busy (another install, or automatic updates); waiting up to $APT_LOCK_WAIT s for it to finish..."
      return 0
    fi
  done
}

# apt_run ARGS...: apt-get as root, waiting a bounded time for the lock; its errors are kept in
# $APT_ERRORS for the message when it fails.
apt_run() {
  say_if_busy
  local err rc=0
  err="$(mktemp)"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$APT_LOCK_WAIT" "$@" </dev/null 2>"$err" || rc=$?
  cat "$err" >&2
  cat "$err" >>"$APT_ERRORS"
  rm -f "$err"
  return "$rc"
}

# ensure_packages [--no-recommends] PKG...: installs the missing ones. When that cannot be
# done here it prints the line to run by hand (and why) and exits.
ensure_packages() {
  local options=()
  if [ "${1:-}" = "--no-recommends" ]; then
    options=(--no-install-recommends)
    shift
  fi
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  APT_ERRORS="$(mktemp)"
  if command -v apt-get >/dev/null && can_be_root && apt_run update -qq &&
    apt_run install -y -qq ${options[@]+"${options[@]}"} "${missing[@]}"; then
    rm -f "$APT_ERRORS"
    return 0
  fi
  local lock_line
  lock_line="$(grep -m1 -E 'Could not get lock|Unable to acquire|Unable to lock' "$APT_ERRORS" 2>/dev/null || true)"
  rm -f "$APT_ERRORS"
  if ! command -v apt-get >/dev/null; then
    echo "Could not install the packages Lumora needs: this machine has no apt-get." >&2
  elif [ -n "$lock_line" ]; then
    echo "Could not install the packages Lumora needs: the package manager stayed busy for $APT_LOCK_WAIT s" >&2
    echo "(another install, or automatic updates, holds its lock: $lock_line)." >&2
    echo "Wait for it to finish (or set LUMORA_APT_LOCK_WAIT to wait longer), then run this again, or install them by hand:" >&2
  elif ! can_be_root; then
    echo "Could not install the packages Lumora needs (this takes root or sudo)." >&2
    echo "Install them by hand, then run this again:" >&2
  else
    echo "Could not install the packages Lumora needs: apt-get failed (see its messages above)." >&2
    echo "Install them by hand, then run this again:" >&2
  fi
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
}

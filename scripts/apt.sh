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

# ensure_packages [--no-recommends] PKG...: installs the missing ones. When that cannot be
# done here it prints the line to run by hand and exits.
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
  if command -v apt-get >/dev/null && as_root apt-get update -qq &&
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ${options[@]+"${options[@]}"} "${missing[@]}" </dev/null; then
    return 0
  fi
  echo "Could not install the packages Lumora needs (this takes root or sudo)." >&2
  echo "Install them by hand, then run this again:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
}

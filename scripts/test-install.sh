#!/usr/bin/env bash
# Installs a finished build the way a player or a packager would and checks what lands:
# `cmake --install` into a temporary DESTDIR, the installed game started from another folder,
# the desktop entry, metainfo and manual page validated, the Debian package built and linted.
# As root on CI it also installs the package with apt-get and removes it again.
# Usage: scripts/test-install.sh [build-dir]   (called by scripts/test.sh after the normal build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# The game keeps its progress away from the player's own folder.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"
unset LUMORA_CONTENT
mkdir -p "$HOME" "$work/elsewhere"

echo "== cmake --install into a DESTDIR"
prefix=/opt/lumora-test
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" >"$work/install.log"
root="$work/root$prefix"
sizes=(48 64 128 256 512)
expected=(bin/lumora share/lumora/Lexitome.xml share/lumora/product.cfg share/lumora/Font.ttf
  share/applications/lumora.desktop share/metainfo/com.lumoragames.lumora.metainfo.xml
  share/man/man6/lumora.6 share/icons/hicolor/scalable/apps/lumora.svg share/doc/lumora/copyright)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/lumora.png"); done
for file in "${expected[@]}"; do
  [ -s "$root/$file" ] || fail "cmake --install did not install $file"
done
unexpected="$(cd "$work/root" && find . -type f | grep -v "^./${prefix#/}/" || true)"
[ -z "$unexpected" ] || fail "installed outside the prefix: $unexpected"
pass "installed $(cd "$root" && find . -type f | wc -l) files under the prefix"

# Each PNG is as large as the folder it sits in says (width and height from the IHDR chunk).
for size in "${sizes[@]}"; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/lumora.png"
  [ -s "$png" ] || continue
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w x $h" = "$size x $size" ] || fail "icon ${size}x${size} is $w x $h"
done
svg="$root/share/icons/hicolor/scalable/apps/lumora.svg"
if [ -s "$svg" ]; then
  grep -q '<svg' "$svg" || fail "the scalable icon is not an SVG"
fi

echo "== the installed game, started from another folder"
exe="$root/bin/lumora"
if (cd "$work/elsewhere" && "$exe" --headless --frames 1 --data-dir "$work/data" >"$work/run.out" 2>&1); then
  pass "--headless --frames 1"
else
  fail "--headless --frames 1 exited $?: $(cat "$work/run.out")"
fi
if (cd "$work/elsewhere" && "$exe" --check-content >"$work/check.out" 2>&1); then
  grep -qF "$root/share/lumora/Lexitome.xml: no problems" "$work/check.out" &&
    pass "--check-content read the installed level file" ||
    fail "--check-content checked another file: $(cat "$work/check.out")"
else
  fail "--check-content exited $?: $(cat "$work/check.out")"
fi
# Alone in a folder the binary finds no content and names every folder it tried.
configured="$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")"
if [ -d "$configured/share/lumora" ]; then
  echo "skip: the lone binary would find $configured/share/lumora"
else
  mkdir -p "$work/lone/bin"
  cp "$exe" "$work/lone/bin/"
  code=0
  (cd "$work/elsewhere" && "$work/lone/bin/lumora" --headless --frames 1 >"$work/lone.out" 2>&1) || code=$?
  if [ "$code" -ne 1 ]; then
    fail "without content the game exited $code: $(cat "$work/lone.out")"
  else
    for dir in "$work/lone/bin/content" "$work/lone/share/lumora" "$configured/share/lumora"; do
      grep -qF "$dir" "$work/lone.out" || fail "the missing-content message does not name $dir: $(cat "$work/lone.out")"
    done
    pass "without content: $(cat "$work/lone.out")"
  fi
fi

echo "== desktop entry, metainfo, manual page"
desktop-file-validate "$root/share/applications/lumora.desktop" && pass "desktop-file-validate" ||
  fail "desktop-file-validate"
# lumora: links (friends' puzzle codes) reach the game through its entry.
grep -qx 'MimeType=x-scheme-handler/lumora;' "$root/share/applications/lumora.desktop" &&
  grep -q '^Exec=.*lumora %u$' "$root/share/applications/lumora.desktop" &&
  pass "the entry handles lumora: links" || fail "the entry does not hand lumora: links to the game"
appstreamcli validate --no-net "$root/share/metainfo/com.lumoragames.lumora.metainfo.xml" >"$work/as.out" 2>&1 &&
  pass "appstreamcli validate" || fail "appstreamcli validate: $(cat "$work/as.out")"
page="$root/share/man/man6/lumora.6"
if [ -s "$page" ]; then
  # groff's own complaints (bad requests, lines too long to fit) count as failures too.
  MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>"$work/man.err" >"$work/man.txt" ||
    fail "man -l failed"
  [ -s "$work/man.err" ] && fail "man -l warns: $(cat "$work/man.err")"
  # Every option of --help heads an entry of the page's OPTIONS section.
  awk '/^OPTIONS/ {on = 1; next} /^[A-Z]/ {on = 0} on' "$work/man.txt" >"$work/man-options.txt"
  missing=""
  for option in $("$exe" --help | grep -o '^  --[a-z-]*'); do
    grep -q -- "^       $option\b" "$work/man-options.txt" || missing+=" $option"
  done
  [ -z "$missing" ] && pass "man -l renders every option of --help" || fail "the manual page lacks$missing"
fi

echo "== Debian package"
rm -f "$build"/lumora_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || fail "cpack -G DEB: $(tail -20 "$work/cpack.log")"
deb="$(ls "$build"/lumora_*.deb 2>/dev/null | head -1)"
if [ -n "$deb" ]; then
  dpkg -c "$deb"
  dpkg -f "$deb" Depends | grep -q libsdl2 || fail "the package depends on no SDL library: $(dpkg -f "$deb" Depends)"
  # Lintian refuses nothing but errors here; its warnings are listed for the reader.
  lintian --fail-on error "$deb" 2>/dev/null && pass "lintian: no errors" || fail "lintian found errors"
  if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] && ! dpkg -s lumora >/dev/null 2>&1; then
    echo "== apt-get install and remove the package"
    if DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" </dev/null >"$work/apt.log" 2>&1; then
      dpkg -L lumora | while read -r f; do [ -f "$f" ] && echo "$f"; done >"$work/files"
      (cd "$work/elsewhere" && lumora_exe="$(dpkg -L lumora | grep '/lumora$' | grep games)" &&
        "$lumora_exe" --headless --frames 1 --data-dir "$work/data2" >"$work/apt-run.out" 2>&1) &&
        pass "the packaged game starts" || fail "the packaged game: $(cat "$work/apt-run.out")"
      DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq lumora </dev/null >>"$work/apt.log" 2>&1 ||
        fail "apt-get purge lumora"
      left=""
      while read -r f; do [ -e "$f" ] && left+=" $f"; done <"$work/files"
      for dir in /usr/share/lumora /usr/share/doc/lumora; do [ -e "$dir" ] && left+=" $dir"; done
      [ -z "$left" ] && pass "installed with apt-get and removed cleanly" || fail "left behind after removal:$left"
    else
      fail "apt-get install: $(tail -20 "$work/apt.log")"
    fi
  fi
else
  fail "cpack made no lumora_*.deb"
fi

if [ "$failures" -gt 0 ]; then
  echo "== $failures install checks failed" >&2
  exit 1
fi
echo "== install checks passed"

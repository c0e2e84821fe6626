#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages with Debian's
# emscripten, as static libraries with their headers in CACHE/prefix. Each library is built
# once and kept: a later run only checks its stamp. Editing this script rebuilds them all.
# Usage: scripts/web-deps.sh [CACHE]   (default: $LUMORA_WEB_CACHE, else .cache/web)
# Needs the packages of `scripts/setup.sh --web`, and root or sudo once, to add the deb-src
# entry that `apt-get source` needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt.sh

cache="$(realpath -m "${1:-${LUMORA_WEB_CACHE:-.cache/web}}")"
prefix="$cache/prefix"
jobs="${LUMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
recipe="$(sha256sum "$0" | cut -c1-16)"
# emcc's JavaScript optimiser needs acorn, which Debian keeps here.
export NODE_PATH=/usr/share/nodejs
# Node runs the configure checks that execute; emcmake's default adds a flag Node 20 refuses.
node="$(command -v node)"
mkdir -p "$cache/src" "$cache/build" "$cache/stamps" "$cache/logs" "$prefix/include" "$prefix/lib"

SOURCES=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf pugixml sqlite3 googletest)

# --- source packages -------------------------------------------------------------------------

# apt-get source needs deb-src entries. Most machines have none: add them beside the machine's
# own sources, for the same archive, in a file of our own.
ensure_deb_src() {
  [ -n "$(apt-cache showsrc zlib 2>/dev/null)" ] && return 0
  local codename entries files=() file
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  [ -n "$codename" ] || { echo "web-deps: cannot tell this Debian release's name" >&2; exit 1; }
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [ -f "$file" ] && [ "$file" != /etc/apt/sources.list.d/lumora-deb-src.sources ]; then files+=("$file"); fi
  done
  entries=""
  if [ ${#files[@]} -gt 0 ]; then entries="$(awk -v codename="$codename" -f scripts/deb-src.awk "${files[@]}")"; fi
  if [ -z "$entries" ]; then
    echo "web-deps: no apt source for $codename to take the deb-src entry from" >&2
    exit 1
  fi
  echo "Adding deb-src entries: /etc/apt/sources.list.d/lumora-deb-src.sources"
  if ! echo "$entries" | as_root tee /etc/apt/sources.list.d/lumora-deb-src.sources >/dev/null ||
    ! as_root apt-get update -qq; then
    echo "web-deps: adding the deb-src entry takes root or sudo; as root, write this to" >&2
    echo "/etc/apt/sources.list.d/lumora-deb-src.sources and run apt-get update:" >&2
    echo "$entries" >&2
    exit 1
  fi
}

# The archive's index can list a newer version than its pool still holds: newest first, the
# first one that downloads wins.
fetch() {
  local pkg="$1" dest="$cache/src/$1" v tmp
  [ -f "$dest/VERSION" ] && return 0
  rm -rf "$dest"
  for v in $(apt-cache showsrc "$pkg" | awk '/^Version:/ { print $2 }' | sort -u | sort -rV); do
    tmp="$(mktemp -d "$cache/src/.fetch.XXXXXX")"
    if (cd "$tmp" && apt-get source -qq "$pkg=$v") >"$cache/logs/fetch-$pkg.log" 2>&1; then
      echo "$v" >"$tmp/VERSION"
      mv "$tmp" "$dest"
      return 0
    fi
    rm -rf "$tmp"
  done
  echo "web-deps: cannot download the source package $pkg" >&2
  cat "$cache/logs/fetch-$pkg.log" >&2
  exit 1
}

src() { find "$cache/src/$1" -mindepth 1 -maxdepth 1 -type d | head -n 1; }

# --- building --------------------------------------------------------------------------------

# step NAME SOURCE-PACKAGE: runs build_NAME unless its stamp says it is built from that source
# with this recipe. Output goes to a log, shown when the step fails. Call it as a plain
# statement: bash ignores `set -e` in anything whose status is tested.
step() {
  local name="$1" log="$cache/logs/$1.log" key
  key="$recipe $(cat "$cache/src/$2/VERSION")"
  [ "$(cat "$cache/stamps/$name" 2>/dev/null)" = "$key" ] && return 0
  echo "Building $name for the browser"
  (
    trap '[ $? -eq 0 ] || { echo "web-deps: building '"$name"' failed; the end of '"$log"':"; tail -n 40 "'"$log"'"; } >&2' EXIT
    "build_$name" "$(src "$2")" >"$log" 2>&1
  )
  echo "$key" >"$cache/stamps/$name"
}

# compile OUT-DIR COMPILER FLAGS... -- FILES...: every file in parallel, one object each.
compile() {
  local out="$1" cc="$2" flags=() f
  shift 2
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  rm -rf "$out" && mkdir -p "$out"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'f="$1"; shift; o="$(basename "${f%.*}").o"; "$@" -c "$f" -o "'"$out"'/$o"' _ {} "$cc" "${flags[@]}"
}

archive() { rm -f "$prefix/lib/$1" && emar rcs "$prefix/lib/$1" "$2"/*.o; }

emcmake_build() {  # emcmake_build NAME SOURCE CMAKE-ARGS...
  local build="$cache/build/$1" source="$2"
  shift 2
  rm -rf "$build"
  emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$node" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$build" -j"$jobs"
  cmake --install "$build"
}

# zlib's own build files are not in Debian's tarball: its sources are few, compile them directly.
build_zlib() {
  cd "$1"
  compile "$cache/build/zlib" emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -- \
    adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c infback.c \
    inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
  archive libz.a "$cache/build/zlib"
  cp zlib.h zconf.h "$prefix/include/"
}

build_png() {
  cd "$1"
  cp scripts/pnglibconf.h.prebuilt "$prefix/include/pnglibconf.h"
  compile "$cache/build/png" emcc -O2 -I"$prefix/include" -- \
    png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c pngrutil.c \
    pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
  archive libpng.a "$cache/build/png"
  cp png.h pngconf.h "$prefix/include/"
}

# Against our zlib, not a copy of its own; the game's text needs no shaping, so no harfbuzz.
build_freetype() {
  emcmake_build freetype "$1" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include"
}

# Only what the game uses: video, events, audio, timers.
build_sdl() {
  emcmake_build sdl "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF \
    -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF
}

build_ttf() {
  cd "$1"
  compile "$cache/build/ttf" emcc -O2 -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" -- SDL_ttf.c
  archive libSDL2_ttf.a "$cache/build/ttf"
  cp SDL_ttf.h "$prefix/include/SDL2/"
}

build_pugixml() {
  cd "$1"
  compile "$cache/build/pugixml" em++ -O2 -- src/pugixml.cpp
  archive libpugixml.a "$cache/build/pugixml"
  cp src/pugixml.hpp src/pugiconfig.hpp "$prefix/include/"
}

# Debian's SQLite source has no single-file build: generate it (host tools and tclsh), then
# compile that. One thread; no WAL, so after each commit the whole save is in the one file the
# browser's storage keeps.
build_sqlite() {
  local gen="$cache/build/sqlite-gen"
  rm -rf "$gen" && mkdir -p "$gen"
  (cd "$gen" && "$1/configure" --disable-tcl && make sqlite3.c)
  compile "$cache/build/sqlite" emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0 -- "$gen/sqlite3.c"
  archive libsqlite3.a "$cache/build/sqlite"
  cp "$gen/sqlite3.h" "$gen/sqlite3ext.h" "$prefix/include/"
}

# For the engine tests that run under Node.
build_gtest() {
  emcmake_build gtest "$1" -Dgtest_disable_pthreads=ON
}

# --- main ------------------------------------------------------------------------------------

for tool in emcc emcmake apt-get dpkg-source tclsh; do
  command -v "$tool" >/dev/null || { echo "web-deps: $tool is missing: run bash scripts/setup.sh --web" >&2; exit 1; }
done
ensure_deb_src
for pkg in "${SOURCES[@]}"; do fetch "$pkg"; done

# Three independent lanes; SDL's configure is the long one.
lanes=()
(step sdl libsdl2) &
lanes+=($!)
(step zlib zlib; step png libpng1.6; step freetype freetype) &
lanes+=($!)
(step sqlite sqlite3; step pugixml pugixml; step gtest googletest) &
lanes+=($!)
failed=0
for lane in "${lanes[@]}"; do wait "$lane" || failed=1; done
[ "$failed" -eq 0 ] || { echo "web-deps: failed" >&2; exit 1; }
step ttf libsdl2-ttf
echo "Browser libraries ready in $prefix"

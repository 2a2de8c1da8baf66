#!/usr/bin/env bash
# Builds Plumtuck for the browser into build/web/site, and with --serve PORT serves it.
#
#   bash scripts/web.sh               build (installs emscripten and what else is missing)
#   bash scripts/web.sh --serve 8080  build, then serve build/web/site on port 8080
#
# The libraries the game links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, freetype, sqlite3)
# are built for WebAssembly once, from Debian's own source packages, into a cache outside
# the checkout keyed by their versions and emscripten's (PLUMTUCK_WEB_CACHE, default
# ~/.cache/plumtuck-web), so a fresh clone reuses them. The sprites and sounds come from
# the release build's generators (build/release/generated). JOBS sets the job count.
# PLUMTUCK_WEB_BIND (default 127.0.0.1) is the address --serve listens on: 0.0.0.0 lets a
# phone on the same network reach it.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
# shellcheck source=scripts/jobs.sh
source scripts/jobs.sh

serve=""
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve="${2:?--serve needs a port}"; shift 2 ;;
    *) echo "usage: $0 [--serve PORT]" >&2; exit 2 ;;
  esac
done

bash scripts/deps.sh web
# emcc checks its own installation at every call otherwise, seconds each time.
export EMCC_SKIP_SANITY_CHECK=1

# --- the wasm libraries, from Debian's source packages ---------------------------------
EMVER=$(dpkg-query -W -f='${Version}' emscripten)
CACHE_ROOT=${PLUMTUCK_WEB_CACHE:-$HOME/.cache/plumtuck-web}
SRC_PKGS=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3)

# A deb-src copy of the machine's own apt sources, in a private apt state folder: the system's
# apt state is not touched.
APT_DIR=$CACHE_ROOT/apt
apt_opts=(-o Dir::Etc::SourceList="$APT_DIR/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o Dir::State::Lists="$APT_DIR/lists" -o Dir::Cache="$APT_DIR/cache" -o Debug::NoLocking=1)
[ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)  # else apt warns of its _apt user
apt_private_update() {
  mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
  : >"$APT_DIR/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && { grep -E '^deb ' "$f" || true; } | sed 's/^deb /deb-src /' >>"$APT_DIR/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do  # deb822: one deb-src line per suite
    [ -f "$f" ] && awk '
      function flush() { if (t ~ /(^| )deb( |$)/ && u != "") for (i = 1; i <= ns; i++)
                           print "deb-src [signed-by=" k "] " u " " s[i] c; t = u = c = k = ""; ns = 0 }
      /^Types:/ {t = $0} /^URIs:/ {u = $2} /^Suites:/ {ns = split(substr($0, 8), s, " ")}
      /^Components:/ {c = substr($0, 12)} /^Signed-By:/ {k = $2} /^$/ {flush()} END {flush()}' "$f" \
      >>"$APT_DIR/sources.list"
  done
  apt-get "${apt_opts[@]}" update -qq
}

# The version of each source package, as the archive has it: the cache's key.
versions_file=$CACHE_ROOT/versions-$EMVER.txt
if [ ! -s "$versions_file" ] || [ -n "${PLUMTUCK_WEB_REFRESH:-}" ]; then
  mkdir -p "$CACHE_ROOT"
  apt_private_update
  for p in "${SRC_PKGS[@]}"; do
    v=$(apt-cache "${apt_opts[@]}" showsrc "$p" | awk '/^Version:/ {print $2; exit}')
    [ -n "$v" ] || { echo "web.sh: no source package $p in the apt sources" >&2; exit 1; }
    echo "$p $v"
  done >"$versions_file"
fi
key=$( (echo "emscripten $EMVER"; cat "$versions_file"; cat scripts/web-deps.sh) | sha1sum | cut -c1-12)
DEPS=$CACHE_ROOT/deps-$key
if [ ! -f "$DEPS/.complete" ]; then
  echo "Building the wasm libraries into $DEPS (once)"
  [ -d "$APT_DIR/lists" ] || apt_private_update
  rm -rf "$DEPS.tmp"
  mkdir -p "$DEPS.tmp/src"
  (cd "$DEPS.tmp/src" && while read -r p v; do
     apt-get "${apt_opts[@]}" source --download-only -qq "$p=$v"
   done <"$versions_file")
  JOBS=$jobs bash scripts/web-deps.sh "$DEPS.tmp/src" "$DEPS.tmp"
  rm -rf "$DEPS.tmp/src" "$DEPS.tmp/build"
  touch "$DEPS.tmp/.complete"
  rm -rf "$DEPS"
  mv "$DEPS.tmp" "$DEPS"
fi

# --- the sprites and sounds, drawn by our own generators on this machine ---------------
bash scripts/deps.sh build
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target art sound

# --- the game -----------------------------------------------------------------------
export NODE_PATH=/usr/share/nodejs  # the optimising link runs acorn from Debian's package
if [ ! -f build/web/CMakeCache.txt ]; then
  emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DPLUMTUCK_STORE_TESTS=OFF -DPLUMTUCK_WEB_DEPS="$DEPS" \
    -DPLUMTUCK_WEB_GENERATED="$ROOT/build/release/generated" >/dev/null
else
  cmake -S . -B build/web -DPLUMTUCK_WEB_DEPS="$DEPS" -DPLUMTUCK_WEB_GENERATED="$ROOT/build/release/generated" >/dev/null
fi
cmake --build build/web -j "$jobs" --target plumtuck_site
echo "The game for the browser: build/web/site"

if [ -n "$serve" ]; then
  bind=${PLUMTUCK_WEB_BIND:-127.0.0.1}
  echo "Serving on http://$bind:$serve/ (Ctrl-C stops it)"
  exec python3 -m http.server "$serve" --bind "$bind" --directory build/web/site
fi

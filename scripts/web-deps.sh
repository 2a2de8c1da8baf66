#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly, all static, from Debian's source packages.
# Usage: scripts/web-deps.sh SOURCES_DIR PREFIX   (scripts/web.sh calls it; its text is part
# of the cache key, so a change here rebuilds the cache)
set -euo pipefail
SRC=$(realpath "$1")
PREFIX=$(realpath "$2")
JOBS=${JOBS:-$(nproc)}
BUILD=$PREFIX/build
mkdir -p "$BUILD"

unpack() {  # unpack NAME: the upstream tarball of source package NAME, into $BUILD/NAME
  local tarball
  tarball=$(ls "$SRC/$1"_*.orig.tar.* | head -1)
  rm -rf "${BUILD:?}/$1"
  mkdir -p "$BUILD/$1"
  tar -xf "$tarball" -C "$BUILD/$1" --strip-components=1
}

cmake_lib() {  # cmake_lib NAME OPTIONS...
  local name=$1
  shift
  emcmake cmake -S "$BUILD/$name" -B "$BUILD/$name/out" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$BUILD/$name.log" 2>&1
  cmake --build "$BUILD/$name/out" -j "$JOBS" >>"$BUILD/$name.log" 2>&1
  cmake --install "$BUILD/$name/out" >>"$BUILD/$name.log" 2>&1
  echo "  built $name"
}

unpack libsdl2
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
unpack freetype
cmake_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
unpack libsdl2-ttf
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
unpack libsdl2-image
cmake_lib libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG=ON
unpack libsdl2-mixer
cmake_lib libsdl2-mixer -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF

# sqlite3's source package is its whole tree: its configure and tclsh make the one-file amalgamation.
unpack sqlite3
(cd "$BUILD/sqlite3" && ./configure >"$BUILD/sqlite3.log" 2>&1 && make sqlite3.c >>"$BUILD/sqlite3.log" 2>&1)
mkdir -p "$PREFIX/lib" "$PREFIX/include"
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$BUILD/sqlite3/sqlite3.c" -o "$BUILD/sqlite3.o"
emar rcs "$PREFIX/lib/libsqlite3.a" "$BUILD/sqlite3.o"
cp "$BUILD/sqlite3/sqlite3.h" "$PREFIX/include/"
echo "  built sqlite3"

#!/usr/bin/env bash
# Installs the Debian packages a task needs, only when some are missing.
# Usage: scripts/deps.sh build|test|window|fuzz|web|browser
set -euo pipefail

build_pkgs=(cmake g++ pkg-config libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
            libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
            libcairo2-dev fonts-dejavu-core vorbis-tools pngquant)
window_pkgs=(xvfb xauth xdotool imagemagick)
fuzz_pkgs=(clang-14 libclang-rt-14-dev llvm-14)
# The browser build (emscripten, acorn for its optimising link, tcl for sqlite3's amalgamation,
# dpkg-dev for apt-get source) and the browser its tests drive.
web_pkgs=(emscripten node-acorn tcl dpkg-dev python3 vorbis-tools fonttools)
browser_pkgs=(chromium)

want=("${build_pkgs[@]}")
case "${1:-build}" in
  build) ;;
  window) want+=("${window_pkgs[@]}") ;;
  test) want+=("${window_pkgs[@]}" "${fuzz_pkgs[@]}") ;;
  fuzz) want+=("${fuzz_pkgs[@]}") ;;
  web) want=("${web_pkgs[@]}") ;;
  browser) want=("${web_pkgs[@]}" "${browser_pkgs[@]}") ;;
  *) echo "usage: $0 build|test|window|fuzz|web|browser" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

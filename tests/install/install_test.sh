#!/usr/bin/env bash
# The installed game runs from wherever its tree is moved:
#   bash tests/install/install_test.sh BUILD_DIR
# installs BUILD_DIR into a scratch prefix, moves the prefix, and from there
# asks for --version, plays a level headless, draws one in the window (under
# Xvfb when it is at hand, else on SDL's offscreen driver) and checks the
# desktop files. One level is taken out of the moved copy: if the game read the
# build tree instead of its own folder, that level would still open.
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }
unset PLUMTUCK_ASSETS PLUMTUCK_GENERATED

cmake --install "$build" --prefix "$scratch/first" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install failed"; }
mv "$scratch/first" "$scratch/moved"
p=$scratch/moved
game=$p/bin/plumtuck
data=$p/share/plumtuck

for f in bin/plumtuck share/plumtuck/Levels/200.txt share/plumtuck/profile.txt share/plumtuck/services.txt \
         share/plumtuck/sprites/1x/item_0.png share/plumtuck/sprites/2x/item_0.png \
         share/plumtuck/icons/128x128/apps/plumtuck.png \
         share/applications/org.plumtuck.Plumtuck.desktop share/metainfo/org.plumtuck.Plumtuck.metainfo.xml \
         share/man/man6/plumtuck.6 share/doc/plumtuck/LICENSE; do
  [[ -e $p/$f ]] || fail "nothing installed at $f"
done
for n in 16 32 48 64 128 256 512; do
  icon=$p/share/icons/hicolor/${n}x${n}/apps/plumtuck.png
  [[ -f $icon ]] || fail "no ${n}x${n} icon"
  size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$icon")
  [[ $size == "${n}x${n}" ]] || fail "the ${n}x${n} icon is $size"
done
ls "$data"/sounds/*.ogg "$data"/sounds/*.wav >/dev/null 2>&1 || fail "no sounds installed"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$p/share/applications/org.plumtuck.Plumtuck.desktop" || fail "the desktop file is not valid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$p/share/metainfo/org.plumtuck.Plumtuck.metainfo.xml" >"$scratch/appstream.log" ||
    { cat "$scratch/appstream.log"; fail "the metainfo is not valid"; }
fi

version=$("$game" --version)
[[ $version =~ ^plumtuck\ [0-9]+(\.[0-9]+)+\ \(commit\ ([0-9a-f]{7,}(-dirty)?|unknown)\)$ ]] ||
  fail "--version printed: $version"

rm "$data/Levels/2.txt"
cd "$scratch"  # nothing is found from the working folder either
out=$("$game" --headless --level 1 --seed 3 --seconds 3 --data-dir "$scratch/player" 2>"$scratch/level1.err") ||
  { cat "$scratch/level1.err"; fail "level 1 failed from the moved copy"; }
[[ $out == *'"state":"Playing","level":1'* ]] || fail "level 1 did not play from the moved copy: $out"
grep -q "Game data from $data, sprites and sounds from $data" "$scratch/player/plumtuck.log" ||
  fail "the game did not say it reads $data: $(grep -m1 'Game data' "$scratch/player/plumtuck.log")"
status=0
"$game" --headless --level 2 --seconds 3 --data-dir "$scratch/player2" >/dev/null 2>&1 || status=$?
[[ $status == 1 ]] || fail "level 2, taken out of the moved copy, still opened (status $status): the build tree was read"

# The window: the board drawn from the installed sprites, with the window's icon.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_AUDIODRIVER=dummy
shot=$scratch/board.png
window=(--level 1 --seed 3 --seconds 2 --screenshot "$shot" --data-dir "$scratch/player3")
if command -v xvfb-run >/dev/null && command -v xauth >/dev/null; then
  env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1080x1920x24" "$game" "${window[@]}" >"$scratch/window.out" 2>&1 ||
    { cat "$scratch/window.out"; fail "the window under Xvfb failed"; }
else
  SDL_VIDEODRIVER=offscreen "$game" "${window[@]}" >"$scratch/window.out" 2>&1 ||
    { cat "$scratch/window.out"; fail "the window failed"; }
fi
[[ -s $shot ]] || fail "no screenshot"
if grep -E "Missing sprite|Missing sound|No window icon" "$scratch/player3/plumtuck.log"; then
  fail "the window lacked some of the installed pictures or sounds"
fi
echo "install test: installed, moved to $p and played from there"

#!/usr/bin/env bash
# A look at every screen: plays the tour of tests/layout/tour.script in the window
# (SDL's software driver, no display needed) at each phone and tablet size, takes a
# picture at each of its "layout" and "# screen:" lines, and puts them side by side
# in one contact sheet per size and one of everything.
#   bash scripts/screens.sh [OUT_DIR]        (default build/screens)
# PLUMTUCK=path/to/plumtuck uses that game instead of building the release one.
# SIZES="360x800 540x960" chooses the sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screens}")"
sizes=(${SIZES:-360x800 390x844 540x960 540x1260 768x1024})
bash scripts/deps.sh window
if [ -z "${PLUMTUCK:-}" ]; then
  source scripts/jobs.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs" --target plumtuck
  PLUMTUCK=./build/release/app/plumtuck
fi
mkdir -p "$out"
rm -f "$out"/*.png
tour=tests/layout/tour.script
for size in "${sizes[@]}"; do
  data="$(mktemp -d)"
  script="$data/tour.script"
  # Each checked screen and each "# screen: NAME" line becomes a numbered picture; the checks
  # themselves are left out, so a screen that fails one is still seen.
  awk -v dir="$out" -v size="$size" '
    /^layout/ || /^# screen:/ {
      name = $0; sub(/^[^#]*# *(screen: *)?/, "", name); sub(/[ (].*$/, "", name)
      printf "shot %s/%s-%02d-%s.png\n", dir, size, ++n, name; next
    }
    { print }' "$tour" > "$script"
  echo "screens.sh: $size"
  env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$PLUMTUCK" --window "$size" --seed 1 --start-time "2026-03-02 10:00:00" \
    --levels tests/scripts/levels/tour --data-dir "$data" --script "$script" >"$data/log" 2>&1 ||
    { echo "screens.sh: the tour stopped at $size:" >&2; grep '^plumtuck:' "$data/log" >&2 || tail -n 5 "$data/log" >&2; }
  rm -rf "$data"
  # One sheet per size: every screen at the same height, named under it.
  montage "$out/$size"-*.png -geometry x480+6+6 -tile 8x -background '#202028' -fill white \
    -pointsize 12 -label '%t' "$out/sheet-$size.png"
done
montage "$out"/sheet-*.png -geometry +0+12 -tile 1x -background '#202028' "$out/sheet.png"
echo "screens.sh: pictures and contact sheets in $out"

#!/usr/bin/env bash
# How many translation units of a build depend on each given header, read from
# the compiler's dependency files: what touching that header would rebuild.
#   scripts/rebuild-count.sh [build-dir] header...
# Run it after a full build (the .d files are written by the compile).
set -euo pipefail
build=build/dev
if [ $# -gt 0 ] && [ -d "$1" ]; then build=$1; shift; fi
[ $# -gt 0 ] || set -- src/game/level_manager.h src/pieces/item.h src/board/square.h
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "$(find "$build" -name '*.o.d' -print -quit 2>/dev/null)" ]; then
  echo "rebuild-count: $build holds no compiled build (no .o.d files); build it first, e.g. cmake --preset dev && cmake --build --preset dev" >&2
  exit 1
fi
for header in "$@"; do
  abs=$root/$header
  [ -f "$abs" ] || { echo "rebuild-count: no header $header under $root" >&2; exit 1; }
  total=0; low=0
  while IFS= read -r d; do
    # The dependency files name a header by its absolute path, or relative to the build
    # folder when the compiler cache rewrites paths under its base folder.
    if grep -qE -- "(^|[ ])($abs|(\.\./)+$header)( |\\\\|$)" "$d"; then
      total=$((total + 1))
      case "$d" in *.dir/board/*|*.dir/pieces/*|*.dir/rules/*)
        case "$d" in */tests/*) ;; *) low=$((low + 1)) ;; esac ;; esac
    fi
  done < <(find "$build" -name '*.o.d')
  echo "$header: $total translation units ($low in board/, pieces/, rules/)"
done

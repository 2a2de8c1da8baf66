#!/usr/bin/env bash
# The folders of src/ are layers; an include may point down, never up:
#   platform <- board <- pieces <- rules <- meta, services <- game
# (meta may use services; services never includes meta). Only platform/sdl/
# (and app/, outside src/) may include SDL, and src/ includes no header from
# outside it (tools/ sit above the game). platform/web/, the browser's back end, is built
# on platform/sdl/ and platform/; nothing of src/ includes it.
#   scripts/check-layers.sh [repo-root]      fails on every include that points up
#   scripts/check-layers.sh --counts [root]  include counts between folders
set -uo pipefail
#   scripts/check-layers.sh --allow LIST      the same, but the upward includes named in
#                                            LIST (lines "file: include") are known debt
counts=0; allow=/dev/null
if [ "${1:-}" = --counts ]; then counts=1; shift; fi
if [ "${1:-}" = --allow ]; then allow=$(realpath "$2"); shift 2; fi
cd "${1:-$(dirname "$0")/..}" || exit 2

folder_of() {  # src/pieces/effects/x.h -> pieces; src/platform/sdl/x.cpp -> platform/sdl
  local p=${1#src/}
  case "$p" in platform/sdl/*) echo platform/sdl ;; platform/web/*) echo platform/web ;; *) echo "${p%%/*}" ;; esac
}
rank_of() {
  case "$1" in
    platform) echo 0 ;; board) echo 1 ;; pieces) echo 2 ;; rules) echo 3 ;;
    meta|services) echo 4 ;; game) echo 5 ;; platform/sdl) echo 6 ;; *) echo -1 ;;
  esac
}
allowed() {  # from to
  local from=$1 to=$2
  [ "$from" = "$to" ] && return 0
  [ "$from" = meta ] && [ "$to" = services ] && return 0
  [ "$from" = services ] && [ "$to" = meta ] && return 1
  [ "$from" = platform/sdl ] && [ "$to" = platform ] && return 0
  [ "$from" = platform/web ] && { [ "$to" = platform ] || [ "$to" = platform/sdl ]; } && return 0
  [ "$to" = platform/sdl ] || [ "$to" = platform/web ] && return 1
  local rf rt; rf=$(rank_of "$from"); rt=$(rank_of "$to")
  [ "$rf" -ge 0 ] && [ "$rt" -ge 0 ] && [ "$rt" -lt "$rf" ]
}

status=0
pairs=$(mktemp); seen=$(mktemp); trap 'rm -f "$pairs" "$seen"' EXIT
while IFS= read -r file; do
  from=$(folder_of "$file")
  while IFS=: read -r line text; do
    inc=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$text")
    if [ -n "$inc" ]; then
      # The game's libraries read only their own headers: none of tools/ or
      # another tree, even through an include folder the build adds.
      if [ $counts = 0 ] && [ ! -e "${file%/*}/$inc" ] && [ ! -e "src/$inc" ]; then
        echo "$file:$line: includes \"$inc\", which is no header of src/"
        status=1
        continue
      fi
      case "$inc" in */*) ;; *) continue ;; esac
      to=$(folder_of "src/$inc")
      [ "$from" != "$to" ] && echo "$from -> $to" >>"$pairs"
      if ! allowed "$from" "$to"; then
        if grep -qxF "$file: $inc" "$allow"; then echo "$file: $inc" >>"$seen"; continue; fi
        [ $counts = 1 ] && continue
        echo "$file:$line: $from/ must not include $inc ($to/ is not below $from/)"
        status=1
      fi
    elif [ $counts = 0 ] && [ "$from" != platform/sdl ] && grep -q '^[[:space:]]*#[[:space:]]*include[[:space:]]*<SDL' <<<"$text"; then
      echo "$file:$line: only platform/sdl/ may include SDL"
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find src -name '*.cpp' -o -name '*.h' | sort)

if [ $counts = 1 ]; then sort "$pairs" | uniq -c | sort -k2; exit 0; fi
while IFS= read -r known; do
  [ -z "$known" ] || [ "${known#\#}" != "$known" ] && continue
  if ! grep -qxF "$known" "$seen"; then
    echo "$known: no longer included; strike it from $allow"
    status=1
  fi
done <"$allow"
left=$(sort -u "$seen" | wc -l)
if [ $status = 0 ]; then
  if [ "$left" = 0 ]; then echo "layers ok: every include of src/ points down"
  else echo "layers ok but for $left known upward includes listed in $allow"; fi
fi
exit $status

#!/usr/bin/env bash
# Plays one flow script headless on a fresh data folder, with a fixed seed and a
# fixed wall clock, so every run is the same. The levels are those of
# tests/scripts/levels/NAME, NAME given by the script's "# levels: NAME" line
# (default win); "# env: NAME=VALUE" lines set the environment of the run. A
# "# window: yes" line plays it in a real window on SDL's software driver
# instead (no display needed), for what only a drawn screen makes; each "# writes: FILE" line names a PNG the script must leave in the
# data folder. The script's exit status is the result (3: a command failed, the
# line is named; 4: a file it must write is missing or no PNG). A "kill" line kills
# the game from outside its own code (SIGKILL) and the run goes on in a new process.
#   run.sh PLUMTUCK_BINARY SCRIPT
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
levels="$(sed -n 's/^# levels: *//p' "$2" | head -n 1)"
window="$(sed -n 's/^# window: *//p' "$2" | head -n 1)"
# "# env: NAME=VALUE" lines: the environment of this run.
while IFS= read -r assignment; do
  [[ -n "$assignment" ]] && export "$assignment"
done < <(sed -n 's/^# env: *//p' "$2")
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
if [ "$window" = yes ]; then
  # SDL keeps some allocations of its drivers until exit.
  run=(env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
       "$1" --window 360x640)
else
  run=("$1" --headless)
fi
# A "kill SECONDS" line ends the game with SIGKILL (nothing of it runs on the way out);
# the run goes on after that line in a new process on the same data folder, started
# SECONDS later, as the player would start it again.
out="$(mktemp)"
trap 'rm -rf "$data" "$out"' EXIT
start="2026-03-02 10:00:00"
from=()
while :; do
  status=0
  "${run[@]}" --seed 1 --start-time "$start" --levels "$here/levels/${levels:-win}" --data-dir "$data" \
    "${from[@]}" --script "$2" >"$out" || status=$?
  cat "$out"
  killed="$(tail -n 1 "$out")"
  if [ "$status" -eq 137 ] && [[ "$killed" =~ ^killed\ at\ line\ ([0-9]+),\ clock\ (.+)$ ]]; then
    from=(--script-from "${BASH_REMATCH[1]}")
    start="${BASH_REMATCH[2]}"
    continue
  fi
  [ "$status" -eq 0 ] || exit "$status"
  break
done
while read -r file; do
  [ -n "$file" ] || continue
  if [ ! -f "$data/$file" ] || [ "$(head -c 8 "$data/$file" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    echo "run.sh: the script did not write the picture $file in the data folder" >&2
    ls -la "$data" >&2
    exit 4
  fi
done < <(sed -n 's/^# writes: *//p' "$2")

#!/usr/bin/env bash
# Plays one flow script headless on a fresh data folder, with a fixed seed and a
# fixed wall clock, so every run is the same. The levels are those of
# tests/scripts/levels/NAME, NAME given by the script's "# levels: NAME" line
# (default win); "# env: NAME=VALUE" lines set the environment of the run.
# The script's exit status is the result (3: a command failed, the line is named).
#   run.sh PLUMTUCK_BINARY SCRIPT
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
levels="$(sed -n 's/^# levels: *//p' "$2" | head -n 1)"
# "# env: NAME=VALUE" lines: the environment of this run.
while IFS= read -r assignment; do
  [[ -n "$assignment" ]] && export "$assignment"
done < <(sed -n 's/^# env: *//p' "$2")
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$1" --headless --seed 1 --start-time "2026-03-02 10:00:00" --levels "$here/levels/${levels:-win}" --data-dir "$data" \
  --script "$2"

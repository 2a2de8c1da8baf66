#!/usr/bin/env bash
# Plays one flow script headless on a fresh data folder, with the levels of
# tests/scripts/levels, a fixed seed and a fixed wall clock, so every run is the
# same. The script's exit status is the result (3: a command failed, the line is named).
#   run.sh PLUMTUCK_BINARY SCRIPT
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$1" --headless --seed 1 --start-time "2026-03-02 10:00:00" --levels "$here/levels" --data-dir "$data" \
  --script "$2"

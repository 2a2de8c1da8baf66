#!/usr/bin/env bash
# Plays the tour of every screen (tour.script) headless on a screen of the given
# size, on a fresh data folder with a fixed seed and wall clock; each "layout" line
# of the tour fails the run when a shown button or label leaves the screen or is
# covered at its centre (the faults are printed).
#   tour.sh PLUMTUCK_BINARY WIDTHxHEIGHT
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$1" --headless --window "$2" --seed 1 --start-time "2026-03-02 10:00:00" \
  --levels "$here/../scripts/levels/tour" --data-dir "$data" --script "$here/tour.script"

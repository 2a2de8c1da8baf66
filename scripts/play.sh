#!/usr/bin/env bash
# Builds the game (release) and plays it. Extra arguments go to the game,
# e.g.  bash scripts/play.sh --level 3 --seed 7
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
exec ./build/release/app/plumtuck "$@"

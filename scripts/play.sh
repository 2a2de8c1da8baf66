#!/usr/bin/env bash
# Builds the game (release) and plays it. Extra arguments go to the game,
# e.g.  bash scripts/play.sh --level 3 --seed 7
# Only the game is built, with the sprites and sounds it loads; the tests and
# benchmarks are left for scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
source scripts/jobs.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target plumtuck
exec ./build/release/app/plumtuck "$@"

#!/usr/bin/env bash
# Builds everything with the sanitizers on and runs the whole test suite. The
# dev build makes an optimised level tool of its own (build/dev/levels-tool): the
# tests of the shipped levels (label "slow") play them with it, where the bot is
# about twenty times faster.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
source scripts/jobs.sh
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
# Short runs of the reliability tools; the long runs and their last figures
# are in the README's Reliability section.
FUZZ_SEED="${FUZZ_SEED:-1}" bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
bash scripts/crash-store.sh "${CRASH_STORE_KILLS:-100}"
# The browser build, played in headless chromium at two phone sizes (tests/web): the
# build's wasm libraries come from a cache outside the checkout (scripts/web.sh).
bash scripts/deps.sh browser
bash scripts/web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/run.mjs

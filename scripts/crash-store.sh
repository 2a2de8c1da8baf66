#!/usr/bin/env bash
# The settings store's crash test. Forks a writer that flushes batches of
# keys (sets, deletes, now and then a clear), kills it at N random moments
# (default 1000) and after each kill checks that the file passes SQLite's
# integrity check and holds exactly the last acknowledged flush or the one
# after it. Then: a store another program holds locked, a read-only file and
# folder, and a full disk (writes failing with ENOSPC through an LD_PRELOAD
# shim), and a store that opens read-only rebuilt at the start, killed at
# random moments of it (N/10 times). Builds its helpers in build/dev, with AddressSanitizer and UBSan.
# Usage: scripts/crash-store.sh [N]     (CRASH_STORE_SEED=S replays a run)
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-1000}
if ! [[ "$kills" =~ ^[0-9]+$ ]] || [ "$kills" -lt 1 ]; then
  echo "usage: $0 [N]" >&2
  exit 2
fi
seed=${CRASH_STORE_SEED:-$(( (RANDOM << 15) | RANDOM ))}

bash scripts/deps.sh build
source scripts/jobs.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target store_crash plumtuck_full_disk -j "$jobs"
helper=build/dev/tests/store/store_crash
shim=$(pwd)/build/dev/tests/store/libplumtuck_full_disk.so

# On the real disk, where flushes sync as on a phone. The read-only case runs
# as an unprivileged user, who must be able to reach the folder.
work=$(mktemp -d "${TMPDIR:-/tmp}/plumtuck-crash-store-XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
passed=0
failed=0
run() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "crash-store: $name FAILED"
    failed=$((failed + 1))
  fi
}
echo "crash-store: $kills kills, seed $seed"
run kills "$helper" kills "$kills" "$work/kills" "$seed"
run rebuilds "$helper" rebuilds "$(( (kills + 9) / 10 ))" "$work/rebuilds" "$seed"
run locked "$helper" locked "$work/locked"
run readonly "$helper" readonly "$work/readonly"
run fulldisk env LD_PRELOAD="$shim" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" \
  "$helper" fulldisk "$work/fulldisk"
echo "crash-store: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

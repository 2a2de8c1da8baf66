#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UBSan on) in build/fuzz and runs each of them for SECONDS (default 600),
# all at once, from its seeds in tests/fuzz/corpus/NAME and its dictionary
# tests/fuzz/NAME.dict. Fails on any crash, leak, timeout, out-of-memory or
# sanitizer report, and on a target that did not run; prints each target's
# executions and executions per second.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (TARGET: fuzz_settings, ...)
# FUZZ_SEED=N fixes the fuzzers' own random seed, so a run can be repeated
# (the test command uses it; a long run by hand explores afresh each time).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${1:-600}
[ $# -gt 0 ] && shift
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: $0 [SECONDS] [TARGET...]" >&2
  exit 2
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

bash scripts/deps.sh fuzz || echo "fuzz: installing clang failed; see above"
if ! command -v clang++-14 >/dev/null || ! command -v clang-14 >/dev/null; then
  echo "fuzz: SKIPPED: clang-14 is not installed, so no fuzz target was built or run"
  exit 0
fi

build=${FUZZ_BUILD_DIR:-build/fuzz}
source scripts/jobs.sh
mkdir -p "$(dirname "$build")"  # the configure log sits beside the build folder
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPLUMTUCK_FUZZ=ON -DBUILD_TESTING=OFF >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --target "${targets[@]}" -j "$jobs"

# Each input gets this long before it counts as a hang.
per_input_timeout=${FUZZ_INPUT_TIMEOUT:-20}
export ASAN_OPTIONS="detect_leaks=1:symbolize=1:handle_abort=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:symbolize=1"

logs=$build/logs
rm -rf "$logs" "$build/findings"
mkdir -p "$logs"
pids=()
for t in "${targets[@]}"; do
  exe=$build/tests/fuzz/$t
  [ -x "$exe" ] || { echo "fuzz: no target $t" >&2; exit 2; }
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  opts=()
  [ -f "tests/fuzz/$t.dict" ] && opts=("-dict=tests/fuzz/$t.dict")
  [ -n "${FUZZ_SEED:-}" ] && opts+=("-seed=$FUZZ_SEED")
  # New inputs go to the first folder (kept between runs); the seeds are only read.
  # The outer timeout catches a fuzzer that stops answering altogether.
  timeout --signal=KILL $((seconds + 300)) "$exe" -max_total_time="$seconds" -timeout="$per_input_timeout" \
    -rss_limit_mb=2048 -print_final_stats=1 "${opts[@]}" -artifact_prefix="$build/findings/$t/" \
    "$build/corpus/$t" "tests/fuzz/corpus/$t" >"$logs/$t.log" 2>&1 &
  pids+=($!)
done
echo "fuzz: running ${targets[*]} for ${seconds} s each (logs in $logs)"

passed=0
failed=0
summary=$build/summary.txt
printf '%-16s %12s %10s %8s %8s %8s  %s\n' target execs exec/s cov corpus rss_mb result >"$summary"
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  rc=0
  wait "${pids[$i]}" || rc=$?
  log=$logs/$t.log
  stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
  execs=$(stat number_of_executed_units)
  rate=$(stat average_exec_per_sec)
  rss=$(stat peak_rss_mb)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  corpus=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$last")
  findings=$(find "$build/findings/$t" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' \) | sort)
  reports=$(grep -E '^fuzz_[a-z_]+: |ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:|^SUMMARY: ' \
    "$log" | head -5 || true)
  why=""
  if [ -n "$findings" ]; then why="finding"
  elif [ -n "$reports" ]; then why="sanitizer report"
  elif [ "$rc" -ne 0 ]; then why="exit status $rc"
  elif [ -z "$execs" ] || [ "$execs" -eq 0 ]; then why="ran no input"
  fi
  if [ -z "$why" ]; then
    result=ok
    passed=$((passed + 1))
  else
    result="FAILED ($why)"
    failed=$((failed + 1))
  fi
  printf '%-16s %12s %10s %8s %8s %8s  %s\n' "$t" "${execs:--}" "${rate:--}" "${cov:--}" "${corpus:--}" \
    "${rss:--}" "$result" >>"$summary"
  if [ -n "$why" ]; then
    echo "fuzz: $t failed ($why); its log is $log"
    [ -n "$reports" ] && sed 's/^/    /' <<<"$reports"
    for f in $findings; do echo "    reproduce: $build/tests/fuzz/$t $f"; done
  fi
done
echo "fuzz: ${seconds} s per target, $(clang++-14 --version | head -1)"
cat "$summary"
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

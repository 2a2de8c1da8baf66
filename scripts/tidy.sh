#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/
# and app/, from the dev build's compile_commands.json; fails on any finding.
#   bash scripts/tidy.sh [FILE-REGEX]     (default: every .cpp of src/ and app/)
# Configures build/dev when it is missing, and makes the one header the build
# generates for those files (the commit for --version). JOBS sets the job count;
# TIDY_CHECKS adds checks to those of .clang-tidy (e.g. the static analyser's).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/dev
jobs=${JOBS:-$(nproc)}
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
[[ -n $tidy ]] || { echo "tidy.sh: run-clang-tidy is missing (Debian package clang-tidy-14)" >&2; exit 1; }
[[ -f $build/compile_commands.json ]] || (cd "$root" && cmake --preset dev >/dev/null)
cmake --build "$build" --target plumtuck_commit_id >/dev/null
files=${1:-"^$root/(src|app)/.*\\.cpp$"}
# The build is GCC's: clang does not know a few of its warning flags.
extra=()
[[ -n ${TIDY_CHECKS:-} ]] && extra=(-checks="$TIDY_CHECKS")
"$tidy" -p "$build" -quiet -j "$jobs" -extra-arg=-Wno-unknown-warning-option "${extra[@]}" "$files" >"$build/tidy.log" 2>&1 ||
  status=$?
sed 's/\x1b\[[0-9;]*m//g' "$build/tidy.log" | grep -E "(warning|error):" | sort -u || true
if [[ ${status:-0} != 0 ]]; then
  echo "tidy.sh: findings above (the whole output: $build/tidy.log)" >&2
  exit 1
fi
echo "tidy.sh: clean"

# Sourced by the build scripts: how many jobs a build (and a test run) takes,
# JOBS when it is set, else one per processor.
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a whole number above 0, not \"$jobs\"" >&2
  exit 2
fi

#!/usr/bin/env bash
# Every figure of the README's "How fast" section, measured again: builds the
# release tree, runs each measurement ROUNDS times (default 3) and prints the
# section's table in Markdown, each figure as the lowest–highest of its rounds,
# under a line that says when, where and from which commit it was made.
#
#   bash bench/figures.sh [ROUNDS] > figures.md
#
# Needs valgrind (the bot's instruction count) and xvfb-run (the window's own
# figures: first frame, idle board, memory); a figure whose tool is missing
# reads "not measured". JOBS sets the build's job count.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-3}"
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
  echo "figures.sh: ROUNDS must be a whole number above 0, not \"$rounds\"" >&2
  exit 2
fi
source scripts/jobs.sh
for tool in jq awk; do
  command -v "$tool" >/dev/null || { echo "figures.sh: needs $tool" >&2; exit 1; }
done

build=build/release
echo "figures.sh: building $build" >&2
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target plumtuck art sound bot_bench cascade_frame_bench \
  map_glide_bench >/dev/null
game="$build/app/plumtuck"
bench="$build/bench"
export SDL_AUDIODRIVER=dummy
load_start=$(cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo "?")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Values gathered over the rounds: figure NAME takes one value per round (`add`),
# `range` prints "lowest–highest" with `decimals` places (a single value alone).
add() { echo "$2" >>"$work/$1"; }
range() {  # name decimals
  [ -s "$work/$1" ] || { echo "not measured"; return; }
  sort -g "$work/$1" | awk -v d="$2" '
    function f(x) { s = sprintf("%." d "f", x); if (d == 0 && x >= 1000) { n = length(s);
      s = substr(s, 1, n - 3) "," substr(s, n - 2) } return s }
    NR == 1 { lo = $1 } { hi = $1 } END { print (f(lo) == f(hi)) ? f(lo) : f(lo) "–" f(hi) }'
}

# One Google Benchmark run as JSON: `bm BINARY OUT [ENV=VALUE...]`.
bm() {
  local binary=$1 out=$2; shift 2
  env "$@" "$binary" --benchmark_format=json >"$out" 2>/dev/null
}
# A counter (or "cpu_time") of the benchmark run named NAME.
field() { jq -r --arg n "$2" --arg f "$3" '.benchmarks[] | select(.run_name == $n or .name == $n) | .[$f]' "$1"; }

for round in $(seq "$rounds"); do
  echo "figures.sh: round $round of $rounds" >&2
  bm "$bench/bot_bench" "$work/bot.json"
  for level in 1 3 5; do
    name="BotPlaysLevel/$level/process_time"
    add "bot_moves_$level" "$(field "$work/bot.json" "$name" moves)"
    add "bot_ms_$level" "$(field "$work/bot.json" "$name" cpu_time)"
  done

  bm "$bench/cascade_frame_bench" "$work/cascade.json" SDL_RENDER_DRIVER=software
  bm "$bench/cascade_frame_bench" "$work/cascade_gl.json" SDL_RENDER_DRIVER=opengl
  bm "$bench/map_glide_bench" "$work/glide.json" SDL_RENDER_DRIVER=software
  for h in 960 1920; do
    for f in wall_median_ms wall_p99_ms; do
      add "cascade_${h}_$f" "$(field "$work/cascade.json" "CascadeFrame/3/$h/iterations:1" "$f")"
      add "glide_${h}_$f" "$(field "$work/glide.json" "MapGlide/$h/iterations:1" "$f")"
    done
  done
  for f in cpu_median_ms cpu_p99_ms; do
    add "cascade_gl_$f" "$(field "$work/cascade_gl.json" "CascadeFrame/3/960/iterations:1" "$f")"
  done

  # The window's own figures: one round of window_figures.sh per round here.
  if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1080x1920x24" bash bench/window_figures.sh "$game" 1 >"$work/window.txt" 2>/dev/null
    while read -r renderer _ _ first _ _ _ cpu _ _ _ rss _; do
      add "first_$renderer" "$first"
      add "idle_$renderer" "$cpu"
      add "rss_$renderer" "$rss"
    done <"$work/window.txt"
  fi
done

# The bot's instructions for one level: the same every run, so measured once.
if command -v valgrind >/dev/null; then
  echo "figures.sh: counting the bot's instructions (callgrind)" >&2
  mkdir -p "$work/data"
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$game" --headless --level 3 --seed 1 --bot \
    --data-dir "$work/data" >/dev/null 2>"$work/callgrind.txt"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.txt" | awk '{printf "%.0f\n", $1 / 1e6}' \
    >"$work/instructions"
fi
size=$(du -scb "$game" "$build"/generated/sprites/{1x,2x} "$build/generated/sounds" assets | tail -1 | cut -f1)
add size_mb "$(awk -v b="$size" 'BEGIN { printf "%.1f", b / 1e6 }')"

commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
dirty=$(git status --porcelain 2>/dev/null | grep -q . && echo " with local changes" || true)
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
cat <<EOF
Made $(date -u '+%Y-%m-%d %H:%M UTC') by \`bash bench/figures.sh $rounds\` (commit $commit$dirty) on
$(nproc) cores of ${cpu:-an unknown processor} (load average $load_start at the start, \
$(cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo "?") at the end): each figure is the lowest–highest of $rounds \
round$( [ "$rounds" = 1 ] || echo s).

| figure | now | how to reproduce |
|---|---|---|
| bot: moves per CPU-second (levels 1, 3, 5) | $(range bot_moves_1 0), $(range bot_moves_3 0), $(range bot_moves_5 0) | \`$bench/bot_bench\` |
| bot: CPU per level (levels 1, 3, 5) | $(range bot_ms_1 0), $(range bot_ms_3 0), $(range bot_ms_5 0) ms | the same |
| bot: instructions for level 3, seed 1 (whole process) | $( [ -s "$work/instructions" ] && echo "$(cat "$work/instructions") M" || echo "not measured") | \`valgrind --tool=callgrind $game --headless --level 3 --seed 1 --bot --data-dir DIR\` |
| frame mid-cascade, 540 × 960, software: median / p99 (wall clock) | $(range cascade_960_wall_median_ms 1) / $(range cascade_960_wall_p99_ms 1) ms | \`SDL_RENDER_DRIVER=software $bench/cascade_frame_bench\` |
| frame mid-cascade, 1080 × 1920, software: median / p99 (wall clock) | $(range cascade_1920_wall_median_ms 1) / $(range cascade_1920_wall_p99_ms 1) ms | the same |
| frame mid-cascade, 540 × 960, OpenGL: median / p99 (main thread's CPU) | $(range cascade_gl_cpu_median_ms 1) / $(range cascade_gl_cpu_p99_ms 1) ms | \`SDL_RENDER_DRIVER=opengl $bench/cascade_frame_bench\` |
| frame while the level map glides, 540 × 960, software: median / p99 (wall clock) | $(range glide_960_wall_median_ms 1) / $(range glide_960_wall_p99_ms 1) ms | \`SDL_RENDER_DRIVER=software $bench/map_glide_bench\` |
| frame while the level map glides, 1080 × 1920, software: median / p99 (wall clock) | $(range glide_1920_wall_median_ms 1) / $(range glide_1920_wall_p99_ms 1) ms | the same |
| first present showing the start screen, ms after \`main()\`: default / OpenGL / software | $(range first_default 0) / $(range first_opengl 0) / $(range first_software 0) | \`xvfb-run -a -s "-screen 0 1080x1920x24" bash bench/window_figures.sh $game\` |
| idle board, CPU seconds per second: default / OpenGL / software | $(range idle_default 2) / $(range idle_opengl 2) / $(range idle_software 2) | the same |
| RSS on the board: default / OpenGL / software | $(range rss_default 0) / $(range rss_opengl 0) / $(range rss_software 0) MB | the same |
| binary + what the game loads | $(range size_mb 1) MB | \`du -scb $game $build/generated/sprites/{1x,2x} $build/generated/sounds assets\` |
EOF

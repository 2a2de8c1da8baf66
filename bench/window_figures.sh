#!/usr/bin/env bash
# The window's figures, as timed commands, medians of ROUNDS runs (default 5):
#  - first frame: ms from main() to the start screen on screen (the game logs
#    "First frame of the game drawn N ms after start"; that frame is also the
#    window's first present);
#  - idle board: CPU seconds per second of 10 s of level 1 on screen, nobody
#    playing (user + system, all threads, startup included), and its peak RSS.
# Each renderer in turn: the one the game takes here, then OpenGL and software by name.
# Run it where there is a display, e.g.
#   xvfb-run -a -s "-screen 0 1080x1920x24" bash bench/window_figures.sh build/release/app/plumtuck
set -euo pipefail
plumtuck="${1:?usage: window_figures.sh PLUMTUCK [ROUNDS]}"
rounds="${2:-5}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

first_frame() {  # renderer
  local d; d="$(mktemp -d)"
  SDL_RENDER_DRIVER="$1" "$plumtuck" --seconds 0.3 --data-dir "$d" >/dev/null 2>&1
  grep -o 'drawn [0-9]* ms' "$d/plumtuck.log" | grep -o '[0-9]*'
  rm -rf "$d"
}

idle_board() {  # renderer -> "cpu_per_second rss_mb"
  local d; d="$(mktemp -d)"
  SDL_RENDER_DRIVER="$1" /usr/bin/time -f '%U %S %M' -o "$d/time" "$plumtuck" --level 1 --seconds 10 \
    --data-dir "$d" >/dev/null 2>&1
  awk '{printf "%.3f %.1f\n", ($1 + $2) / 10, $3 / 1024}' "$d/time"
  rm -rf "$d"
}

for renderer in "" opengl software; do
  ff=(); cpu=(); rss=()
  for _ in $(seq "$rounds"); do
    ff+=("$(first_frame "$renderer")")
    read -r c r < <(idle_board "$renderer")
    cpu+=("$c"); rss+=("$r")
  done
  printf '%-9s first frame %s ms   idle board %s CPU s/s   RSS %s MB\n' "${renderer:-default}" \
    "$(printf '%s\n' "${ff[@]}" | median)" "$(printf '%s\n' "${cpu[@]}" | median)" \
    "$(printf '%s\n' "${rss[@]}" | median)"
done

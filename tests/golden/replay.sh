#!/usr/bin/env bash
# Golden replays: levels 1-5 (copies of the first shipped levels, kept here so
# that new level files do not change them) played by the bot, levels 6 and 7
# (small boards, so that its look-aheads stay cheap) played by the strong bot,
# and recorded swap lists on boards with every kind of cell (levels 90 and 91). The same
# seeds and moves must print the same lines as when they were recorded; a
# difference means the game plays differently. With --record the expected files are written afresh (only when
# a change of the game's behaviour is meant, and say why in the commit).
#   replay.sh PLUMTUCK_BINARY [--record]
# The swap lists (moves.txt) were chosen by record_moves.py.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
plumtuck="$1"
record="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
jobs="$(nproc 2>/dev/null || echo 2)"

play_bot() {  # level seed [weak|strong]
  local data; data="$(mktemp -d "$work/data.XXXX")"
  "$plumtuck" --headless --levels "$here/levels" --level "$1" --seed "$2" --bot ${3:-} --data-dir "$data" 2>/dev/null \
    | grep '^{' | tail -n 1
}
play_moves() {  # level seed swaps
  local data; data="$(mktemp -d "$work/data.XXXX")"
  "$plumtuck" --headless --levels "$here/levels" --level "$1" --seed "$2" --dump --moves "$3" \
    --data-dir "$data" 2>/dev/null | grep '^{'
}
export -f play_bot play_moves
export plumtuck here work

for level in 1 2 3 4 5; do for seed in $(seq 1 10); do echo "$level $seed"; done; done \
  | xargs -P "$jobs" -L 1 bash -c 'play_bot "$0" "$1" > "$work/bot-$0-$1"'
for level in 1 2 3 4 5; do for seed in $(seq 1 10); do cat "$work/bot-$level-$seed"; done; done > "$work/bot.txt"

for level in 6 7; do for seed in 1 2; do echo "$level $seed"; done; done \
  | xargs -P "$jobs" -L 1 bash -c 'play_bot "$0" "$1" strong > "$work/strong-$0-$1"'
for level in 6 7; do for seed in 1 2; do cat "$work/strong-$level-$seed"; done; done > "$work/strong.txt"

n=0
while read -r level seed swaps; do
  n=$((n + 1)); echo "$n $level $seed $swaps"
done < "$here/moves.txt" | xargs -P "$jobs" -L 1 bash -c 'play_moves "$1" "$2" "$3" > "$work/moves-$0"'
: > "$work/moves-out.txt"
for i in $(seq 1 "$(wc -l < "$here/moves.txt")"); do cat "$work/moves-$i" >> "$work/moves-out.txt"; done

if [ "$record" = "--record" ]; then
  cp "$work/bot.txt" "$here/bot.expected"
  cp "$work/strong.txt" "$here/strong.expected"
  cp "$work/moves-out.txt" "$here/moves.expected"
  echo "recorded $(wc -l < "$here/bot.expected") bot lines, $(wc -l < "$here/strong.expected") strong bot lines and $(wc -l < "$here/moves.expected") move lines"
  exit 0
fi

status=0
for f in bot strong moves; do
  actual="$work/$f.txt"; [ "$f" = moves ] && actual="$work/moves-out.txt"
  if ! diff -q "$here/$f.expected" "$actual" >/dev/null; then
    echo "golden $f replay differs from $here/$f.expected (first differences):"
    diff "$here/$f.expected" "$actual" | head -n 6 | cut -c1-400
    status=1
  else
    echo "golden $f replay: $(wc -l < "$actual") lines equal"
  fi
done
exit $status

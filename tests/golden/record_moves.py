#!/usr/bin/env python3
"""Chooses the swap lists of the golden --moves replays.

For each board and seed it plays one move at a time: after each settled move
it reads the board the game printed and picks, with a seeded generator, one of
the swaps that would make a line of three (or any swap when none would), so
most recorded moves are accepted and start a full resolution. Writes
moves.txt: one "level seed swaps" line per replay.
"""
import json, random, subprocess, sys, tempfile

plumtuck, levels, out = sys.argv[1], sys.argv[2], sys.argv[3]
MOVES = int(__import__("os").environ.get("GOLDEN_MOVES", "50"))

def run(level, seed, swaps):
    with tempfile.TemporaryDirectory() as data:
        args = [plumtuck, "--headless", "--levels", levels, "--level", str(level), "--seed", str(seed),
                "--data-dir", data, "--dump", "--moves", ";".join(swaps) if swaps else ""]
        r = subprocess.run(args, capture_output=True, text=True, check=False)
        return [json.loads(l) for l in r.stdout.splitlines() if l.startswith("{")]

def makes_line(board, a, b):
    g = [[(c["piece"] or {}).get("color") if c["piece"] and c["piece"]["kind"] in (0, 1, 2, 3) else None
          for c in row] for row in board]
    rows, cols = len(g), len(g[0])
    (ac, ar), (bc, br) = a, b
    g[ar][ac], g[br][bc] = g[br][bc], g[ar][ac]
    def run_len(c, r, dc, dr):
        col = g[r][c]
        n = 0
        while 0 <= c < cols and 0 <= r < rows and g[r][c] == col:
            n += 1; c += dc; r += dr
        return n
    for (c, r) in (a, b):
        if g[r][c] is None: continue
        if run_len(c, r, 1, 0) + run_len(c, r, -1, 0) - 1 >= 3: return True
        if run_len(c, r, 0, 1) + run_len(c, r, 0, -1) - 1 >= 3: return True
    return False

def movable(cell):
    return cell["piece"] is not None and cell["type"] != 3

lines_out = []
for level in (90, 91):
    for seed in (1, 2, 3):
        rng = random.Random(level * 100 + seed)
        swaps = []
        for k in range(MOVES):
            board = run(level, seed, swaps)[-1]["board"]
            rows, cols = len(board), len(board[0])
            cand, good = [], []
            for r in range(rows):
                for c in range(cols):
                    for dc, dr in ((1, 0), (0, 1)):
                        c2, r2 = c + dc, r + dr
                        if c2 >= cols or r2 >= rows: continue
                        if not (movable(board[r][c]) and movable(board[r2][c2])): continue
                        cand.append(((c, r), (c2, r2)))
                        if makes_line(board, (c, r), (c2, r2)): good.append(((c, r), (c2, r2)))
            pool = good if good and rng.random() < 0.9 else cand
            (a, b) = rng.choice(pool)
            if rng.random() < 0.5: a, b = b, a
            swaps.append(f"{a[0]},{a[1]}>{b[0]},{b[1]}")
        lines_out.append(f"{level} {seed} {';'.join(swaps)}")
        print(level, seed, "done", file=sys.stderr)
open(out, "w").write("\n".join(lines_out) + "\n")

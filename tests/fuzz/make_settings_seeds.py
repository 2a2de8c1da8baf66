#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_settings into corpus/fuzz_settings/.

Each seed is a store file (small 512-byte pages, so the fuzzer mutates few
bytes) followed by a short program of changes and the program's length. Run it
by hand when the store's layout changes; the seeds are kept in the repository.
"""
import os
import random
import sqlite3
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "fuzz_settings")
CREATE = ("CREATE TABLE settings ( key TEXT PRIMARY KEY NOT NULL,"
          " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value)")
APPLICATION_ID = 0x506C546B


def store(rows, pragmas=(), extra_sql=(), ours=True):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "s.db")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size=512")
        for p in pragmas:
            db.execute(p)
        if ours:
            db.execute(CREATE)
            db.execute(f"PRAGMA application_id={APPLICATION_ID}")
            db.execute("PRAGMA user_version=1")
        if rows:
            db.executemany("INSERT INTO settings VALUES (?, ?, ?)", rows)
        for sql in extra_sql:
            db.execute(sql)
        db.commit()
        db.close()
        with open(path, "rb") as f:
            return f.read()


def program(n, length):
    rng = random.Random(n)
    return bytes(rng.randrange(256) for _ in range(length))


GAME = [("Gems", "int", 100), ("Lifes", "int", 5), ("Music", "float", 1.0),
        ("Level.001.StarsCount", "int", 3), ("DateOfExit", "string", "12/23/2024 10:00:00")]
ODD = [("NaN", "float", None), ("neg", "int", -2147483648), ("", "string", ""),
       ("unicodé ключ", "string", "ü\u20ac"), ("big", "float", 3.4e38)]
MANY = [(f"Level{i}", "string", "x" * (i * 7 % 300)) for i in range(60)] + [("long", "string", "y" * 2000)]

SEEDS = {
    "empty-store": store([]),
    "game-keys": store(GAME),
    "odd-values": store(ODD),
    "many-keys": store(MANY),
    "wal-header": store(GAME, pragmas=["PRAGMA journal_mode=WAL"]),
    "utf16-store": store(GAME, pragmas=["PRAGMA encoding='UTF-16le'"]),
    "foreign-table": store([], ours=False, extra_sql=["CREATE TABLE settings (a, b, c)",
                                                      "CREATE TABLE other (x)"]),
    "wrong-type-row": store([("Gems", "int", "many")]),
    "empty-file": b"",
    "not-a-database": b"Gems=100\nLifes=5\n",
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for n, (name, image) in enumerate(sorted(SEEDS.items())):
        prog = program(n, 48)
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(image + prog + bytes([len(prog)]))
    # The same files with no program: open, flush, read back.
    for name in ("game-keys", "odd-values"):
        with open(os.path.join(OUT, name + "-no-changes"), "wb") as f:
            f.write(SEEDS[name] + b"\x00")
    # A header byte (the write version) that makes SQLite open the file read-only.
    image = bytearray(SEEDS["game-keys"])
    image[18] = 3
    with open(os.path.join(OUT, "read-only-header"), "wb") as f:
        f.write(bytes(image) + b"\x00")


if __name__ == "__main__":
    main()

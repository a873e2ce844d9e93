"""pandas read_csv (and numpy loadtxt) on a benchmark file, for comparison with tobu.

    python3 pandas_bench.py read FILE [ROUNDS]
        ROUNDS > 0: times read_csv in process (after one warm-up), prints one JSON line;
        ROUNDS = 0 (default): reads the file once and exits (timing the whole run).
    python3 pandas_bench.py loadtxt FILE ROUNDS
        the same with numpy.loadtxt.
    python3 pandas_bench.py roundtrip FILE OUT
        reads the file and writes it back as text (blank-separated, CR LF lines), once.
    python3 pandas_bench.py roundtrip-each OUTDIR FILE...
        the same for every FILE in turn, one by one, each written to OUTDIR under its name.
"""
import json
import os
import statistics
import sys
import time

import numpy
import pandas


def read(path):
    return pandas.read_csv(path, sep=" ", header=None, engine="c")


def write(table, path):
    table.to_csv(path, sep=" ", header=False, index=False, lineterminator="\r\n")


def load(path):
    return numpy.loadtxt(path, dtype=numpy.float64)


def timed(work, path, rounds):
    result = work(path)
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        result = work(path)
        times.append(time.perf_counter() - start)
    return result, times


def main():
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "roundtrip":
        write(read(path), sys.argv[3])
        return
    if mode == "roundtrip-each":
        for each in sys.argv[3:]:
            write(read(each), os.path.join(path, os.path.basename(each) + ".txt"))
        return
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    work = read if mode == "read" else load
    if rounds == 0:
        work(path)
        return
    result, times = timed(work, path, rounds)
    print("JSON " + json.dumps({
        "tool": "pandas read_csv" if mode == "read" else "numpy loadtxt",
        "file": os.path.basename(path), "bytes": os.path.getsize(path),
        "rows": int(result.shape[0]), "rounds": rounds,
        "median_s": statistics.median(times), "min_s": min(times), "max_s": max(times)}))


if __name__ == "__main__":
    main()

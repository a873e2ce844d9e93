#!/usr/bin/env python3
"""Builds the benchmarks in Release, writes the data files to a temporary folder, and times
tobu side by side with data.table's fread (R), pandas and numpy.

    python3 bench/run_bench.py [--rounds=N] [--build-dir=DIR] [--data=DIR] [--no-build]
                               [--only=loader,startup,commands,batch] [--batch-files=N]
                               [--markdown=FILE]

Needs the packages r-base-core, r-cran-data.table and python3-pandas besides the build's
own. Standard library only; /usr/bin/python3 runs pandas.

In-process figures come from each tool's own clock over repeated reads after a warm-up.
Whole-process figures come from the kernel's accounting of each finished child (wait4):
wall time and peak resident memory. Commands of one comparison run in turn, A B A B ..., so
a drift of the machine's speed touches both; each ratio is the median of the ratios of the
rounds. The machine may be shared: quote medians, and read min-max as the noise.
"""
import argparse
import datetime
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BENCH = os.path.join(ROOT, "bench")
PYTHON = "/usr/bin/python3"


def log(text):
    print(text, file=sys.stderr, flush=True)


def run_quiet(argv, **kwargs):
    subprocess.run(argv, check=True, stdout=subprocess.DEVNULL, **kwargs)


def build(build_dir):
    log(f"building in {build_dir} (Release, TOBU_BENCH=ON)")
    run_quiet(["cmake", "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
               "-DTOBU_BENCH=ON", "-DTOBU_TESTS=OFF"])
    run_quiet(["cmake", "--build", build_dir, "-j2", "--target", "tobu", "tobu_make_bench_data",
               "tobu_run_once", "tobu_loader_bench", "tobu_bare_qt", "tobu_bare_qt_linked",
               "tobu_launcher_first_frame"])


def json_lines(text):
    return [json.loads(line[5:]) for line in text.splitlines() if line.startswith("JSON ")]


def capture(argv):
    return subprocess.run(argv, check=True, capture_output=True, text=True).stdout


def median_range(values):
    return statistics.median(values), min(values), max(values)


# ---- whole processes -------------------------------------------------------------------

def run_once(runner, argv, env):
    """Wall seconds, CPU seconds, peak resident MiB and exit status of one run, as the small
    runner measures them (started from this large process, a command's peak memory would
    count this process's too)."""
    out = subprocess.run([runner] + argv, check=True, capture_output=True, text=True,
                         env=env).stdout.split()
    return {"wall": float(out[0]), "cpu": float(out[1]), "rss_mb": int(out[2]) / 1024.0,
            "status": int(out[3])}


def side_by_side(tools, commands, rounds, warmup=1):
    """commands: list of (label, argv). Runs them in turn, round after round."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    runs = {label: [] for label, _ in commands}
    for round_number in range(warmup + rounds):
        for label, argv in commands:
            result = run_once(tools["run_once"], argv, env)
            if round_number >= warmup:
                runs[label].append(result)
    return runs


def summarise(runs):
    out = {}
    for label, results in runs.items():
        statuses = sorted({r["status"] for r in results})
        out[label] = {
            "wall": median_range([r["wall"] for r in results]),
            "cpu": median_range([r["cpu"] for r in results]),
            "rss_mb": median_range([r["rss_mb"] for r in results]),
            "status": statuses,
        }
    return out


def paired_ratio(runs, a, b, key="wall"):
    return median_range([x[key] / y[key] for x, y in zip(runs[a], runs[b])])


def ratio_table(report, runs, pairs):
    """pairs: (label, A, B); the ratios A/B of wall and of CPU time, round by round."""
    report.table(["ratio", "wall, median (min–max)", "cpu"],
                 [[label, fmt_range(paired_ratio(runs, a, b)),
                   fmt_range(paired_ratio(runs, a, b, "cpu"))] for label, a, b in pairs])


# ---- the figures ---------------------------------------------------------------------------

class Report:
    def __init__(self):
        self.lines = []
        self.goals = []

    def goal(self, what, triple, target, met):
        """One of the issue's goals: the measured median (min–max) against its target."""
        self.goals.append([what, fmt_range(triple), target, "yes" if met(triple[0]) else "no"])

    def add(self, text=""):
        self.lines.append(text)
        print(text, flush=True)

    def table(self, header, rows):
        self.add("| " + " | ".join(header) + " |")
        self.add("|" + "|".join("---" for _ in header) + "|")
        for row in rows:
            self.add("| " + " | ".join(row) + " |")
        self.add()


def fmt_range(triple, digits=3, unit=""):
    med, low, high = triple
    return f"{med:.{digits}f}{unit} ({low:.{digits}f}–{high:.{digits}f})"


def loader_figures(report, tools, data, rounds):
    """The loader in process against a plain from_chars loop, fread (1 and 2 threads),
    pandas read_csv and numpy loadtxt: each alternation runs every tool once with a few
    timed reads, and the ratios are taken per alternation."""
    files = [("contour_grid.dat", "contour"), ("contour_10col.dat", "contour"),
             ("instron.raw", "uniaxial")]
    alternations = max(3, rounds // 2)
    inner = 5
    report.add("### The numeric loader in process")
    report.add()
    report.add(f"Medians over {alternations} alternations of {inner} timed reads each "
               "(after a warm-up read); in brackets the lowest and highest alternation. "
               "Ratios are loader time over the other's time, taken per alternation.")
    report.add()
    for name, rules in files:
        path = os.path.join(data, name)
        size_mb = os.path.getsize(path) / 1e6
        samples = {k: [] for k in ("plain", "parse", "load", "parse_thread", "load_thread",
                                   "fread1", "fread2", "pandas")}
        ratios = {k: [] for k in ("parse/plain", "load/plain", "parse/fread1", "load/fread1",
                                  "parse/fread2", "load/fread2", "parse/pandas")}
        for _ in range(alternations):
            loader = json_lines(capture([tools["loader"], f"--reps={inner}", f"--rules={rules}",
                                         path]))[0]
            f1 = json_lines(capture(["Rscript", os.path.join(BENCH, "fread_bench.R"), path, "1",
                                     str(inner)]))[0]
            f2 = json_lines(capture(["Rscript", os.path.join(BENCH, "fread_bench.R"), path, "2",
                                     str(inner)]))[0]
            pd = json_lines(capture([PYTHON, os.path.join(BENCH, "pandas_bench.py"), "read",
                                     path, "3"]))[0]
            samples["plain"].append(loader["plain_s"])
            samples["parse"].append(loader["parse_s"])
            samples["load"].append(loader["load_s"])
            samples["parse_thread"].append(loader["parse_thread_s"])
            samples["load_thread"].append(loader["load_thread_s"])
            samples["fread1"].append(f1["median_s"])
            samples["fread2"].append(f2["median_s"])
            samples["pandas"].append(pd["median_s"])
            ratios["parse/plain"].append(loader["parse_over_plain"])
            ratios["load/plain"].append(loader["load_over_plain"])
            ratios["parse/fread1"].append(loader["parse_s"] / f1["median_s"])
            ratios["load/fread1"].append(loader["load_s"] / f1["median_s"])
            ratios["parse/fread2"].append(loader["parse_s"] / f2["median_s"])
            ratios["load/fread2"].append(loader["load_s"] / f2["median_s"])
            ratios["parse/pandas"].append(loader["parse_s"] / pd["median_s"])
        rows = []
        labels = {"plain": "plain `std::from_chars` loop (mapped file)",
                  "parse": "`parseNumericTable` (same bytes)",
                  "load": "`loadNumericTable` (reading the file included)",
                  "parse_thread": "`parseNumericTable`, processor time of its thread",
                  "load_thread": "`loadNumericTable`, processor time of its thread",
                  "fread1": "`fread`, 1 thread", "fread2": "`fread`, 2 threads",
                  "pandas": "pandas `read_csv`"}
        for key, label in labels.items():
            med, low, high = median_range(samples[key])
            rows.append([label, f"{med:.4f} ({low:.4f}–{high:.4f})", f"{size_mb / med:.0f}"])
        report.add(f"`{name}`: {size_mb:.1f} MB")
        report.add()
        report.table(["reader", "seconds", "MB/s"], rows)
        report.table(["ratio", "median (min–max)"],
                     [[k, fmt_range(median_range(v))] for k, v in ratios.items()])
        if name == "contour_grid.dat":
            report.goal("loader / plain `from_chars` loop, same bytes, in process",
                        median_range(ratios["parse/plain"]), "≤ 1.0", lambda r: r <= 1.0)
            report.goal("loader reading the file / plain loop over the mapped file",
                        median_range(ratios["load/plain"]), "≤ 1.0", lambda r: r <= 1.0)
            report.goal("loader reading the file / `fread` 1 thread, in process",
                        median_range(ratios["load/fread1"]), "≤ 0.909 (1.1× faster)",
                        lambda r: r <= 1 / 1.1)
            report.goal("stretch: loader (one thread) / `fread` 2 threads, in process",
                        median_range(ratios["load/fread2"]), "< 1.0", lambda r: r < 1.0)
            for key, what in (("load", "wall time"), ("load_thread", "processor time of its thread")):
                med, low, high = median_range(samples[key])
                report.goal(f"loader reading the file, MB/s on one core, in process ({what})",
                            (size_mb / med, size_mb / high, size_mb / low), "≥ 700",
                            lambda r: r >= 700)
    if rounds >= 3:
        # numpy's loadtxt is slow enough that a few reads of one file tell it.
        path = os.path.join(data, "contour_grid.dat")
        nl = json_lines(capture([PYTHON, os.path.join(BENCH, "pandas_bench.py"), "loadtxt",
                                 path, "3"]))[0]
        report.add(f"numpy `loadtxt` on `contour_grid.dat`: {nl['median_s']:.3f} s "
                   f"({os.path.getsize(path) / 1e6 / nl['median_s']:.0f} MB/s).")
        report.add()


HEADER = ["command", "wall s, median (min–max)", "cpu s", "peak MiB", "exit"]


def whole_rows(summary, names):
    rows = []
    for label in names:
        s = summary[label]
        rows.append([label, fmt_range(s["wall"]), fmt_range(s["cpu"]), fmt_range(s["rss_mb"], 1),
                     ",".join(str(x) for x in s["status"])])
    return rows


def reading_figures(report, tools, data, rounds):
    path = os.path.join(data, "contour_grid.dat")
    rscript = ["Rscript", os.path.join(BENCH, "fread_bench.R")]
    commands = [
        ("loader, whole process", [tools["loader"], "--once", path]),
        ("loader process, idle", [tools["loader"], "--idle"]),
        ("Rscript fread, 1 thread", rscript + [path, "1"]),
        ("Rscript fread, 2 threads", rscript + [path, "2"]),
        ("Rscript, data.table loaded, idle",
         ["Rscript", "-e", "suppressPackageStartupMessages(library(data.table))"]),
        ("python3 pandas read_csv", [PYTHON, os.path.join(BENCH, "pandas_bench.py"), "read",
                                     path]),
        ("python3, pandas imported, idle", [PYTHON, "-c", "import pandas"]),
    ]
    runs = side_by_side(tools, commands, rounds)
    summary = summarise(runs)
    report.add("### Reading `contour_grid.dat` as whole processes")
    report.add()
    report.table(HEADER,
                 whole_rows(summary, [label for label, _ in commands]))
    ratio_table(report, runs, [
        ("loader process / Rscript fread 1 thread", "loader, whole process",
         "Rscript fread, 1 thread"),
        ("loader process / python3 pandas", "loader, whole process", "python3 pandas read_csv"),
    ])


def same_first_frame(tools, argvs):
    """Whether the programs draw the same first frame, pixel for pixel (PNG bytes as Qt writes
    them): the bare program is a floor for the launcher only while it shows what the launcher
    shows."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    frames = []
    with tempfile.TemporaryDirectory() as folder:
        for number, argv in enumerate(argvs):
            path = os.path.join(folder, f"{number}.png")
            subprocess.run(argv + ["--save-frame", path], check=True, capture_output=True,
                           env=env)
            with open(path, "rb") as frame:
                frames.append(frame.read())
    return all(frame == frames[0] for frame in frames)


def startup_figures(report, tools, rounds):
    buttons = [tools["bare"], "--first-frame", "--buttons"]
    as_tobu = buttons + ["--fonts-as-tobu"]
    commands = [
        ("tobu press Main", [tools["tobu"], "press", "Main"]),
        ("bare Qt, show and exit", [tools["bare"]]),
        ("launcher to first frame", [tools["first_frame"]]),
        ("bare Qt to first frame", [tools["bare"], "--first-frame"]),
        ("bare Qt with the launcher's 14 buttons, to first frame", buttons),
        ("the same, asking for the Japanese fonts as tobu does", as_tobu),
        ("the same, linked with tobu's libraries",
         [tools["bare_linked"], "--first-frame", "--buttons"]),
    ]
    same = same_first_frame(tools, [[tools["first_frame"]], buttons, as_tobu])
    runs = side_by_side(tools, commands, rounds * 2)
    summary = summarise(runs)
    report.add("### Start-up, offscreen")
    report.add()
    report.add("The bare program with the launcher's buttons draws the launcher's first frame "
               "pixel for pixel: " + ("yes." if same else "NO: the ratios against it compare "
                                      "different pictures."))
    report.add()
    report.table(HEADER,
                 whole_rows(summary, [label for label, _ in commands]))
    ratio_table(report, runs, [
        ("tobu press Main / bare Qt", "tobu press Main", "bare Qt, show and exit"),
        ("launcher / bare Qt, to first frame", "launcher to first frame",
         "bare Qt to first frame"),
        ("bare Qt with the launcher's buttons / bare Qt, to first frame",
         "bare Qt with the launcher's 14 buttons, to first frame", "bare Qt to first frame"),
        ("launcher / bare Qt with its buttons, to first frame", "launcher to first frame",
         "bare Qt with the launcher's 14 buttons, to first frame"),
        ("launcher / bare Qt with its buttons asking for the Japanese fonts as tobu does",
         "launcher to first frame", "the same, asking for the Japanese fonts as tobu does"),
        ("bare Qt with the buttons, linked with tobu's libraries / without",
         "the same, linked with tobu's libraries",
         "bare Qt with the launcher's 14 buttons, to first frame"),
        ("launcher / bare Qt with its buttons linked with tobu's libraries",
         "launcher to first frame", "the same, linked with tobu's libraries"),
    ])
    report.goal("launcher to its first frame / bare Qt program, whole process",
                paired_ratio(runs, "launcher to first frame", "bare Qt to first frame"), "≤ 1.3",
                lambda r: r <= 1.3)
    report.goal("launcher to its first frame / bare Qt program showing the same fourteen captions "
                "(the same frame), whole process",
                paired_ratio(runs, "launcher to first frame",
                             "bare Qt with the launcher's 14 buttons, to first frame"), "≤ 1.0",
                lambda r: same and r <= 1.0)
    report.goal("`tobu press Main` / bare Qt program showing a window, whole process",
                paired_ratio(runs, "tobu press Main", "bare Qt, show and exit"), "≤ 1.3",
                lambda r: r <= 1.3)


def against_pandas(report, tools, rounds, tobu_label, tobu_argv, records, what):
    """Times a lab-test command on records against pandas reading them and writing them back;
    returns the runs."""
    pandas_label = f"python3 pandas read and write, {what}"
    out = os.path.join(os.path.dirname(records), "pandas_" + os.path.basename(records) + ".txt")
    commands = [
        (tobu_label, tobu_argv),
        (pandas_label, [PYTHON, os.path.join(BENCH, "pandas_bench.py"), "roundtrip", records,
                        out]),
    ]
    runs = side_by_side(tools, commands, rounds)
    report.table(HEADER, whole_rows(summarise(runs), [label for label, _ in commands]))
    window = tobu_argv[2]
    ratio_table(report, runs, [(f"{window} / pandas read and write", tobu_label, pandas_label)])
    return runs


def command_figures(report, tools, data, rounds):
    tobu = tools["tobu"]
    rscript = ["Rscript", os.path.join(BENCH, "fread_bench.R")]
    grid = os.path.join(data, "contour_grid.dat")
    wide = os.path.join(data, "contour_10col.dat")
    instron = os.path.join(data, "instron.raw")
    triaxial = os.path.join(data, "triaxial.dat")
    report.add("### Whole commands through `tobu press`")
    report.add()
    commands = [
        ("fav Load file, 1,000,000 × 3", [tobu, "press", "fav", f"--pick={grid}",
                                          "Command3"]),
        ("Rscript fread 1 thread, 1,000,000 × 3", rscript + [grid, "1"]),
        ("fav Load file, 1,000,000 × 10", [tobu, "press", "fav", f"--pick={wide}",
                                           "Command3"]),
        ("Rscript fread 1 thread, 1,000,000 × 10", rscript + [wide, "1"]),
        ("tobu press fav, idle", [tobu, "press", "fav"]),
    ]
    runs = side_by_side(tools, commands, rounds)
    summary = summarise(runs)
    report.table(HEADER,
                 whole_rows(summary, [label for label, _ in commands]))
    idle = summary["tobu press fav, idle"]["rss_mb"][0]
    grid_mb = os.path.getsize(grid) / 2**20
    wide_mb = os.path.getsize(wide) / 2**20
    load3 = summary["fav Load file, 1,000,000 × 3"]["rss_mb"][0]
    load10 = summary["fav Load file, 1,000,000 × 10"]["rss_mb"][0]
    ratio_table(report, runs, [
        ("fav 1,000,000 × 3 / fread 1 thread", "fav Load file, 1,000,000 × 3",
         "Rscript fread 1 thread, 1,000,000 × 3"),
        ("fav 1,000,000 × 10 / fread 1 thread", "fav Load file, 1,000,000 × 10",
         "Rscript fread 1 thread, 1,000,000 × 10"),
    ])
    report.goal("`tobu press fav --pick=FILE Command3`, 1,000,000 × 3 / `Rscript` `fread` "
                "1 thread, whole process",
                paired_ratio(runs, "fav Load file, 1,000,000 × 3",
                             "Rscript fread 1 thread, 1,000,000 × 3"), "≤ 0.30",
                lambda r: r <= 0.30)
    report.goal("the same in processor time",
                paired_ratio(runs, "fav Load file, 1,000,000 × 3",
                             "Rscript fread 1 thread, 1,000,000 × 3", "cpu"), "≤ 0.30",
                lambda r: r <= 0.30)
    above = [(x["rss_mb"] - y["rss_mb"]) / grid_mb
             for x, y in zip(runs["fav Load file, 1,000,000 × 3"],
                             runs["tobu press fav, idle"])]
    report.goal("peak memory of that load above the idle window / file size",
                median_range(above), "< 2.5", lambda r: r < 2.5)
    report.table(["peak memory above `tobu press fav` idle", "MiB", "/ file size"], [
        ["1,000,000 × 3", f"{load3 - idle:.1f}", f"{(load3 - idle) / grid_mb:.2f}"],
        ["1,000,000 × 10", f"{load10 - idle:.1f}", f"{(load10 - idle) / wide_mb:.2f}"],
    ])

    runs = against_pandas(report, tools, rounds, "tobumain Go!, 99,999 records",
                          [tobu, "press", "tobumain", f"--pick={instron}", "Command1",
                           "Command3"], instron, "99,999 records")
    report.goal("`tobu press tobumain … Command1 Command3`, 99,999 records / python3 "
                "pandas reading and writing it back, whole process",
                paired_ratio(runs, "tobumain Go!, 99,999 records",
                             "python3 pandas read and write, 99,999 records"), "≤ 0.10",
                lambda r: r <= 0.10)

    plot = os.path.join(data, "triaxial.plt")
    against_pandas(report, tools, rounds, "triaxial Go!, 9,999 samples",
                   [tobu, "press", "triaxial", f"--pick={triaxial}", "Command1",
                    f"--pick={plot}", "Command2", "Command3"], triaxial, "9,999 samples")


def batch_figures(report, tools, data, rounds, count):
    """`tobu reduce uniaxial` on count files of 99,999 records, plot files and the CSV
    included, against one python3 process reading and writing the same files one by one with
    pandas. The files are hard links to one generated file: the same bytes for both sides, and
    no gigabytes of copies."""
    folder = os.path.join(data, "batch")
    out = os.path.join(data, "batch_pandas")
    os.makedirs(folder, exist_ok=True)
    os.makedirs(out, exist_ok=True)
    files = []
    for i in range(count):
        path = os.path.join(folder, f"specimen{i:03d}.raw")
        if not os.path.exists(path):
            os.link(os.path.join(data, "instron.raw"), path)
        files.append(path)
    tobu_label = f"tobu reduce uniaxial, {count} files × 99,999 records"
    pandas_label = f"python3 pandas read_csv + to_csv, {count} files one by one"
    commands = [
        (tobu_label, [tools["tobu"], "reduce", "uniaxial",
                      "--out=" + os.path.join(data, "batch.csv")] + files),
        (pandas_label, [PYTHON, os.path.join(BENCH, "pandas_bench.py"), "roundtrip-each", out]
         + files),
    ]
    runs = side_by_side(tools, commands, rounds)
    report.add(f"### Batch reduction of {count} record files")
    report.add()
    report.table(HEADER, whole_rows(summarise(runs), [label for label, _ in commands]))
    ratio_table(report, runs, [("tobu reduce / pandas one by one", tobu_label, pandas_label)])
    report.goal(f"`tobu reduce uniaxial` with plot files, {count} files × 99,999 records / "
                "python3 pandas reading and writing them one by one, whole process",
                paired_ratio(runs, tobu_label, pandas_label), "≤ 0.1", lambda r: r <= 0.1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=9, help="counted rounds of each "
                        "whole-process comparison (after one warm-up); default 9")
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--data", help="folder for the data files (default: a new "
                        "temporary folder, removed afterwards)")
    parser.add_argument("--no-build", action="store_true")
    parser.add_argument("--only", default="loader,startup,commands,batch")
    parser.add_argument("--batch-files", type=int, default=200, help="record files of the "
                        "batch comparison; default 200")
    parser.add_argument("--markdown", help="also write the figures to this file")
    args = parser.parse_args()
    parts = set(args.only.split(","))
    # The batch comparison needs pandas alone; the others R as well.
    needed = ("Rscript", PYTHON, "cmake") if parts - {"batch", "startup"} else (PYTHON, "cmake")
    for program in needed:
        if not shutil.which(program):
            sys.exit(f"{program} is missing: apt-get install r-base-core r-cran-data.table "
                     "python3-pandas")
    if not args.no_build:
        build(args.build_dir)
    bench_dir = os.path.join(args.build_dir, "bench")
    tools = {"tobu": os.path.join(args.build_dir, "tobu"),
             "generate": os.path.join(bench_dir, "tobu_make_bench_data"),
             "loader": os.path.join(bench_dir, "tobu_loader_bench"),
             "run_once": os.path.join(bench_dir, "tobu_run_once"),
             "bare": os.path.join(bench_dir, "tobu_bare_qt"),
             "bare_linked": os.path.join(bench_dir, "tobu_bare_qt_linked"),
             "first_frame": os.path.join(bench_dir, "tobu_launcher_first_frame")}
    data = args.data or tempfile.mkdtemp(prefix="tobu-bench-")
    os.makedirs(data, exist_ok=True)
    try:
        log(f"writing the data files to {data}")
        generated = capture([tools["generate"], data])
        report = Report()
        report.add(f"## Figures of {datetime.date.today().isoformat()}")
        report.add()
        report.add(f"{platform.node()}: {os.cpu_count()} cores, load average "
                   f"{os.getloadavg()[0]:.1f} at the start; {args.rounds} rounds.")
        report.add()
        report.add("```")
        for line in generated.splitlines():
            report.add(line)
        report.add("```")
        report.add()
        if "loader" in parts:
            loader_figures(report, tools, data, args.rounds)
            reading_figures(report, tools, data, args.rounds)
        if "startup" in parts:
            startup_figures(report, tools, args.rounds)
        if "commands" in parts:
            command_figures(report, tools, data, args.rounds)
        if "batch" in parts:
            batch_figures(report, tools, data, args.rounds, args.batch_files)
        report.add("### Goals")
        report.add()
        report.table(["goal", "measured, median (min–max)", "target", "met"], report.goals)
        report.add(f"Load average at the end: {os.getloadavg()[0]:.1f}.")
        if args.markdown:
            with open(args.markdown, "w", encoding="utf-8") as out:
                out.write("\n".join(report.lines) + "\n")
    finally:
        if not args.data:
            shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()

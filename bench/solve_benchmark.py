#!/usr/bin/env python3
"""pairfield-solve as its users meet it: the program's own exec, in ru_RU.UTF-8 and in C, on one
processor (taskset) and on all of them, each measurement the median of RUNS runs. With a second
program ("before"), the two run in pairs, alternating which goes first, so that both see the
same machine, and the table gives their ratio.

The batches are bench/mixed_rows.py's: 10^5 mixed rows (valid and invalid geometries, offsets,
bad cells) and 10^5 easy ones (symmetric pairs); the parallel efficiency is the rate on all
processors against the processors' count times the rate on one. The peak memory of a batch of
10^6 rows is GNU time's account of its child (bench/paired_runs.py).

Usage: bench/solve_benchmark.py WORKDIR CPU RUNS PROGRAM [BEFORE]"""
import os
import subprocess
import sys

import paired_runs

work, cpu, runs, program = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
before = sys.argv[5] if len(sys.argv) > 5 else None
processors = len(os.sched_getaffinity(0))
here = os.path.dirname(os.path.abspath(__file__))


def rows(name, count, seed, *kind):
    path = os.path.join(work, name)
    if not os.path.exists(path):
        with open(path, "w") as out:
            subprocess.run([sys.executable, os.path.join(here, "mixed_rows.py"), str(count), str(seed), *kind],
                           stdout=out, check=True)
    return path


def measure(arguments, lang, pinned):
    """Medians of seconds and peak KiB, for the program and, paired, for the one before."""
    return paired_runs.measure([program] + ([before] if before else []), arguments, lang, cpu if pinned else None,
                               runs)


mixed = rows("mixed-100k.csv", 100000, 1)
easy = rows("easy-100k.csv", 100000, 2, "easy")
million = rows("easy-1m.csv", 1000000, 3, "easy")
tasks = [
    ("sweep of 1 000 points, ideal pair", ["--sweep", "sheath-radius=2,2:10:999", "1,2", "3", "5", "100", "2,3"], None),
    ("sweep of 100 000 points", ["--sweep", "sheath-radius=2,2:10:99999", "1,2", "3", "5", "100", "2,3"], 100000),
    ("batch of 10^5 mixed rows", ["--csv", mixed], 100000),
    ("batch of 10^5 easy rows", ["--csv", easy], 100000),
    ("worst case within tolerances", ["--tolerance=0,05:0,01", "--json", "1", "4", "2,6", "1000", "1"], None),
]
# The field map of a symmetric pair in a close sheath, of a displaced pair of unequal conductors
# (the general solver) and of insulated conductors in air (the multipoles), as PNG and as SVG.
for cable, arguments in (("close sheath", ["1", "4", "2,6", "1000", "1"]),
                         ("displaced", ["--dx1=0,3", "--diameter2=0,8", "1", "3", "4", "1000", "2,3"]),
                         ("insulated", ["--insulation=2", "--filler=1", "1", "2,2", "3", "1000", "2,3"])):
    for picture in ("png", "svg"):
        tasks.append((f"field map, {cable}, {picture.upper()}", ["--map", os.path.join(work, "map." + picture)] +
                      arguments, None))
print(f"pairfield-solve, medians of {runs} runs; one processor: {cpu}; all: {processors}")
header = "| task | locale | processors | time | peak memory |" + (" before | after / before |" if before else "")
print(header)
print("|" + "---|" * (header.count("|") - 1))
for name, arguments, count in tasks:
    for lang in ("ru_RU.UTF-8", "C.UTF-8"):
        # The same numbers in C, with points.
        args = [a.replace(",", ".") if lang.startswith("C") and not a.endswith(".csv") else a for a in arguments]
        results = {}
        for pinned in (True, False):
            results[pinned] = measure(args, lang, pinned)
            (t, m), *old = results[pinned]
            line = f"| {name} | {lang} | {1 if pinned else processors} | {t * 1000:.0f} ms | {m / 1024:.1f} MiB |"
            if old:
                line += f" {old[0][0] * 1000:.0f} ms | {t / old[0][0]:.2f} |"
            print(line, flush=True)
        if count:
            one, every = results[True][0][0], results[False][0][0]
            print(f"|   parallel efficiency | {lang} | {processors} | {one / (processors * every):.0%} |  |", flush=True)
(t, m), *old = measure(["--csv", million], "ru_RU.UTF-8", False)
print(f"| batch of 10^6 easy rows | ru_RU.UTF-8 | {processors} | {t:.2f} s | {m / 1024:.1f} MiB |" +
      (f" {old[0][0]:.2f} s, {old[0][1] / 1024:.1f} MiB | {t / old[0][0]:.2f} |" if old else ""))

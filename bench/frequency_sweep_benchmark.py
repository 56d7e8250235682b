#!/usr/bin/env python3
"""A sweep of the frequency as its users meet it: the program's own exec, in ru_RU.UTF-8 and in
C, pinned to one processor (taskset) and on all, medians of RUNS runs, against the program's
start (--version), one plain solve of the same cable, the data-cable pair of docs/line.md, and
its table at one frequency and at ten. With a second program ("before"), the two run in pairs,
alternating which goes first.

Usage: bench/frequency_sweep_benchmark.py CPU RUNS PROGRAM [BEFORE]"""
import os
import sys

import paired_runs

cpu, runs, program = sys.argv[1], int(sys.argv[2]), sys.argv[3]
programs = [program] + sys.argv[4:5]
processors = len(os.sched_getaffinity(0))

pair = ["--loss-tangent=2e-4", "1", "1,2", "2,6", "100", "2,3"]
tasks = [
    ("start (--version)", ["--version"]),
    ("one plain solve", pair[1:]),
    ("one solve at 1 MHz", ["--frequency=1e6"] + pair),
    ("a table of 10 frequencies", [f"--frequency=1e{k}" for k in range(3, 13)] + pair),
    ("sweep of 100 frequencies", ["--sweep", "frequency=1e5:1e9:99", "--log"] + pair),
    ("sweep of 10 000 frequencies", ["--sweep", "frequency=1e5:1e9:9999", "--log"] + pair),
]
print(f"pairfield-solve, medians of {runs} runs; one processor: {cpu}; all: {processors}")
header = "| task | locale | processors | time |" + (" before | after / before |" if len(programs) > 1 else "")
print(header)
print("|" + "---|" * (header.count("|") - 1))
for name, arguments in tasks:
    for lang in ("ru_RU.UTF-8", "C.UTF-8"):
        # The same numbers in C, with points.
        args = [a.replace(",", ".") if lang.startswith("C") else a for a in arguments]
        for pinned in (True, False):
            (t, _), *old = paired_runs.measure(programs, args, lang, cpu if pinned else None, runs)
            line = f"| {name} | {lang} | {1 if pinned else processors} | {t * 1000:.1f} ms |"
            if old:
                line += f" {old[0][0] * 1000:.1f} ms | {t / old[0][0]:.3f} |"
            print(line, flush=True)

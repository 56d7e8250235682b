"""The program's own exec as its users meet it, timed: pinned to one processor with taskset or
on all, in a given locale, its output thrown away; with a second program ("before"), the two
run in pairs, alternating which goes first, so that both see the same machine."""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(command, lang, cpu):
    """Seconds and peak resident KiB of one run, pinned to `cpu` unless it is None. The peak is
    GNU time's account of its own child: the kernel's account of a child of this process would
    start from this process's own memory (a child's peak counts the image it was forked from,
    and Python's is larger than the program's)."""
    env = dict(os.environ, LANG=lang, LANGUAGE="")
    env.pop("LC_ALL", None)
    with tempfile.NamedTemporaryFile("r") as peak:
        argv = (["/usr/bin/time", "-f", "%M", "-o", peak.name] + (["taskset", "-c", cpu] if cpu is not None else []) +
                command)
        start = time.perf_counter()
        child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        _, status, _ = os.wait4(child.pid, 0)
        elapsed = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) not in (0, 1):
            sys.exit(f"failed: {' '.join(argv)}")
        return elapsed, int(peak.read().split()[-1])


def measure(programs, arguments, lang, cpu, runs):
    """Medians of seconds and peak KiB over `runs` runs of each program, in pairs."""
    times = {p: [] for p in programs}
    memory = {p: [] for p in programs}
    for k in range(runs):
        for p in programs if k % 2 == 0 else reversed(programs):
            seconds, kib = run([p] + arguments, lang, cpu)
            times[p].append(seconds)
            memory[p].append(kib)
    return [(statistics.median(times[p]), statistics.median(memory[p])) for p in programs]

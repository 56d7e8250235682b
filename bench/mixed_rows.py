#!/usr/bin/env python3
"""Writes COUNT random rows of a pairfield-solve batch to standard output, as a user's file
may hold them: symmetric pairs and real cables with offsets and a second diameter, geometries
that cannot be solved (conductors that touch, a sheath crossed), cells that are no numbers or
empty, rows too short or too long, blank lines and unclosed quotes.

Usage: bench/mixed_rows.py COUNT SEED [easy]
With "easy", every row is a valid symmetric pair."""
import random
import sys

count, seed = int(sys.argv[1]), int(sys.argv[2])
easy = len(sys.argv) > 3 and sys.argv[3] == "easy"
random.seed(seed)
out = sys.stdout
out.write("diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,permittivity,dx1_mm,dy1_mm,dx2_mm,dy2_mm,"
          "diameter2_mm,name\n")


def geometry():
    r = random.uniform(0.5, 2)
    d = random.uniform(1.05 * r, 4 * r)
    R = random.uniform(d / 2 + r / 2 + 0.2 * r, 4 * d)
    return [f"{r:.4g}", f"{d:.4g}", f"{R:.4g}", str(random.choice([100, 500, 1000])), f"{random.uniform(1, 4):.3g}"]


for k in range(count):
    cells = geometry() + ["", "", "", "", "", f"cable {k}"]
    kind = "plain" if easy else random.choices(
        ["plain", "offsets", "touch", "crossed", "text", "empty", "comma", "short", "long", "blank", "quote"],
        [40, 30, 4, 4, 4, 3, 3, 3, 3, 3, 3])[0]
    if kind == "offsets":
        r, d = float(cells[0]), float(cells[1])
        gap = (d - r) / 2
        for place in random.sample(range(5, 10), random.randint(1, 3)):
            cells[place] = f"{random.uniform(-0.4, 0.4) * gap:.3g}" if place < 9 else f"{r * random.uniform(0.7, 1.2):.3g}"
    elif kind == "touch":
        cells[1] = cells[0]
    elif kind == "crossed":
        cells[2] = f"{float(cells[1]) / 2:.4g}"
    elif kind == "text":
        cells[random.randrange(5)] = random.choice(["abc", "1e", "--1", "0x10", "∞"])
    elif kind == "empty":
        cells[random.randrange(5)] = ""
    elif kind == "comma":
        cells[random.randrange(5)] = '"1,5"'
    elif kind == "short":
        cells = cells[:random.randint(1, 4)]
    elif kind == "long":
        cells += ["extra", "more"]
    elif kind == "blank":
        out.write("\n")
    elif kind == "quote":
        cells[random.randrange(11)] = '"' + cells[0]
    out.write(",".join(cells) + "\n")

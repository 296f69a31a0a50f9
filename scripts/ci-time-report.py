#!/usr/bin/env python3
"""Reads the runs scripts/ci-time.sh kept in OUT and prints each by phase, side by side.

A phase is one line of ./test, of scripts/extra-checks.sh or of scripts/fuzz.sh, timed from the
trace of bash's xtrace (each line's start to the next traced line of those scripts).
The build is also broken down by target from ninja's log (compile and link seconds, summed
over all jobs, so they add up to more than the wall time)."""
import collections
import os
import re
import sys

SCRIPTS = ("test", "extra-checks.sh", "fuzz.sh", "test.sh", "build.sh")  # the last two: scripts/web/
TRACE = re.compile(r"^\++ (\d+\.\d+) (\S+):(\d+) (.*)$")
LABELS = [  # (script, pattern in the command, phase)
    ("test", r"plumazo_install|source scripts/deps.sh", "install"),
    ("test", r"^cmake -S", "configure"),
    ("test", r"^cmake --build", "build"),
    ("test", r"^ctest", "ctest"),
    ("fuzz.sh", r"^(CXX=clang\+\+ )?cmake -S|CXX=clang", "fuzz: configure"),
    ("fuzz.sh", r"^cmake --build", "fuzz: build"),
    ("fuzz.sh", r"fuzz_|-max_total_time", "fuzz: runs"),
    ("extra-checks.sh", r"make_all\.py", "art check"),
    ("extra-checks.sh", r"plumazo sounds", "sounds check"),
    ("extra-checks.sh", r"levels check", "levels check"),
    ("extra-checks.sh", r"levels replay", "replays"),
    ("extra-checks.sh", r"scripts/web/test\.sh", "browser: other"),
    ("test.sh", r"plumazo_install|npm|command -v", "browser: install"),
    ("build.sh", r"scripts/web/deps\.sh", "browser: libraries (built once, cached)"),
    ("build.sh", r"emcmake|cmake --build", "browser: game build"),
    ("test.sh", r"check\.mjs", "browser: check in Chromium"),
]


def phase_of(script, command):
    for s, pattern, name in LABELS:
        if s == script and re.search(pattern, command):
            return name
    return "other (%s)" % script


def phases(run_dir):
    start, end, status = open(os.path.join(run_dir, "times")).read().split()
    records = []
    for line in open(os.path.join(run_dir, "trace"), errors="replace"):
        m = TRACE.match(line)
        if m and m.group(2) in SCRIPTS:
            records.append((float(m.group(1)), m.group(2), m.group(4)))
    totals = collections.OrderedDict()
    current, since = "other (test)", float(start)
    for t, script, command in records:
        totals[current] = totals.get(current, 0.0) + t - since
        name = phase_of(script, command)
        # The lines between the fuzzers' runs (copying seeds, reading the next name) count
        # to the runs; other unlabelled lines to "other".
        if not (name.startswith("other") and current == "fuzz: runs" and script == "fuzz.sh"):
            current = name
        since = t
    totals[current] = totals.get(current, 0.0) + float(end) - since
    totals["total"] = float(end) - float(start)
    return totals, int(status)


def ninja_targets(path):
    """Seconds per target (top directory of the output below the build dir) from ninja's log."""
    by = collections.Counter()
    count = collections.Counter()
    if not os.path.exists(path):
        return by, count
    seen = {}
    for line in open(path):
        if line.startswith("#"):
            continue
        fields = line.rstrip("\n").split("\t")
        if len(fields) < 4:
            continue
        seen[fields[3]] = (int(fields[1]) - int(fields[0])) / 1000.0
    for output, seconds in seen.items():
        m = re.match(r"(?:.*/)?CMakeFiles/([^/]+)\.dir/", output)
        target = m.group(1) if m else ("link: " + os.path.basename(output))
        by[target] += seconds
        count[target] += 1
    return by, count


def minutes(s):
    return "%d:%04.1f" % (s // 60, s % 60)


def main():
    out, runs = sys.argv[1], sys.argv[2:]
    table = {}
    for r in runs:
        d = os.path.join(out, r)
        if not os.path.exists(os.path.join(d, "times")):
            continue
        totals, status = phases(d)
        load = (open(os.path.join(d, "load-before")).read().split()[0],
                open(os.path.join(d, "load-after")).read().split()[0])
        cpu = os.path.join(d, "cpu")
        if os.path.exists(cpu) and open(cpu).read().split():
            user, system = open(cpu).read().split()[-2:]
            totals["CPU seconds (user+sys)"] = float(user) + float(system)
        table[r] = (totals, status, load)
    names = []
    for r in table:
        for n in table[r][0]:
            if n not in names and n != "total":
                names.append(n)
    names.append("total")
    names = [n for n in names if n != "CPU seconds (user+sys)"]
    names.append("CPU seconds (user+sys)")
    print("| phase | " + " | ".join(table) + " |")
    print("|---|" + "---:|" * len(table))
    for n in names:
        fmt = (lambda v: "%.0f s" % v) if n.startswith("CPU") else minutes
        cells = [fmt(table[r][0][n]) if n in table[r][0] else "-" for r in table]
        print("| %s | %s |" % (n, " | ".join(cells)))
    print("| result | " + " | ".join("pass" if table[r][1] == 0 else "FAIL" for r in table) + " |")
    print("| load before/after | " + " | ".join("%s / %s" % table[r][2] for r in table) + " |")
    for r in table:
        for log in ("ninja_log", "ninja_log-fuzz", "ninja_log-web"):
            by, count = ninja_targets(os.path.join(out, r, log))
            if not by:
                continue
            print("\n%s, %s: %.0f job-seconds over %d steps" % (r, log, sum(by.values()), sum(count.values())))
            for target, seconds in by.most_common(15):
                print("  %-40s %7.1f s  %4d steps" % (target, seconds, count[target]))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Builds and runs every benchmark program under bench/ and writes
BENCHMARKS.md at the repository root, with one SVG plot per growth curve
under docs/bench/.

Every figure in the report comes from the JSON the programs print in this
run: the machine, each figure beside its reference, and how each cost grows
with its input. Nothing in BENCHMARKS.md or the plots is written by hand;
run this again to replace them.

    scripts/bench-report.py [--build build] [--cpu 3] [--only Repaint]
    scripts/bench-report.py --from-json build/bench-report   # re-render only

Python 3 standard library only.
"""

import argparse
import datetime
import glob
import json
import math
import os
import platform
import re
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# ---------------------------------------------------------------------------
# What is compared with what. Each rule: a program, a pattern for the
# measured benchmark's name, and where its reference is: another benchmark
# of the same program named by the pattern's substitution, or "counter:NAME"
# for a reference the benchmark measures itself and reports as a counter
# (in nanoseconds). The first matching rule wins; a figure no rule pairs is
# still listed, as having none.

PAIRS = [
    ("BlitBench", r"^BitBltSrc\w+$", "MemcpySameBytes", "memcpy of the same bytes"),
    ("BlitBench", r"^FillRectSolid$", "MemsetSameBytes", "memset of the same bytes"),
    ("ButtonFaceBench", r"^(?:Platform|Canvas)/(\d+x\d+)/.*$", r"Floor/\1", "fill + copy of the surface"),
    ("ButtonFaceBench", r"^.*$", "counter:floor_ns", "fill + copy of the surface"),
    ("CaptionGrowthBench", r"^Caption/(?:DrawTextW|control)/(\w+)/(\d+)$", r"Caption/FreeType/\1/\2",
     "direct FreeType draw of the same glyphs"),
    ("DropDownItemsBench", r"^(AddAtTheEnd|ItemByKey|ItemByPosition|Exists|RemoveFromTheMiddle)/(\d+)$",
     r"\1Reference/\2", "std::vector + std::unordered_map"),
    ("DropDownItemsBench", r"^InteractionCycle$", "InteractionCyclePlainWindow",
     "the same input to a plain window"),
    ("FormFileBench", r"^BM_FormFileLoad\w*$", "BM_JsonParseReference", "plain JSON parse of the same bytes"),
    ("FormFileBench", r"^BM_FormFileSave\w*$", "BM_JsonDumpReference", "plain JSON dump of the same document"),
    ("HandleBench", r"^BM_CreateDelete\w+/\d+$", "BM_PlainAllocation", "allocating a pen-sized record"),
    ("HandleBench", r"^BM_(?:Lookup|Get|Select)\w*$", "BM_PlainCall", "a direct call"),
    ("ItemsGrowthBench", r"^(\w+)/(?:DropDownItems|control)/(\d+)$", r"\1/reference/\2",
     "std::vector + std::unordered_map"),
    ("LateBindingBench", r"^(\w+)/By(?:Id|Name)$", r"\1/Direct", "the direct call"),
    ("ListenersGrowthBench", r"^(\w+)/(?:StdFont|subclass)/(\d+)$", r"\1/direct/\2", "direct calls"),
    ("MessagesBench", r"^BM_PostAndDispatch$", "BM_SendMessage", "a plain window procedure"),
    ("MessagesBench", r"^BM_SendMessage$", "BM_DirectCall", "a direct call of the same procedure"),
    ("PaintPictureBench", r"^\w+32\w*$", "BitBlt32", "a plain BitBlt of the picture"),
    ("PaintPictureBench", r"^\w+16\w*$", "BitBlt16", "a plain BitBlt of the picture"),
    ("RepaintGrowthBench", r"^Repaint/\w+/(\d+x\d+)$", r"FillCopy/floor/\1", "fill + copy of the surface"),
    ("ShapesBench", r"^BM_FillRectFullHD$", "BM_MemsetFullHD", "memset of the same bytes"),
    ("ShapesBench", r"^BM_LineTo100$", "BM_PlainPixels100", "the same 100 pixels stored directly"),
    ("ShapesBench", r"^BM_Ellipse100$", "BM_MemsetSquare100", "memset of a 100 x 100 square"),
    ("SubclassBench", r"^BM_SharedWindowProc/.*$", "BM_PlainProcedure", "a plain window procedure"),
    ("TextBench", r"^BM_DrawText\w*$", "BM_DirectFreeTypeWarm", "direct FreeType draw (warm)"),
    ("ThemeFacesBench", r"^.*$", "counter:floor_ns", "fill + copy of the surface"),
    ("ZarvelRefreshBench", r"^.*$", "counter:floor_ns", "fill + copy of the surface"),
]

# ---------------------------------------------------------------------------
# The growth plots: which program, how to read the input from a name, and
# the series (label, pattern, whether it is the reference).

def _area(match):
    return int(match.group(1)) * int(match.group(2))


def _number(match):
    return int(match.group(1))


GROWTH = [
    dict(id="repaint-area", program="RepaintGrowthBench", title="Repaint of the button by area",
         x_label="button area (pixels)", x_of=_area, per_unit="pixel",
         series=[("classic", r"^Repaint/classic/(\d+)x(\d+)$", False),
                 ("themed", r"^Repaint/themed/(\d+)x(\d+)$", False),
                 ("visual styles", r"^Repaint/visualstyles/(\d+)x(\d+)$", False),
                 ("fill + copy (reference)", r"^FillCopy/floor/(\d+)x(\d+)$", True)]),
    dict(id="caption-single", program="CaptionGrowthBench", title="Caption on one line, 400 x 100",
         x_label="caption length (characters)", x_of=_number, per_unit="character",
         series=[("button repaint", r"^Caption/control/single/(\d+)$", False),
                 ("DrawTextW", r"^Caption/DrawTextW/single/(\d+)$", False),
                 ("direct FreeType (reference)", r"^Caption/FreeType/single/(\d+)$", True)]),
    dict(id="caption-wrapped", program="CaptionGrowthBench", title="Caption word-wrapped, 400 x 100",
         x_label="caption length (characters)", x_of=_number, per_unit="character",
         series=[("button repaint", r"^Caption/control/wrapped/(\d+)$", False),
                 ("DrawTextW", r"^Caption/DrawTextW/wrapped/(\d+)$", False),
                 ("direct FreeType (reference)", r"^Caption/FreeType/wrapped/(\d+)$", True)]),
]
_CONTAINERS = "std::vector + unordered_map (reference)"
for _op, _title, _series, _reference, _note in [
        ("Fill", "Filling the collection with N items", "DropDownItems", _CONTAINERS, ""),
        ("ItemByKey", "Item by key among N items", "DropDownItems", _CONTAINERS, ""),
        ("ItemByPosition", "Item by position among N items", "DropDownItems", _CONTAINERS, ""),
        ("RemoveMiddle", "Middle item out, one added at the end, of N items", "DropDownItems", _CONTAINERS, ""),
        ("OpenMenu", "Opening the button's menu of N items", "button",
         "captions copied into a std::vector (reference)",
         "The menu's entries are numbered with 16 bits, so it shows the first 32 767 items at most.")]:
    GROWTH.append(dict(
        id="items-" + _op.lower(), program="ItemsGrowthBench", title=_title, note=_note,
        x_label="items", x_of=_number, per_unit=None if _op.startswith("ItemBy") else "item",
        series=[(_series, r"^%s/(?:DropDownItems|control)/(\d+)$" % _op, False),
                (_reference, r"^%s/reference/(\d+)$" % _op, True)]))
GROWTH += [
    dict(id="listeners-font", program="ListenersGrowthBench", title="A font change told to N listeners",
         note="The host's two channels that fan out to many listeners are these two; the control's and the "
              "item collection's events go to one sink each.",
         x_label="listeners", x_of=_number, per_unit="listener",
         series=[("StdFont notification", r"^FontChanged/StdFont/(\d+)$", False),
                 ("direct calls (reference)", r"^FontChanged/direct/(\d+)$", True)]),
    dict(id="listeners-message", program="ListenersGrowthBench",
         title="A message handed to N subclass listeners",
         x_label="listeners", x_of=_number, per_unit="listener",
         series=[("subclass manager", r"^Message/subclass/(\d+)$", False),
                 ("plain procedure + direct calls (reference)", r"^Message/direct/(\d+)$", True)]),
]

# Seconds per benchmark and repetition: enough for a stable median of the
# short calls, and the whole run stays within a few minutes.
MIN_TIME = 0.05

# ---------------------------------------------------------------------------
# Running.


def run(cmd, **kw):
    print("+ " + " ".join(cmd), file=sys.stderr, flush=True)
    return subprocess.run(cmd, check=True, **kw)


def bench_programs(build):
    names = sorted(os.path.splitext(os.path.basename(p))[0]
                   for p in glob.glob(os.path.join(ROOT, "bench", "*Bench.cpp")))
    return names, [os.path.join(build, "bench", n) for n in names]


def build_programs(build, jobs, names):
    if not os.path.exists(os.path.join(build, "build.ninja")):
        run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"])
    run(["cmake", "--build", build, "-j", str(jobs), "--target"] + names)


def idlest_cpu(allowed):
    """The CPU that was idle the longest over half a second, among those
    this process may run on; the machine is shared."""
    def idle_times():
        times = {}
        for line in read("/proc/stat").splitlines():
            m = re.match(r"^cpu(\d+)\s+(.*)$", line)
            if m:
                fields = [int(v) for v in m.group(2).split()]
                times[int(m.group(1))] = (fields[3] + (fields[4] if len(fields) > 4 else 0), sum(fields))
        return times
    before = idle_times()
    time.sleep(0.5)
    after = idle_times()
    best, best_share = None, -1.0
    for cpu in sorted(allowed):
        if cpu in before and cpu in after:
            total = after[cpu][1] - before[cpu][1]
            share = (after[cpu][0] - before[cpu][0]) / total if total else 0.0
            if share > best_share:
                best, best_share = cpu, share
    return best


def run_program(path, cpu, repetitions, min_time):
    cmd = [path, "--benchmark_format=json", "--benchmark_repetitions=%d" % repetitions,
           "--benchmark_report_aggregates_only=true", "--benchmark_min_time=%g" % min_time]
    if cpu == "auto":
        cpu = idlest_cpu(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else None
    if cpu is not None and shutil.which("taskset"):
        cmd = ["taskset", "-c", str(cpu)] + cmd
    started = time.monotonic()
    try:
        out = run(cmd, stdout=subprocess.PIPE, env=dict(os.environ, ZARVEL_DISPLAY="headless")).stdout
        report = json.loads(out)
    except (subprocess.CalledProcessError, json.JSONDecodeError) as failure:
        why = ("it exited with status %d" % failure.returncode
               if isinstance(failure, subprocess.CalledProcessError) else "its output was not JSON")
        print("%s failed: %s" % (path, why), file=sys.stderr)
        report = {"benchmarks": [{"name": "(the whole program)", "error_occurred": True, "error_message": why}]}
    report.setdefault("context", {})["pinned_cpu"] = cpu
    return report, time.monotonic() - started


# ---------------------------------------------------------------------------
# Reading the results.

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
TIME_FIELD = "real_time"  # or "cpu_time", by --time
STANDARD_KEYS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
                 "threads", "aggregate_name", "aggregate_unit", "iterations", "real_time", "cpu_time",
                 "time_unit", "repetition_index", "error_occurred", "error_message", "label"}


def medians(report):
    """name -> {"ns": median real time, "counters": {...}} for one program."""
    found, errors = {}, {}
    for b in report.get("benchmarks", []):
        name = b.get("run_name", b["name"])
        if b.get("error_occurred"):
            errors[name] = b.get("error_message", "error")
            continue
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        counters = {k: v for k, v in b.items() if k not in STANDARD_KEYS and isinstance(v, (int, float))}
        found[name] = {"ns": b[TIME_FIELD] * TO_NS[b.get("time_unit", "ns")], "counters": counters}
    return found, errors


def pair(program, name, results):
    """(reference value in ns, reference label, note) or None."""
    for prog, pattern, target, note in PAIRS:
        if prog != program:
            continue
        m = re.match(pattern, name)
        if not m:
            continue
        if target.startswith("counter:"):
            value = results[name]["counters"].get(target[len("counter:"):])
            if value:
                return value, "(its own %s counter)" % target[len("counter:"):], note
            continue
        ref = m.expand(target)
        if ref in results and ref != name:
            return results[ref]["ns"], ref, note
    return None


# ---------------------------------------------------------------------------
# Formatting.


def fmt_time(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return "%s %s" % (_sig(ns / scale), unit)
    return "%s ns" % _sig(ns)


def _sig(v):
    if v >= 100:
        return "%.0f" % v
    if v >= 10:
        return "%.1f" % v
    return "%.2f" % v


def fmt_tick_time(ns):
    """A tick's time: no trailing zeros, so decades read 1 µs, 10 µs, 100 µs."""
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale * 0.999:
            return "%g %s" % (round(ns / scale, 3), unit)
    return "%g ns" % round(ns, 3)


def fmt_count(v):
    for suffix, scale in (("M", 1e6), ("k", 1e3)):
        if v >= scale:
            return "%g %s" % (v / scale, suffix)
    return "%g" % v


def fmt_ratio(r):
    return "%.2f×" % r if r < 10 else "%.0f×" % r


# ---------------------------------------------------------------------------
# SVG plots, drawn here: log axes where the data spans decades.

COLOURS = ["#1f5fbf", "#d0501a", "#2a9d3a", "#8e3bb5", "#b8860b"]
REFERENCE_COLOUR = "#555555"


class Axis:
    def __init__(self, lo, hi, start, end):
        self.log = hi / lo >= 10 if lo > 0 else False
        if self.log:
            self.lo = 10 ** math.floor(math.log10(lo))
            self.hi = 10 ** math.ceil(math.log10(hi))
        else:
            step = _nice_step((hi - 0) / 5)
            self.lo, self.hi = 0.0, step * math.ceil(hi / step)
        self.start, self.end = start, end

    def __call__(self, v):
        if self.log:
            f = (math.log10(v) - math.log10(self.lo)) / (math.log10(self.hi) - math.log10(self.lo))
        else:
            f = (v - self.lo) / (self.hi - self.lo)
        return self.start + f * (self.end - self.start)

    def ticks(self):
        """(value, major) pairs inside the axis."""
        if self.log:
            out = []
            e = round(math.log10(self.lo))
            while 10 ** e <= self.hi * 1.0001:
                out.append((10.0 ** e, True))
                for k in range(2, 10):
                    if k * 10 ** e < self.hi:
                        out.append((k * 10.0 ** e, False))
                e += 1
            return out
        step = _nice_step((self.hi - self.lo) / 5)
        return [(self.lo + i * step, True) for i in range(int(round((self.hi - self.lo) / step)) + 1)]


def _nice_step(raw):
    if raw <= 0:
        return 1.0
    p = 10 ** math.floor(math.log10(raw))
    for m in (1, 2, 5, 10):
        if raw <= m * p:
            return m * p
    return 10 * p


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def svg_plot(plot, series_points):
    """series_points: [(label, is_reference, [(x, ns), ...])]; returns the SVG text."""
    labels = [label for label, _, pts in series_points if pts]
    legend_width = 40 + 7 * max(len(label) for label in labels)
    W, H = 560 + legend_width + 24, 440
    left, right, top, bottom = 84, legend_width + 24, 44, 64
    xs = [x for _, _, pts in series_points for x, _ in pts if x > 0]
    ys = [y for _, _, pts in series_points for _, y in pts if y > 0]
    xa = Axis(min(xs), max(xs), left, W - right)
    ya = Axis(min(ys), max(ys), H - bottom, top)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
           'font-family="DejaVu Sans, Liberation Sans, Arial, sans-serif" font-size="12">' % (W, H, W, H),
           '<rect width="100%" height="100%" fill="white"/>',
           '<text x="%d" y="24" font-size="15" font-weight="bold">%s</text>' % (left, esc(plot["title"]))]
    # Grid and ticks.
    for v, major in xa.ticks():
        x = xa(v)
        out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="%s"/>' %
                   (x, top, x, H - bottom, "#dddddd" if major else "#f0f0f0"))
        out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="black"/>' %
                   (x, H - bottom, x, H - bottom + (6 if major else 3)))
        if major:
            out.append('<text x="%.1f" y="%d" text-anchor="middle">%s</text>' %
                       (x, H - bottom + 20, esc(fmt_count(v))))
    for v, major in ya.ticks():
        if v <= 0 and ya.log:
            continue
        y = ya(v)
        out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="%s"/>' %
                   (left, y, W - right, y, "#dddddd" if major else "#f0f0f0"))
        out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="black"/>' %
                   (left - (6 if major else 3), y, left, y))
        if major:
            out.append('<text x="%d" y="%.1f" text-anchor="end">%s</text>' %
                       (left - 9, y + 4, esc(fmt_tick_time(v) if v > 0 else "0")))
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="black"/>' %
               (left, top, W - left - right, H - top - bottom))
    scale_note = lambda a: " (log scale)" if a.log else ""
    out.append('<text x="%.1f" y="%d" text-anchor="middle">%s</text>' %
               ((left + W - right) / 2, H - 18, esc(plot["x_label"] + scale_note(xa))))
    out.append('<text transform="translate(18 %.1f) rotate(-90)" text-anchor="middle">%s</text>' %
               ((top + H - bottom) / 2, esc("median time" + scale_note(ya))))
    # Series.
    colour_index = 0
    legend = []
    for label, is_ref, pts in series_points:
        pts = sorted((x, y) for x, y in pts if x > 0 and y > 0)
        if not pts:
            continue
        colour = REFERENCE_COLOUR if is_ref else COLOURS[colour_index % len(COLOURS)]
        colour_index += 0 if is_ref else 1
        dash = ' stroke-dasharray="6 4"' if is_ref else ""
        path = " ".join("%.1f,%.1f" % (xa(x), ya(y)) for x, y in pts)
        out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="2"%s/>' % (path, colour, dash))
        for x, y in pts:
            fill = "white" if is_ref else colour
            out.append('<circle cx="%.1f" cy="%.1f" r="3.5" fill="%s" stroke="%s" stroke-width="1.5"/>' %
                       (xa(x), ya(y), fill, colour))
        legend.append((label, colour, dash, is_ref))
    # Legend, to the right of the plot.
    lx, ly = W - right + 12, top
    width = legend_width
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="white" fill-opacity="0.9" stroke="#999999"/>' %
               (lx, ly, width, 8 + 18 * len(legend)))
    for i, (label, colour, dash, is_ref) in enumerate(legend):
        y = ly + 16 + 18 * i
        out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="2"%s/>' %
                   (lx + 6, y - 4, lx + 26, y - 4, colour, dash))
        out.append('<circle cx="%d" cy="%d" r="3.5" fill="%s" stroke="%s" stroke-width="1.5"/>' %
                   (lx + 16, y - 4, "white" if is_ref else colour, colour))
        out.append('<text x="%d" y="%d">%s</text>' % (lx + 32, y, esc(label)))
    out.append("</svg>")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------
# Growth: the points of each series and how steeply they rise.


def growth_series(plot, results):
    out = []
    for label, pattern, is_ref in plot["series"]:
        pts = []
        for name, r in results.items():
            m = re.match(pattern, name)
            if m:
                pts.append((plot["x_of"](m), r["ns"]))
        out.append((label, is_ref, sorted(pts)))
    return out


def exponent(pts):
    """The slope of log(time) against log(input) over the upper half of the
    inputs: 1 is linear, 0 flat, 2 quadratic."""
    pts = [(x, y) for x, y in pts if x > 0 and y > 0]
    if len(pts) < 2:
        return None
    upper = pts[(len(pts) - 1) // 2:] if len(pts) > 2 else pts
    lx = [math.log(x) for x, _ in upper]
    ly = [math.log(y) for _, y in upper]
    mx, my = sum(lx) / len(lx), sum(ly) / len(ly)
    den = sum((a - mx) ** 2 for a in lx)
    return sum((a - mx) * (b - my) for a, b in zip(lx, ly)) / den if den else None


def describe_exponent(k):
    if k is None:
        return "—"
    if k < 0.15:
        return "%.2f (flat)" % k
    if k < 0.85:
        return "%.2f (sublinear)" % k
    if k <= 1.15:
        return "%.2f (linear)" % k
    return "%.2f (**worse than linear**)" % k


# ---------------------------------------------------------------------------
# The machine.


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def machine(build, context):
    cpu = re.search(r"^model name\s*:\s*(.+)$", read("/proc/cpuinfo"), re.M)
    mem = re.search(r"^MemTotal:\s*(\d+) kB", read("/proc/meminfo"), re.M)
    osname = re.search(r'^PRETTY_NAME="?([^"\n]+)"?', read("/etc/os-release"), re.M)
    cache = read(os.path.join(build, "CMakeCache.txt"))
    compiler = re.search(r"^CMAKE_CXX_COMPILER:\w+=(.+)$", cache, re.M)
    build_type = re.search(r"^CMAKE_BUILD_TYPE:\w+=(.*)$", cache, re.M)
    version = ""
    if compiler:
        try:
            version = subprocess.run([compiler.group(1), "--version"], stdout=subprocess.PIPE,
                                     text=True).stdout.splitlines()[0]
        except (OSError, IndexError):
            version = compiler.group(1)
    caches = ", ".join("L%d %s %d KiB" % (c["level"], c["type"].lower(), c["size"] // 1024)
                       for c in context.get("caches", []))
    return [
        ("CPU", "%s, %d logical CPUs (%s MHz reported)" %
         (cpu.group(1).strip() if cpu else platform.processor() or "unknown", os.cpu_count() or 0,
          context.get("mhz_per_cpu", "?"))),
        ("Caches", caches or "unknown"),
        ("Memory", "%.1f GiB" % (int(mem.group(1)) / 1024 / 1024) if mem else "unknown"),
        ("OS", "%s, kernel %s" % (osname.group(1) if osname else platform.system(), platform.release())),
        ("Compiler", version or "unknown"),
        ("Build type", build_type.group(1) if build_type and build_type.group(1) else "unknown"),
        ("Benchmark library", "Google Benchmark, built as %s" % context.get("library_build_type", "?")),
    ]


# ---------------------------------------------------------------------------
# The report.


def run_date(contexts):
    """When the first program of the run started, in UTC."""
    dates = []
    for context in contexts.values():
        try:
            dates.append(datetime.datetime.fromisoformat(context["date"]).astimezone(datetime.timezone.utc))
        except (KeyError, ValueError):
            pass
    when = min(dates) if dates else datetime.datetime.now(datetime.timezone.utc)
    return when.strftime("%Y-%m-%d %H:%M UTC")


def write_report(args, all_results, all_errors, contexts, seconds):
    os.makedirs(os.path.join(ROOT, args.svg_dir), exist_ok=True)
    first_context = next(iter(contexts.values()), {})
    now = run_date(contexts)
    pinning = ("pinned with taskset to the idlest CPU at its start" if args.cpu == "auto"
               else "pinned with taskset to CPU %s" % args.cpu) if shutil.which("taskset") else "unpinned"
    lines = ["# Benchmarks", "",
             "Made by `make bench-report` (scripts/bench-report.py) on %s; every figure and plot below "
             "comes from that run. Each program ran %s, %d repetitions of each benchmark, and each figure "
             "is the median of the repetitions' %s time. The machine is shared, so single figures are "
             "noisy; the ratios to a reference measured in the same run are what to compare." %
             (now, pinning, args.repetitions, "wall-clock" if args.time == "real" else "CPU"), "",
             "## Machine", "", "| | |", "|---|---|"]
    lines += ["| %s | %s |" % (k, v) for k, v in machine(args.build, first_context)]
    lines += ["| Date | %s |" % now,
              "| Whole run | %.0f s for %d programs |" % (sum(seconds.values()), len(seconds)), ""]

    lines += ["## Growth", "",
              "How each cost grows with its input. *Exponent* is the slope of log(time) against log(input) "
              "over the upper half of the inputs: 1 is linear, 0 flat, 2 quadratic; a reference that copies "
              "or fills a large surface rises a little faster than linear once it no longer fits in the "
              "caches. The reference is drawn dashed with hollow points.", ""]
    for plot in GROWTH:
        results = all_results.get(plot["program"], {})
        series = growth_series(plot, results)
        if not any(pts for _, _, pts in series):
            continue
        svg_name = plot["id"] + ".svg"
        with open(os.path.join(ROOT, args.svg_dir, svg_name), "w", encoding="utf-8") as f:
            f.write(svg_plot(plot, series))
        lines += ["### %s" % plot["title"], "",
                  "![%s](%s/%s)" % (plot["title"], args.svg_dir, svg_name), ""]
        if plot.get("note"):
            lines += [plot["note"], ""]
        if any(x <= 0 for _, _, pts in series for x, _ in pts):
            lines += ["A log axis has no 0: the figures at 0 are in the table only.", ""]
        xs = sorted({x for _, _, pts in series for x, _ in pts})
        lines.append("| %s | %s |" % (plot["x_label"], " | ".join(label for label, _, _ in series)))
        lines.append("|---:|" + "---:|" * len(series))
        for x in xs:
            cells = []
            for _, _, pts in series:
                y = dict(pts).get(x)
                cells.append(fmt_time(y) if y is not None else "—")
            lines.append("| %s | %s |" % (fmt_count(x), " | ".join(cells)))
        reference = next((pts for _, is_ref, pts in series if is_ref), [])
        ref_at = dict(reference)
        top = xs[-1]
        cells = []
        unit = plot["per_unit"]
        for label, is_ref, pts in series:
            y = dict(pts).get(top)
            if not y:
                cells.append("—")
                continue
            text = "%s per %s" % (fmt_time(y / top), unit) if unit else fmt_time(y)
            if not is_ref and ref_at.get(top):
                text += " (%s the reference)" % fmt_ratio(y / ref_at[top])
            cells.append(text)
        lines.append("| **%s at %s** | %s |" % ("per " + unit if unit else "each", fmt_count(top), " | ".join(cells)))
        lines.append("| **exponent** | %s |" % " | ".join(describe_exponent(exponent(pts)) for _, _, pts in series))
        lines.append("")

    lines += ["## Every figure beside its reference", "",
              "One table per program, in the order the programs ran. *Ratio* is the figure over its "
              "reference; both were measured by the same program in this run.", ""]
    for program, results in all_results.items():
        lines += ["### %s" % program, "", "| figure | median | reference | reference median | ratio |",
                  "|---|---:|---|---:|---:|"]
        used = set()
        rows = []
        for name in results:
            p = pair(program, name, results)
            if p:
                ref_ns, ref_label, note = p
                used.add(ref_label)
                rows.append("| `%s` | %s | %s (%s) | %s | %s |" %
                            (name, fmt_time(results[name]["ns"]),
                             ref_label if ref_label.startswith("(") else "`%s`" % ref_label, note, fmt_time(ref_ns),
                             fmt_ratio(results[name]["ns"] / ref_ns)))
        for name in results:
            if name not in used and not pair(program, name, results):
                rows.append("| `%s` | %s | none matched | | |" % (name, fmt_time(results[name]["ns"])))
        lines += rows
        for name, message in all_errors.get(program, {}).items():
            lines.append("| `%s` | failed: %s | | | |" % (name, esc(message)))
        lines.append("")
    lines += ["## Run times", "", "| program | seconds | CPU |", "|---|---:|---:|"]
    lines += ["| %s | %.1f | %s |" % (p, s, contexts[p].get("pinned_cpu", "—")) for p, s in seconds.items()]
    lines.append("")
    with open(os.path.join(ROOT, args.out), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print("wrote %s and %s/*.svg" % (args.out, args.svg_dir), file=sys.stderr)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"), help="the CMake build folder")
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--no-build", action="store_true", help="use the programs already built")
    ap.add_argument("--cpu", default="auto",
                    help="the CPU each program is pinned to; auto (the default) takes the idlest "
                         "one before each program")
    ap.add_argument("--repetitions", type=int, default=5)
    ap.add_argument("--min-time", type=float, default=MIN_TIME,
                    help="seconds per benchmark and repetition")
    ap.add_argument("--time", choices=["real", "cpu"], default="real",
                    help="which of the benchmark's times the figures are (real: wall clock)")
    ap.add_argument("--only", help="run only the programs whose name contains this")
    ap.add_argument("--from-json", help="a folder of saved results: write the report from them, run nothing")
    ap.add_argument("--out", default="BENCHMARKS.md")
    ap.add_argument("--svg-dir", default="docs/bench")
    args = ap.parse_args()
    args.build = os.path.abspath(args.build)
    global TIME_FIELD
    TIME_FIELD = args.time + "_time"

    names, paths = bench_programs(args.build)
    if args.only:
        keep = [i for i, n in enumerate(names) if args.only in n]
        names, paths = [names[i] for i in keep], [paths[i] for i in keep]
    saved = args.from_json or os.path.join(args.build, "bench-report")
    os.makedirs(saved, exist_ok=True)
    if not args.from_json and not args.no_build:
        build_programs(args.build, args.jobs, names)

    all_results, all_errors, contexts, seconds = {}, {}, {}, {}
    for name, path in zip(names, paths):
        json_path = os.path.join(saved, name + ".json")
        if args.from_json:
            if not os.path.exists(json_path):
                continue
            with open(json_path, encoding="utf-8") as f:
                saved_run = json.load(f)
            report, spent = saved_run["report"], saved_run["seconds"]
        else:
            if not os.path.exists(path):
                print("missing %s; skipped" % path, file=sys.stderr)
                continue
            report, spent = run_program(path, args.cpu, args.repetitions, args.min_time)
            with open(json_path, "w", encoding="utf-8") as f:
                json.dump({"report": report, "seconds": spent}, f)
        all_results[name], all_errors[name] = medians(report)
        contexts[name] = report.get("context", {})
        seconds[name] = spent
    if not all_results:
        sys.exit("no benchmark results")
    write_report(args, all_results, all_errors, contexts, seconds)


if __name__ == "__main__":
    main()

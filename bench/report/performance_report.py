#!/usr/bin/env python3
"""Writes docs/performance.md from one run of measurements.

Reads the fade and growth benchmarks (Google Benchmark JSON) and the Wine measurements
(lumivex-bench.exe and lumivex-soak.exe, "name<TAB>value" lines), times lumivex-cli against
the terminal gradient tools that are installed, and writes every figure beside its goal.
With --make-input PATH it only writes the 1 MiB of text lines that lumivex-cli is timed on.
scripts/performance-report.sh builds what is needed and calls this.
"""
import argparse
import datetime
import json
import math
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FADE_LENGTHS = [100, 1000, 32767, 1048576]
FADES = [
    ("FadeFourColors", "FadeFourColors (main window)"),
    ("AnnouncementMarkup", "announcement"),
    ("FadeManyColors", "FadeManyColors, 7 colours"),
    ("FadeTwoColors", "FadeTwoColors"),
    ("FadeThreeColors", "FadeThreeColors"),
    ("FadeFiveColors", "FadeFiveColors"),
    ("FadeTenColors", "FadeTenColors"),
    ("PresetFadeRow1", "preset row 1 (straight ramp)"),
    ("PresetFadeRow57", "preset row 57 (folded, longest opening)"),
    ("PaletteFade", "palette (blue)"),
    ("TwoToneFadeRow3", "two-tone row 3"),
    ("TwoToneFadeRow6", "two-tone row 6 (longest tags)"),
    ("WavyText", "WavyText"),
]
FADE_GOAL = 2.5  # fade within 2.5 times the copy, at 32,767 characters and above
CLI_GOAL = 12.0  # lumivex-cli at least 12 times faster than the fastest tool
SEND_GOAL = 2.0  # press-to-line within 2 times the two messages
WORKING_SET_GOAL = 10 * 1000 * 1000
EXE_SIZE_GOAL = 2 * 1000 * 1000
GROWTH_FROM = 16384  # the growth exponent is fitted from here to 1M characters
GROWTH_SLACK = 0.10  # beyond the copy's own growth, what still counts as linear
SOAK_GROWTH_GOAL = 1000 * 1000  # working set growth after the first hundred operations
SOAK_FLAT_GOAL = 1.25  # last thousand's median within this factor of the first's
CLI_ANSI_GOAL = 15.0  # lumivex-cli --format ansi at least 15 times the fastest tool
DIALECT_GOAL = 2.0  # every dialect within 2 times a warm memcpy of its own output
CLI_RUNS = 5
CLI_MIN_RUNS = 3
CLI_BUDGET_SECONDS = 60  # a slow tool stops after CLI_MIN_RUNS once it has used this much


def verdict(met):
    return "met" if met else "**missed**"


def megabytes(value):
    return f"{value / 1e6:.1f} MB"


# ---- fade benchmarks -------------------------------------------------------------------

def fade_figures(path):
    """{(fade, 'fade'|'copy', N): CPU ns per character}, from the medians."""
    with open(path) as f:
        data = json.load(f)
    figures = {}
    for bench in data["benchmarks"]:
        if bench.get("aggregate_name", "median") != "median":
            continue
        name = bench["run_name"] if "run_name" in bench else bench["name"]
        if name.count("/") < 2 or name.startswith(("Dialect/", "Lines/")):
            continue  # FadeLines (the command-line section), dialects and lines (their own)
        fade, kind, length = name.split("/")[:3]
        length = int(length)
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[bench.get("time_unit", "ns")]
        figures[(fade, kind, length)] = bench["cpu_time"] * scale / length
    return figures


def fade_section(path):
    lines = ["## Fade throughput against copying the same bytes", ""]
    if path is None or not os.path.exists(path):
        return lines + ["Not measured: the fade benchmark did not run.", ""]
    figures = fade_figures(path)
    lines += [
        "`bench/fade_bench`: each fade of N characters, and beside it a copy that writes the",
        "same output bytes one character's share at a time (same allocation, no colour work).",
        "CPU time per character, median of 5 repetitions. Goal: the fade within "
        f"{FADE_GOAL:g} times the copy at 32,767 characters and above.",
        "",
        "| fade | N | fade ns/char | copy ns/char | ratio | goal |",
        "|---|---:|---:|---:|---:|---|",
    ]
    missed = []
    for fade, label in FADES:
        for length in FADE_LENGTHS:
            made = figures.get((fade, "fade", length))
            copy = figures.get((fade, "copy", length))
            if made is None or copy is None:
                lines.append(f"| {label} | {length:,} | not measured | | | |")
                continue
            ratio = made / copy
            judged = length >= 32767
            goal = verdict(ratio <= FADE_GOAL) if judged else "(not judged)"
            if judged and ratio > FADE_GOAL:
                missed.append(f"{label} at {length:,}")
            lines.append(f"| {label} | {length:,} | {made:.1f} | {copy:.1f} | {ratio:.2f} | {goal} |")
    lines.append("")
    lines.append("Missed: " + ", ".join(missed) + "." if missed else
                 f"Every fade is within {FADE_GOAL:g} times the copy at 32,767 characters and above.")
    lines.append("")
    return lines


# ---- a line of each UTF-8 format: ASCII and mixed scripts ---------------------------------

LINE_FORMATS = ["html", "irc", "minecraft", "discord", "ansi"]
ASCII_GOAL = 1.1   # the cluster path on ASCII against the byte path it replaced
MIXED_GOAL = 2.0   # mixed scripts and emoji per byte against ASCII per byte


def median_benchmarks(path, prefix):
    """(the name's parts after the prefix, the benchmark, ns per time unit) of every median
    whose name starts with prefix + "/"."""
    with open(path) as f:
        data = json.load(f)
    for bench in data["benchmarks"]:
        name = bench["run_name"] if "run_name" in bench else bench["name"]
        if not name.startswith(prefix + "/") or bench.get("aggregate_name", "median") != "median":
            continue
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[bench.get("time_unit", "ns")]
        yield name.split("/")[1:], bench, scale


def line_figures(path):
    """{(path, text, format): CPU ns per byte of text} of the Lines/* medians (128 bytes)."""
    figures = {}
    for (way, text, format_name), bench, _ in median_benchmarks(path, "Lines"):
        per_second = bench.get("bytes_per_second")
        figures[(way, text, format_name)] = 1e9 / per_second if per_second else None
    return figures


def benchmark_section(title, path, read, which):
    """The section's heading and the figures read(path), or the heading saying what did not
    run (figures None)."""
    lines = [title, ""]
    if path is None or not os.path.exists(path):
        return lines + ["Not measured: the fade benchmark did not run.", ""], None
    figures = read(path)
    if not figures:
        return lines + [f"Not measured: the {which} benchmarks did not run.", ""], None
    return lines, figures


def lines_section(path):
    lines, figures = benchmark_section("## UTF-8 lines: ASCII and mixed scripts", path,
                                       line_figures, "line")
    if figures is None:
        return lines
    lines += [
        "`bench/fade_bench` `Lines/*`: `fade --format F`'s line builder (the default four-colour",
        "fade as a styled line, then the format's writer) over a 128-byte line, CPU ns per byte",
        "of text, medians. *byte* is the Windows-1252 path a byte a character that these formats",
        "took before; *cluster* the UTF-8 path (on ASCII the text is faded as it is; on mixed",
        "scripts and emoji, `bench/unicode_samples.h`, a grapheme cluster at a time).",
        f"Goals: ASCII on the cluster path within {ASCII_GOAL:g} times the byte path; mixed",
        f"text within {MIXED_GOAL:g} times ASCII per byte.",
        "",
        "| format | ASCII, byte path | ASCII, cluster path | ratio | mixed, cluster path | "
        "mixed / ASCII | goal |",
        "|---|---:|---:|---:|---:|---:|---|",
    ]
    for format_name in LINE_FORMATS:
        byte = figures.get(("byte", "ascii", format_name))
        ascii_ = figures.get(("cluster", "ascii", format_name))
        mixed = figures.get(("cluster", "mixed", format_name))
        if not (byte and ascii_ and mixed):
            lines.append(f"| {format_name} | not measured | | | | | |")
            continue
        met = ascii_ / byte <= ASCII_GOAL and mixed / ascii_ <= MIXED_GOAL
        lines.append(f"| {format_name} | {byte:.2f} | {ascii_:.2f} | {ascii_ / byte:.2f} | "
                     f"{mixed:.2f} | {mixed / ascii_:.2f} | {verdict(met)} |")
    lines.append("")
    return lines


# ---- every dialect against a memcpy of its output -----------------------------------------

def dialect_figures(path):
    """{(dialect, kind): (CPU ns per character, output bytes)} of the Dialect/* medians."""
    figures = {}
    for parts, bench, scale in median_benchmarks(path, "Dialect"):
        dialect, kind, length = parts[:3]
        figures[(dialect, kind)] = (bench["cpu_time"] * scale / int(length),
                                    bench.get("output_bytes"))
    return figures


def dialect_section(path):
    lines, figures = benchmark_section("## Every dialect against a memcpy of its own output",
                                       path, dialect_figures, "dialect")
    if figures is None:
        return lines
    source = figures.get(("styled-line", "memcpy"))
    source_size = (f"{megabytes(source[1] or 0)}, {source[0] * DIALECT_LENGTH / 1e6:.2f} ms"
                   if source else "not measured")
    lines += [
        "`bench/fade_bench` (`bench/dialect_bench.h`), 1,048,576 characters, side by side in one",
        "run, CPU time in ms per line of 1,048,576 characters, medians. Two lines: the four-colour",
        "fade (*smooth*: its colour changes only every few hundred characters, so runs merge and",
        "most formats write about a byte per character) and the blue palette's line (*every",
        "character*: a new colour at each character). *write* is the writer over the ready styled",
        "line into a warm string; *out* is a memcpy of that writer's own output into a warm",
        "buffer, the issue's yardstick; *in* is a memcpy of the styled line itself (its",
        f"characters, colours and styles, 6 bytes a character: {source_size}), which every",
        "writer must read whatever it writes; *fade + write* also builds the smooth styled",
        "line, as `fade --format` does. The chat fade row is today's `FadeFourColors` (its own",
        "builder, a fresh string, no styled line read) beside a memcpy of its output.",
        f"Goal: the writer within {DIALECT_GOAL:g} times the memcpy of its output.",
        "",
        "| dialect | smooth: output | write | out | write / out | write / in | every character: "
        "output | write | out | write / out | write / in | smooth fade + write | goal |",
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|",
    ]
    ms = DIALECT_LENGTH / 1e6  # ns per character to ms per line

    def over_input(write):
        return f"{write / source[0]:.1f}" if source else ""

    chat = figures.get(("chat-fade", "fade")), figures.get(("chat-fade", "memcpy"))
    if chat[0] and chat[1]:
        ratio = chat[0][0] / chat[1][0]
        lines.append(f"| chat fade (FadeFourColors) | {megabytes(chat[1][1] or 0)} | "
                     f"{chat[0][0] * ms:.2f} | {chat[1][0] * ms:.2f} | {ratio:.1f} | | | | | | | "
                     f"| {verdict(ratio <= DIALECT_GOAL)} |")
    missed, within_larger = [], []
    kinds = ("write", "memcpy", "write-every-char", "memcpy-every-char", "fade+write")
    for dialect in sorted({d for d, _ in figures if d not in ("chat-fade", "styled-line")},
                          key=lambda d: DIALECT_ORDER.index(d) if d in DIALECT_ORDER else 99):
        write, copy, write_all, copy_all, both = (figures.get((dialect, k)) for k in kinds)
        if not (write and copy and write_all and copy_all and both):
            lines.append(f"| {dialect} | not measured | | | | | | | | | | | |")
            continue
        smooth, every = write[0] / copy[0], write_all[0] / copy_all[0]
        met = smooth <= DIALECT_GOAL and every <= DIALECT_GOAL
        if not met:
            missed.append(dialect)
        if source and all(w / max(c, source[0]) <= DIALECT_GOAL
                          for w, c in ((write[0], copy[0]), (write_all[0], copy_all[0]))):
            within_larger.append(dialect)
        lines.append(f"| {dialect} | {megabytes(copy[1] or 0)} | {write[0] * ms:.2f} | "
                     f"{copy[0] * ms:.2f} | {smooth:.1f} | {over_input(write[0])} | "
                     f"{megabytes(copy_all[1] or 0)} | {write_all[0] * ms:.2f} | "
                     f"{copy_all[0] * ms:.2f} | {every:.1f} | {over_input(write_all[0])} | "
                     f"{both[0] * ms:.2f} | {verdict(met)} |")
    lines += ["", "Missed: " + ", ".join(missed) + "." if missed else
              f"Every dialect is within {DIALECT_GOAL:g} times a memcpy of its output.", ""]
    lines += [
        "Which copy to compare with. A memcpy of the output is what the bytes would cost if",
        "they were known; a writer must also read the styled line, 6 bytes a character, to",
        "know them. Where the output is larger than that (the every-character line in the",
        "formats that write every colour, 9 to 39 bytes a character), the memcpy of the",
        "output is the floor, and the goal as written is a fair one. Where runs merge (the",
        "smooth line in every format but chat; IRC and Discord, whose short palettes merge",
        "even the every-character line), the output is a byte or two a character and its",
        "memcpy nearly free: no writer can come within 2 times of it, since it must still",
        "read every character's colour and style to find that nothing changed. There the",
        "memcpy of the styled line is the floor. The meaningful yardstick is the larger of",
        "the two copies; against the output's copy alone, as the goal is written, only the",
        "chat writer, whose runs never merge, can meet it on both lines. Where nothing merges,",
        "the writers of long codes (chat, HTML, BBCode, the terminal's 24-bit escapes) come",
        "closest: a memcpy moves 32 bytes an instruction, while a writer decides per",
        "character whether a run ends, looks up its codes and escapes the character, so the",
        "shorter the codes (Minecraft, MiniMessage, IRC hex: 9 to 15 bytes a character), the",
        "further the writer falls behind a copy of them. A writer also pays the string's own",
        "zero-filling of the room it makes (a std::string cannot grow without it before",
        "C++23); that is done 32 KiB at a time, just before the bytes overwrite it, so that",
        "it stays in the cache.",
        "",
    ]
    if source:
        lines += [f"Within {DIALECT_GOAL:g} times the larger of the two copies (its output, or "
                  "the styled line it reads) on both lines: "
                  + (", ".join(within_larger) if within_larger else "none") + ".", ""]
    return lines


DIALECT_LENGTH = 1048576
DIALECT_ORDER = ["chat", "html", "bbcode", "irc", "irc-hex", "minimessage", "minecraft",
                 "minecraft-section", "discord", "ansi", "ansi-256"]


# ---- lumivex-cli against the terminal gradient tools -------------------------------------

def make_input(path, size=1 << 20):
    """Text lines of chat-like words, 1 MiB, the same every run."""
    words = ("the quick brown fox jumps over a lazy dog chat room evening faded line "
             "colour hello friends").split()
    rng = random.Random(9)
    out, total = [], 0
    while total < size:
        line = " ".join(rng.choice(words) for _ in range(rng.randint(6, 12)))
        out.append(line)
        total += len(line) + 1
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    return len(out)


def run_once(command, input_path, output, env):
    """Wall-clock seconds and CPU seconds (user + system) of one run."""
    with open(input_path, "rb") as stdin:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdin=stdin, stdout=output,
                                   stderr=subprocess.DEVNULL, env=env)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise RuntimeError(f"{command[0]} exited with {process.returncode}")
    return wall, usage.ru_utime + usage.ru_stime


def cli_tools(cli, node_dir):
    """(name, command or None when not installed, how it was run, its input or None)."""
    lolcat = shutil.which("lolcat") or ("/usr/games/lolcat" if os.path.exists("/usr/games/lolcat") else None)
    toilet = shutil.which("toilet")
    node = shutil.which("node")
    script = os.path.join(node_dir, "gradient_string_fade.mjs") if node_dir else None
    gradient = (script and os.path.exists(script) and
                os.path.isdir(os.path.join(node_dir, "node_modules", "gradient-string")))
    return [
        ("lumivex-cli", [cli, "fade"], "`lumivex-cli fade` (four colours, chat markup)", None),
        ("lumivex-cli-1252", [cli, "fade", "--encoding", "windows-1252"],
         "for comparison: `lumivex-cli fade --encoding windows-1252` (no conversion to UTF-8)", None),
        ("lumivex-cli-start", [cli, "fade"],
         "for comparison: `lumivex-cli fade` on empty input (starting and ending the program)",
         os.devnull),
        ("lumivex-cli-ansi", [cli, "fade", "--format", "ansi"],
         "`lumivex-cli fade --format ansi` (four colours, 24-bit escapes: like for like)", None),
        ("lolcat", [lolcat, "-f", "-t"] if lolcat else None,
         "Debian's `lolcat -f -t` (forced, 24-bit colour)", None),
        ("toilet", [toilet, "-f", "term", "-F", "gay"] if toilet else None,
         "Debian's `toilet -f term -F gay` (its rainbow gradient filter)", None),
        ("gradient-string", [node, script, "--color=16m"] if gradient else None,
         "npm `gradient-string` through `bench/cli/gradient_string_fade.mjs` (four colours, 24-bit)",
         None),
    ]


def version_of(name, command):
    """The installed version: Debian's package version, or the npm package's."""
    try:
        if name == "gradient-string":
            package = os.path.join(os.path.dirname(command[1]), "node_modules", "gradient-string",
                                   "package.json")
            with open(package) as f:
                node = subprocess.run([command[0], "--version"], capture_output=True, text=True)
                return json.load(f)["version"] + ", node " + node.stdout.strip()
        if name in ("lolcat", "toilet"):
            return subprocess.run(["dpkg-query", "-W", "-f=${Version}", name], capture_output=True,
                                  text=True, timeout=30).stdout.strip()
    except (OSError, subprocess.SubprocessError, ValueError, KeyError):
        pass
    return ""


def measure_cli(tools, input_path, env):
    """{name: {'wall': [...], 'cpu': [...], 'bytes': n}} for the installed tools."""
    results = {name: {"wall": [], "cpu": [], "bytes": 0} for name, command, _, _ in tools if command}
    # A first run of each writes to a file, to count its output, and warms the caches.
    for name, command, _, own_input in tools:
        if command:
            with tempfile.TemporaryFile() as out:
                run_once(command, own_input or input_path, out, env)
                results[name]["bytes"] = out.tell()
    # Then rounds in which every tool runs once, so a change in the machine's load falls
    # on all of them alike.
    with open(os.devnull, "wb") as null:
        for round_number in range(CLI_RUNS):
            for name, command, _, own_input in tools:
                if not command:
                    continue
                result = results[name]
                if round_number >= CLI_MIN_RUNS and sum(result["wall"]) > CLI_BUDGET_SECONDS:
                    continue
                wall, cpu = run_once(command, own_input or input_path, null, env)
                result["wall"].append(wall)
                result["cpu"].append(cpu)
    return results


def fade_lines_cpu(fade_json):
    """CPU seconds of FadeLines (lumivex-cli's line builder over the same lines, in-process)."""
    if not fade_json or not os.path.exists(fade_json):
        return None
    with open(fade_json) as f:
        data = json.load(f)
    for bench in data["benchmarks"]:
        name = bench.get("run_name", bench["name"])
        if name == "FadeLines" and bench.get("aggregate_name", "median") == "median":
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[bench.get("time_unit", "ns")]
            return bench["cpu_time"] * scale
    return None


def cli_section(cli, node_dir, work_dir, input_path, fade_json):
    lines = ["## `lumivex-cli fade` against terminal gradient tools", ""]
    with open(input_path) as f:
        line_count = sum(1 for _ in f)
    env = dict(os.environ, LC_ALL="C.UTF-8", COLORTERM="truecolor")  # --format ansi: 24-bit
    tools = cli_tools(cli, node_dir)
    results = measure_cli(tools, input_path, env)
    ours = results["lumivex-cli"]
    ours_cpu = statistics.median(ours["cpu"])
    ours_wall = statistics.median(ours["wall"])
    lines += [
        f"1 MiB of text lines ({line_count:,} lines of chat-like words) on standard input, every",
        "line coloured character by character, output to /dev/null, UTF-8 locale. Each tool",
        f"runs once to warm up, then up to {CLI_RUNS} times in interleaved rounds (a slow tool stops",
        f"after {CLI_MIN_RUNS} once it has used {CLI_BUDGET_SECONDS} s). Figures are medians; the goal is judged on",
        "CPU time (user + system), which other load on this shared machine changes less than",
        "wall-clock time, shown beside it. Goal: lumivex-cli at least "
        f"{CLI_GOAL:g} times faster than the fastest installed tool.",
        "",
        "| tool | version | runs | output | CPU s | wall s | CPU ratio to lumivex-cli | wall ratio |",
        "|---|---|---:|---:|---:|---:|---:|---:|",
    ]
    fastest = None
    for name, command, how, _ in tools:
        if not command:
            lines.append(f"| {how} | not installed | | | | | | |")
            continue
        result = results[name]
        cpu = statistics.median(result["cpu"])
        wall = statistics.median(result["wall"])
        version = version_of(name, command)
        lines.append(f"| {how} | {version} | {len(result['cpu'])} | {megabytes(result['bytes'])} | "
                     f"{cpu:.3f} | {wall:.3f} | {cpu / ours_cpu:.1f} | {wall / ours_wall:.1f} |")
        if not name.startswith("lumivex-cli") and (fastest is None or cpu < fastest[1]):
            fastest = (name, cpu, wall)
    lines.append("")
    if fastest is None:
        lines.append("No other tool is installed: the goal could not be judged.")
    else:
        ratio = fastest[1] / ours_cpu
        lines.append(f"Fastest other tool: {fastest[0]}, {ratio:.1f} times lumivex-cli's CPU time "
                     f"(wall clock {fastest[2] / ours_wall:.1f} times). Goal of {CLI_GOAL:g} times: "
                     f"{verdict(ratio >= CLI_GOAL)}.")
        ansi = results.get("lumivex-cli-ansi")
        if ansi:
            ansi_cpu = statistics.median(ansi["cpu"])
            ansi_ratio = fastest[1] / ansi_cpu
            lines.append("")
            lines.append(f"Like for like, `--format ansi` (24-bit escapes, as the terminal tools "
                         f"write): {fastest[0]} takes {ansi_ratio:.1f} times its CPU time. Goal of "
                         f"{CLI_ANSI_GOAL:g} times: {verdict(ansi_ratio >= CLI_ANSI_GOAL)}.")
    lines.append("")
    fade = fade_lines_cpu(fade_json)
    start = statistics.median(results["lumivex-cli-start"]["cpu"])
    if fade is None:
        lines += ["Where the time goes: not measured (FadeLines did not run).", ""]
    else:
        own = ours_cpu - start - fade
        lines += [
            "Where lumivex-cli's CPU time goes: the fade is `bench/fade_bench --lines` (FadeLines, the",
            "command's own line builder over the same lines in one process, median of 5); starting",
            "and ending is the command on empty input; the command line's own work (reading lines,",
            "converting the output to UTF-8, writing it) is what remains. Goal: the own work no",
            "more than the fade.",
            "",
            "| part | CPU ms |",
            "|---|---:|",
            f"| the whole command | {ours_cpu * 1000:.1f} |",
            f"| starting and ending the program | {start * 1000:.1f} |",
            f"| the fade ({line_count:,} lines) | {fade * 1000:.1f} |",
            f"| reading, converting, writing | {own * 1000:.1f} |",
            "",
            f"Own work {own / fade:.2f} times the fade: {verdict(own <= fade)}.",
            "",
        ]
        if own < 0:
            lines += [
                "Below zero: the fade measured on its own (in the benchmark, at another moment)",
                "took longer than the whole command, so the command's own work is within the noise",
                "of measuring it on this shared machine.",
                "",
            ]
    return lines


# ---- growth ------------------------------------------------------------------------------

def growth_exponent(points):
    """Slope of log(time) over log(N), least squares, over the sizes from GROWTH_FROM on."""
    chosen = [(math.log(n), math.log(t)) for n, t in sorted(points.items()) if n >= GROWTH_FROM and t > 0]
    if len(chosen) < 2:
        return None
    mx = sum(x for x, _ in chosen) / len(chosen)
    my = sum(y for _, y in chosen) / len(chosen)
    return sum((x - mx) * (y - my) for x, y in chosen) / sum((x - mx) ** 2 for x, _ in chosen)


def growth_section(path):
    lines = ["## Growth from 1K to 1M characters", ""]
    if path is None or not os.path.exists(path):
        return lines + ["Not measured: the growth benchmark did not run.", ""]
    with open(path) as f:
        data = json.load(f)
    times, fits = {}, {}
    for bench in data["benchmarks"]:
        name = bench["name"]
        if name.endswith("_BigO"):
            fits.setdefault(name[:-5], {})["coefficient"] = bench["cpu_coefficient"]
            fits[name[:-5]]["big_o"] = bench.get("big_o", "")
            continue
        if name.endswith("_RMS"):
            fits.setdefault(name[:-4], {})["rms"] = bench["rms"]
            continue
        operation, kind, length = name.rsplit("/", 2)
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[bench.get("time_unit", "ns")]
        times.setdefault((operation, kind), {})[int(length)] = bench["cpu_time"] * scale
    lines += [
        "`bench/growth_bench`: every fade builder and every text operation of the catalog",
        "(`src/text/text_operations.h`) on texts of 1K, 4K, 16K, 64K, 256K and 1M characters, CPU",
        "time. Google Benchmark fits time = coefficient × N (O(N)) to each; RMS is how far the",
        "times stray from that line, relative to their mean. Beside each operation runs a copy",
        "of its own output (the same allocation and bytes, no work): a 21 MB output costs more",
        "per byte than a 21 KB one (caches, fresh pages), and an operation pays that too. The",
        f"growth exponent is the slope of log time over log N from {GROWTH_FROM // 1024}K to 1M: 1 is linear,",
        f"2 quadratic. An operation counts as linear when its exponent exceeds its copy's by at most",
        f"{GROWTH_SLACK:g} (N lg N would show about 0.07 more and cannot be told from linear this way).",
        "",
        "| operation | ns/char at 1K | ns/char at 1M | O(N) coefficient, ns/char | RMS | exponent | copy's exponent | growth |",
        "|---|---:|---:|---:|---:|---:|---:|---|",
    ]
    findings = []
    for operation in sorted({operation for operation, _ in times}, key=lambda o: (o.startswith("text "), o)):
        run = times.get((operation, "run"), {})
        copy = times.get((operation, "copy"), {})
        fit = fits.get(operation + "/run", {})
        exponent, copy_exponent = growth_exponent(run), growth_exponent(copy)
        if exponent is None or copy_exponent is None or 1024 not in run or 1 << 20 not in run:
            lines.append(f"| {operation} | not measured | | | | | | |")
            continue
        linear = exponent <= max(copy_exponent, 1.0) + GROWTH_SLACK
        if not linear:
            findings.append(operation)
        lines.append(
            f"| {operation} | {run[1024] / 1024:.1f} | {run[1 << 20] / (1 << 20):.1f} | "
            f"{fit.get('coefficient', float('nan')):.1f} | {fit.get('rms', float('nan')) * 100:.0f} % | "
            f"{exponent:.2f} | {copy_exponent:.2f} | {'linear' if linear else '**faster than linear**'} |")
    lines.append("")
    lines.append("Faster than linear: " + ", ".join(findings) + "." if findings else
                 "Every operation grows linearly from 1K to 1M characters.")
    lines.append("")
    return lines
# ---- Wine -------------------------------------------------------------------------------

def wine_figures(path):
    figures = {}
    if path and os.path.exists(path):
        with open(path) as f:
            for line in f:
                name, _, value = line.strip().partition("\t")
                try:
                    figures[name] = float(value)
                except ValueError:
                    pass
    return figures


def wine_section(path, exe):
    figures = wine_figures(path)
    lines = ["## lumivex.exe under Wine", ""]
    if "press_to_line_ms_median" in figures:
        press = figures["press_to_line_ms_median"]
        pair = figures["two_messages_ms_median"]
        lines += [
            "### Pressing send",
            "",
            "`bench/wine/lumivex_bench.cpp` starts the practice client with a chat room open and",
            "lumivex.exe on its main window. Each round types a line of "
            f"{int(figures['line_bytes'])} bytes of markup: first by",
            "pressing send (`BM_CLICK` to the button, answered once the line is in the room),",
            "then by sending the room's input box the two messages a press sends (`WM_SETTEXT`",
            f"with the same markup, `WM_CHAR` 13) directly. {int(figures['lines_arrived'])} of "
            f"{int(figures['lines_expected'])} lines arrived.",
            "",
            "| what | median | min | max |",
            "|---|---:|---:|---:|",
            f"| press send to line in the room | {press:.1f} ms | {figures['press_to_line_ms_min']:.1f} ms "
            f"| {figures['press_to_line_ms_max']:.1f} ms |",
            f"| the two cross-process messages alone | {pair:.1f} ms | {figures['two_messages_ms_min']:.1f} ms "
            f"| {figures['two_messages_ms_max']:.1f} ms |",
            f"| of the press: delivering it to lumivex.exe (one `WM_NULL` round trip) | "
            f"{figures['press_delivery_ms_median']:.2f} ms | {figures['press_delivery_ms_min']:.2f} ms "
            f"| {figures['press_delivery_ms_max']:.2f} ms |",
            "",
            f"Ratio {press / pair:.2f}; goal within {SEND_GOAL:g} times: {verdict(press / pair <= SEND_GOAL)}.",
            "Nearly all of the time is the practice client taking the line into its room.",
            "",
        ]
    else:
        lines += ["Pressing send: not measured (lumivex-bench did not run to its end).", ""]
    if "startup_to_splash_ms_median" in figures:
        lines += [
            "### Start-up",
            "",
            "From `CreateProcess` to the splash being visible, 7 starts with a warm wineserver:",
            f"median {figures['startup_to_splash_ms_median']:.0f} ms (min "
            f"{figures['startup_to_splash_ms_min']:.0f} ms, max {figures['startup_to_splash_ms_max']:.0f} ms).",
            "",
        ]
    lines += ["## Memory and size", ""]
    if "idle_working_set_bytes" in figures:
        ours = figures["idle_working_set_bytes"]
        bare = figures.get("bare_window_working_set_bytes")
        lines += [
            "Working set (`GetProcessMemoryInfo`) after the splash was clicked away, resting on",
            "the main window with no client running; beside it the same figure for",
            "`bench/wine/bare_window.cpp`, the smallest program with one window and a message loop.",
            "",
            "| program | working set | peak | CPU while idle (2 s) |",
            "|---|---:|---:|---:|",
            f"| lumivex.exe | {megabytes(ours)} | {megabytes(figures['idle_peak_working_set_bytes'])} "
            f"| {figures['idle_cpu_percent']:.1f} % |",
        ]
        if bare is not None:
            lines.append(f"| bare window program | {megabytes(bare)} | "
                         f"{megabytes(figures['bare_window_peak_working_set_bytes'])} | "
                         f"{figures['bare_window_cpu_percent']:.1f} % |")
        lines += ["", f"Goal under {megabytes(WORKING_SET_GOAL)}: {verdict(ours < WORKING_SET_GOAL)}."]
        if ours >= WORKING_SET_GOAL and bare is not None:
            lines.append(
                f"Under Wine every window program starts from a large base: the bare window program "
                f"alone has {megabytes(bare)}. lumivex.exe's own share above that base is "
                f"{megabytes(ours - bare)}.")
        lines.append("")
    else:
        lines += ["Working set: not measured (lumivex-bench did not run to its end).", ""]
    if exe and os.path.exists(exe):
        size = os.path.getsize(exe)
        lines += [f"Size of `lumivex.exe` (release, linked statically): {size:,} bytes "
                  f"({megabytes(size)}); goal under {megabytes(EXE_SIZE_GOAL)}: "
                  f"{verdict(size < EXE_SIZE_GOAL)}.", ""]
    else:
        lines += ["Size of `lumivex.exe`: not measured (not built).", ""]
    return lines


# ---- the soak ----------------------------------------------------------------------------

def soak_section(path):
    figures = wine_figures(path)
    lines = ["## A long evening: the soak", ""]
    if "sends_count" not in figures:
        return lines + ["Not measured: lumivex-soak did not run to its end.", ""]
    lines += [
        "`bench/wine/soak_bench.cpp` (`lumivex-soak.exe`, under Wine). lumivex.exe, on its main window",
        "beside the practice client, presses send with one colour's three bars moved each time (to",
        "0 to 300, above 255 counting as 255), a random style and a text of 0 to 2,000 characters",
        "(mostly short as chat lines are: 80 % up to 120 characters, 15 % up to 600, 5 % up to",
        "2,000; every thousandth the longest, and an empty one). Every line is looked for in the",
        "practice client's transcript and compared byte for byte with the style's tags around",
        "`FadeFourColors` of the four colours. Then the room's member list (forty names) is read",
        "through the library, and instant messages of 0 to 500 characters are sent through it, each",
        "looked for in the transcript to its recipient. Time is per operation (press of send to",
        "line in the room; one whole read; one `SendInstantMessage`); working sets",
        "(`GetProcessMemoryInfo`) after the first hundred operations and at the end. The practice",
        "client runs on a thread of the soak's process, with its conversation view kept without",
        "history: under Wine it takes seconds to show a long faded line (a rich-edit run per",
        "character), which is the stand-in's cost, not the program's.",
        "",
        "| run | operations | arrived as sent | median ms, first | median ms, last | last / first | longest ms |",
        "|---|---:|---:|---:|---:|---:|---:|",
    ]
    runs = [("sends", "presses of send"), ("members", "member-list reads"),
            ("messages", "instant messages")]
    failures = []
    memory_rows = []
    for key, label in runs:
        count = int(figures.get(f"{key}_count", 0))
        if count == 0:
            lines.append(f"| {label} | not run | | | | | |")
            failures.append(label)
            continue
        as_sent = int(figures[f"{key}_as_sent"])
        window = int(figures[f"{key}_window"])
        first, last = figures[f"{key}_first_ms_median"], figures[f"{key}_last_ms_median"]
        flat = first > 0 and last / first <= SOAK_FLAT_GOAL
        lines.append(f"| {label} | {count:,} | {as_sent:,} | {first:.1f} | {last:.1f} | "
                     f"{last / first if first else float('nan'):.2f} | {figures[f'{key}_max_ms']:.0f} |")
        if as_sent != count:
            failures.append(f"{label}: {count - as_sent:,} not as sent "
                            f"({count - int(figures[f'{key}_arrived']):,} never arrived)")
        if not flat:
            failures.append(f"{label}: the last {window:,} took {last / first:.2f} times the first {window:,}")
        for process in ("lumivex", "client"):
            settled = figures.get(f"{key}_{process}_ws_settled")
            end = figures.get(f"{key}_{process}_ws_end")
            if settled is None or end is None or settled == 0:
                continue
            grown = end - settled
            memory_rows.append(f"| {label} | {'lumivex.exe' if process == 'lumivex' else 'practice client (and the soak)'} "
                               f"| {megabytes(settled)} | {megabytes(end)} | {grown / 1e6:+.2f} MB |")
            if grown >= SOAK_GROWTH_GOAL:
                failures.append(f"{label}: {process} working set grew {grown / 1e6:.2f} MB")
    lines += ["", f"Times are flat when the last window's median is within {SOAK_FLAT_GOAL:g} times the "
              "first's (a thousand operations, or half of a shorter run).", "",
              "| run | process | working set after 100 | at the end | growth |",
              "|---|---|---:|---:|---:|"] + memory_rows
    lines += ["", f"Goals: every operation arrived as sent, times flat, each working set grown by less "
              f"than {megabytes(SOAK_GROWTH_GOAL)} after the first hundred: "
              + ("met." if not failures else "**missed**: " + "; ".join(failures) + "."), ""]
    return lines


def slow_soak_section(path):
    figures = wine_figures(path)
    lines = ["## A slow client: never twice, never lost", ""]
    count = int(figures.get("slow_sends_count", 0))
    if count == 0:
        return lines + ["Not measured: lumivex-soak's slow run did not run to its end.", ""]
    every = int(figures["slow_sends_slow_every"])
    slow_s = figures["slow_sends_slow_ms"] / 1000
    as_sent = int(figures["slow_sends_as_sent"])
    arrived = int(figures["slow_sends_arrived"])
    extra = int(figures["slow_sends_extra_lines"])
    lost = int(figures["slow_sends_text_lost"])
    kept = int(figures["slow_sends_text_kept"])
    typing_lost = int(figures.get("slow_sends_typing_lost", 0))
    lines += [
        "The same soak, then presses of send with the practice client busy in every "
        f"{every}th Enter for {slow_s:g} s (`slow-press enter`), longer than lumivex.exe's 5 s "
        "send bound: the client takes the Enter, answers nothing meanwhile, then posts the "
        "line. lumivex.exe must wait for the late answer and look at the input box, never press "
        "again, and take the text sent out of its text box only for a line that arrived. Lines "
        "of 1 to 120 characters, a random style. During every press the user types on behind "
        "the text (1 to 6 letters, keys posted to the text box once the press is on its way, so "
        "that lumivex.exe takes them in after it has read the text: while it fades the line or "
        "waits for the client); what they typed must stay in the text box, alone after a line "
        "that arrived, behind the whole text after one that did not.",
        "",
        "| presses | arrived once, as sent | never arrived | arrived twice | text taken out, "
        "line not there | text kept | typing lost | median ms | longest ms |",
        "|---:|---:|---:|---:|---:|---:|---:|---:|---:|",
        f"| {count:,} | {as_sent:,} | {count - arrived:,} | {extra:,} | {lost:,} | {kept:,} | "
        f"{typing_lost:,} | {figures['slow_sends_all_ms_median']:.1f} | "
        f"{figures['slow_sends_max_ms']:.0f} |",
        "",
        "A press is timed from sending it to its answer coming back (the soak pumps its own "
        "messages meanwhile, in steps of 10 ms), with the keys taken in during it.",
    ]
    failures = []
    if as_sent != count:
        failures.append(f"{count - as_sent:,} not as sent")
    if extra:
        failures.append(f"{extra:,} posted twice")
    if lost:
        failures.append(f"{lost:,} texts taken out for a line that did not arrive")
    if typing_lost:
        failures.append(f"{typing_lost:,} presses lost what was typed during them")
    lines += ["", "Goal: every line exactly once, no text lost, no typing lost: "
              + ("met." if not failures else "**missed**: " + "; ".join(failures) + "."), ""]
    return lines


# ---- the report -------------------------------------------------------------------------

def machine_lines(load):
    model = ""
    try:
        with open("/proc/cpuinfo") as f:
            model = next((l.split(":", 1)[1].strip() for l in f if l.startswith("model name")), "")
    except OSError:
        pass
    wine = subprocess.run(["/usr/lib/wine/wine64", "--version"], capture_output=True,
                          text=True).stdout.strip() if os.path.exists("/usr/lib/wine/wine64") else ""
    return [f"Machine: {os.cpu_count()} cores ({model}), load average {load} when the run "
            f"began{'; ' + wine if wine else ''}. The cores are shared with other work, so single",
            "figures move from run to run; the ratios, measured side by side, move less.", ""]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--make-input", help="only write the command-line input to this file")
    parser.add_argument("--fade-json")
    parser.add_argument("--growth-json")
    parser.add_argument("--wine-tsv")
    parser.add_argument("--soak-tsv")
    parser.add_argument("--cli")
    parser.add_argument("--cli-input")
    parser.add_argument("--exe")
    parser.add_argument("--node-dir")
    parser.add_argument("--work-dir")
    parser.add_argument("--output")
    parser.add_argument("--load-at-start", default="unknown")
    parser.add_argument("--sections", default="all",
                        help="all, or a comma list of: dialects, cli (printed, not a whole report)")
    args = parser.parse_args()
    if args.make_input:
        make_input(args.make_input)
        return 0
    if not (args.cli and args.work_dir and args.output):
        parser.error("--cli, --work-dir and --output are needed for the report")
    input_path = args.cli_input or os.path.join(args.work_dir, "cli-input-1mib.txt")
    if not os.path.exists(input_path):
        make_input(input_path)

    if args.sections != "all":
        wanted = args.sections.split(",")
        part = []
        if "dialects" in wanted:
            part += dialect_section(args.fade_json)
        if "lines" in wanted:
            part += lines_section(args.fade_json)
        if "cli" in wanted:
            part += cli_section(args.cli, args.node_dir, args.work_dir, input_path, args.fade_json)
        with open(args.output, "w") as f:
            f.write("\n".join(part).rstrip() + "\n")
        print(f"wrote {args.output}")
        return 0

    lines = ["# Performance", "",
             "Written by `scripts/performance-report.sh` (do not edit by hand: run it again). "
             f"Measured {datetime.date.today().isoformat()}, every figure in one run.", ""]
    lines += machine_lines(args.load_at_start)
    lines += fade_section(args.fade_json)
    lines += dialect_section(args.fade_json)
    lines += lines_section(args.fade_json)
    lines += cli_section(args.cli, args.node_dir, args.work_dir, input_path, args.fade_json)
    lines += growth_section(args.growth_json)
    lines += wine_section(args.wine_tsv, args.exe)
    lines += soak_section(args.soak_tsv)
    lines += slow_soak_section(args.soak_tsv)
    with open(args.output, "w") as f:
        f.write("\n".join(lines).rstrip() + "\n")
    print(f"wrote {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

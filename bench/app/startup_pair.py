#!/usr/bin/env python3
"""Start-up of Tarvelo against a bare Qt window, paired and interleaved.

Each pair starts the program and the bare window (in alternating order) with
TARVELO_EXIT_ON_FIRST_PAINT set: each process ends right after its main window first
painted, and wait4 gives its CPU time (user + system) and peak memory. Prints both medians
and the ratios Tarvelo / bare window.

  startup_pair.py [--pairs N] [--json FILE] TARVELO BARE_WINDOW

Without a DISPLAY it runs its own Xvfb.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(program, env):
    start = time.monotonic()
    pid = os.posix_spawn(program, [program], env)
    _, status, usage = os.wait4(pid, 0)
    wall = time.monotonic() - start
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        raise RuntimeError(f"{program} ended with status {status:#x}")
    return {
        "cpu_ms": (usage.ru_utime + usage.ru_stime) * 1000.0,
        "rss_mb": usage.ru_maxrss / 1024.0,
        "wall_ms": wall * 1000.0,
    }


def start_xvfb():
    # Xvfb picks a free display itself and writes its number to the pipe once it listens;
    # lock files left behind by killed servers do not get in the way.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        xvfb.kill()
        raise RuntimeError("no Xvfb display could be started")
    return xvfb, f":{number}"


def own_desktop(prefix):
    """A display (DISPLAY's, or an Xvfb of its own), and a home and runtime folder of its
    own: returns the Xvfb to stop (or None), the home to remove and the environment."""
    xvfb = None
    display = os.environ.get("DISPLAY")
    if not display:
        xvfb, display = start_xvfb()
    home = tempfile.mkdtemp(prefix=prefix)
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
    }
    return xvfb, home, env


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pairs", type=int, default=11)
    parser.add_argument("--json")
    parser.add_argument("tarvelo")
    parser.add_argument("bare")
    args = parser.parse_args()

    xvfb, home, env = own_desktop("tarvelo-startup-")
    env["TARVELO_EXIT_ON_FIRST_PAINT"] = "1"
    programs = {"tarvelo": os.path.abspath(args.tarvelo), "bare": os.path.abspath(args.bare)}
    runs = {"tarvelo": [], "bare": []}
    try:
        # One unmeasured start of each warms the page cache and fontconfig's cache.
        for program in programs.values():
            run_once(program, env)
        for pair in range(args.pairs):
            order = ["tarvelo", "bare"] if pair % 2 == 0 else ["bare", "tarvelo"]
            for name in order:
                runs[name].append(run_once(programs[name], env))
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)

    medians = {name: {key: statistics.median(r[key] for r in runs[name]) for key in ("cpu_ms", "rss_mb", "wall_ms")}
               for name in runs}
    ratios = {key: medians["tarvelo"][key] / medians["bare"][key] for key in ("cpu_ms", "rss_mb", "wall_ms")}
    print(f"{args.pairs} interleaved pairs, medians (CPU = user + system to the first paint)")
    print(f"{'':14}{'CPU ms':>10}{'RSS MB':>10}{'wall ms':>10}")
    for name in ("tarvelo", "bare"):
        m = medians[name]
        print(f"{name:14}{m['cpu_ms']:10.1f}{m['rss_mb']:10.1f}{m['wall_ms']:10.1f}")
    print(f"{'ratio':14}{ratios['cpu_ms']:10.2f}{ratios['rss_mb']:10.2f}{ratios['wall_ms']:10.2f}")
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"medians": medians, "ratios": ratios, "runs": runs}, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())

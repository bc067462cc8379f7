#!/usr/bin/env python3
"""CPU of a keystroke as the user types it: Tarvelo against a bare Qt line edit.

Each program runs on a real X server (its own Xvfb unless DISPLAY is set) with its own
home and runtime folder. Keys go in through the X server (xdotool, XTEST) to the focused
window, as a keyboard's do: "ka", then "l" and BackSpace in turn, so that every keystroke
of Tarvelo scans, refills its list and shows a new entry. After each key the script waits
until the process has gone idle (no thread runnable and no CPU spent for a few polls), so
the CPU counted is the key's whole path: the event in, the search, the repaint out.

Rounds alternate the order of the programs; the medians and the ratio Tarvelo / bare line
edit come from the same run, since the machine is shared and noisy. Other programs
(a peer dictionary, say) can be measured beside them with --peer NAME=COMMAND.

  keystroke_pair.py [--keys N] [--rounds R] [--json FILE] [--peer NAME=CMD] TARVELO BARE_WINDOW
"""
import argparse
import glob
import json
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import time

from startup_pair import own_desktop


def cpu_ns(pid, gui_only=False):
    """CPU time of every thread of `pid` (or of its first thread, the GUI thread), in
    nanoseconds (the scheduler's own count)."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/{pid if gui_only else '*'}/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total


def runnable(pid):
    for path in glob.glob(f"/proc/{pid}/task/*/stat"):
        try:
            with open(path) as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
        except (OSError, IndexError):
            continue
        if state == "R":
            return True
    return False


def wait_idle(pid, timeout=10.0, quiet_polls=3, poll=0.004):
    """Waits until the process spends no CPU over `quiet_polls` polls with no thread
    runnable; a process that waits for a core is not idle."""
    deadline = time.monotonic() + timeout
    last = cpu_ns(pid)
    quiet = 0
    while time.monotonic() < deadline:
        time.sleep(poll)
        now = cpu_ns(pid)
        if now == last and not runnable(pid):
            quiet += 1
            if quiet >= quiet_polls:
                return
        else:
            quiet = 0
        last = now
    raise RuntimeError(f"process {pid} did not go idle")


def xdotool(env, *args, timeout=20):
    return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True,
                          timeout=timeout).stdout


def focus_window(env, pid, title, timeout=30.0):
    """Gives the keyboard focus to the process's main window once it shows (by its title
    where one is given: a splash shows first and closes)."""
    deadline = time.monotonic() + timeout
    search = ["xdotool", "search", "--onlyvisible", "--pid", str(pid)] + (["--name", title] if title else [])
    while time.monotonic() < deadline:
        found = subprocess.run(search, env=env, capture_output=True, text=True).stdout.split()
        for window in reversed(found):
            focused = subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env,
                                     capture_output=True, timeout=5)
            if focused.returncode == 0:
                if os.environ.get("KEYSTROKE_DEBUG"):
                    print("windows", found, "focused", window, file=sys.stderr)
                return window
        time.sleep(0.05)
    raise RuntimeError(f"no window of process {pid} took the focus")


def check_typed(env, expected, timeout=10.0):
    """The keys went where the user's would: the focused box holds what was typed (read
    back through the clipboard, as a user's Ctrl+A Ctrl+C would)."""
    xdotool(env, "key", "ctrl+a", "ctrl+c")
    deadline = time.monotonic() + timeout
    text = None
    while time.monotonic() < deadline:
        got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=env, capture_output=True,
                             text=True, timeout=5)
        text = got.stdout if got.returncode == 0 else None
        if text == expected:
            return
        time.sleep(0.05)
    if os.environ.get("KEYSTROKE_DEBUG"):
        subprocess.run(["import", "-window", "root", "/tmp/keystroke-failed.png"], env=env)
    raise RuntimeError(f"the keys did not reach the focused box: it holds {text!r}, not {expected!r}")


def measure(command, title, env, keys):
    """Starts `command`, types into its focused window and returns the CPU per keystroke
    in microseconds."""
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # Once started up and idle the splash is gone: the window left is the main window.
        # Without a window manager the focus can still land on a window that is closing;
        # then the keys went nowhere and the window is focused anew.
        focus_window(env, proc.pid, title)
        for attempt in range(3):
            wait_idle(proc.pid)
            focus_window(env, proc.pid, title)
            wait_idle(proc.pid)
            xdotool(env, "key", "ctrl+a", "BackSpace", "k", "a")
            wait_idle(proc.pid)
            try:
                check_typed(env, "ka", timeout=3.0)
                break
            except RuntimeError:
                if attempt == 2:
                    raise
        wait_idle(proc.pid)
        # A few unmeasured keys: the first refill and the first paint of each entry.
        for i in range(6):
            xdotool(env, "key", "l" if i % 2 == 0 else "BackSpace")
            wait_idle(proc.pid)
        spent = gui = 0
        for i in range(keys):
            before, gui_before = cpu_ns(proc.pid), cpu_ns(proc.pid, gui_only=True)
            xdotool(env, "key", "l" if i % 2 == 0 else "BackSpace")
            wait_idle(proc.pid)
            spent += cpu_ns(proc.pid) - before
            gui += cpu_ns(proc.pid, gui_only=True) - gui_before
        check_typed(env, "ka" if keys % 2 == 0 else "kal")
        return spent / keys / 1000.0, gui / keys / 1000.0
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--keys", type=int, default=100)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--json")
    parser.add_argument("--peer", action="append", default=[], help="NAME=COMMAND, measured beside them")
    parser.add_argument("tarvelo")
    parser.add_argument("bare")
    args = parser.parse_args()
    if not shutil.which("xdotool"):
        sys.exit("keystroke_pair: xdotool is needed (tools/install-deps.sh)")

    xvfb, home, env = own_desktop("tarvelo-keystroke-")
    programs = {"tarvelo": ([os.path.abspath(args.tarvelo)], "^Tarvelo$"),
                "bare line edit": ([os.path.abspath(args.bare), "--line-edit"], None)}
    for peer in args.peer:
        name, _, command = peer.partition("=")
        programs[name] = (shlex.split(command), None)
    runs = {name: [] for name in programs}
    try:
        names = list(programs)
        for r in range(args.rounds):
            order = names if r % 2 == 0 else list(reversed(names))
            for name in order:
                try:
                    runs[name].append(measure(*programs[name], env, args.keys))
                except RuntimeError as e:
                    raise RuntimeError(f"{name}: {e}") from None
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)

    medians = {name: statistics.median(v[0] for v in values) for name, values in runs.items()}
    gui_medians = {name: statistics.median(v[1] for v in values) for name, values in runs.items()}
    print(f"CPU per keystroke through the X server, median of {args.rounds} rounds of {args.keys} keys")
    print(f"(all threads; in brackets the GUI thread alone, without work handed to other threads):")
    for name, value in medians.items():
        rounds = ", ".join(f"{v[0] / 1000.0:.3f}" for v in runs[name])
        print(f"  {name:16} {value / 1000.0:7.3f} ms  ({gui_medians[name] / 1000.0:.3f} ms)   rounds: {rounds}")
    floor = medians["bare line edit"]
    for name, value in medians.items():
        if name != "bare line edit":
            print(f"  {name} / bare line edit: {value / floor:.2f}"
                  f"  (GUI thread {gui_medians[name] / gui_medians['bare line edit']:.2f})")
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"cpu_us_per_key": medians, "gui_thread_us_per_key": gui_medians, "rounds": runs}, f,
                      indent=2)


if __name__ == "__main__":
    main()

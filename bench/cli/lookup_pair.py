#!/usr/bin/env python3
"""1,000 look-ups from standard input in one process: tarvelo-cli against sdcv reading the
same words from the StarDict export, run by run and interleaved.

Each run feeds the same 1,000 Turkish headwords (a fixed sample of the dictionary's
sources) to `tarvelo-cli lookup tr` and to `sdcv -x -e` on the books that
`tarvelo-cli export stardict` writes; wait4 gives each process's CPU time (user + system),
which a busy machine does not inflate as it does the wall clock. Prints both medians and
the ratio, and fails when tarvelo-cli's median is 50 ms or more.

  lookup_pair.py [--runs N] CLI TURKISH.tsv
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

TARGET_MS = 50.0
WORDS = 1000
SEED = 32


def cpu_ms(argv, words_file, env):
    with open(words_file, "rb") as stdin, open(os.devnull, "wb") as devnull:
        pid = os.posix_spawn(argv[0], argv, env, file_actions=[
            (os.POSIX_SPAWN_DUP2, stdin.fileno(), 0), (os.POSIX_SPAWN_DUP2, devnull.fileno(), 1),
            (os.POSIX_SPAWN_DUP2, devnull.fileno(), 2)])
        _, status, usage = os.wait4(pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) not in (0, 1, 2):
        raise RuntimeError(f"{argv[0]} ended with status {status:#x}")
    return (usage.ru_utime + usage.ru_stime) * 1000.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("cli")
    parser.add_argument("turkish")
    args = parser.parse_args()
    sdcv = shutil.which("sdcv")
    if not sdcv:
        print("lookup_bench: sdcv is not installed (tools/install-deps.sh); skipped")
        return 0
    with open(args.turkish, encoding="utf-8") as f:
        headwords = [line.split("\t", 1)[0] for line in f if line.strip() and not line.startswith("#")]
    words = random.Random(SEED).sample(headwords, WORDS)
    folder = tempfile.mkdtemp(prefix="tarvelo-lookup-bench.")
    try:
        books = os.path.join(folder, "books")
        subprocess.run([args.cli, "export", "stardict", books], check=True, stdout=subprocess.DEVNULL)
        words_file = os.path.join(folder, "words.txt")
        with open(words_file, "w", encoding="utf-8") as f:
            f.write("\n".join(words) + "\n")
        env = dict(os.environ, HOME=folder, XDG_CACHE_HOME=os.path.join(folder, "cache"), LANG="C.UTF-8")
        ours = [args.cli, "lookup", "tr"]
        ours_json = [args.cli, "lookup", "--json", "tr"]
        theirs = [sdcv, "-x", "-e", "-0", "-1", "-2", books, "-u", "Tarvelo Türkçe-Български"]
        cpu_ms(theirs, words_file, env)  # sdcv writes its index cache on the first run
        times = {"tarvelo-cli": [], "tarvelo-cli --json": [], "sdcv": []}
        for run in range(args.runs):
            order = [("tarvelo-cli", ours), ("tarvelo-cli --json", ours_json), ("sdcv", theirs)]
            if run % 2:
                order.reverse()
            for name, argv in order:
                times[name].append(cpu_ms(argv, words_file, env))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    ours_ms = statistics.median(times["tarvelo-cli"])
    theirs_ms = statistics.median(times["sdcv"])
    print(f"{WORDS} look-ups from standard input, CPU time, median of {args.runs} runs each:")
    print(f"  tarvelo-cli lookup tr  {ours_ms:8.1f} ms  (target < {TARGET_MS:.0f} ms, the process's start included)")
    print(f"  the same with --json   {statistics.median(times['tarvelo-cli --json']):8.1f} ms  (phrases included)")
    print(f"  sdcv on the export     {theirs_ms:8.1f} ms")
    print(f"  ratio tarvelo-cli / sdcv: {ours_ms / theirs_ms:.2f}")
    return 0 if ours_ms < TARGET_MS else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the number speller's key click, resources/sound/typew.wav.

A typewriter-like tick: a few milliseconds of noise and two damped resonances
with a sharp attack, 22,050 Hz, 16-bit PCM, mono. The same bytes every run.

    tools/make-click.py [OUTPUT]
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
LENGTH_MS = 14


def samples():
    noise = random.Random(8)
    count = RATE * LENGTH_MS // 1000
    for n in range(count):
        t = n / RATE
        attack = min(1.0, n / 6)
        body = (0.55 * math.sin(2 * math.pi * 2900 * t) * math.exp(-t / 0.0025)
                + 0.35 * math.sin(2 * math.pi * 1150 * t) * math.exp(-t / 0.004)
                + 0.45 * noise.uniform(-1, 1) * math.exp(-t / 0.0012))
        # Fade the last millisecond to silence so the click ends without a pop.
        tail = min(1.0, (count - 1 - n) / (RATE / 1000))
        yield int(max(-1.0, min(1.0, body * attack * tail)) * 26000)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources/sound/typew.wav"
    frames = b"".join(struct.pack("<h", s) for s in samples())
    with wave.open(str(out), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{out}: {len(frames)} bytes of samples")


if __name__ == "__main__":
    main()

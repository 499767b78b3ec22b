#!/usr/bin/env python3
"""Measures a recording of the game's sound: the raw float32 stereo samples SDL's disk audio driver
writes (SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE). Prints the silent gaps longer than --gap ms
once the sound has started (a gap means the device queue ran dry or a sound left a hole) and the
loudness over time in windows of --window seconds.

    python3 tools/soundgen/mixcheck.py FILE [--rate 44100] [--gap 5] [--window 2]
"""
import argparse
import array
import math
import sys


def db(v):
    return 20 * math.log10(v) if v > 0 else -120.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--rate", type=int, default=44100)
    ap.add_argument("--gap", type=float, default=5.0, help="report silences longer than this many ms")
    ap.add_argument("--window", type=float, default=2.0)
    ap.add_argument("--floor", type=float, default=1e-4, help="a sample below this counts as silent")
    a = ap.parse_args()
    samples = array.array("f")
    with open(a.file, "rb") as f:
        samples.frombytes(f.read())
    frames = len(samples) // 2
    rate = a.rate
    print(f"{frames / rate:.1f} s recorded")
    # Silent runs, from the first sound to the last.
    loud = [max(abs(samples[2 * i]), abs(samples[2 * i + 1])) >= a.floor for i in range(frames)]
    first = next((i for i, v in enumerate(loud) if v), frames)
    last = max((i for i, v in enumerate(loud) if v), default=0)
    gaps, run = [], 0
    for i in range(first, last + 1):
        if loud[i]:
            if run * 1000 / rate > a.gap:
                gaps.append(((i - run) / rate, run * 1000 / rate))
            run = 0
        else:
            run += 1
    print(f"sound from {first / rate:.2f} s to {last / rate:.2f} s; gaps over {a.gap} ms: {len(gaps)}")
    for at, ms in gaps:
        print(f"  gap at {at:8.3f} s: {ms:.1f} ms")
    longest = max((ms for _, ms in gaps), default=0.0)
    print(f"longest gap: {longest:.1f} ms")
    # Loudness per window.
    w = int(a.window * rate)
    levels = []
    for start in range(first, last - w, w):
        e = 0.0
        for i in range(start, start + w):
            l, r = samples[2 * i], samples[2 * i + 1]
            e += (l * l + r * r) / 2
        levels.append((start / rate, db(math.sqrt(e / w))))
    for t, l in levels:
        print(f"  {t:7.1f} s  {l:6.1f} dBFS  " + "#" * max(0, int(l + 40)))
    peak = max(max(abs(x) for x in samples[2 * first:2 * last + 2]), 1e-9) if last > first else 0
    print(f"peak {db(peak):.1f} dBFS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Counts clipped samples in a sound capture.

A capture is what SDL's disk audio driver writes (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE=FILE):
raw signed 16-bit little-endian PCM, interleaved, as the game opens its device (stereo,
44100 Hz). A WAV file (RIFF, 16-bit PCM) is read too. A sample is clipped when it sits at full
scale (32767 or -32768): the mix hit the rail there.

Usage: tools/count_clipped.py CAPTURE [--channels N] [--rate HZ]
Prints one line: seconds, samples, clipped samples, runs of clipping and the peak in dBFS.
Exit status: 0 no clipped sample, 1 some, 2 the file cannot be read.
"""

import argparse
import math
import struct
import sys
import wave
from array import array


def read_capture(path, channels, rate):
    with open(path, "rb") as f:
        head = f.read(4)
    if head == b"RIFF":
        with wave.open(path, "rb") as w:
            if w.getsampwidth() != 2:
                raise ValueError(f"{path}: only 16-bit WAV is read, this one has {8 * w.getsampwidth()}-bit samples")
            channels, rate = w.getnchannels(), w.getframerate()
            data = w.readframes(w.getnframes())
    else:
        with open(path, "rb") as f:
            data = f.read()
    if len(data) % 2:
        data = data[:-1]  # a capture cut off mid-sample
    samples = array("h")
    samples.frombytes(data)
    if sys.byteorder != "little":
        samples.byteswap()
    return samples, channels, rate


def count(samples):
    clipped = runs = peak = 0
    in_run = False
    for s in samples:
        a = -s if s < 0 else s
        if a > peak:
            peak = a
        if s >= 32767 or s <= -32768:
            clipped += 1
            if not in_run:
                runs += 1
            in_run = True
        else:
            in_run = False
    return clipped, runs, peak


def main():
    p = argparse.ArgumentParser(description="Count clipped samples in a raw 16-bit capture or WAV file.")
    p.add_argument("capture")
    p.add_argument("--channels", type=int, default=2)
    p.add_argument("--rate", type=int, default=44100)
    a = p.parse_args()
    if a.channels < 1 or a.rate < 1:
        print(f"{a.capture}: --channels and --rate must be positive", file=sys.stderr)
        return 2
    try:
        samples, channels, rate = read_capture(a.capture, a.channels, a.rate)
    except (OSError, ValueError, wave.Error, struct.error) as e:
        print(f"{a.capture}: cannot read: {e}", file=sys.stderr)
        return 2
    clipped, runs, peak = count(samples)
    seconds = len(samples) / channels / rate
    peak_db = 20 * math.log10(peak / 32768) if peak else float("-inf")
    print(f"{a.capture}: {seconds:.1f} s, {len(samples)} samples, {clipped} clipped "
          f"({runs} runs), peak {peak} ({peak_db:.2f} dBFS)")
    return 1 if clipped else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes resources/click.wav, the short click the sound illustration plays for each decay.

The click imitates the tick of a Geiger counter's loudspeaker: a steep pulse that rings
down within a few milliseconds (a 2.5 kHz tone damped with a 0.7 ms time constant). The
file is computed from these constants alone, so running the script again gives the same
bytes. Usage: scripts/make-click-sample.py [output path]
"""
import math
import struct
import sys
import wave

RATE = 44100          # samples per second
DURATION_S = 0.006    # 6 ms: short enough that clicks 1 ms apart still sound as a buzz
TONE_HZ = 2500.0
DECAY_S = 0.0007
PEAK = 0.8            # of full scale, so that the pulse never clips


def samples():
    count = round(RATE * DURATION_S)
    for i in range(count):
        t = i / RATE
        # A fade-in of three samples keeps the start free of a DC step; the end has died out.
        attack = min(1.0, i / 3)
        value = PEAK * attack * math.exp(-t / DECAY_S) * math.sin(2 * math.pi * TONE_HZ * t + 1.0)
        yield max(-32767, min(32767, round(value * 32767)))


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "resources/click.wav"
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples()))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Synthesises the program's sound effects into data/Sound (16-bit mono PCM WAV, 22050 Hz).

Every sound is a few short, soft tones or a filtered noise sweep with smooth attacks and
fades, so none clicks or startles. The output is deterministic; run this script again after
changing a sound and commit the WAV files:

    python3 tools/sounds/make_sounds.py [OUTPUT_FOLDER]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.55  # loudest sample as a share of full scale: pleasant, never harsh


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def bell(freq, seconds, decay=6.0, partials=((1.0, 1.0), (2.0, 0.35), (3.0, 0.12))):
    """A struck tone: a few harmonics, a 6 ms attack and an exponential decay."""
    n = int(seconds * RATE)
    attack = int(0.006 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, i / attack)
        out.append(env * sum(a * math.sin(2 * math.pi * freq * r * t) for r, a in partials))
    return out


def glide(f0, f1, seconds, softness=0.5):
    """A sine sweeping from f0 to f1 under a raised-cosine envelope."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        x = i / max(1, n - 1)
        freq = f0 * (f1 / f0) ** x
        phase += 2 * math.pi * freq / RATE
        env = math.sin(math.pi * x) ** softness
        out.append(env * (math.sin(phase) + 0.15 * math.sin(2 * phase)))
    return out


def whoosh(seconds, seed=7):
    """Noise through a resonant filter whose centre sweeps down: air rushing past."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out = []
    y1 = y2 = 0.0
    for i in range(n):
        x = i / (n - 1)
        centre = 2400 * (300 / 2400) ** x
        r = 0.97
        c = 2 * r * math.cos(2 * math.pi * centre / RATE)
        y = (1 - r) * rnd.uniform(-1, 1) + c * y1 - r * r * y2
        y2, y1 = y1, y
        out.append(y * math.sin(math.pi * x) ** 1.5)
    return out


def tick(seed=3):
    """A soft key click: a very short noise burst over a brief high tone."""
    rnd = random.Random(seed)
    n = int(0.045 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-90 * t) * min(1.0, i / 20)
        out.append(env * (0.5 * rnd.uniform(-1, 1) + math.sin(2 * math.pi * 1900 * t)))
    return out


def mix(*parts):
    """Lays (start_seconds, samples) parts over one another."""
    length = max(int(start * RATE) + len(s) for start, s in parts)
    out = [0.0] * length
    for start, samples in parts:
        offset = int(start * RATE)
        for i, v in enumerate(samples):
            out[offset + i] += v
    return out


def finish(samples, fade=0.012):
    """Normalises to the common peak and fades the tail to silence."""
    peak = max(abs(v) for v in samples) or 1.0
    n = len(samples)
    fade_n = int(fade * RATE)
    out = []
    for i, v in enumerate(samples):
        g = PEAK / peak
        if i >= n - fade_n:
            g *= (n - 1 - i) / fade_n
        out.append(v * g)
    return out


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + 12 * (int(name[1:]) - 4)
    return 440.0 * 2 ** (semis / 12)


SOUNDS = {
    # Logged in: a bright rising fourth.
    "right.wav": lambda: mix((0, bell(note("G5"), 0.3)), (0.09, bell(note("C6"), 0.35))),
    # Message window opening or closing.
    "whoosh.wav": lambda: whoosh(0.38),
    # The partner is typing.
    "type.wav": tick,
    # A contact came online: a gentle door chime.
    "dingdong.wav": lambda: mix(
        (0, bell(note("E5"), 0.5, decay=4.5)), (0.28, bell(note("C5"), 0.6, decay=4.0))
    ),
    # Went invisible: a soft falling glide.
    "invisible.wav": lambda: glide(880, 440, 0.34),
    # Away: two soft falling notes.
    "away.wav": lambda: mix(
        (0, bell(note("A5"), 0.25, decay=9, partials=((1, 1), (2, 0.15)))),
        (0.13, bell(note("E5"), 0.3, decay=8, partials=((1, 1), (2, 0.15)))),
    ),
    # Search found users: a quick major arpeggio.
    "found.wav": lambda: mix(
        (0, bell(note("C5"), 0.3)), (0.08, bell(note("E5"), 0.3)), (0.16, bell(note("G5"), 0.35))
    ),
    # Nothing found: two low, muted falling notes.
    "notfound.wav": lambda: mix(
        (0, bell(note("E4"), 0.28, decay=7, partials=((1, 1), (3, 0.08)))),
        (0.16, bell(note("C4"), 0.32, decay=7, partials=((1, 1), (3, 0.08)))),
    ),
    # A message came in: a high double pling.
    "msgin.wav": lambda: mix(
        (0, bell(note("C6"), 0.22, decay=10)), (0.07, bell(note("G6"), 0.3, decay=8))
    ),
    # A message went out: a short upward swoop.
    "msgsent.wav": lambda: glide(520, 1560, 0.18, softness=0.8),
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "Sound")
    os.makedirs(target, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = finish(make() + silence(0.01))
        write_wav(os.path.join(target, name), samples)
        print(f"{name}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesise the program's sound themes into data/sounds/<theme>/.

Every sound is made here from sine partials, FM, envelopes and filtered
noise; nothing is sampled.  The output is deterministic: each file has its
own random generator seeded from a fixed string, so running the script again
rewrites byte-identical files.

    python3 tools/make_sounds.py             # write data/sounds/<theme>/*.wav
    python3 tools/make_sounds.py --out DIR   # write the themes below DIR
    python3 tools/make_sounds.py --check     # measure the written files

Format: 16-bit PCM, mono, 22050 Hz.  Per theme the files are start.wav,
click.wav, searchok.wav, searchbad.wav, error.wav, exit.wav and
random0.wav .. random3.wav.
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

SR = 22050
SEED = "arab-sounds-1"
TWO_PI = 2.0 * math.pi

# Partials above this are simply left out, so nothing bright or harsh ends up
# near the top of the band.
HF_LIMIT = 5500.0

EVENTS = ["start", "click", "searchok", "searchbad", "error", "exit",
          "random0", "random1", "random2", "random3"]

# Size budget for all themes together.
MAX_TOTAL_BYTES = 2_000_000
MAX_EXIT_SECONDS = 2.0


# --------------------------------------------------------------------------
# Basic signal helpers (signals are plain lists of floats)

def ns(seconds):
    return int(round(seconds * SR))


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# Note names used below (MIDI numbers).
C3, D3, E3, F3, G3, A3, B3 = 48, 50, 52, 53, 55, 57, 59
C4, D4, E4, F4, G4, A4, B4 = 60, 62, 64, 65, 67, 69, 71
C5, D5, E5, F5, G5, A5, B5 = 72, 74, 76, 77, 79, 81, 83
C6, D6, E6, F6, G6, A6, B6 = 84, 86, 88, 89, 91, 93, 95


def silence(seconds):
    return [0.0] * ns(seconds)


def mix(dst, src, at=0.0, gain=1.0):
    """Add src into dst starting at time `at`; dst grows when needed."""
    off = ns(at)
    end = off + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[off + i] += gain * v
    return dst


def attack(sig, seconds):
    """Raised-cosine fade-in over the first `seconds` (no step at onset)."""
    m = min(len(sig), max(1, ns(seconds)))
    for j in range(m):
        sig[j] *= 0.5 * (1.0 - math.cos(math.pi * j / m))
    return sig


def release(sig, seconds):
    """Raised-cosine fade-out; the last sample becomes exactly zero."""
    m = min(len(sig), max(1, ns(seconds)))
    n = len(sig)
    for j in range(m):
        sig[n - m + j] *= 0.5 * (1.0 + math.cos(math.pi * (j + 1) / m))
    return sig


def modal(freq, modes, dur, att=0.002, detune_hz=0.0, gain=1.0):
    """Struck resonator: a sum of exponentially decaying sines.

    modes: (frequency ratio, amplitude, decay time constant in seconds).
    detune_hz adds a quieter twin of every mode slightly above it, which
    gives the slow beating of a real bell.
    """
    n = ns(dur)
    out = [0.0] * n
    for ratio, amp, decay in modes:
        twins = [(freq * ratio, amp)]
        if detune_hz:
            twins.append((freq * ratio + detune_hz, amp * 0.45))
        for f, a in twins:
            if f > HF_LIMIT:
                continue
            w = TWO_PI * f / SR
            k = math.exp(-1.0 / (decay * SR))
            g = a * gain
            for i in range(n):
                out[i] += g * math.sin(w * i)
                g *= k
    return attack(out, att)


def sweep(freq_at, env_at, dur, harmonics=((1, 1.0),)):
    """Oscillator with a time-varying frequency (phase accumulated)."""
    n = ns(dur)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SR
        f = freq_at(t)
        s = 0.0
        for h, a in harmonics:
            if f * h <= HF_LIMIT:
                s += a * math.sin(h * phase)
        out[i] = env_at(t) * s
        phase += TWO_PI * f / SR
    return out


def noise(rng, dur):
    return [rng.uniform(-1.0, 1.0) for _ in range(ns(dur))]


def biquad(sig, kind, f0, q=0.707):
    """RBJ cookbook biquad: 'lp', 'hp' or 'bp' (constant peak gain)."""
    w0 = TWO_PI * f0 / SR
    cw, sw = math.cos(w0), math.sin(w0)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bp":
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError(kind)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(sig)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(sig):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def lowpass(sig, f0):
    """Gentle one-pole low-pass, used to take the edge off a whole sound."""
    a = math.exp(-TWO_PI * f0 / SR)
    y = 0.0
    out = [0.0] * len(sig)
    for i, x in enumerate(sig):
        y = (1 - a) * x + a * y
        out[i] = y
    return out


def decay_env(sig, tau):
    g = 1.0
    k = math.exp(-1.0 / (tau * SR))
    for i in range(len(sig)):
        sig[i] *= g
        g *= k
    return sig


def burst(rng, dur, kind, f0, q=0.707, tau=None):
    """Short filtered noise burst, e.g. the contact noise of a mallet."""
    s = biquad(noise(rng, dur), kind, f0, q)
    if tau:
        decay_env(s, tau)
    attack(s, 0.0008)
    return release(s, min(dur / 2, 0.004))


def skewed_hann(x, rise=0.3):
    """0..1 over x in [0, 1]: quick rise to the maximum at `rise`, then fall."""
    if x <= 0.0 or x >= 1.0:
        return 0.0
    if x < rise:
        return math.sin(0.5 * math.pi * x / rise) ** 2
    return math.cos(0.5 * math.pi * (x - rise) / (1 - rise)) ** 2


def finish(sig, peak_db, fade_out=0.02, fade_in=0.002):
    """DC block, fades and normalisation to the given peak in dBFS."""
    out = [0.0] * len(sig)
    r = 0.995
    x1 = y1 = 0.0
    for i, x in enumerate(sig):
        y = x - x1 + r * y1
        x1, y1 = x, y
        out[i] = y
    attack(out, fade_in)
    release(out, fade_out)
    peak = max(abs(v) for v in out)
    scale = 10.0 ** (peak_db / 20.0) / peak
    return [v * scale for v in out]


def fit(sig, seconds):
    """Cut or pad a signal to an exact length."""
    n = ns(seconds)
    if len(sig) >= n:
        return sig[:n]
    return sig + [0.0] * (n - len(sig))


# --------------------------------------------------------------------------
# Instruments

BELL_MODES = [  # ratio, amplitude, decay (s) - hum, prime, tierce, quint, nominal ...
    (0.5, 0.16, 2.0), (1.0, 1.0, 1.3), (1.19, 0.30, 0.9), (1.5, 0.15, 0.7),
    (2.0, 0.38, 0.6), (2.52, 0.12, 0.35), (3.0, 0.09, 0.25), (4.1, 0.04, 0.12),
]


def bell(f, dur, decay=1.0, gain=1.0):
    modes = [(r, a, d * decay) for r, a, d in BELL_MODES]
    return modal(f, modes, dur, att=0.003, detune_hz=0.9, gain=gain)


def marimba(rng, f, dur, decay=1.0, gain=1.0):
    d = 0.5 * decay * math.sqrt(523.0 / f)
    modes = [(1.0, 1.0, d), (3.93, 0.16, d * 0.12), (10.7, 0.03, d * 0.04)]
    s = modal(f, modes, dur, att=0.002, gain=gain)
    return mix(s, burst(rng, 0.008, "lp", 900, tau=0.003), gain=0.04 * gain)


def kalimba(rng, f, dur, decay=1.0, gain=1.0):
    d = 0.8 * decay * (392.0 / f) ** 0.4
    modes = [(1.0, 1.0, d), (2.0, 0.03, d * 0.3), (6.27, 0.09, 0.035)]
    s = modal(f, modes, dur, att=0.0015, gain=gain)
    return mix(s, burst(rng, 0.010, "bp", 2.0 * f, q=1.2, tau=0.003),
               gain=0.08 * gain)


def woodblock(rng, f, dur=0.08, gain=1.0):
    modes = [(1.0, 1.0, 0.045), (2.3, 0.32, 0.022), (4.1, 0.10, 0.010)]
    s = modal(f, modes, dur, att=0.0006, gain=gain)
    return mix(s, burst(rng, 0.005, "bp", 1.5 * f, q=1.5, tau=0.0015),
               gain=0.25 * gain)


def slitdrum(rng, f, dur, decay=1.0, gain=1.0):
    modes = [(1.0, 1.0, 0.33 * decay), (2.02, 0.22, 0.13 * decay),
             (3.3, 0.07, 0.05 * decay)]
    s = modal(f, modes, dur, att=0.002, gain=gain)
    return mix(s, burst(rng, 0.015, "lp", 600, tau=0.005), gain=0.12 * gain)


def thud(rng, f, dur=0.12, gain=1.0):
    """Dull knock: a low sine that drops into pitch, plus a muffled noise."""
    s = sweep(lambda t: f * (1.0 + 0.5 * math.exp(-t / 0.012)),
              lambda t: math.exp(-t / 0.045), dur,
              harmonics=((1, 1.0), (2, 0.25), (3, 0.08)))
    attack(s, 0.001)
    mix(s, burst(rng, 0.03, "lp", 700, tau=0.008), gain=0.35)
    return [v * gain for v in s]


def chirp(f0, f1, dur, gain=1.0, rise=0.3, h2=0.0):
    """Bird chirp: an exponential glide from f0 to f1 under a skewed hump."""
    ratio = f1 / f0
    return sweep(lambda t: f0 * ratio ** (t / dur),
                 lambda t: gain * skewed_hann(t / dur, rise), dur,
                 harmonics=((1, 1.0), (2, h2)))


def whistle(f_at, dur, gain=1.0, rise=0.25, vib_hz=0.0, vib_depth=0.0):
    return sweep(lambda t: f_at(t) * (1.0 + vib_depth * math.sin(TWO_PI * vib_hz * t)),
                 lambda t: gain * skewed_hann(t / dur, rise), dur)


def coo(f0, f1, dur, gain=1.0):
    """Soft dove-like coo: a low falling tone with a little body."""
    return sweep(lambda t: f0 + (f1 - f0) * (t / dur) ** 0.7
                 + 6.0 * math.sin(TWO_PI * 5.5 * t),
                 lambda t: gain * skewed_hann(t / dur, 0.35), dur,
                 harmonics=((1, 1.0), (2, 0.22), (3, 0.06)))


def croak(dur=0.2, f=170.0):
    """Short dull rattle: a buzzy low tone, chopped at 38 Hz and muffled."""
    harm = tuple((k, 1.0 / k) for k in range(1, 13))
    s = sweep(lambda t: f * (1.0 - 0.12 * t / dur),
              lambda t: (0.35 + 0.65 * math.sin(math.pi * 38.0 * t) ** 2)
              * skewed_hann(t / dur, 0.15), dur, harmonics=harm)
    return lowpass(lowpass(s, 1100), 1600)


def wind(rng, dur, centre=500.0, gain=1.0):
    s = biquad(noise(rng, dur), "bp", centre, q=0.8)
    s = lowpass(s, 1200)
    ph = rng.uniform(0, TWO_PI)
    for i in range(len(s)):
        t = i / SR
        s[i] *= gain * (0.6 + 0.4 * math.sin(TWO_PI * 0.7 * t + ph)) \
            * skewed_hann(t / dur, 0.4)
    return s


# --------------------------------------------------------------------------
# Theme "zvona": bells, marimba, a singing bowl

def zvona_start(rng):
    s = silence(1.2)
    for k, (note, g) in enumerate([(C5, 0.8), (E5, 0.8), (G5, 0.85)]):
        mix(s, marimba(rng, hz(note), 1.1 - 0.09 * k), 0.09 * k, g)
    mix(s, bell(hz(C6), 0.9, decay=0.55), 0.30, 0.55)
    return finish(fit(s, 1.2), -7.0, fade_out=0.3)


def zvona_click(rng):
    s = modal(1760.0, [(1.0, 1.0, 0.010), (2.0, 0.1, 0.004)], 0.05, att=0.0008)
    mix(s, burst(rng, 0.004, "bp", 2500, q=1.0, tau=0.001), gain=0.08)
    return finish(s, -9.0, fade_out=0.01, fade_in=0.0008)


def zvona_searchok(rng):
    s = silence(0.7)
    mix(s, marimba(rng, hz(G5), 0.7), 0.0, 0.75)
    mix(s, marimba(rng, hz(C6), 0.58), 0.12, 1.0)
    mix(s, bell(hz(C6), 0.58, decay=0.45), 0.12, 0.25)
    return finish(fit(s, 0.7), -7.0, fade_out=0.2)


def zvona_searchbad(rng):
    s = silence(0.6)
    mix(s, marimba(rng, hz(E4), 0.6, decay=0.7), 0.0, 0.9)
    mix(s, marimba(rng, hz(C4), 0.44, decay=0.8), 0.16, 1.0)
    return finish(lowpass(fit(s, 0.6), 1500), -9.0, fade_out=0.18)


def zvona_error(rng):
    dur = 0.22
    s = modal(220.0, [(1.0, 1.0, 0.06), (2.76, 0.4, 0.03), (5.4, 0.15, 0.015)],
              dur, att=0.001)
    fm = sweep(lambda t: 110.0 * (1.0 + 2.5 * math.exp(-t / 0.06)
                                  * math.sin(TWO_PI * 110.0 * t)),
               lambda t: math.exp(-t / 0.07), dur)
    attack(fm, 0.002)
    mix(s, fm, gain=0.7)
    return finish(lowpass(s, 1200), -8.0, fade_out=0.04)


def zvona_exit(rng):
    s = silence(1.8)
    for k, (note, g) in enumerate([(G5, 0.55), (E5, 0.6), (C5, 0.7)]):
        mix(s, bell(hz(note), 1.8 - 0.2 * k, decay=0.6), 0.2 * k, g)
    mix(s, bell(hz(C4), 1.15, decay=1.1), 0.65, 1.0)
    return finish(fit(s, 1.8), -7.0, fade_out=0.5)


def zvona_random0(rng):
    """Wind chimes: a handful of small bells at loose random moments."""
    s = silence(2.2)
    notes = [C6, D6, E6, G6, A6]
    t = 0.0
    while t < 1.4:
        mix(s, bell(hz(rng.choice(notes)), 0.8, decay=0.45),
            t, rng.uniform(0.35, 0.75))
        t += rng.uniform(0.12, 0.32)
    return finish(fit(s, 2.2), -10.0, fade_out=0.5)


def zvona_random1(rng):
    """Two strokes of a distant low bell."""
    s = silence(2.4)
    mix(s, bell(hz(C4), 2.4, decay=1.2), 0.0, 1.0)
    mix(s, bell(hz(G3), 1.5, decay=1.2), 0.9, 0.8)
    return finish(lowpass(fit(s, 2.4), 2200), -10.0, fade_out=0.6)


def zvona_random2(rng):
    """A short marimba motif."""
    s = silence(1.8)
    for t, note, g in [(0.0, E5, 0.8), (0.18, G5, 0.7), (0.36, A5, 0.75),
                       (0.54, G5, 0.65), (0.90, E5, 0.85)]:
        mix(s, marimba(rng, hz(note), 1.8 - t), t, g * rng.uniform(0.9, 1.0))
    return finish(fit(s, 1.8), -10.0, fade_out=0.4)


def zvona_random3(rng):
    """Singing bowl: few inharmonic modes, slow beating, long ring."""
    modes = [(1.0, 1.0, 1.6), (2.71, 0.45, 0.9), (5.1, 0.12, 0.45)]
    s = modal(hz(E4), modes, 2.2, att=0.004, detune_hz=1.6)
    return finish(s, -10.0, fade_out=0.6)


# --------------------------------------------------------------------------
# Theme "drvo": kalimba, wood blocks, slit drum, rain stick

def drvo_start(rng):
    s = silence(1.2)
    for k, note in enumerate([G4, B4, D5, G5]):
        mix(s, kalimba(rng, hz(note), 1.2 - 0.1 * k), 0.1 * k, 0.8)
    return finish(fit(s, 1.2), -7.0, fade_out=0.3)


def drvo_click(rng):
    return finish(woodblock(rng, 1200.0, 0.045), -9.0, fade_out=0.01,
                  fade_in=0.0006)


def drvo_searchok(rng):
    s = silence(0.7)
    mix(s, kalimba(rng, hz(A4), 0.7), 0.0, 0.8)
    mix(s, kalimba(rng, hz(E5), 0.58), 0.12, 1.0)
    return finish(fit(s, 0.7), -7.0, fade_out=0.2)


def drvo_searchbad(rng):
    s = silence(0.6)
    mix(s, slitdrum(rng, hz(C4), 0.6), 0.0, 0.85)
    mix(s, slitdrum(rng, hz(G3), 0.45), 0.15, 1.0)
    return finish(lowpass(fit(s, 0.6), 1200), -9.0, fade_out=0.15)


def drvo_error(rng):
    s = silence(0.25)
    mix(s, thud(rng, 230.0), 0.0, 1.0)
    mix(s, thud(rng, 190.0), 0.09, 0.7)
    return finish(lowpass(fit(s, 0.25), 1500), -8.0, fade_out=0.04)


def drvo_exit(rng):
    s = silence(1.8)
    for k, note in enumerate([G5, D5, B4, G4]):
        mix(s, kalimba(rng, hz(note), 1.8 - 0.18 * k), 0.18 * k, 0.7)
    mix(s, slitdrum(rng, hz(G3), 1.0, decay=1.6), 0.8, 1.0)
    return finish(fit(s, 1.8), -7.0, fade_out=0.5)


def drvo_random0(rng):
    """Kalimba noodling on a pentatonic scale."""
    s = silence(2.2)
    notes = [G4, A4, B4, D5, E5, G5]
    t = 0.0
    for _ in range(6):
        mix(s, kalimba(rng, hz(rng.choice(notes)), 2.2 - t),
            t, rng.uniform(0.55, 0.9))
        t += rng.choice([0.18, 0.18, 0.27, 0.36])
    return finish(fit(s, 2.2), -10.0, fade_out=0.5)


def drvo_random1(rng):
    """A light wood-block rhythm."""
    s = silence(1.8)
    for t, f, g in [(0.0, 900, 1.0), (0.3, 1300, 0.7), (0.45, 1300, 0.6),
                    (0.6, 900, 0.9), (0.9, 1100, 0.8), (1.2, 900, 0.75)]:
        mix(s, woodblock(rng, f * rng.uniform(0.99, 1.01)), t,
            g * rng.uniform(0.85, 1.0))
    return finish(fit(s, 1.8), -10.0, fade_out=0.3)


def drvo_random2(rng):
    """Rain stick: many tiny wooden ticks, thickening and thinning out."""
    dur = 2.2
    s = silence(dur)
    for _ in range(260):
        # denser in the middle: the mean of two uniforms peaks at 0.5
        x = 0.5 * (rng.random() + rng.random())
        t = 0.05 + x * (dur - 0.35)
        f = rng.uniform(1500.0, 4200.0)
        tick = modal(f, [(1.0, 1.0, rng.uniform(0.003, 0.008))], 0.03,
                     att=0.0005)
        mix(s, tick, t, rng.uniform(0.2, 1.0) * math.sin(math.pi * x))
    return finish(lowpass(s, 3500), -10.0, fade_out=0.3, fade_in=0.01)


def drvo_random3(rng):
    """A slit-drum motif."""
    s = silence(2.0)
    for t, note, g in [(0.0, D4, 0.9), (0.25, G3, 0.8), (0.5, A3, 0.8),
                       (0.9, D4, 0.7), (1.05, B3, 0.9)]:
        mix(s, slitdrum(rng, hz(note), 2.0 - t, decay=1.3), t, g)
    return finish(lowpass(fit(s, 2.0), 2000), -10.0, fade_out=0.4)


# --------------------------------------------------------------------------
# Theme "ptice": synthesised bird calls

def ptice_start(rng):
    s = silence(1.0)
    # a very quiet G major pad underneath the birds' arpeggio
    pad = silence(1.0)
    for note in (G4, B4, D5):
        f = hz(note)
        mix(pad, sweep(lambda t, f=f: f, lambda t: skewed_hann(t / 1.0, 0.35),
                       1.0), 0.0, 0.07)
    mix(s, pad)
    mix(s, chirp(1400, 1700, 0.09), 0.0, 0.8)
    mix(s, chirp(1800, 2150, 0.09), 0.14, 0.85)
    mix(s, chirp(2150, 2600, 0.09), 0.28, 0.9)
    mix(s, whistle(lambda t: 2350.0, 0.38, vib_hz=22.0, vib_depth=0.02), 0.44, 0.8)
    return finish(fit(s, 1.0), -8.0, fade_out=0.15)


def ptice_click(rng):
    return finish(chirp(3000, 2400, 0.03, rise=0.2), -10.0, fade_out=0.005,
                  fade_in=0.001)


def ptice_searchok(rng):
    s = silence(0.55)
    mix(s, whistle(lambda t: 1250.0 + 800.0 * t, 0.12), 0.0, 0.85)
    mix(s, whistle(lambda t: 1760.0 * (1.0 + 0.2 * (t / 0.22) ** 2), 0.22,
                   rise=0.3), 0.15, 1.0)
    return finish(fit(s, 0.55), -8.0, fade_out=0.1)


def ptice_searchbad(rng):
    s = silence(0.6)
    mix(s, coo(620.0, 440.0, 0.45), 0.02)
    return finish(fit(s, 0.6), -10.0, fade_out=0.1)


def ptice_error(rng):
    return finish(croak(0.2), -8.0, fade_out=0.03)


def ptice_exit(rng):
    s = silence(1.8)
    t, gap = 0.0, 0.10
    for k in range(6):
        f = 3000.0 * (1600.0 / 3000.0) ** (k / 5.0)
        mix(s, chirp(1.15 * f, f, 0.07, rise=0.2), t, 0.8 - 0.05 * k)
        t += gap
        gap += 0.02
    mix(s, coo(520.0, 400.0, 0.6, gain=0.9), 1.0)
    return finish(fit(s, 1.8), -8.0, fade_out=0.2)


def ptice_random0(rng):
    """Canary-like trill ending in a down-slur."""
    s = silence(1.8)
    n = 14
    for k in range(n):
        g = math.sin(math.pi * (k + 0.5) / n) * rng.uniform(0.85, 1.0)
        mix(s, chirp(2600.0, 3200.0, 0.03, rise=0.4), 0.1 + 0.055 * k, g)
    mix(s, chirp(3000.0, 1900.0, 0.22, rise=0.2), 0.1 + 0.055 * n + 0.05, 0.8)
    return finish(fit(s, 1.8), -10.0, fade_out=0.3)


def ptice_random1(rng):
    """A cuckoo, twice."""
    s = silence(2.0)
    for t0 in (0.0, 1.0):
        mix(s, coo(700.0, 690.0, 0.18), t0, 1.0)
        mix(s, coo(590.0, 575.0, 0.26), t0 + 0.28, 0.9)
    return finish(fit(s, 2.0), -10.0, fade_out=0.3)


def ptice_random2(rng):
    """Warbler: a quick run of random glides."""
    s = silence(2.0)
    t = 0.05
    while t < 1.5:
        d = rng.uniform(0.05, 0.12)
        f0 = rng.uniform(1800.0, 3600.0)
        f1 = min(3800.0, max(1600.0, f0 * rng.uniform(0.7, 1.4)))
        mix(s, chirp(f0, f1, d, rise=rng.uniform(0.2, 0.5)), t,
            rng.uniform(0.5, 1.0))
        t += d + rng.uniform(0.01, 0.06)
    return finish(fit(s, 2.0), -10.0, fade_out=0.4)


def ptice_random3(rng):
    """An owl's hoo ... hoo-hoo over a breath of wind."""
    s = silence(2.2)
    mix(s, wind(rng, 2.2), 0.0, 0.05)
    for t, dur, g in [(0.1, 0.35, 1.0), (0.8, 0.18, 0.8), (1.05, 0.4, 0.9)]:
        mix(s, coo(390.0, 370.0, dur), t, g)
    return finish(fit(s, 2.2), -10.0, fade_out=0.4)


THEMES = {
    "zvona": "Bells and marimba",
    "drvo": "Kalimba, wood blocks, slit drum, rain stick",
    "ptice": "Synthesised bird calls",
}


# --------------------------------------------------------------------------
# Writing and checking

def write_wav(path, samples):
    frames = struct.pack("<%dh" % len(samples),
                         *(max(-32768, min(32767, int(round(v * 32767.0))))
                           for v in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(frames)


def generate(out_dir):
    total = 0
    for theme in THEMES:
        folder = os.path.join(out_dir, theme)
        os.makedirs(folder, exist_ok=True)
        for event in EVENTS:
            make = globals()["%s_%s" % (theme, event)]
            rng = random.Random("%s/%s/%s" % (SEED, theme, event))
            path = os.path.join(folder, event + ".wav")
            write_wav(path, make(rng))
            total += os.path.getsize(path)
    print("wrote %d themes, %d files, %d bytes in total (%.2f MB)"
          % (len(THEMES), len(THEMES) * len(EVENTS), total, total / 1e6))
    if total >= MAX_TOTAL_BYTES:
        print("error: themes exceed %d bytes" % MAX_TOTAL_BYTES)
        return 1
    return 0


def read_wav(path):
    with wave.open(path, "rb") as w:
        fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        raw = w.readframes(w.getnframes())
    return fmt, list(struct.unpack("<%dh" % (len(raw) // 2), raw))


def db(x):
    return 20.0 * math.log10(x) if x > 0 else -120.0


def fft(a):
    """In-place iterative radix-2 FFT of a list of complex numbers."""
    n = len(a)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            a[i], a[j] = a[j], a[i]
    size = 2
    while size <= n:
        step = complex(math.cos(TWO_PI / size), -math.sin(TWO_PI / size))
        half = size // 2
        for start in range(0, n, size):
            w = 1.0
            for k in range(start, start + half):
                u, v = a[k], a[k + half] * w
                a[k], a[k + half] = u + v, u - v
                w *= step
        size *= 2
    return a


def hf_level(x, cutoff=6000.0, size=1024):
    """Loudest spectral line at or above `cutoff`, in dB relative to a
    full-scale sine (Hann-windowed frames, half overlap)."""
    win = [0.5 - 0.5 * math.cos(TWO_PI * i / size) for i in range(size)]
    first_bin = int(math.ceil(cutoff * size / SR))
    padded = x + [0.0] * size
    best = 0.0
    for start in range(0, max(1, len(x)), size // 2):
        frame = fft([complex(padded[start + i] * win[i]) for i in range(size)])
        for b in range(first_bin, size // 2 + 1):
            best = max(best, abs(frame[b]))
    # a full-scale sine on a bin gives |X| = size / 4 under a Hann window
    return db(best / (size / 4.0))


def check(out_dir):
    """Measure every file and flag anything outside the intended limits."""
    print("%-6s %-10s %7s %7s %7s %8s %6s %6s  %s"
          % ("theme", "file", "ms", "peak", "rms", "hf>6k", "first", "last",
             "status"))
    failures = 0
    total = 0
    for theme in THEMES:
        for event in EVENTS:
            path = os.path.join(out_dir, theme, event + ".wav")
            problems = []
            if not os.path.isfile(path):
                print("%-6s %-10s missing" % (theme, event))
                failures += 1
                continue
            total += os.path.getsize(path)
            fmt, x = read_wav(path)
            if fmt != (1, 2, SR):
                problems.append("format %r" % (fmt,))
            ms = 1000.0 * len(x) / SR
            f = [v / 32768.0 for v in x]
            peak = db(max(abs(v) for v in f))
            rms = db(math.sqrt(sum(v * v for v in f) / len(f)))
            hf_peak = hf_level(f)
            if not -10.5 <= peak <= -5.5:
                problems.append("peak")
            if hf_peak > -50.0:
                problems.append("bright")
            if abs(x[0]) > 16 or abs(x[-1]) > 16:
                problems.append("edge")
            if event == "exit" and ms > 1000.0 * MAX_EXIT_SECONDS:
                problems.append("too long")
            failures += bool(problems)
            print("%-6s %-10s %7.0f %7.1f %7.1f %8.1f %6d %6d  %s"
                  % (theme, event, ms, peak, rms, hf_peak, x[0], x[-1],
                     ", ".join(problems) or "ok"))
    print("total %d bytes (%.2f MB)" % (total, total / 1e6))
    if total >= MAX_TOTAL_BYTES:
        print("error: themes exceed %d bytes" % MAX_TOTAL_BYTES)
        failures += 1
    return 1 if failures else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.join(os.path.dirname(here), "data", "sounds")
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=default_out,
                    help="folder that receives one sub-folder per theme")
    ap.add_argument("--check", action="store_true",
                    help="measure the files already written instead")
    args = ap.parse_args()
    return check(args.out) if args.check else generate(args.out)


if __name__ == "__main__":
    sys.exit(main())

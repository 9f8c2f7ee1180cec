"""The calm music loops of the menu and of fishing.

Notes are placed on a circular timeline: the tail of a note that runs past the end of
the loop sounds again at its start, so the loop repeats without a seam.
"""

import math

from synth import (TAU, add, cyclic, env_points, lowpass1, n_of, pluck, reverb, zeros)


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


class Cache:
    def __init__(self):
        self.store = {}

    def get(self, key, make):
        if key not in self.store:
            self.store[key] = make()
        return self.store[key]


def pad_voice(freqs, dur, sr, release=0.9):
    """A soft, slowly breathing chord: two slightly detuned sines per note."""
    n = n_of(dur + release, sr)
    out = zeros(n)
    for f in freqs:
        for det, g in ((0.998, 0.5), (1.002, 0.5)):
            k = TAU * f * det / sr
            k2 = 2 * k
            for i in range(n):
                out[i] += g * (math.sin(k * i) + 0.18 * math.sin(k2 * i))
    env = env_points(n, sr, [(0, 0), (0.5, 1.0), (dur, 0.8), (dur + release, 0.0)])
    return [a * b / len(freqs) for a, b in zip(out, env)]


def bass_voice(f, dur, sr):
    n = n_of(dur + 0.3, sr)
    k = TAU * f / sr
    out = [0.0] * n
    for i in range(n):
        out[i] = math.sin(k * i) + 0.3 * math.sin(2 * k * i) + 0.08 * math.sin(3 * k * i)
    env = env_points(n, sr, [(0, 0), (0.012, 1.0), (dur * 0.5, 0.75), (dur, 0.55), (dur + 0.3, 0)])
    return [a * b for a, b in zip(out, env)]


def render(sr, bpm, chords, melody, arp_pattern, bass_pattern, gains, swing=0.0, rng=None,
           pluck_tau=0.9, mel_bright=0.8):
    beat = 60.0 / bpm
    bar = 4 * beat
    n = n_of(bar * len(chords), sr)
    out = zeros(n)
    cache = Cache()
    g_pad, g_arp, g_mel, g_bass = gains
    for b, (name, pad_notes, root) in enumerate(chords):
        at = n_of(b * bar, sr)
        pad = cache.get(("pad", name), lambda: pad_voice([midi_hz(m) for m in pad_notes], bar, sr))
        add(out, pad, at, g_pad, wrap=True)
        for bt, step, length in bass_pattern:
            m = root + step
            bs = cache.get(("bass", m, length),
                           lambda: bass_voice(midi_hz(m), length * beat, sr))
            add(out, bs, n_of(b * bar + bt * beat, sr), g_bass, wrap=True)
        if arp_pattern:
            tones = sorted(pad_notes)
            for k, idx in enumerate(arp_pattern):
                if idx is None:
                    continue
                m = tones[idx % len(tones)] + 12 * (1 + idx // len(tones))
                t = b * bar + k * beat / 2 + (swing * beat if k % 2 else 0.0)
                pl = cache.get(("arp", m), lambda: pluck(midi_hz(m), 1.6, sr, harmonics=6,
                                                         bright=0.5, tau=0.6, attack=0.006))
                vel = 0.8 + 0.2 * math.cos(TAU * k / len(arp_pattern))
                add(out, pl, n_of(t, sr), g_arp * vel, wrap=True)
    for bar_i, notes in enumerate(melody):
        for bt, m, length in notes:
            pl = cache.get(("mel", m, length),
                           lambda: pluck(midi_hz(m), max(1.2, length * beat + 0.8), sr, harmonics=8,
                                         bright=mel_bright, tau=pluck_tau * (0.6 + 0.4 * min(length, 2)),
                                         attack=0.005))
            add(out, pl, n_of(bar_i * bar + bt * beat, sr), g_mel, wrap=True)
    out = cyclic(lambda x: lowpass1(x, 6000.0, sr), out)
    return cyclic(lambda x: reverb(x, sr, 0.22, room=0.8, damp=0.4)[:len(x)], out)


def menu_music(sr, rng):
    # Twelve bars in F major at 90 beats a minute: 32 seconds that end on the dominant
    # and fall back into the first bar.
    F = ("F", (53, 57, 60, 64), 41)
    Dm = ("Dm", (50, 53, 57, 60), 38)
    Bb = ("Bb", (46, 50, 53, 57), 46)
    C = ("C", (48, 52, 55, 58), 36)
    Am = ("Am", (45, 48, 52, 55), 45)
    chords = [F, Dm, Bb, C, F, Am, Bb, C, Dm, Bb, F, C]
    melody = [
        [(0, 72, 1.5), (1.5, 69, 0.5), (2, 67, 1), (3, 65, 1)],
        [(0, 69, 1.5), (1.5, 67, 0.5), (2, 65, 1), (3, 62, 1)],
        [(0, 65, 1), (1, 67, 1), (2, 69, 1.5), (3.5, 70, 0.5)],
        [(0, 72, 3), (3.5, 67, 0.5)],
        [(0, 69, 1), (1, 72, 1), (2, 77, 1.5), (3.5, 76, 0.5)],
        [(0, 76, 1.5), (1.5, 74, 0.5), (2, 72, 2)],
        [(0, 74, 1), (1, 72, 0.5), (1.5, 70, 0.5), (2, 69, 1), (3, 67, 1)],
        [(0, 67, 1.5), (1.5, 69, 0.5), (2, 67, 2)],
        [(0, 65, 1), (1, 69, 1), (2, 74, 2)],
        [(0, 72, 1), (1, 70, 1), (2, 69, 1), (3, 65, 1)],
        [(0, 67, 1.5), (1.5, 69, 0.5), (2, 72, 2)],
        [(0, 70, 1), (1, 69, 1), (2, 67, 2)],
    ]
    arp = [0, 1, 2, 3, 2, 1, 2, 1]
    bass = [(0, 0, 1.8), (2, 7, 0.9), (3, 0, 0.9)]
    return render(sr, 90, chords, melody, arp, bass, (0.10, 0.07, 0.32, 0.26), swing=0.04,
                  rng=rng)


def fishing_music(sr, rng):
    # Eight slow bars in A minor at 60 beats a minute: sparse plucks over soft pads,
    # quiet enough to sit under the water and the birds.
    Am = ("Am", (57, 60, 64, 67), 45)
    Fm7 = ("Fmaj7", (53, 57, 60, 64), 41)
    Cm7 = ("Cmaj7", (48, 52, 55, 59), 48)
    G6 = ("G6", (50, 55, 59, 64), 43)
    chords = [Am, Fm7, Cm7, G6, Am, Fm7, Cm7, G6]
    melody = [
        [(0, 76, 2), (2.5, 72, 1.5)],
        [(0, 69, 3)],
        [(1, 67, 1), (2, 71, 2)],
        [(0, 74, 3)],
        [(0, 72, 1.5), (1.5, 76, 2.5)],
        [(0, 81, 2), (2, 79, 1), (3, 76, 1)],
        [(0, 74, 2), (2.5, 71, 1.5)],
        [(0, 67, 3)],
    ]
    arp = [0, None, 2, None, 1, None, 3, None]
    bass = [(0, 0, 3.5)]
    return render(sr, 60, chords, melody, arp, bass, (0.12, 0.06, 0.26, 0.22), rng=rng,
                  pluck_tau=1.1, mel_bright=0.5)


menu_music.bar_seconds = 4 * 60.0 / 90
fishing_music.bar_seconds = 4 * 60.0 / 60

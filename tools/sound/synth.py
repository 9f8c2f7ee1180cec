"""Small sound-synthesis toolkit for the game's generated sounds.

Everything works on plain Python lists of floats in -1..1 at a given sample rate.
Randomness always comes from a random.Random handed in by the caller, so every
sound is the same on every run.
"""

import math

TAU = 2.0 * math.pi


def n_of(dur, sr):
    return int(round(dur * sr))


def zeros(n):
    return [0.0] * n


def add(dst, src, at=0, gain=1.0, wrap=False):
    """Mix src into dst starting at sample `at`. With wrap the tail that runs
    past the end comes back in at the start (used for seamless loops)."""
    n = len(dst)
    if wrap:
        at %= n
        for i, s in enumerate(src):
            j = at + i
            if j >= n:
                j %= n
            dst[j] += s * gain
    else:
        lo = max(0, -at)
        hi = min(len(src), n - at)
        for i in range(lo, hi):
            dst[at + i] += src[i] * gain
    return dst


def mul(x, env):
    return [a * b for a, b in zip(x, env)]


def scale(x, g):
    return [a * g for a in x]


def mix(*parts):
    """Sum lists of possibly different length (padded with silence)."""
    n = max(len(p) for p in parts)
    out = zeros(n)
    for p in parts:
        add(out, p)
    return out


def pad(x, n):
    return x + zeros(n - len(x)) if len(x) < n else x


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


# ---------------------------------------------------------------- sources

def noise(n, rng):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


def pink(n, rng):
    """Pink-ish noise (Paul Kellet's economical filter)."""
    r = rng.random
    b0 = b1 = b2 = 0.0
    out = [0.0] * n
    for i in range(n):
        w = 2.0 * r() - 1.0
        b0 = 0.99765 * b0 + w * 0.0990460
        b1 = 0.96300 * b1 + w * 0.2965164
        b2 = 0.57000 * b2 + w * 1.0526913
        out[i] = (b0 + b1 + b2 + w * 0.1848) * 0.18
    return out


def brown(n, rng, leak=0.995):
    r = rng.random
    y = 0.0
    out = [0.0] * n
    for i in range(n):
        y = leak * y + (2.0 * r() - 1.0) * 0.1
        out[i] = y
    return out


def freq_const(f, n):
    return [float(f)] * n


def freq_sweep(f0, f1, n, expo=True):
    if n <= 1:
        return [float(f0)] * n
    if expo and f0 > 0 and f1 > 0:
        k = math.log(f1 / f0) / (n - 1)
        return [f0 * math.exp(k * i) for i in range(n)]
    d = (f1 - f0) / (n - 1)
    return [f0 + d * i for i in range(n)]


def freq_points(points, n, sr):
    """Piecewise exponential frequency contour through (time, Hz) points."""
    out = [0.0] * n
    pts = sorted(points)
    for i in range(n):
        t = i / sr
        if t <= pts[0][0]:
            out[i] = pts[0][1]
            continue
        if t >= pts[-1][0]:
            out[i] = pts[-1][1]
            continue
        for k in range(1, len(pts)):
            if t <= pts[k][0]:
                t0, f0 = pts[k - 1]
                t1, f1 = pts[k]
                u = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
                out[i] = f0 * (f1 / f0) ** u
                break
    return out


def osc(freqs, sr, partials=((1, 1.0),), phase=0.0, vib=None):
    """Additive oscillator following a per-sample frequency list.
    partials: (ratio, amplitude) pairs; vib: optional (rate Hz, depth fraction)."""
    n = len(freqs)
    out = [0.0] * n
    ph = phase
    sin = math.sin
    k = TAU / sr
    if vib:
        vr, vd = vib
    for i in range(n):
        f = freqs[i]
        if vib:
            f *= 1.0 + vd * sin(TAU * vr * i / sr)
        ph += k * f
        s = 0.0
        for r, a in partials:
            s += a * sin(r * ph)
        out[i] = s
    return out


def sine(f, n, sr, phase=0.0):
    k = TAU * f / sr
    sin = math.sin
    return [sin(phase + k * i) for i in range(n)]


def saw_partials(count, rolloff=1.0):
    return tuple((k, 1.0 / k ** rolloff) for k in range(1, count + 1))


def square_partials(count):
    return tuple((k, 1.0 / k) for k in range(1, 2 * count, 2))


# -------------------------------------------------------------- envelopes

def env_ad(n, sr, attack, tau, hold=0.0):
    """Linear attack, optional hold, then exponential decay with time constant tau."""
    a = max(1, int(attack * sr))
    h = int(hold * sr)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            out[i] = i / a
        elif i < a + h:
            out[i] = 1.0
        else:
            out[i] = math.exp(-(i - a - h) / (tau * sr))
    return out


def env_points(n, sr, points):
    """Piecewise linear envelope through (time, level) points."""
    out = [0.0] * n
    pts = sorted(points)
    j = 0
    for i in range(n):
        t = i / sr
        while j < len(pts) - 2 and t > pts[j + 1][0]:
            j += 1
        t0, v0 = pts[j]
        t1, v1 = pts[min(j + 1, len(pts) - 1)]
        if t <= t0:
            out[i] = v0
        elif t >= t1:
            out[i] = v1
        else:
            out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return out


def fade(x, sr, fade_in=0.002, fade_out=0.005):
    n = len(x)
    a = min(n, max(1, int(fade_in * sr)))
    b = min(n, max(1, int(fade_out * sr)))
    y = list(x)
    for i in range(a):
        y[i] *= i / a
    for i in range(b):
        y[n - 1 - i] *= i / b
    return y


def periodic_lfo(n, sr, rng, cycles=(1, 2, 3, 5), depth=1.0):
    """Smooth random modulation 0..1 that repeats exactly every n samples:
    a sum of sines with whole numbers of cycles per loop."""
    parts = [(c, rng.random() * TAU, rng.uniform(0.5, 1.0)) for c in cycles]
    total = sum(a for _, _, a in parts)
    out = [0.0] * n
    for i in range(n):
        u = TAU * i / n
        s = 0.0
        for c, p, a in parts:
            s += a * math.sin(c * u + p)
        out[i] = 1.0 - depth * 0.5 * (1.0 - s / total)
    return out


# ---------------------------------------------------------------- filters

def lowpass1(x, fc, sr):
    a = 1.0 - math.exp(-TAU * fc / sr)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def highpass1(x, fc, sr):
    a = 1.0 - math.exp(-TAU * fc / sr)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = v - y
    return out


def _biquad_run(x, b0, b1, b2, a1, a2):
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2 = x1
        x1 = v
        y2 = y1
        y1 = y
        out[i] = y
    return out


def biquad(x, kind, f, q, sr, gain_db=0.0):
    """RBJ cookbook biquad: kind is lp, hp, bp or peak."""
    f = min(f, sr * 0.45)
    w = TAU * f / sr
    cw, sw = math.cos(w), math.sin(w)
    al = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        a0, a1, a2 = 1 + al, -2 * cw, 1 - al
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        a0, a1, a2 = 1 + al, -2 * cw, 1 - al
    elif kind == "bp":
        b0, b1, b2 = al, 0.0, -al
        a0, a1, a2 = 1 + al, -2 * cw, 1 - al
    elif kind == "peak":
        A = 10 ** (gain_db / 40)
        b0, b1, b2 = 1 + al * A, -2 * cw, 1 - al * A
        a0, a1, a2 = 1 + al / A, -2 * cw, 1 - al / A
    else:
        raise ValueError(kind)
    return _biquad_run(x, b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0)


def svf(x, fcs, q, sr, mode="bp"):
    """State-variable filter with a per-sample cutoff list (or a constant)."""
    n = len(x)
    if not isinstance(fcs, list):
        fcs = [float(fcs)] * n
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = [0.0] * n
    tan = math.tan
    pi_sr = math.pi / sr
    lim = sr * 0.45
    last_f = -1.0
    a1 = a2 = a3 = 0.0
    for i in range(n):
        f = fcs[i]
        if f != last_f:
            g = tan(pi_sr * (f if f < lim else lim))
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
            last_f = f
        v0 = x[i]
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "bp":
            out[i] = v1
        elif mode == "lp":
            out[i] = v2
        else:
            out[i] = v0 - k * v1 - v2
    return out


def cyclic(fn, x):
    """Apply a filter as if the signal repeated forever: run it over two copies and
    keep the second, so the result joins its own start without a click."""
    n = len(x)
    y = fn(x + x)
    return y[n:]


def reverb(x, sr, mix_wet=0.25, room=0.8, damp=0.3, tail=0.0):
    """A small Schroeder reverb (four damped combs, two allpasses)."""
    scale_sr = sr / 44100.0
    combs = [int(d * scale_sr) for d in (1557, 1617, 1491, 1422)]
    alls = [int(d * scale_sr) for d in (556, 225)]
    n = len(x) + int(tail * sr)
    src = x + zeros(n - len(x))
    wet = zeros(n)
    fb = 0.70 + 0.28 * room
    for d in combs:
        buf = [0.0] * d
        idx = 0
        lp = 0.0
        for i in range(n):
            o = buf[idx]
            lp = o * (1.0 - damp) + lp * damp
            buf[idx] = src[i] * 0.015 + lp * fb
            wet[i] += o
            idx += 1
            if idx == d:
                idx = 0
    for d in alls:
        buf = [0.0] * d
        idx = 0
        for i in range(n):
            b = buf[idx]
            v = wet[i]
            o = -v + b
            buf[idx] = v + b * 0.5
            wet[i] = o
            idx += 1
            if idx == d:
                idx = 0
    return [s * (1.0 - mix_wet) + w * mix_wet * 4.0 for s, w in zip(src, wet)]


def soft_sat(x, drive=1.0):
    t = math.tanh
    k = t(drive)
    return [t(drive * v) / k for v in x]


# ---------------------------------------------------------- little voices

def bell(f, dur, sr, partials=((1.0, 1.0, 1.0), (2.76, 0.5, 0.55), (5.40, 0.25, 0.3),
                              (8.93, 0.12, 0.18)), tau=0.6, attack=0.001):
    """Inharmonic struck bell: partials are (ratio, amplitude, relative decay time)."""
    n = n_of(dur, sr)
    out = [0.0] * n
    a = max(1, int(attack * sr))
    for r, amp, d in partials:
        fr = f * r
        if fr >= sr * 0.45:
            continue
        k = TAU * fr / sr
        td = tau * d * sr
        for i in range(n):
            e = math.exp(-i / td)
            if e < 1e-4:
                break
            out[i] += amp * e * math.sin(k * i)
    for i in range(min(a, n)):
        out[i] *= i / a
    return _end_fade(out, sr)


def _end_fade(x, sr, seconds=0.01):
    m = min(len(x), n_of(seconds, sr))
    for i in range(m):
        x[len(x) - 1 - i] *= i / m
    return x


def pluck(f, dur, sr, harmonics=8, bright=1.0, tau=0.8, attack=0.004):
    """Soft plucked string: harmonics that die away faster the higher they are."""
    n = n_of(dur, sr)
    out = [0.0] * n
    a = max(1, int(attack * sr))
    for h in range(1, harmonics + 1):
        fr = f * h
        if fr >= sr * 0.45:
            break
        amp = (1.0 / h ** (1.6 - 0.5 * bright))
        td = tau * sr / (1.0 + 0.35 * (h - 1) ** 1.3)
        k = TAU * fr / sr
        for i in range(n):
            e = math.exp(-i / td)
            if e < 1e-4:
                break
            out[i] += amp * e * math.sin(k * i)
    for i in range(min(a, n)):
        out[i] *= i / a
    return _end_fade(out, sr)


def splash(sr, rng, dur=0.7, size=1.0, drops=18):
    """Water splash: a noise burst whose brightness falls off, plus droplets."""
    n = n_of(dur, sr)
    base = noise(n, rng)
    env = env_ad(n, sr, 0.006 + 0.01 * size, 0.08 + 0.12 * size)
    cut = [600.0 + 5000.0 * math.exp(-i / (0.09 * sr)) for i in range(n)]
    body = mul(svf(base, cut, 0.7, sr, "lp"), env)
    out = scale(body, 0.9)
    for _ in range(drops):
        t = rng.uniform(0.02, dur * 0.75) ** 1.0
        at = int(t * sr)
        out_drop = droplet(sr, rng, rng.uniform(700, 2200) / (0.6 + 0.4 * size),
                           rng.uniform(0.2, 0.55) * math.exp(-t * 3.0))
        add(out, out_drop, at)
    return _end_fade(out, sr, 0.03)


def droplet(sr, rng, f=1200.0, amp=0.4, dur=0.045):
    """A single drop: a short sine that glides upwards (a bubble)."""
    n = n_of(dur, sr)
    fr = freq_sweep(f, f * rng.uniform(1.5, 2.4), n)
    return _end_fade(mul(osc(fr, sr), [amp * e for e in env_ad(n, sr, 0.001, dur * 0.3)]), sr, 0.005)


def whoosh(sr, rng, dur, f0, f1, f2=None, peak=0.45, q=1.2):
    """Filtered noise with a moving band, loudest at `peak` (fraction of dur)."""
    n = n_of(dur, sr)
    f2 = f2 if f2 is not None else f0
    fcs = [0.0] * n
    for i in range(n):
        u = i / max(1, n - 1)
        if u < peak:
            fcs[i] = f0 * (f1 / f0) ** (u / peak)
        else:
            fcs[i] = f1 * (f2 / f1) ** ((u - peak) / (1 - peak))
    env = env_points(n, sr, [(0, 0), (dur * peak, 1.0), (dur, 0.0)])
    env = [e * e for e in env]
    return mul(svf(noise(n, rng), fcs, q, sr, "bp"), env)


def tick(sr, rng, f=2500.0, dur=0.012, q=4.0, tone=0.6):
    """A short mechanical tick: a burst of band-passed noise with a ringing tone."""
    n = n_of(dur, sr)
    nz = svf(noise(n, rng), f, q, sr, "bp")
    env = env_ad(n, sr, 0.0003, dur * 0.18)
    ring = sine(f * 0.8, n, sr)
    return _end_fade([e * (a * 2.0 + tone * b) for a, b, e in zip(nz, ring, env)], sr, dur * 0.2)

"""Weather, the day and night ambience of every kind of place, and the occasional
animal and effect sounds of the locations."""

import math

from synth import (TAU, add, bell, biquad, brown, cyclic, droplet, env_ad, env_points, fade,
                   freq_points, freq_sweep, highpass1, lowpass1, mix, mul, n_of, noise, osc,
                   periodic_lfo, pink, reverb, saw_partials, scale, sine, soft_sat, splash, svf,
                   zeros)

AMB_SECONDS = 10.0

# ------------------------------------------------------------------ weather


def thunder_n(variant):
    def thunder(sr, rng):
        # A lightning strike somewhere off: an optional crack, then rolling rumble.
        dur = 5.5
        n = n_of(dur, sr)
        near = variant != 1
        env = zeros(n)
        t = 0.0 if near else 0.25
        for k in range(rng.randint(5, 8)):
            bn = n - n_of(t, sr)
            if bn <= 0:
                break
            a = rng.uniform(0.5, 1.0) * (1.0 if k else 1.3)
            add(env, env_ad(bn, sr, rng.uniform(0.04, 0.25), rng.uniform(0.3, 0.9)), n_of(t, sr), a)
            t += rng.uniform(0.12, 0.7)
        tail = env_ad(n, sr, 0.1, 1.6)
        env = [e + 0.5 * tt for e, tt in zip(env, tail)]
        rumble = biquad(brown(n, rng, 0.998), "lp", 220.0, 0.7, sr)
        rumble = biquad(rumble, "hp", 28.0, 0.7, sr)
        mid = svf(noise(n, rng), 500.0, 0.8, sr, "bp")
        out = [r * 1.6 * e + m * 0.08 * e for r, m, e in zip(rumble, mid, env)]
        if near:
            cn = n_of(0.6, sr)
            crack = mul(svf(noise(cn, rng), freq_sweep(3500, 600, cn), 0.7, sr, "bp"),
                        env_ad(cn, sr, 0.003, 0.09))
            for k in range(10):
                kn = n_of(0.02, sr)
                add(crack, mul(highpass1(noise(kn, rng), 1200, sr), env_ad(kn, sr, 0.0005, 0.004)),
                    n_of(rng.uniform(0, 0.25), sr), rng.uniform(0.3, 0.8))
            add(out, crack, 0, 0.6 if variant == 0 else 0.45)
        out = reverb(out, sr, 0.3, room=0.85, damp=0.5)[:n]
        return fade(out, sr, 0.002, 0.4)
    return thunder


def rain_loop(sr, rng):
    # Steady rain on water and leaves: a soft hiss, countless small drops, a low patter.
    n = n_of(AMB_SECONDS, sr)
    out = cyclic(lambda x: biquad(x, "hp", 1200.0, 0.7, sr), pink(n, rng))
    out = cyclic(lambda x: biquad(x, "lp", 7000.0, 0.7, sr), out)
    out = scale(out, 0.55)
    low = cyclic(lambda x: biquad(x, "lp", 400.0, 0.7, sr), brown(n, rng, 0.99))
    add(out, low, 0, 0.5)
    r = rng.random
    for _ in range(int(AMB_SECONDS * 260)):
        dn = n_of(0.006, sr)
        d = mul(svf(noise(dn, rng), rng.uniform(1500, 6500), 2.0, sr, "bp"),
                env_ad(dn, sr, 0.0003, 0.0012))
        add(out, d, int(r() * n), 0.5 * r() ** 2, wrap=True)
    for _ in range(int(AMB_SECONDS * 14)):
        add(out, droplet(sr, rng, rng.uniform(900, 2500), 0.12 * r(), 0.03), int(r() * n), 1.0,
            wrap=True)
    swell = periodic_lfo(n, sr, rng, (1, 2, 3), depth=0.25)
    return mul(out, swell)


# ------------------------------------------------------- ambience elements


def wind_bed(n, sr, rng, fc=600.0, q=0.7, depth=0.6, sweep=0.5, gusts=(1, 2, 3, 5)):
    """Wind: noise through a band whose centre and level wander, repeating every loop."""
    lfo = periodic_lfo(n, sr, rng, gusts, depth=1.0)
    fcs = [fc * (1.0 - sweep * 0.5 + sweep * v) for v in lfo]
    # quantise the cutoff a little so the filter coefficients are not recomputed every sample
    fcs = [round(f / 4.0) * 4.0 for f in fcs]
    src = pink(n, rng)
    band = cyclic(lambda x: svf(x, fcs + fcs, q, sr, "bp"), src)
    amp = periodic_lfo(n, sr, rng, gusts, depth=depth)
    return mul(band, amp)


def water_lap(n, sr, rng, level=1.0, cycles=(3, 4, 7)):
    """Gentle lapping of still water: low swelling noise and a few small plinks."""
    lfo = periodic_lfo(n, sr, rng, cycles, depth=0.8)
    bed = cyclic(lambda x: biquad(x, "lp", 450.0, 0.8, sr), pink(n, rng))
    bed = cyclic(lambda x: biquad(x, "hp", 80.0, 0.7, sr), bed)
    out = [b * l * level for b, l in zip(bed, lfo)]
    for _ in range(int(n / sr * 3)):
        add(out, droplet(sr, rng, rng.uniform(350, 900), 0.05 * level, 0.05), rng.randrange(n), 1.0,
            wrap=True)
    return out


def stream(n, sr, rng, level=1.0, bubbles=30):
    """Running water: a rushing band and a steady babble of bubbles."""
    rush = cyclic(lambda x: svf(x, 1400.0, 0.6, sr, "bp"), pink(n, rng))
    lfo = periodic_lfo(n, sr, rng, (2, 5, 9), depth=0.3)
    out = [r * l * 0.8 * level for r, l in zip(rush, lfo)]
    for _ in range(int(n / sr * bubbles)):
        add(out, droplet(sr, rng, rng.uniform(300, 1400), rng.uniform(0.02, 0.08) * level,
                         rng.uniform(0.02, 0.06)), rng.randrange(n), 1.0, wrap=True)
    return out


def waves(n, sr, rng, count=2, level=1.0):
    """Sea waves: each swell rises, breaks brightly and washes out."""
    env = zeros(n)
    period = n / count
    for k in range(count):
        start = int(k * period + rng.uniform(0, 0.15) * period)
        wn = int(period * 1.3)
        rise = rng.uniform(0.25, 0.35)
        e = env_points(wn, sr, [(0, 0.0), (wn / sr * rise, 1.0), (wn / sr * (rise + 0.1), 0.75),
                                (wn / sr, 0.0)])
        add(env, [v ** 1.5 * rng.uniform(0.85, 1.0) for v in e], start, 1.0, wrap=True)
    env = [0.07 + v for v in env]
    peak = max(env)
    env = [v / peak for v in env]
    cut = [round((200.0 + 3800.0 * v * v) / 10.0) * 10.0 for v in env]
    src = pink(n, rng)
    body = cyclic(lambda x: svf(x, cut + cut, 0.6, sr, "lp"), src)
    fizz = cyclic(lambda x: biquad(x, "hp", 2500.0, 0.7, sr), noise(n, rng))
    return [(b * e + f * 0.15 * e ** 4) * level for b, f, e in zip(body, fizz, env)]


def rustle(n, sr, rng, level=1.0):
    """Dry grass and leaves moving in a breeze."""
    src = cyclic(lambda x: biquad(x, "hp", 2500.0, 0.7, sr), noise(n, rng))
    amp = periodic_lfo(n, sr, rng, (3, 7, 11, 17), depth=0.95)
    return [s * a * a * 0.3 * level for s, a in zip(src, amp)]


def _fit(f, n, sr):
    """A frequency that fits a whole number of cycles into the loop."""
    cyc = max(1, round(f * n / sr))
    return cyc * sr / n


# birds -------------------------------------------------------------------


def _note(sr, f0, f1, dur, amp=1.0, harm=0.15, vib=None):
    nn = max(8, n_of(dur, sr))
    fr = freq_sweep(f0, f1, nn)
    v = osc(fr, sr, ((1, 1.0), (2, harm)), vib=vib)
    e = env_points(nn, sr, [(0, 0), (dur * 0.15, 1.0), (dur * 0.7, 0.8), (dur, 0)])
    return [a * b * amp for a, b in zip(v, e)]


def bird_call(sr, rng, style, pitch=1.0):
    """One bird call; pitch scales the whole call."""
    out = zeros(n_of(1.4, sr))
    p = pitch
    if style == "tweet":
        for k in range(rng.randint(1, 3)):
            add(out, _note(sr, 4200 * p, 2600 * p, 0.06), n_of(0.11 * k, sr))
    elif style == "trill":
        count = rng.randint(6, 12)
        f = rng.uniform(2800, 4200) * p
        step = rng.uniform(0.045, 0.07)
        for k in range(count):
            add(out, _note(sr, f * 1.15, f * 0.85, step * 0.7, 1.0 - 0.3 * k / count),
                n_of(step * k, sr))
    elif style == "whistle":
        f = rng.uniform(2400, 3400) * p
        add(out, _note(sr, f, f * 1.02, 0.16, vib=(12, 0.01)), 0)
        add(out, _note(sr, f * 0.8, f * 0.78, 0.2, vib=(12, 0.01)), n_of(0.2, sr))
    elif style == "warble":
        f = rng.uniform(2500, 3600) * p
        wn = n_of(0.45, sr)
        fr = [f * (1.0 + 0.12 * math.sin(TAU * 28 * i / sr)) for i in range(wn)]
        v = mul(osc(fr, sr, ((1, 1.0), (2, 0.1))),
                env_points(wn, sr, [(0, 0), (0.05, 1), (0.35, 0.8), (0.45, 0)]))
        add(out, v, 0)
    elif style == "song":
        t = 0.0
        for k in range(rng.randint(3, 6)):
            f0 = rng.uniform(2200, 4800) * p
            f1 = f0 * rng.uniform(0.7, 1.3)
            d = rng.uniform(0.04, 0.12)
            add(out, _note(sr, f0, f1, d), n_of(t, sr))
            t += d + rng.uniform(0.02, 0.07)
    elif style == "coo":
        # a dove: soft low coos
        for k, (f, d) in enumerate(((520, 0.18), (560, 0.32), (500, 0.22))):
            add(out, _note(sr, f * p, f * 0.92 * p, d, harm=0.05), n_of(0.05 + 0.32 * k, sr), 0.9)
    elif style == "whoop":
        # a jungle bird: rising whoops
        f = rng.uniform(700, 1100) * p
        for k in range(rng.randint(2, 4)):
            add(out, _note(sr, f, f * 1.6, 0.16, harm=0.3), n_of(0.22 * k, sr))
            f *= 1.08
    elif style == "chatter":
        # reed warbler: quick harsh notes
        for k in range(rng.randint(8, 14)):
            f0 = rng.uniform(2000, 4500) * p
            d = rng.uniform(0.025, 0.05)
            add(out, _note(sr, f0, f0 * rng.uniform(0.6, 1.4), d, harm=0.4), n_of(0.06 * k, sr),
                rng.uniform(0.5, 1.0))
    elif style == "caw":
        # a distant crow or hornbill
        for k in range(rng.randint(2, 3)):
            cn = n_of(0.2, sr)
            v = osc(freq_sweep(620 * p, 480 * p, cn), sr, saw_partials(10, 1.0))
            v = svf(v, 1500, 1.2, sr, "bp")
            add(out, mul(v, env_ad(cn, sr, 0.01, 0.08)), n_of(0.3 * k, sr), 0.8)
    else:
        raise ValueError(style)
    # trim the trailing silence
    last = len(out)
    while last > 1 and abs(out[last - 1]) < 1e-6:
        last -= 1
    return out[:last]


def birds(n, sr, rng, count, styles, level=1.0, far=0.5):
    """Scatter bird calls over the loop; far ones are softer and duller."""
    out = zeros(n)
    kinds = [(s, rng.uniform(0.85, 1.2)) for s in styles]   # each singer keeps its pitch
    for _ in range(count):
        style, pitch = kinds[rng.randrange(len(kinds))]
        call = bird_call(sr, rng, style, pitch * rng.uniform(0.97, 1.03))
        dist = rng.random()
        if dist < far:
            call = lowpass1(call, 3500, sr)
            g = rng.uniform(0.15, 0.35)
        else:
            g = rng.uniform(0.3, 0.6)
        add(out, call, rng.randrange(n), g * level, wrap=True)
    return out


# insects and frogs -------------------------------------------------------


def crickets(n, sr, rng, voices=4, level=1.0, fmin=3800, fmax=5000):
    """Field crickets: each chirps a few pulses at its own pitch and pace."""
    out = zeros(n)
    for _ in range(voices):
        f = rng.uniform(fmin, fmax)
        pulses = rng.randint(2, 4)
        period = rng.uniform(0.35, 0.8)
        g = rng.uniform(0.3, 1.0) * level
        pn = n_of(0.016, sr)
        pulse = mul(sine(f, pn, sr), env_points(pn, sr, [(0, 0), (0.003, 1), (0.012, 0.7), (0.016, 0)]))
        chirp = zeros(n_of(0.03 * pulses, sr))
        for k in range(pulses):
            add(chirp, pulse, n_of(0.028 * k, sr))
        t = rng.uniform(0, period)
        while t < n / sr:
            add(out, chirp, n_of(t, sr), g * rng.uniform(0.8, 1.0), wrap=True)
            t += period * rng.uniform(0.95, 1.05)
    return out


def katydids(n, sr, rng, voices=3, level=1.0):
    """Dense buzzing of night insects: rapid trills of noise bands."""
    out = zeros(n)
    for _ in range(voices):
        fc = rng.uniform(5000, 7500) if sr > 30000 else rng.uniform(4500, 6500)
        band = cyclic(lambda x: svf(x, fc, 6.0, sr, "bp"), noise(n, rng))
        rate = _fit(rng.uniform(25, 60), n, sr)
        swell = periodic_lfo(n, sr, rng, (2, 3, 5), depth=0.9)
        g = rng.uniform(0.5, 1.0) * level
        for i in range(n):
            ph = (rate * i / sr) % 1.0
            out[i] += band[i] * g * swell[i] * (1.0 if ph < 0.4 else 0.1)
    return out


def cicadas(n, sr, rng, level=1.0, fc=5200.0):
    """Cicadas: a loud pulsing hiss that swells and fades."""
    band = cyclic(lambda x: svf(x, fc, 3.0, sr, "bp"), noise(n, rng))
    rate = _fit(140.0, n, sr)
    swell = periodic_lfo(n, sr, rng, (1, 2, 3), depth=1.0)
    out = [0.0] * n
    for i in range(n):
        am = 0.55 + 0.45 * math.sin(TAU * rate * i / sr)
        s = swell[i]
        out[i] = band[i] * am * s * s * level
    return out


def drone(n, sr, rng, f=560.0, level=1.0):
    """Mosquitoes and flies: a thin whine that wavers."""
    ff = _fit(f, n, sr)
    vib = periodic_lfo(n, sr, rng, (3, 7, 13), depth=1.0)
    fr = [ff * (0.97 + 0.06 * v) for v in vib]
    v = osc(fr, sr, ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15)))
    amp = periodic_lfo(n, sr, rng, (2, 5), depth=0.9)
    # a whole loop of phase drift could leave a small step at the join: cross-fade it away
    return _xfade_join([a * b * 0.15 * level for a, b in zip(v, amp)], sr)


def _xfade_join(x, sr, seconds=0.05):
    """Blend the last samples into the first so a loop joins smoothly."""
    n = len(x)
    m = n_of(seconds, sr)
    y = list(x)
    for i in range(m):
        w = i / m
        y[n - m + i] = x[n - m + i] * (1.0 - w) + x[i] * w
    return y


def frog_croak(sr, rng, f=160.0, pulse=28.0, dur=0.25, formant=700.0):
    """A croak: a buzzy tone chopped into fast pulses, shaped by a throat resonance."""
    cn = n_of(dur, sr)
    v = osc(freq_sweep(f, f * 0.9, cn), sr, saw_partials(14, 0.9))
    am = [min(1.0, ph * 25.0) * math.exp(-ph * 4.0)
          for ph in (((pulse * i / sr) % 1.0) for i in range(cn))]
    v = [a * b for a, b in zip(v, am)]
    v = mix(svf(v, formant, 3.0, sr, "bp"), scale(svf(v, formant * 2.3, 4.0, sr, "bp"), 0.5))
    return mul(v, env_points(cn, sr, [(0, 0), (0.02, 1), (dur * 0.7, 0.8), (dur, 0)]))


def frogs(n, sr, rng, count=12, level=1.0, kinds=("croak",)):
    out = zeros(n)
    for _ in range(count):
        kind = kinds[rng.randrange(len(kinds))]
        if kind == "croak":
            c = frog_croak(sr, rng, rng.uniform(130, 220), rng.uniform(22, 34), rng.uniform(0.15, 0.3),
                           rng.uniform(550, 900))
            reps = rng.randint(1, 3)
            call = zeros(len(c) * reps + n_of(0.1 * reps, sr))
            for k in range(reps):
                add(call, c, k * (len(c) + n_of(0.1, sr)))
        elif kind == "bull":
            call = frog_croak(sr, rng, rng.uniform(85, 110), 40.0, 0.5, 380.0)
        else:   # a small tree frog's peep
            call = zeros(n_of(0.5, sr))
            f = rng.uniform(2000, 3200)
            for k in range(rng.randint(1, 3)):
                add(call, _note(sr, f * 0.9, f * 1.1, 0.05, harm=0.2), n_of(0.14 * k, sr))
        add(out, call, rng.randrange(n), rng.uniform(0.2, 0.6) * level, wrap=True)
    return out


# alien -------------------------------------------------------------------


def alien_hum(n, sr, rng, base=70.0, level=1.0, dark=False):
    """Slowly beating, shifting tones of an unknown machine or creature."""
    out = zeros(n)
    ratios = (1.0, 1.5, 2.0, 2.97, 4.02) if not dark else (1.0, 1.19, 1.5, 2.0)
    for r in ratios:
        for det in (-0.6, 0.6):
            f = _fit(base * r + det, n, sr)
            amp = periodic_lfo(n, sr, rng, (1, 2, 3), depth=0.9)
            add(out, [a * b for a, b in zip(sine(f, n, sr, rng.random() * TAU), amp)], 0,
                0.25 / r ** 0.5)
    shimmer_f = _fit(base * 8.0, n, sr)
    wob = periodic_lfo(n, sr, rng, (4, 6), depth=1.0)
    add(out, [math.sin(TAU * shimmer_f * i / sr) * w * w * 0.06 for i, w in enumerate(wob)])
    return scale(out, level)


def alien_call(sr, rng):
    """A strange chirp: a sweep ring-modulated by a low tone, or a bubbling bloop."""
    if rng.random() < 0.5:
        cn = n_of(rng.uniform(0.15, 0.4), sr)
        a = osc(freq_sweep(rng.uniform(1500, 3000), rng.uniform(300, 900), cn), sr)
        m = sine(rng.uniform(60, 180), cn, sr)
        return mul([x * y for x, y in zip(a, m)], env_ad(cn, sr, 0.01, cn / sr * 0.3))
    cn = n_of(0.35, sr)
    fr = [600.0 * (1.0 + 0.5 * math.sin(TAU * 18 * i / sr)) * (1.0 + i / cn) for i in range(cn)]
    return mul(osc(fr, sr, ((1, 1.0), (3, 0.2))), env_ad(cn, sr, 0.01, 0.08))


def alien_calls(n, sr, rng, count, level=1.0):
    out = zeros(n)
    for _ in range(count):
        add(out, alien_call(sr, rng), rng.randrange(n), rng.uniform(0.3, 1.0) * level, wrap=True)
    return out


# --------------------------------------------------------------- ambience

def _loop_reverb(x, sr, wet, room):
    return cyclic(lambda y: reverb(y, sr, wet, room=room)[:len(y)], x)


AMBIENCE = {
    # kind: (day recipe, night recipe); each recipe returns a list of layers
    "pond": (
        lambda n, sr, r: [water_lap(n, sr, r, 0.6), wind_bed(n, sr, r, 500, depth=0.7, sweep=0.4),
                          birds(n, sr, r, 14, ("tweet", "trill", "song", "whistle"), 0.9),
                          drone(n, sr, r, 520, 0.15)],
        lambda n, sr, r: [water_lap(n, sr, r, 0.5), crickets(n, sr, r, 5, 0.5),
                          frogs(n, sr, r, 10, 0.7, ("croak", "croak", "bull")),
                          wind_bed(n, sr, r, 400, depth=0.6, sweep=0.3)]),
    "river": (
        lambda n, sr, r: [stream(n, sr, r, 0.8), birds(n, sr, r, 12, ("tweet", "warble", "song", "trill"), 0.8),
                          wind_bed(n, sr, r, 600, depth=0.6, sweep=0.4)],
        lambda n, sr, r: [stream(n, sr, r, 0.7), crickets(n, sr, r, 6, 0.55),
                          frogs(n, sr, r, 5, 0.5)]),
    "lake": (
        lambda n, sr, r: [water_lap(n, sr, r, 0.8, (2, 3, 5)), wind_bed(n, sr, r, 450, depth=0.7, sweep=0.5),
                          birds(n, sr, r, 9, ("whistle", "song", "tweet"), 0.7, far=0.7)],
        lambda n, sr, r: [water_lap(n, sr, r, 0.7, (2, 3, 5)), crickets(n, sr, r, 4, 0.45),
                          frogs(n, sr, r, 4, 0.45), wind_bed(n, sr, r, 350, depth=0.6, sweep=0.3)]),
    "sea": (
        lambda n, sr, r: [waves(n, sr, r, 2, 1.0), wind_bed(n, sr, r, 800, depth=0.5, sweep=0.5)],
        lambda n, sr, r: [waves(n, sr, r, 2, 0.8), wind_bed(n, sr, r, 500, depth=0.6, sweep=0.4),
                          crickets(n, sr, r, 2, 0.2)]),
    "taiga": (
        lambda n, sr, r: [wind_bed(n, sr, r, 900, q=0.6, depth=0.8, sweep=0.6),
                          stream(n, sr, r, 0.35, 15),
                          birds(n, sr, r, 12, ("whistle", "tweet", "trill", "caw"), 0.8, far=0.6)],
        lambda n, sr, r: [wind_bed(n, sr, r, 700, q=0.6, depth=0.8, sweep=0.6),
                          stream(n, sr, r, 0.3, 10), crickets(n, sr, r, 2, 0.3, 3500, 4200)]),
    "mountain": (
        lambda n, sr, r: [wind_bed(n, sr, r, 700, q=2.5, depth=0.9, sweep=0.9),
                          wind_bed(n, sr, r, 300, q=0.6, depth=0.6, sweep=0.4),
                          birds(n, sr, r, 5, ("whistle", "tweet"), 0.6, far=0.8)],
        lambda n, sr, r: [wind_bed(n, sr, r, 600, q=3.0, depth=0.9, sweep=0.9),
                          wind_bed(n, sr, r, 250, q=0.6, depth=0.7, sweep=0.4),
                          crickets(n, sr, r, 1, 0.15, 3500, 4000)]),
    "swamp": (
        lambda n, sr, r: [water_lap(n, sr, r, 0.4), drone(n, sr, r, 600, 0.5), drone(n, sr, r, 450, 0.3),
                          frogs(n, sr, r, 8, 0.6, ("croak", "bull")),
                          birds(n, sr, r, 10, ("chatter", "song", "tweet"), 0.8)],
        lambda n, sr, r: [frogs(n, sr, r, 30, 0.8, ("croak", "croak", "bull", "peep")),
                          crickets(n, sr, r, 6, 0.5), drone(n, sr, r, 580, 0.35),
                          water_lap(n, sr, r, 0.3)]),
    "jungle": (
        lambda n, sr, r: [cicadas(n, sr, r, 0.45, 5600), cicadas(n, sr, r, 0.3, 4300),
                          birds(n, sr, r, 22, ("whoop", "warble", "trill", "song", "caw", "whistle"),
                                0.9, far=0.4),
                          stream(n, sr, r, 0.25, 12)],
        lambda n, sr, r: [katydids(n, sr, r, 3, 0.35), crickets(n, sr, r, 8, 0.5),
                          frogs(n, sr, r, 20, 0.6, ("peep", "peep", "croak"))]),
    "savanna": (
        lambda n, sr, r: [wind_bed(n, sr, r, 700, depth=0.7, sweep=0.5), rustle(n, sr, r, 0.8),
                          cicadas(n, sr, r, 0.2, 5000),
                          birds(n, sr, r, 10, ("coo", "tweet", "caw", "song"), 0.8, far=0.5)],
        lambda n, sr, r: [crickets(n, sr, r, 9, 0.55), wind_bed(n, sr, r, 450, depth=0.6, sweep=0.3),
                          frogs(n, sr, r, 6, 0.4, ("croak", "peep"))]),
    "alien": (
        lambda n, sr, r: [alien_hum(n, sr, r, 73.0, 0.6), alien_calls(n, sr, r, 12, 0.5),
                          water_lap(n, sr, r, 0.4)],
        lambda n, sr, r: [alien_hum(n, sr, r, 55.0, 0.7, dark=True), alien_calls(n, sr, r, 6, 0.4),
                          water_lap(n, sr, r, 0.3)]),
}


def ambience(kind, night):
    def make(sr, rng):
        n = n_of(AMB_SECONDS, sr)
        layers = AMBIENCE[kind][1 if night else 0](n, sr, rng)
        out = zeros(n)
        for layer in layers:
            add(out, layer)
        wet = 0.22 if kind in ("mountain", "taiga", "jungle", "alien") else 0.12
        return _loop_reverb(out, sr, wet, 0.75)
    return make


# ---------------------------------------------------- occasional effects


def voice(contour, sr, harmonics=12, rolloff=1.0, formants=((800, 3.0, 1.0),), rough=0.0,
          rough_rate=30.0, vib=None, env=None, breath=0.0, rng=None):
    """An animal voice: a harmonic source following a pitch contour through resonances."""
    n = len(contour)
    src = osc(contour, sr, saw_partials(harmonics, rolloff), vib=vib)
    if rough:
        src = [s * (1.0 - rough + rough * math.sin(TAU * rough_rate * i / sr) ** 2)
               for i, s in enumerate(src)]
    if breath and rng is not None:
        nz = noise(n, rng)
        src = [s + breath * z for s, z in zip(src, nz)]
    out = zeros(n)
    for f, q, g in formants:
        add(out, svf(src, f, q, sr, "bp"), 0, g)
    if env is not None:
        out = mul(out, env)
    return out


def fx_splash(sr, rng):
    # A fish jumps and falls back: a small lift-off and a heavier splash.
    n = n_of(1.3, sr)
    out = zeros(n)
    add(out, splash(sr, rng, 0.3, 0.35, 4), 0, 0.35)
    add(out, splash(sr, rng, 0.9, 1.1, 18), n_of(0.3, sr), 0.9)
    return out


def fx_duck(sr, rng):
    # A mallard: quack, quack-quack.
    n = n_of(1.2, sr)
    out = zeros(n)
    for t in (0.0, 0.32, 0.55):
        qn = n_of(0.17, sr)
        c = freq_points([(0, 300), (0.05, 330), (0.17, 240)], qn, sr)
        e = env_points(qn, sr, [(0, 0), (0.015, 1), (0.1, 0.8), (0.17, 0)])
        q = voice(c, sr, 25, 0.7, ((1000, 3.0, 1.0), (2300, 4.0, 0.6), (500, 2.0, 0.4)),
                  rough=0.5, rough_rate=45, env=e)
        add(out, q, n_of(t, sr), rng.uniform(0.8, 1.0))
    return reverb(out, sr, 0.15, room=0.5)[:n]


def fx_gull(sr, rng):
    # A herring gull: a long "kyow" and a laughing run.
    n = n_of(2.0, sr)
    out = zeros(n)
    ln = n_of(0.42, sr)
    c = freq_points([(0, 1100), (0.08, 1750), (0.3, 1500), (0.42, 1000)], ln, sr)
    e = env_points(ln, sr, [(0, 0), (0.03, 1), (0.3, 0.8), (0.42, 0)])
    add(out, voice(c, sr, 6, 1.2, ((1800, 2.0, 1.0), (3600, 3.0, 0.4)), rough=0.25, rough_rate=60,
                   env=e), 0, 1.0)
    for k in range(4):
        sn = n_of(0.13, sr)
        f = 1500 - 60 * k
        c = freq_points([(0, f * 0.8), (0.03, f), (0.13, f * 0.75)], sn, sr)
        e = env_points(sn, sr, [(0, 0), (0.01, 1), (0.13, 0)])
        add(out, voice(c, sr, 6, 1.2, ((1800, 2.0, 1.0), (3600, 3.0, 0.4)), rough=0.3, env=e),
            n_of(0.6 + 0.18 * k, sr), 0.8)
    return reverb(out, sr, 0.25, room=0.7)[:n]


def fx_frog(sr, rng):
    # A frog close by: two ribbits.
    n = n_of(1.0, sr)
    out = zeros(n)
    for k, t in enumerate((0.0, 0.45)):
        c = frog_croak(sr, rng, 190 - 15 * k, 30.0, 0.22, 750.0)
        add(out, c, n_of(t, sr), 1.0)
    return reverb(out, sr, 0.12, room=0.4)[:n]


def _hoot(sr, f, dur, rng):
    hn = n_of(dur, sr)
    c = freq_points([(0, f * 0.95), (dur * 0.3, f), (dur, f * 0.92)], hn, sr)
    e = env_points(hn, sr, [(0, 0), (min(0.05, dur * 0.3), 1.0), (dur * 0.7, 0.8), (dur, 0)])
    v = osc(c, sr, ((1, 1.0), (2, 0.08)), vib=(6.0, 0.004))
    b = svf(noise(hn, rng), f, 4.0, sr, "bp")
    return [(x + 0.6 * y) * g for x, y, g in zip(v, b, e)]


def fx_owl(sr, rng):
    # A tawny owl: hoo ... hoo-hoo-hoooo.
    n = n_of(2.2, sr)
    out = zeros(n)
    for t, d, g in ((0.0, 0.35, 0.9), (0.8, 0.12, 0.6), (0.98, 0.12, 0.6), (1.15, 0.7, 1.0)):
        add(out, _hoot(sr, 390.0, d, rng), n_of(t, sr), g)
    return reverb(out, sr, 0.3, room=0.8)[:n]


def fx_wolf(sr, rng):
    # A distant wolf howls.
    dur = 2.9
    n = n_of(dur, sr)
    c = freq_points([(0, 330), (0.45, 560), (1.1, 610), (2.2, 540), (dur, 380)], n, sr)
    e = env_points(n, sr, [(0, 0), (0.35, 0.9), (1.2, 1.0), (2.4, 0.7), (dur, 0)])
    v = voice(c, sr, 5, 1.8, ((700, 1.5, 1.0), (1400, 2.0, 0.3)), vib=(5.0, 0.008), env=e,
              breath=0.03, rng=rng)
    return fade(reverb(lowpass1(v, 2500, sr), sr, 0.4, room=0.9)[:n], sr, 0.01, 0.2)


def fx_loon(sr, rng):
    # A loon's wail over the lake: oo-AAH-ooo.
    dur = 2.6
    n = n_of(dur, sr)
    c = freq_points([(0, 600), (0.5, 620), (0.7, 930), (1.6, 940), (1.9, 780), (dur, 770)], n, sr)
    e = env_points(n, sr, [(0, 0), (0.15, 0.8), (0.65, 0.7), (0.8, 1.0), (1.7, 0.9), (2.2, 0.7), (dur, 0)])
    v = osc(c, sr, ((1, 1.0), (2, 0.12), (3, 0.04)), vib=(5.5, 0.006))
    return fade(reverb(mul(v, e), sr, 0.4, room=0.92)[:n], sr, 0.01, 0.2)


def fx_monkey(sr, rng):
    # A monkey troop: hoots that climb and quicken into screams.
    n = n_of(2.2, sr)
    out = zeros(n)
    t = 0.0
    for k in range(7):
        d = 0.22 - 0.015 * k
        hn = n_of(d, sr)
        f = 320 + 70 * k
        c = freq_points([(0, f * 0.8), (d * 0.5, f * 1.25), (d, f * 0.9)], hn, sr)
        u = k / 6.0
        form = ((350 + 500 * u, 2.5, 1.0), (900 + 500 * u, 3.0, 0.6), (2500, 4.0, 0.2))
        e = env_points(hn, sr, [(0, 0), (0.02, 1), (d * 0.7, 0.8), (d, 0)])
        add(out, voice(c, sr, 16, 1.0, form, rough=0.2 + 0.3 * u, rough_rate=50, env=e),
            n_of(t, sr), 0.6 + 0.4 * u)
        t += d + 0.1 - 0.008 * k
    return reverb(out, sr, 0.3, room=0.8)[:n]


def fx_parrot(sr, rng):
    # A parrot squawks twice.
    n = n_of(1.1, sr)
    out = zeros(n)
    for t, d in ((0.0, 0.28), (0.42, 0.22)):
        sn = n_of(d, sr)
        base = freq_points([(0, 1400), (d * 0.3, 2100), (d, 1500)], sn, sr)
        c = [b * (1.0 + 0.25 * math.sin(TAU * 75 * i / sr)) for i, b in enumerate(base)]
        e = env_points(sn, sr, [(0, 0), (0.01, 1), (d * 0.6, 0.9), (d, 0)])
        v = voice(c, sr, 10, 0.8, ((2400, 1.5, 1.0), (4200, 3.0, 0.5)), rough=0.4, rough_rate=90,
                  env=e, breath=0.15, rng=rng)
        add(out, soft_sat(v, 2.0), n_of(t, sr), 1.0)
    return reverb(out, sr, 0.2, room=0.6)[:n]


def fx_hippo(sr, rng):
    # A hippo's grunting laugh: huh-huh-huh-HUOOH.
    n = n_of(2.3, sr)
    out = zeros(n)
    t = 0.0
    for k, (d, f) in enumerate(((0.18, 120), (0.18, 125), (0.2, 130), (0.7, 110))):
        gn = n_of(d, sr)
        c = freq_points([(0, f), (d * 0.3, f * 1.15), (d, f * 0.75)], gn, sr)
        e = env_points(gn, sr, [(0, 0), (0.03, 1), (d * 0.6, 0.8), (d, 0)])
        v = voice(c, sr, 30, 0.9, ((300, 2.0, 1.0), (700, 3.0, 0.6), (1300, 4.0, 0.2)),
                  rough=0.6, rough_rate=18, env=e, breath=0.05, rng=rng)
        add(out, v, n_of(t, sr), 0.8 if k < 3 else 1.0)
        t += d + 0.1
    return reverb(out, sr, 0.25, room=0.8)[:n]


def fx_elephant(sr, rng):
    # An elephant trumpets.
    dur = 1.7
    n = n_of(dur, sr)
    c = freq_points([(0, 480), (0.12, 900), (0.9, 860), (1.3, 650), (dur, 480)], n, sr)
    e = env_points(n, sr, [(0, 0), (0.06, 1), (1.0, 0.85), (dur, 0)])
    v = voice(c, sr, 24, 0.7, ((1200, 2.0, 1.0), (2600, 3.0, 0.5), (700, 2.0, 0.5)),
              rough=0.5, rough_rate=38, vib=(7.0, 0.01), env=e, breath=0.05, rng=rng)
    return reverb(soft_sat(v, 1.8), sr, 0.3, room=0.85)[:n]


def fx_alien_hum(sr, rng):
    # A deep, beating hum swells and dies away.
    dur = 2.6
    n = n_of(dur, sr)
    out = zeros(n)
    for r, det, g in ((1.0, 0.0, 1.0), (1.0, 0.8, 0.8), (1.5, 0.0, 0.5), (2.01, 0.0, 0.35), (3.03, 0.5, 0.2)):
        fr = freq_points([(0, 62 * r + det), (1.3, 70 * r + det), (dur, 58 * r + det)], n, sr)
        add(out, osc(fr, sr, vib=(3.0, 0.01)), 0, g)
    e = env_points(n, sr, [(0, 0), (0.8, 1.0), (1.8, 0.9), (dur, 0)])
    wob = [0.7 + 0.3 * math.sin(TAU * 4.5 * i / sr) for i in range(n)]
    return reverb([a * b * c for a, b, c in zip(out, e, wob)], sr, 0.3, room=0.85)[:n]


def fx_alien_chirp(sr, rng):
    # Something unknown chirps and burbles.
    n = n_of(1.4, sr)
    out = zeros(n)
    t = 0.0
    for k in range(4):
        cn = n_of(0.16, sr)
        a = osc(freq_sweep(2400 - 250 * k, 700, cn), sr)
        m = sine(140.0 + 30 * k, cn, sr)
        add(out, mul([x * y for x, y in zip(a, m)], env_ad(cn, sr, 0.005, 0.06)), n_of(t, sr), 0.9)
        t += 0.17
    cn = n_of(0.4, sr)
    fr = [500.0 * (1.0 + 0.6 * math.sin(TAU * 22 * i / sr)) * (1.0 + 1.5 * i / cn) for i in range(cn)]
    add(out, mul(osc(fr, sr, ((1, 1.0), (3, 0.2))), env_ad(cn, sr, 0.01, 0.12)), n_of(0.75, sr), 0.6)
    return reverb(out, sr, 0.35, room=0.85)[:n]


def fx_eagle(sr, rng):
    # An eagle's high cry: a long scream and a run of yelps.
    n = n_of(1.7, sr)
    out = zeros(n)
    ln = n_of(0.35, sr)
    c = freq_points([(0, 2400), (0.06, 3200), (0.35, 2300)], ln, sr)
    e = env_points(ln, sr, [(0, 0), (0.02, 1), (0.25, 0.8), (0.35, 0)])
    add(out, voice(c, sr, 4, 1.0, ((3000, 1.2, 1.0),), rough=0.35, rough_rate=70, env=e,
                   breath=0.05, rng=rng), 0, 1.0)
    for k in range(5):
        sn = n_of(0.07, sr)
        f = 2900 - 80 * k
        c = freq_points([(0, f), (0.02, f * 1.1), (0.07, f * 0.85)], sn, sr)
        e = env_points(sn, sr, [(0, 0), (0.008, 1), (0.07, 0)])
        add(out, voice(c, sr, 4, 1.0, ((3000, 1.2, 1.0),), env=e), n_of(0.5 + 0.12 * k, sr), 0.7)
    return reverb(out, sr, 0.3, room=0.85)[:n]


def fx_woodpecker(sr, rng):
    # A woodpecker drums on a hollow trunk.
    n = n_of(1.5, sr)
    out = zeros(n)
    t = 0.0
    for k in range(18):
        knock = bell(rng.uniform(1050, 1150), 0.06, sr,
                     partials=((1.0, 1.0, 1.0), (1.7, 0.6, 0.6), (2.9, 0.3, 0.4)), tau=0.012)
        add(knock, mul(svf(noise(n_of(0.004, sr), rng), 3000, 1.0, sr, "bp"),
                       env_ad(n_of(0.004, sr), sr, 0.0002, 0.001)), 0, 1.5)
        add(knock, bell(420, 0.06, sr, partials=((1.0, 1.0, 1.0),), tau=0.02), 0, 0.5)
        add(out, knock, n_of(t, sr), 1.0 - 0.035 * k)
        t += 0.048 + 0.0015 * k
    return reverb(out, sr, 0.35, room=0.85)[:n]

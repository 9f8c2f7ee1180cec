"""Sounds of the fishing itself and of the windows and menus."""

import math

from synth import (TAU, add, bell, droplet, env_ad, env_points, freq_points,
                   freq_sweep, highpass1, lowpass1, mix, mul, n_of, noise, osc, pluck,
                   reverb, saw_partials, scale, sine, splash, square_partials, svf, tick,
                   whoosh, zeros, cyclic)

# ------------------------------------------------------------------ fishing


def cast(sr, rng):
    # The rod swings (a whoosh) and the line runs off the spool (a fast buzzing zip).
    dur = 1.0
    n = n_of(dur, sr)
    out = zeros(n)
    add(out, whoosh(sr, rng, 0.45, 350, 2200, 700, peak=0.45, q=1.4), 0, 1.0)
    zn = n_of(0.62, sr)
    rate = freq_sweep(95.0, 40.0, zn)          # spool clicks slow down as the rig flies
    hiss = svf(noise(zn, rng), 5200.0, 1.2, sr, "bp")
    ph = 0.0
    zip_ = [0.0] * zn
    for i in range(zn):
        ph += rate[i] / sr
        frac = ph - math.floor(ph)
        zip_[i] = hiss[i] * (0.35 + 0.65 * math.exp(-frac * 9.0))
    whine = osc(freq_sweep(2600.0, 1500.0, zn), sr, ((1, 1.0), (2, 0.3)))
    env = env_points(zn, sr, [(0, 0), (0.03, 1.0), (0.35, 0.6), (0.62, 0.0)])
    zip_ = [(a * 0.9 + 0.12 * b) * e for a, b, e in zip(zip_, whine, env)]
    add(out, zip_, n_of(0.22, sr), 0.7)
    return out


def reel(sr, rng):
    # One second of a reel's ratchet, repeating seamlessly: gear clicks plus a soft whirr.
    dur = 1.0
    n = n_of(dur, sr)
    out = zeros(n)
    clicks = 20
    for k in range(clicks):
        at = int(k * n / clicks)
        amp = 0.75 + 0.25 * math.sin(TAU * k / clicks * 2) + rng.uniform(-0.08, 0.08)
        add(out, tick(sr, rng, f=rng.uniform(2500, 2900), dur=0.022, q=4.0, tone=0.6),
            at, amp, wrap=True)
        add(out, tick(sr, rng, f=800.0, dur=0.02, q=3.0, tone=0.4), at, amp * 0.5, wrap=True)
    # whirr: a gear hum whose frequency fits a whole number of cycles in the loop
    hum = [0.0] * n
    for i in range(n):
        u = i / sr
        hum[i] = (0.5 * math.sin(TAU * 120 * u) + 0.25 * math.sin(TAU * 240 * u)
                  + 0.12 * math.sin(TAU * 360 * u)) * (0.8 + 0.2 * math.sin(TAU * 16 * u))
    add(out, hum, 0, 0.12)
    bed = cyclic(lambda x: svf(x, 1800.0, 0.8, sr, "bp"), noise(n, rng))
    add(out, bed, 0, 0.08)
    return out


def line_cut(sr, rng):
    # Scissors close on the line, the freed line twangs away.
    n = n_of(0.45, sr)
    out = zeros(n)
    add(out, tick(sr, rng, f=6500, dur=0.02, q=2.5, tone=0.4), 0, 0.9)
    add(out, tick(sr, rng, f=4800, dur=0.03, q=3.0, tone=0.5), n_of(0.035, sr), 1.0)
    tn = n_of(0.3, sr)
    tw = mul(osc(freq_sweep(900, 260, tn), sr, ((1, 1.0), (2, 0.35), (3, 0.15))),
             env_ad(tn, sr, 0.002, 0.07))
    add(out, tw, n_of(0.045, sr), 0.45)
    return out


def strike_miss(sr, rng):
    # The rod snaps up through the air and finds nothing.
    n = n_of(0.45, sr)
    out = zeros(n)
    add(out, whoosh(sr, rng, 0.34, 500, 3200, 900, peak=0.35, q=1.6), 0, 1.0)
    add(out, whoosh(sr, rng, 0.3, 900, 5000, 1500, peak=0.3, q=2.5), n_of(0.02, sr), 0.4)
    return out


def hook_up(sr, rng):
    # A heavy tug on the line, the line goes taut with a twang and the fish thrashes.
    n = n_of(1.1, sr)
    out = zeros(n)
    tn = n_of(0.3, sr)
    thump = mul(osc(freq_sweep(110, 45, tn), sr, ((1, 1.0), (2, 0.2))), env_ad(tn, sr, 0.003, 0.07))
    add(out, thump, 0, 1.0)
    add(out, pluck(196.0, 0.6, sr, harmonics=10, bright=1.4, tau=0.18), n_of(0.01, sr), 0.5)
    add(out, splash(sr, rng, dur=0.8, size=0.9, drops=16), n_of(0.12, sr), 0.7)
    add(out, splash(sr, rng, dur=0.5, size=0.5, drops=8), n_of(0.45, sr), 0.35)
    return out


def line_torn(sr, rng):
    # The line parts with a sharp crack and whips back.
    n = n_of(0.7, sr)
    out = zeros(n)
    cn = n_of(0.025, sr)
    crack = mul(highpass1(noise(cn, rng), 2500, sr), env_ad(cn, sr, 0.0002, 0.004))
    add(out, crack, 0, 1.0)
    wn = n_of(0.35, sr)
    whip = mul(osc(freq_sweep(1500, 180, wn), sr, ((1, 1.0), (2, 0.4), (3, 0.2))),
               env_ad(wn, sr, 0.001, 0.06))
    add(out, whip, n_of(0.004, sr), 0.55)
    add(out, pluck(330.0, 0.5, sr, harmonics=12, bright=1.5, tau=0.12), n_of(0.002, sr), 0.4)
    add(out, whoosh(sr, rng, 0.3, 2000, 800, 300, peak=0.15, q=1.0), n_of(0.03, sr), 0.4)
    return out


def tackle_broken(sr, rng):
    # Wood or a reel housing cracks: a short crackle over a hollow body and a low knock.
    n = n_of(0.9, sr)
    out = zeros(n)
    for k in range(14):
        t = 0.004 * k + rng.uniform(0, 0.012) + (0.0 if k < 8 else 0.03)
        cn = n_of(0.01, sr)
        c = mul(svf(noise(cn, rng), rng.uniform(1500, 4500), 1.5, sr, "bp"),
                env_ad(cn, sr, 0.0002, 0.0015))
        add(out, c, n_of(t, sr), rng.uniform(0.5, 1.0) * 2.0)
    body = bell(190.0, 0.6, sr, partials=((1.0, 1.0, 1.0), (2.3, 0.7, 0.6), (3.9, 0.4, 0.4),
                                         (6.1, 0.2, 0.3)), tau=0.08)
    add(out, body, 0, 0.6)
    kn = n_of(0.25, sr)
    add(out, mul(osc(freq_sweep(120, 60, kn), sr), env_ad(kn, sr, 0.002, 0.05)), 0, 0.7)
    return out


def bite_bell(sr, rng):
    # The little bell on the rod tip: rung twice as the rod nods.
    n = n_of(1.6, sr)
    out = zeros(n)
    parts = ((1.0, 1.0, 1.0), (2.32, 0.45, 0.6), (4.25, 0.25, 0.35), (6.63, 0.12, 0.2))
    add(out, bell(2350.0, 1.6, sr, parts, tau=0.26), 0, 1.0)
    add(out, bell(2350.0, 1.44, sr, parts, tau=0.24), n_of(0.16, sr), 0.6)
    return out


def fish_lost(sr, rng):
    # A plop as the fish slips away, then a soft falling "oh no".
    n = n_of(1.3, sr)
    out = zeros(n)
    add(out, droplet(sr, rng, f=320, amp=1.0, dur=0.12), 0, 0.9)
    add(out, splash(sr, rng, dur=0.35, size=0.4, drops=4), 0, 0.35)
    tri = ((1, 1.0), (3, 1 / 9), (5, 1 / 25))
    for k, (f0, f1, t, d) in enumerate(((466.2, 440.0, 0.25, 0.35), (370.0, 330.0, 0.6, 0.65))):
        tn = n_of(d, sr)
        v = mul(osc(freq_sweep(f0, f1, tn), sr, tri, vib=(5.5, 0.006)),
                env_points(tn, sr, [(0, 0), (0.03, 1), (d * 0.6, 0.7), (d, 0)]))
        add(out, v, n_of(t, sr), 0.35)
    return reverb(out, sr, 0.18, room=0.5)[:n]


def find_landed(sr, rng):
    # Something hard comes out of the water and lands with a clunk.
    n = n_of(1.0, sr)
    out = zeros(n)
    add(out, splash(sr, rng, dur=0.55, size=0.7, drops=10), 0, 0.6)
    clunk = bell(150.0, 0.5, sr, partials=((1.0, 1.0, 1.0), (2.7, 0.6, 0.5), (4.6, 0.35, 0.35),
                                          (7.3, 0.2, 0.2)), tau=0.1)
    add(out, clunk, n_of(0.28, sr), 0.9)
    cn = n_of(0.02, sr)
    add(out, mul(svf(noise(cn, rng), 1200, 1.0, sr, "bp"), env_ad(cn, sr, 0.0003, 0.004)),
        n_of(0.28, sr), 1.2)
    return out


def chime_notes(sr, freqs, step, tau=0.5, gain=0.5):
    n = n_of(step * len(freqs) + tau * 4, sr)
    out = zeros(n)
    for k, f in enumerate(freqs):
        add(out, bell(f, tau * 4, sr, partials=((1.0, 1.0, 1.0), (2.0, 0.3, 0.5), (3.0, 0.12, 0.3),
                                                (4.1, 0.06, 0.2)), tau=tau), n_of(step * k, sr), gain)
    return out


def fish_landed(sr, rng):
    # The fish is swung out of the water in a big splash, and a bright chime cheers.
    n = n_of(2.0, sr)
    out = zeros(n)
    add(out, splash(sr, rng, dur=0.9, size=1.3, drops=26), 0, 0.9)
    add(out, chime_notes(sr, [1046.5, 1318.5, 1568.0, 2093.0], 0.085, tau=0.35), n_of(0.3, sr), 0.3)
    return out


def level_up(sr, rng):
    # A warm gong-like dong with a shimmer of high sparkles over it.
    dur = 3.5
    n = n_of(dur, sr)
    out = zeros(n)
    dong = bell(196.0, dur, sr, partials=((1.0, 1.0, 1.0), (2.0, 0.55, 0.7), (3.0, 0.3, 0.5),
                                         (4.16, 0.22, 0.35), (5.43, 0.12, 0.25), (0.5, 0.4, 1.2)),
                tau=0.9, attack=0.004)
    add(out, dong, 0, 0.8)
    add(out, bell(392.0, dur, sr, tau=0.7), 0, 0.18)
    pent = [1568.0, 1760.0, 2093.0, 2349.3, 2637.0, 3136.0, 3520.0]
    for k in range(16):
        t = 0.08 + k * 0.09 + rng.uniform(0, 0.04)
        f = pent[(k * 3 + rng.randrange(3)) % len(pent)]
        add(out, bell(f, 0.8, sr, partials=((1.0, 1.0, 1.0), (2.0, 0.2, 0.5)), tau=0.18),
            n_of(t, sr), 0.12 * math.exp(-k / 10))
    return reverb(out, sr, 0.2, room=0.7)[:n]


def splash_small(sr, rng):
    return splash(sr, rng, dur=0.5, size=0.45, drops=8)


def float_plop(sr, rng):
    # The rig drops onto the water: one round plop and a few small drops.
    n = n_of(0.55, sr)
    out = zeros(n)
    add(out, droplet(sr, rng, f=260, amp=1.0, dur=0.09), 0, 1.0)
    add(out, splash(sr, rng, dur=0.4, size=0.35, drops=5), 0, 0.3)
    return out


# ------------------------------------------------------------------ windows


STAR_NOTES = (1318.5, 1568.0, 2093.0)


def star_n(index):
    def star(sr, rng):
        # A bright ping with a few sparkles; each further star rings higher.
        f = STAR_NOTES[index]
        n = n_of(0.9, sr)
        out = zeros(n)
        add(out, bell(f, 0.9, sr, partials=((1.0, 1.0, 1.0), (2.0, 0.35, 0.5), (3.0, 0.15, 0.3),
                                            (4.2, 0.08, 0.2)), tau=0.22), 0, 0.8)
        for k in range(5):
            fs = f * rng.choice((2.0, 2.5, 3.0)) * rng.uniform(0.99, 1.01)
            add(out, bell(fs, 0.3, sr, partials=((1.0, 1.0, 1.0),), tau=0.04),
                n_of(0.03 + 0.045 * k, sr), 0.25 * (1 - k / 6))
        return out
    return star


def release(sr, rng):
    # The fish is thrown back: a swing through the air and a splash.
    n = n_of(1.0, sr)
    out = zeros(n)
    add(out, whoosh(sr, rng, 0.3, 400, 1800, 600, peak=0.5, q=1.3), 0, 0.7)
    add(out, splash(sr, rng, dur=0.65, size=0.8, drops=12), n_of(0.25, sr), 0.9)
    return out


def keep(sr, rng):
    # Into the keepnet: a short reel-in ratchet and the clink of the cage ring.
    n = n_of(0.75, sr)
    out = zeros(n)
    for k in range(5):
        add(out, tick(sr, rng, f=3000, dur=0.012, q=5, tone=0.5), n_of(0.04 * k, sr), 0.6)
    clink = bell(2100.0, 0.6, sr, partials=((1.0, 1.0, 1.0), (1.63, 0.6, 0.7), (2.48, 0.4, 0.5),
                                           (3.7, 0.2, 0.3)), tau=0.12)
    add(out, clink, n_of(0.22, sr), 0.8)
    add(out, splash(sr, rng, dur=0.3, size=0.3, drops=3), n_of(0.24, sr), 0.2)
    return out


def coin(sr, rng, f):
    return bell(f, 0.35, sr, partials=((1.0, 1.0, 1.0), (1.51, 0.7, 0.8), (2.23, 0.45, 0.6),
                                       (2.98, 0.25, 0.4)), tau=0.07)


def coins(sr, rng):
    # A handful of coins jingling onto a pile.
    n = n_of(0.85, sr)
    out = zeros(n)
    t = 0.0
    for k in range(8):
        add(out, coin(sr, rng, rng.uniform(2800, 4200)), n_of(t, sr), rng.uniform(0.5, 0.9))
        t += rng.uniform(0.035, 0.075)
    return out


def click(sr, rng):
    # A soft, short button click.
    n = n_of(0.06, sr)
    tn = n_of(0.03, sr)
    out = zeros(n)
    add(out, mul(osc(freq_sweep(1500, 1100, tn), sr), env_ad(tn, sr, 0.0005, 0.006)), 0, 0.8)
    add(out, lowpass1(tick(sr, rng, f=2600, dur=0.01, q=1.5, tone=0.2), 5000, sr), 0, 0.4)
    return out


def click_back(sr, rng):
    # The same click, lower and falling: going back or closing.
    n = n_of(0.07, sr)
    tn = n_of(0.04, sr)
    out = zeros(n)
    add(out, mul(osc(freq_sweep(1000, 650, tn), sr), env_ad(tn, sr, 0.0005, 0.008)), 0, 0.8)
    add(out, lowpass1(tick(sr, rng, f=1800, dur=0.01, q=1.5, tone=0.2), 4000, sr), 0, 0.4)
    return out


def notice(sr, rng):
    # A soft pop for a small notice appearing.
    n = n_of(0.3, sr)
    out = zeros(n)
    pn = n_of(0.07, sr)
    add(out, mul(osc(freq_sweep(380, 950, pn), sr), env_ad(pn, sr, 0.002, 0.025)), 0, 0.9)
    add(out, bell(1244.5, 0.25, sr, partials=((1.0, 1.0, 1.0), (2.0, 0.2, 0.5)), tau=0.06),
        n_of(0.03, sr), 0.3)
    return out


def error(sr, rng):
    # A low, gentle buzz, twice: not possible.
    n = n_of(0.42, sr)
    out = zeros(n)
    for k in range(2):
        bn = n_of(0.13, sr)
        b = osc(freq_const_list(110.0, bn), sr, square_partials(7))
        b = lowpass1(b, 1400, sr)
        add(out, mul(b, env_points(bn, sr, [(0, 0), (0.008, 1), (0.11, 0.8), (0.13, 0)])),
            n_of(0.18 * k, sr), 0.6)
    return out


def freq_const_list(f, n):
    return [f] * n


def wheel_tick(sr, rng):
    # The pointer flicking over a peg of the wheel.
    n = n_of(0.045, sr)
    out = zeros(n)
    add(out, tick(sr, rng, f=2200, dur=0.02, q=3.0, tone=0.8), 0, 1.0)
    tn = n_of(0.03, sr)
    add(out, mul(sine(700, tn, sr), env_ad(tn, sr, 0.0005, 0.006)), 0, 0.4)
    return out


def brass(f, dur, sr, rng):
    n = n_of(dur, sr)
    v = osc([f] * n, sr, saw_partials(10, 1.1), vib=(5.0, 0.004))
    cut = env_points(n, sr, [(0, 400), (0.05, 3500), (dur * 0.6, 1800), (dur, 900)])
    v = svf(v, cut, 0.9, sr, "lp")
    return mul(v, env_points(n, sr, [(0, 0), (0.025, 1.0), (dur * 0.7, 0.75), (dur, 0)]))


def wheel_finish(sr, rng):
    # A short happy fanfare: up an arpeggio to a held major chord, with a sparkle.
    n = n_of(2.0, sr)
    out = zeros(n)
    notes = [(0.0, 523.25, 0.14), (0.13, 659.25, 0.14), (0.26, 783.99, 0.14)]
    for t, f, d in notes:
        add(out, brass(f, d, sr, rng), n_of(t, sr), 0.35)
    for f in (523.25, 659.25, 783.99, 1046.5):
        add(out, brass(f, 1.1, sr, rng), n_of(0.4, sr), 0.2)
    add(out, chime_notes(sr, [2093.0, 2637.0, 3136.0, 4186.0], 0.06, tau=0.25), n_of(0.4, sr), 0.15)
    return reverb(out, sr, 0.15, room=0.6)[:n]


def gift(sr, rng):
    # Opening a present: a magical rising glissando of little bells and a soft chord.
    n = n_of(1.8, sr)
    out = zeros(n)
    scale_ = [784.0, 880.0, 987.8, 1174.7, 1318.5, 1568.0, 1760.0, 1975.5, 2349.3, 2637.0]
    for k, f in enumerate(scale_):
        add(out, bell(f, 0.8, sr, partials=((1.0, 1.0, 1.0), (2.0, 0.25, 0.5), (3.0, 0.1, 0.3)),
                      tau=0.2), n_of(0.045 * k, sr), 0.35)
    for f in (523.25, 659.25, 783.99):
        add(out, pluck(f, 1.3, sr, harmonics=6, tau=0.5), n_of(0.48, sr), 0.3)
    return reverb(out, sr, 0.2, room=0.6)[:n]


def throw_find(sr, rng):
    # The find is tossed back into the water: a heavier swing and a deep plunk.
    n = n_of(0.9, sr)
    out = zeros(n)
    add(out, whoosh(sr, rng, 0.3, 300, 1400, 500, peak=0.5, q=1.2), 0, 0.6)
    add(out, droplet(sr, rng, f=180, amp=1.0, dur=0.14), n_of(0.28, sr), 0.8)
    add(out, splash(sr, rng, dur=0.55, size=0.9, drops=10), n_of(0.28, sr), 0.7)
    return out


def device_hum(sr, rng):
    # The strange device that opens the way to the alien world powers up.
    dur = 2.0
    n = n_of(dur, sr)
    fr = freq_points([(0, 80), (1.2, 320), (dur, 300)], n, sr)
    v = osc(fr, sr, ((1, 1.0), (2, 0.5), (3, 0.35), (5, 0.2)), vib=(7.0, 0.02))
    v = mul(v, env_points(n, sr, [(0, 0), (0.3, 0.6), (1.2, 1.0), (1.7, 0.8), (dur, 0)]))
    sp = mul(osc(freq_points([(0, 600), (1.2, 2600), (dur, 2400)], n, sr), sr), 
             env_points(n, sr, [(0, 0), (1.0, 0.3), (dur, 0)]))
    return reverb(mix(scale(v, 0.6), scale(sp, 0.2)), sr, 0.25, room=0.7)[:n]

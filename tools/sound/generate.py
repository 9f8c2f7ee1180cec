#!/usr/bin/env python3
"""Writes every sound of the game into assets/sounds/ as 16-bit mono WAV.

    python3 tools/sound/generate.py [--out DIR] [--jobs N] [--only NAME ...]

The same run always writes the same files: every sound draws its randomness from its own
generator seeded by its name. Each sound is brought to the loudness of its group and the
run fails when a sound would clip, a loop would not join cleanly or the set grows too big.
"""

import argparse
import math
import multiprocessing
import os
import random
import sys
import wave
import zlib
from array import array

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import music  # noqa: E402
import nature  # noqa: E402
from synth import cyclic, fade, highpass1  # noqa: E402

FX_RATE = 44100     # short effects
LOOP_RATE = 22050   # long loops and music, to keep the repository small

# Loudness groups: (measure, target dBFS, peak ceiling dBFS).
# "short" is the loudest 100 ms stretch, so a click and a splash feel equally present;
# "whole" is the RMS over the whole sound, used for beds and music.
GROUPS = {
    "fx": ("short", -14.0, -1.0),     # fishing and window sounds
    "ui": ("short", -18.0, -3.0),     # clicks and small interface sounds
    "animal": ("short", -17.0, -1.0), # occasional location sounds over the ambience
    "thunder": ("short", -13.0, -1.0),
    "reel": ("whole", -19.0, -3.0),
    "rain": ("whole", -24.0, -3.0),
    "amb": ("whole", -26.0, -3.0),
    "music": ("whole", -20.0, -1.0),
}

MAX_TOTAL_BYTES = 25 * 1024 * 1024
LIMIT_HEADROOM = 2.0

# name: (maker, rate, group, loops)
SOUNDS = {
    # fishing
    "cast": (effects.cast, FX_RATE, "fx", False),
    "reel": (effects.reel, FX_RATE, "reel", True),
    "line_cut": (effects.line_cut, FX_RATE, "fx", False),
    "strike_miss": (effects.strike_miss, FX_RATE, "fx", False),
    "hook_up": (effects.hook_up, FX_RATE, "fx", False),
    "line_torn": (effects.line_torn, FX_RATE, "fx", False),
    "tackle_broken": (effects.tackle_broken, FX_RATE, "fx", False),
    "bite_bell": (effects.bite_bell, FX_RATE, "fx", False),
    "fish_lost": (effects.fish_lost, FX_RATE, "fx", False),
    "find_landed": (effects.find_landed, FX_RATE, "fx", False),
    "fish_landed": (effects.fish_landed, FX_RATE, "fx", False),
    "level_up": (effects.level_up, FX_RATE, "fx", False),
    "splash_small": (effects.splash_small, FX_RATE, "fx", False),
    "float_plop": (effects.float_plop, FX_RATE, "fx", False),
    # windows and menus
    "star": (effects.star_n(0), FX_RATE, "fx", False),
    "star_2": (effects.star_n(1), FX_RATE, "fx", False),
    "star_3": (effects.star_n(2), FX_RATE, "fx", False),
    "release": (effects.release, FX_RATE, "fx", False),
    "keep": (effects.keep, FX_RATE, "fx", False),
    "find_keep": (effects.keep, FX_RATE, "fx", False),
    "find_throw": (effects.throw_find, FX_RATE, "fx", False),
    "coins": (effects.coins, FX_RATE, "fx", False),
    "click": (effects.click, FX_RATE, "ui", False),
    "click_back": (effects.click_back, FX_RATE, "ui", False),
    "notice": (effects.notice, FX_RATE, "ui", False),
    "error": (effects.error, FX_RATE, "ui", False),
    "wheel_tick": (effects.wheel_tick, FX_RATE, "ui", False),
    "wheel_finish": (effects.wheel_finish, FX_RATE, "fx", False),
    "gift": (effects.gift, FX_RATE, "fx", False),
    "device_hum": (effects.device_hum, FX_RATE, "fx", False),
    # weather
    "thunder": (nature.thunder_n(0), LOOP_RATE, "thunder", False),
    "thunder_1": (nature.thunder_n(1), LOOP_RATE, "thunder", False),
    "thunder_2": (nature.thunder_n(2), LOOP_RATE, "thunder", False),
    "rain_loop": (nature.rain_loop, LOOP_RATE, "rain", True),
    # occasional location sounds
    "fx_splash": (nature.fx_splash, FX_RATE, "animal", False),
    "fx_duck": (nature.fx_duck, FX_RATE, "animal", False),
    "fx_gull": (nature.fx_gull, FX_RATE, "animal", False),
    "fx_frog": (nature.fx_frog, FX_RATE, "animal", False),
    "fx_owl": (nature.fx_owl, FX_RATE, "animal", False),
    "fx_wolf": (nature.fx_wolf, FX_RATE, "animal", False),
    "fx_loon": (nature.fx_loon, FX_RATE, "animal", False),
    "fx_monkey": (nature.fx_monkey, FX_RATE, "animal", False),
    "fx_parrot": (nature.fx_parrot, FX_RATE, "animal", False),
    "fx_hippo": (nature.fx_hippo, FX_RATE, "animal", False),
    "fx_elephant": (nature.fx_elephant, FX_RATE, "animal", False),
    "fx_alien_hum": (nature.fx_alien_hum, FX_RATE, "animal", False),
    "fx_alien_chirp": (nature.fx_alien_chirp, FX_RATE, "animal", False),
    "fx_eagle": (nature.fx_eagle, FX_RATE, "animal", False),
    "fx_woodpecker": (nature.fx_woodpecker, FX_RATE, "animal", False),
    # music
    "menu_music": (music.menu_music, LOOP_RATE, "music", True),
    "fishing_music": (music.fishing_music, LOOP_RATE, "music", True),
}
for _kind in nature.AMBIENCE:
    SOUNDS["amb_%s_day" % _kind] = (nature.ambience(_kind, False), LOOP_RATE, "amb", True)
    SOUNDS["amb_%s_night" % _kind] = (nature.ambience(_kind, True), LOOP_RATE, "amb", True)

# lengths the game relies on, in seconds: (name prefix, shortest, longest)
LENGTH_RULES = (("fx_", 1.0, 3.0), ("amb_", 8.0, 12.0), ("menu_music", 28.0, 36.0),
                ("wheel_tick", 0.0, 0.09), ("click", 0.0, 0.15))


class SoundError(Exception):
    pass


def db(v):
    return 20.0 * math.log10(v) if v > 0 else -200.0


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def short_term_max(x, sr, window=0.1):
    w = max(1, int(window * sr))
    hop = max(1, w // 4)
    best = 0.0
    sq = [v * v for v in x]
    acc = sum(sq[:w])
    best = acc
    for start in range(hop, max(1, len(x) - w + 1), hop):
        acc = sum(sq[start:start + w])
        if acc > best:
            best = acc
    return math.sqrt(best / min(w, len(x)))


def finish(name, x, sr, group, loops):
    """Remove rumble below hearing, fade one-shots, bring to the group's loudness."""
    if loops:
        x = cyclic(lambda y: highpass1(y, 18.0, sr), x)
    else:
        # a fade over the last 8 % (at most 0.25 s) lets ringing tails die instead of stopping
        x = fade(highpass1(x, 18.0, sr), sr, 0.001, min(0.25, 0.08 * len(x) / sr))
    measure, target, ceiling = GROUPS[group]
    level = short_term_max(x, sr) if measure == "short" else rms(x)
    peak = max(abs(v) for v in x)
    if level <= 0 or peak <= 0:
        raise SoundError("%s is silent" % name)
    c = 10 ** (ceiling / 20)
    # allow up to 6 dB of soft limiting on sharp transients (clicks, cracks, splashes)
    gain = min(10 ** (target / 20) / level, LIMIT_HEADROOM * c / peak)
    x = [v * gain for v in x]
    if peak * gain > 0.5 * c:
        k = 0.5 * c
        span = c - k
        tanh = math.tanh
        x = [v if -k <= v <= k else math.copysign(k + span * tanh((abs(v) - k) / span), v)
             for v in x]
    return x


def check(name, x, sr, group, loops, bar=None):
    """Fail loudly on anything that would sound broken in the game."""
    _, _, ceiling = GROUPS[group]
    for v in x:
        if v != v:
            raise SoundError("%s holds a NaN" % name)
    peak = max(abs(v) for v in x)
    if peak > 10 ** (ceiling / 20) + 1e-9 or peak >= 32767 / 32768:
        raise SoundError("%s clips: peak %.2f dBFS" % (name, db(peak)))
    dur = len(x) / sr
    for prefix, lo, hi in LENGTH_RULES:
        if name.startswith(prefix) and not lo <= dur <= hi:
            raise SoundError("%s lasts %.2f s, wanted %.1f..%.1f s" % (name, dur, lo, hi))
    if loops:
        steps = [abs(x[i + 1] - x[i]) for i in range(len(x) - 1)]
        typical = math.sqrt(sum(s * s for s in steps) / len(steps))
        join = abs(x[0] - x[-1])
        if join > 4.0 * typical + 1e-4:
            raise SoundError("%s jumps at its loop point (%.4f against %.4f)" % (name, join, typical))
        # the level change across the loop point must look like the change across any
        # other point of the loop: compare the 50 ms before and after it
        h = int(0.05 * sr)

        def jump(at):
            before = [x[(at - h + i) % len(x)] for i in range(h)]
            after = [x[(at + i) % len(x)] for i in range(h)]
            return abs(db(rms(before) + 1e-9) - db(rms(after) + 1e-9))

        inner = sorted(jump(int(len(x) * (k + 0.5) / 64)) for k in range(64))
        usual = inner[int(0.95 * len(inner)) - 1]
        if bar:
            # music starts on a downbeat: compare with the other downbeats
            bars = int(round(len(x) / (bar * sr)))
            usual = max([usual] + [jump(int(k * bar * sr)) for k in range(1, bars)])
        if jump(0) > usual + 3.0:
            raise SoundError("%s changes level by %.1f dB at its loop point (elsewhere up to %.1f dB)"
                             % (name, jump(0), usual))
    else:
        if abs(x[0]) > 1e-3 or abs(x[-1]) > 1e-3:
            raise SoundError("%s does not start and end in silence" % name)


def to_pcm(x):
    pcm = array("h", (int(round(v * 32767.0)) for v in x))
    if sys.byteorder != "little":
        pcm.byteswap()
    return pcm.tobytes()


def build(name):
    maker, sr, group, loops = SOUNDS[name]
    rng = random.Random(zlib.crc32(name.encode("utf-8")))
    x = maker(sr, rng)
    x = finish(name, x, sr, group, loops)
    check(name, x, sr, group, loops, getattr(maker, "bar_seconds", None))
    measure, _, _ = GROUPS[group]
    stats = {
        "rate": sr,
        "seconds": len(x) / sr,
        "peak": db(max(abs(v) for v in x)),
        "rms": db(rms(x)),
        "short": db(short_term_max(x, sr)),
        "group": group,
        "loops": loops,
    }
    return name, sr, to_pcm(x), stats


def write_wav(path, sr, data):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets", "sounds"))
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--only", nargs="*", help="build just these sounds")
    args = ap.parse_args()

    names = sorted(args.only) if args.only else sorted(SOUNDS)
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        print("unknown sounds: " + ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(args.out, exist_ok=True)
    try:
        if args.jobs > 1:
            with multiprocessing.Pool(args.jobs) as pool:
                results = pool.map(build, names, chunksize=1)
        else:
            results = [build(n) for n in names]
    except SoundError as e:
        print("sound check failed: %s" % e, file=sys.stderr)
        return 1

    total = 0
    print("%-20s %6s %7s %8s %8s %8s  %s" % ("sound", "rate", "sec", "peak", "rms", "100ms", "group"))
    for name, sr, data, st in results:
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, sr, data)
        total += os.path.getsize(path)
        print("%-20s %6d %7.2f %8.1f %8.1f %8.1f  %s%s" % (
            name, sr, st["seconds"], st["peak"], st["rms"], st["short"], st["group"],
            " loop" if st["loops"] else ""))
    if not args.only:
        total = sum(os.path.getsize(os.path.join(args.out, f)) for f in os.listdir(args.out)
                    if f.endswith(".wav"))
        print("total %.2f MB in %d files" % (total / 1048576.0, len(results)))
        if total > MAX_TOTAL_BYTES:
            print("sound check failed: the sounds take %.1f MB, more than %.0f MB"
                  % (total / 1048576.0, MAX_TOTAL_BYTES / 1048576.0), file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

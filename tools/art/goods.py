"""The goods: icons and in-game pictures for baits, hooks, floats, wobblers, lines, reels, rods and
additions, driven by the catalog records (kind, identifier, position, line colour, addition type)."""

import hashlib
import math

from svg import embed, Svg, OUTLINE, shade, mix, num, smooth_d, poly_d, star_points, rgbhex
from finds import Pic
import fish
import fish_table as species

PALETTE = ["#e04a4a", "#3a9ae0", "#3ac06a", "#ffc830", "#a85ae0", "#ff8a2a", "#3ab0c0", "#e04a9a", "#8a9096",
           "#6a4ae0", "#c8883a", "#2a2e36"]


def tone(rid, index):
    if "Golden" in rid or "Treasure" in rid or "Legend" in rid:
        return "#ffc830"
    if "NG" in rid:
        return ["#e03a3a", "#3ab0e0", "#3ac06a"][index % 3]
    h = int(hashlib.md5(rid.encode()).hexdigest()[:6], 16)
    return PALETTE[(index * 5 + h) % len(PALETTE)]


def fish_in(p, name, k, x, y, flip=False):
    fam, params = species.SPECIES[name]
    sub = fish.paint(name, fam, params)
    t = f"translate({num(x)},{num(y)}) scale({k})"
    embed(p.s, sub, t)


# --- baits -----------------------------------------------------------------------------------------

def bait(p, rid):
    s = p.s
    key = rid.replace("Bait_", "")
    if key == "Worm" or key == "Bloodworm":
        col = "#e8808a" if key == "Worm" else "#c0202a"
        w = 22 if key == "Worm" else 12
        d = "M40,180 Q60,80 120,120 Q180,160 200,70 Q210,40 230,50"
        s.path(d, None, OUTLINE, w + 8)
        s.path(d, None, col, w)
        for t in range(6):
            s.circle(60 + t * 30, 120 + 25 * math.sin(t * 1.3), 3, shade(col, -0.3))
    elif key == "Bread":
        p.path("M40,200 L40,100 Q40,40 128,40 Q216,40 216,100 L216,200 Z", "#c8843a")
        p.path("M56,196 L56,104 Q56,60 128,60 Q200,60 200,104 L200,196 Z", "#f6e2b0", "r")
    elif key == "Maggot":
        for i, (x, y, a) in enumerate(((90, 110, -30), (150, 100, 20), (120, 170, 5))):
            p.ellipse(x, y, 48, 20, "#f4ecd0", rot=a)
            for k in range(-2, 3):
                s.line(x + k * 16 * math.cos(math.radians(a)), y + k * 16 * math.sin(math.radians(a)) - 12,
                       x + k * 16 * math.cos(math.radians(a)), y + k * 16 * math.sin(math.radians(a)) + 12,
                       "#c8b890", 2.5)
    elif key == "Dough":
        p.circle(128, 136, 84, "#f0d8a0")
        p.shine("M80,100 Q100,70 130,66", 9)
    elif key == "Corn":
        for i in range(9):
            x, y = 70 + (i % 3) * 58, 70 + (i // 3) * 58
            p.path(f"M{x - 24},{y} Q{x - 24},{y - 26} {x},{y - 26} Q{x + 24},{y - 26} {x + 24},{y} Q{x + 18},{y + 24} {x},{y + 26} "
                   f"Q{x - 18},{y + 24} {x - 24},{y} Z", "#ffd02a")
    elif key == "Pea":
        for x, y in ((90, 100), (160, 100), (125, 165), (70, 170), (185, 170)):
            p.circle(x, y, 34, "#7ac83a")
    elif key == "Boilie":
        for x, y, c in ((90, 110, "#e04a4a"), (166, 110, "#ffc830"), (128, 176, "#f08a2a")):
            p.circle(x, y, 46, c)
            p.shine(f"M{x - 24},{y - 10} Q{x - 18},{y - 30} {x},{y - 32}", 7)
    elif key == "Cricket":
        p.ellipse(140, 140, 70, 34, "#5a4a2a", rot=-10)
        p.circle(210, 124, 26, "#4a3a20")
        s.path("M220,104 Q240,40 200,20 M210,104 Q210,50 170,30", None, OUTLINE, 4)
        for x in (110, 140, 170):
            s.path(f"M{x},160 L{x - 20},210", None, OUTLINE, 6)
        s.path("M90,150 L40,100 L60,210", None, OUTLINE, 8)
        s.circle(218, 118, 6, "#ffffff", OUTLINE, 2)
    elif key == "Shrimp":
        pts = [(60, 80), (120, 60), (190, 90), (210, 150), (180, 200), (130, 210), (150, 170), (160, 130), (120, 100),
               (70, 110)]
        p.poly(pts, "#f08a6a", smooth=True)
        for i in range(5):
            s.path(f"M{120 + i * 15},{70 + i * 22} Q{140 + i * 12},{90 + i * 22} {140 + i * 8},{110 + i * 20}", None,
                   "#c85a3a", 3)
        s.path("M60,85 Q20,40 40,20 M62,90 Q10,80 20,50", None, OUTLINE, 3)
        s.circle(75, 90, 6, OUTLINE)
    elif key == "Frog":
        p.ellipse(128, 150, 86, 56, "#5ac03a")
        p.circle(90, 96, 26, "#5ac03a")
        p.circle(166, 96, 26, "#5ac03a")
        s.circle(90, 96, 11, OUTLINE)
        s.circle(166, 96, 11, OUTLINE)
        s.path("M86,160 Q128,190 170,160", None, OUTLINE, 5)
        for x in (60, 196):
            p.ellipse(x, 200, 30, 14, "#4aa02a")
    elif key in ("LiveFish", "BigLiveFish"):
        fish_in(p, "Ukleyka" if key == "LiveFish" else "PlotvaObiknoven", 0.46, 10, 70)
        s.path("M200,120 Q236,110 230,150 Q226,170 206,160", None, "#a8acb0", 6)
    elif key == "Squid":
        for i in range(6):
            x = 60 + i * 8
            s.path(f"M{90},{110 + i * 8} Q{50},{100 + i * 12} {20 + i * 4},{120 + i * 10}", None, OUTLINE, 9)
            s.path(f"M{90},{110 + i * 8} Q{50},{100 + i * 12} {20 + i * 4},{120 + i * 10}", None, "#f0a0b0", 5)
        p.path("M80,100 Q160,70 240,130 Q160,190 80,160 Z", "#f0b0c0")
        s.circle(110, 120, 9, OUTLINE)
    elif key == "Crab":
        for sgn in (-1, 1):
            for i in range(3):
                s.path(f"M{128 + sgn * 50},{150 + i * 14} L{128 + sgn * 100},{170 + i * 22}", None, OUTLINE, 8)
            p.circle(128 + sgn * 86, 80, 26, "#e85a3a")
            s.path(f"M{128 + sgn * 60},{80} L{128 + sgn * 96},{60}", None, OUTLINE, 6)
        p.ellipse(128, 150, 76, 50, "#e85a3a")
        s.circle(108, 112, 8, "#ffffff", OUTLINE, 3)
        s.circle(148, 112, 8, "#ffffff", OUTLINE, 3)
    elif key == "ChickenLiver":
        p.path("M50,150 Q40,80 110,70 Q160,60 200,90 Q230,130 200,180 Q150,220 90,200 Q56,190 50,150 Z", "#8a1e2a", "r")
        p.shine("M80,100 Q100,84 130,82", 8, 0.4)
    elif key == "Meat":
        p.path("M40,160 Q40,70 128,60 Q216,60 220,140 Q210,210 128,210 Q50,210 40,160 Z", "#d8505a", "r")
        p.path("M80,120 Q128,90 176,120", None, sw=0)
        s.path("M80,120 Q128,90 176,130", None, "#f6e0d0", 12)
        p.circle(170, 170, 22, "#f6f0e0")
    elif key == "AlienGoo":
        s.circle(128, 140, 110, s.radial([(0, "#7aff6a", 0.6), (1, "#7aff6a", 0)]))
        p.path("M50,180 Q40,120 90,100 Q100,50 150,60 Q210,70 200,130 Q230,180 180,200 Q120,220 50,180 Z", "#5ae04a", "r")
        for x, y in ((100, 130), (150, 110), (140, 170)):
            s.circle(x, y, 10, "#d0ffc0", OUTLINE, 3)
    else:
        tin(p, tone(rid, 0))


def tin(p, col):
    p.rect(50, 90, 156, 130, col, rx=16, angle="h")
    p.ellipse(128, 90, 78, 24, shade(col, 0.3), "v")
    p.rect(70, 130, 116, 50, "#f6eed8", rx=8)


# --- hooks -----------------------------------------------------------------------------------------

def hook(p, rid, index, count):
    col = "#b8bcc4"
    if "NG" in rid:
        col = ["#e03a3a", "#3ab0e0", "#ffc830"][int(rid[-1]) % 3]
    elif "Treasure" in rid:
        col = "#ffc830"
    elif "Shark" in rid:
        col = "#5a6068"
    k = 0.55 + 0.45 * index / max(1, count - 1)
    w = 10 + 8 * k
    d = (f"M128,{num(128 - 100 * k)} L128,{num(128 + 40 * k)} Q128,{num(128 + 100 * k)} {num(128 - 50 * k)},"
         f"{num(128 + 90 * k)} Q{num(128 - 90 * k)},{num(128 + 80 * k)} {num(128 - 86 * k)},{num(128 + 20 * k)}")
    p.s.path(d, None, OUTLINE, w + 8)
    p.s.path(d, None, col, w)
    p.s.poly([(128 - 86 * k - w, 128 + 24 * k), (128 - 86 * k, 128 - 10 * k), (128 - 86 * k + w * 0.6, 128 + 30 * k)],
             col, OUTLINE, 4)
    p.s.ellipse(128, 128 - 108 * k, 14 * k + 6, 10 * k + 4, "none", OUTLINE, 6)
    p.s.path(f"M{num(128 + w * 0.2)},{num(128 - 90 * k)} L{num(128 + w * 0.2)},{num(128 + 30 * k)}", None, "#ffffff", 3, 0.6)
    if "NG" in rid:
        p.s.poly(star_points(190, 70, 30, 12, 6 if rid.endswith("1") else 5), "#ffffff", OUTLINE, 3)


# --- floats ----------------------------------------------------------------------------------------

def float_shape(rid):
    key = rid.replace("Float_", "")
    # (body half-width, body top, body bottom, antenna length, top colour, body colour)
    return {
        "Goose": (12, 60, 200, 50, "#e03a3a", "#f4eedc"),
        "Porcupine": (10, 40, 220, 30, "#e03a3a", "#f4eedc"),
        "Stick": (16, 70, 200, 40, "#ff8a2a", "#3a3a3a"),
        "Avon": (22, 80, 180, 60, "#ffd02a", "#3a6a3a"),
        "Waggler": (18, 60, 210, 40, "#ff5a2a", "#7a5a3a"),
        "Slider": (26, 80, 190, 50, "#e03a3a", "#2a4a8a"),
        "Bubble": (50, 90, 190, 20, "#e03a3a", "#ffffff"),
        "NightSmall": (14, 70, 200, 60, "#7aff6a", "#2a2e36"),
        "NightMedium": (20, 70, 200, 60, "#ffe040", "#2a2e36"),
        "NightLarge": (26, 70, 200, 60, "#ff5a8a", "#2a2e36"),
        "NightGiant": (40, 70, 210, 50, "#7affe0", "#e03a3a"),
        "Golden": (24, 70, 200, 50, "#ffffff", "#ffc830"),
    }.get(key, (20, 70, 200, 50, "#e03a3a", "#f4eedc"))


def draw_float(s, rid, cx=128, k=1.0, dy=0):
    hw, top, bot, ant, topcol, bodycol = float_shape(rid)
    top, bot = top * k + dy, bot * k + dy
    hw *= k
    ant *= k
    s.path(f"M{num(cx)},{num(top - ant)} L{num(cx)},{num(top + 6)}", None, OUTLINE, 9 * k + 2)
    s.path(f"M{num(cx)},{num(top - ant)} L{num(cx)},{num(top + 6)}", None, topcol, 6 * k)
    mid = top + (bot - top) * 0.45
    body = (f"M{num(cx)},{num(top)} Q{num(cx + hw * 1.6)},{num(mid)} {num(cx)},{num(bot)} "
            f"Q{num(cx - hw * 1.6)},{num(mid)} {num(cx)},{num(top)} Z")
    s.path(body, s.linear([(0, shade(bodycol, 0.3)), (0.5, bodycol), (1, shade(bodycol, -0.3))], 0, 0, 100, 0), OUTLINE, 4)
    cap = (f"M{num(cx)},{num(top)} Q{num(cx + hw * 1.25)},{num(top + (mid - top) * 0.6)} {num(cx + hw * 0.95)},{num(mid - (mid - top) * 0.1)} "
           f"L{num(cx - hw * 0.95)},{num(mid - (mid - top) * 0.1)} Q{num(cx - hw * 1.25)},{num(top + (mid - top) * 0.6)} {num(cx)},{num(top)} Z")
    s.path(cap, topcol, OUTLINE, 3)
    s.path(f"M{num(cx)},{num(bot)} L{num(cx)},{num(bot + 20 * k)}", None, OUTLINE, 4)
    s.path(f"M{num(cx - hw * 0.5)},{num(top + 20 * k)} L{num(cx - hw * 0.5)},{num(bot - 30 * k)}", None, "#ffffff", 3, 0.5)
    if "Porcupine" in rid:
        for i in range(4):
            y = top + 60 + i * 26
            s.path(f"M{num(cx - hw)},{num(y)} L{num(cx + hw)},{num(y)}", None, "#3a3a3a", 5)


def float_icon(p, rid):
    draw_float(p.s, rid)


def float_game(rid):
    """The float as it stands in the water, with the ripple ring where it meets the surface.
    Everything around the float is left clear, so the lake shows through."""
    s = Svg(128, 256)
    draw_float(s, rid, 64, 0.9, 10)
    s.ellipse(64, 172, 44, 7, "none", "#ffffff", 3, 0.7)
    return s


def float_is_luminous(rid):
    """Night floats and the golden float carry a light; the daytime floats do not glow."""
    return "Night" in rid or "Golden" in rid


def float_glow(rid):
    """The light of a luminous float, in the colour of its tip."""
    _, _, _, _, topcol, _ = float_shape(rid)
    s = Svg(256, 256)
    s.circle(128, 128, 126, s.radial([(0, topcol, 0.9), (0.4, topcol, 0.4), (1, topcol, 0)]))
    return s


# --- wobblers --------------------------------------------------------------------------------------

def draw_wobbler(s, rid, index, x0=0, y0=0, k=1.0):
    col = tone(rid, index)
    key = rid.replace("Wob_", "")
    length = {"Minnow": 150, "Popper": 120, "Shad": 130, "Crank": 110, "Jerk": 170, "DeepDiver": 130, "Pike": 180,
              "Swimbait": 180, "Tarpon": 170, "Marlin": 190, "Titan": 200, "Golden": 160}.get(key, 150)
    depth = {"Crank": 44, "Shad": 38, "Popper": 34, "DeepDiver": 36}.get(key, 28)

    def X(x):
        return x0 + x * k

    def Y(y):
        return y0 + y * k
    cx, cy = 128, 64
    nx, tx = cx + length / 2, cx - length / 2
    if key in ("DeepDiver", "Crank", "Shad", "Minnow", "Pike", "Titan", "Tarpon", "Marlin"):
        lip = 40 if key in ("DeepDiver", "Crank") else 22
        s.path(f"M{num(X(nx - 6))},{num(Y(cy + 2))} L{num(X(nx + lip * 0.7))},{num(Y(cy + lip))} "
               f"L{num(X(nx + lip * 0.9))},{num(Y(cy + lip * 0.7))} L{num(X(nx + 4))},{num(Y(cy - 4))} Z",
               "#d8f0ff", OUTLINE, 3, 0.85)
    for hx in (cx - length * 0.1, tx + 6):
        s.path(f"M{num(X(hx))},{num(Y(cy + depth * 0.8))} L{num(X(hx))},{num(Y(cy + depth * 1.5))} "
               f"Q{num(X(hx + 10))},{num(Y(cy + depth * 1.9))} {num(X(hx + 14))},{num(Y(cy + depth * 1.4))}", None, OUTLINE, 3)
    body = (f"M{num(X(tx))},{num(Y(cy))} Q{num(X(tx + length * 0.3))},{num(Y(cy - depth))} {num(X(cx + length * 0.2))},{num(Y(cy - depth))} "
            f"Q{num(X(nx + 6))},{num(Y(cy - depth * 0.7))} {num(X(nx))},{num(Y(cy))} "
            f"Q{num(X(nx))},{num(Y(cy + depth * 0.9))} {num(X(cx + length * 0.2))},{num(Y(cy + depth))} "
            f"Q{num(X(tx + length * 0.3))},{num(Y(cy + depth))} {num(X(tx))},{num(Y(cy))} Z")
    s.path(f"M{num(X(tx + 4))},{num(Y(cy))} L{num(X(tx - 24))},{num(Y(cy - 20))} L{num(X(tx - 24))},{num(Y(cy + 20))} Z",
           col, OUTLINE, 3)
    s.path(body, s.linear([(0, shade(col, -0.35)), (0.45, col), (0.6, "#f4f4f4"), (1, "#ffffff")]), OUTLINE, 4)
    if key == "Popper":
        s.ellipse(X(nx - 2), Y(cy), 6 * k, depth * 0.7 * k, "#2a2a2a", OUTLINE, 2)
    for i in range(3):
        s.circle(X(tx + length * (0.35 + i * 0.12)), Y(cy - depth * 0.35), 4 * k, shade(col, -0.45), opacity=0.7)
    s.circle(X(nx - length * 0.14), Y(cy - depth * 0.15), 8 * k, "#ffe040", OUTLINE, 2)
    s.circle(X(nx - length * 0.13), Y(cy - depth * 0.15), 4 * k, OUTLINE)
    s.path(f"M{num(X(tx + length * 0.2))},{num(Y(cy - depth * 0.55))} Q{num(X(cx))},{num(Y(cy - depth * 0.85))} "
           f"{num(X(cx + length * 0.25))},{num(Y(cy - depth * 0.7))}", None, "#ffffff", 4 * k, 0.5)


def wobbler_icon(p, rid, index):
    draw_wobbler(p.s, rid, index, 0, 64, 1.0)


def wobbler_game(rid, index):
    s = Svg(256, 128)
    draw_wobbler(s, rid, index)
    return s


# --- lines and reels -------------------------------------------------------------------------------

def fline(p, record, index):
    r, g, b, a = (record.get("FLineColor") or [220, 220, 220, 255])[:4]
    col = rgbhex(r, g, b)
    p.ellipse(128, 128, 96, 96, "#3a4450")
    p.circle(128, 128, 80, col)
    for rr in (70, 58, 46):
        p.s.circle(128, 128, rr, "none", shade(col, -0.25), 3, 0.7)
    p.circle(128, 128, 30, "#e8ecf0")
    p.circle(128, 128, 10, "#3a4450", sw=3)
    p.s.path("M208,128 Q236,170 220,236", None, col, 4)
    p.s.path("M208,128 Q236,170 220,236", None, OUTLINE, 1.2, 0.5)
    thick = 3 + 2 * min(index, 10)
    p.s.rect(40, 214, 70, 24, 8, "#ffffff", OUTLINE, 3)
    p.s.line(50, 226, 100, 226, OUTLINE, thick * 0.6 + 1)


def reel(p, rid, index):
    col = tone(rid, index)
    if "Baitcast" in rid:
        p.ellipse(128, 140, 100, 64, col)
        p.circle(128, 140, 40, shade(col, -0.25))
        p.rect(170, 100, 60, 18, "#3a3a3a", rx=8)
        p.circle(232, 110, 16, "#2a2a2a")
        p.rect(40, 60, 176, 20, "#8a9096", rx=8)
        return
    p.rect(100, 24, 56, 24, "#8a9096", rx=8)
    p.rect(116, 40, 24, 60, "#5a6068", rx=4)
    p.path("M60,110 L196,110 L186,200 L70,200 Z", col, "h")
    p.ellipse(128, 110, 68, 18, shade(col, 0.25), "v")
    p.ellipse(128, 110, 40, 10, shade(col, -0.3), "v", sw=3)
    p.s.path("M196,150 L236,150", None, OUTLINE, 10)
    p.rect(226, 130, 22, 40, "#2a2a2a", rx=8, sw=3)
    p.rect(70, 196, 116, 30, "#3a3e44", rx=10)
    p.shine("M80,126 L86,190", 7, 0.45)
    if index > 8:
        p.s.poly(star_points(64, 64, 26, 11), "#ffd23a", OUTLINE, 3)


# --- rods ------------------------------------------------------------------------------------------

def rod_colours(rid, index):
    key = rid.replace("Rod_", "")
    blank = {"Bamboo": "#d8b860", "Telescope": "#3a4a5a", "Match": "#2a5a3a", "Spinning": "#3a3a6a",
             "Feeder": "#4a3a2a", "Carp": "#2a3a2a", "Catfish": "#5a2a2a", "Sea": "#1a4a7a", "Boat": "#2a5a6a",
             "BigGame": "#1a2a4a", "Titan": "#4a4e58", "Legend": "#a87a10", "Poseidon": "#1a6a8a",
             "Master": "#5a1a4a", "Monster": "#2a1a0a", "NGRod1": "#1a7a3a", "NGRod2": "#3ab0e0",
             "NGRod3": "#c02a2a"}.get(key, tone(rid, index))
    grip = "#3a2a1a" if key != "Bamboo" else "#a88030"
    wrap = "#ffd23a" if key in ("Legend", "Poseidon", "Master", "NGRod3") else "#e8e8e8"
    if key.startswith("NG"):
        wrap = "#ffffff"
    return blank, grip, wrap


def rod_icon(p, rid, index):
    blank, grip, wrap = rod_colours(rid, index)
    s = p.s
    s.path("M40,220 L236,24", None, OUTLINE, 12)
    s.path("M40,220 L236,24", None, blank, 7)
    s.path("M24,236 L86,174", None, OUTLINE, 22)
    s.path("M24,236 L86,174", None, grip, 15)
    for t in (0.45, 0.62, 0.78, 0.9):
        x, y = 40 + 196 * t, 220 - 196 * t
        s.circle(x + 6, y + 6, 5, "none", OUTLINE, 3)
        s.line(x - 6, y - 6, x + 6, y + 6, wrap, 3)
    if "Bamboo" not in rid:
        p.circle(100, 182, 18, "#8a9096")
    if "NG" in rid:
        s.poly(star_points(210, 60, 24, 10), "#ffd23a", OUTLINE, 3)


def rod_game(rid, index):
    """The rod texture drawn in the fishing scene: butt at the bottom, tip at the top."""
    blank, grip, wrap = rod_colours(rid, index)
    s = Svg(64, 1024)
    s.path("M28,1024 L30,8 L34,8 L36,1024 Z", None)
    body = "M22,1000 L29.5,6 L34.5,6 L42,1000 Z"
    s.path(body, s.linear([(0, shade(blank, -0.3)), (0.45, shade(blank, 0.35)), (1, shade(blank, -0.3))], 0, 0, 100, 0),
           OUTLINE, 3)
    s.rect(16, 760, 32, 262, 10, s.linear([(0, shade(grip, -0.3)), (0.5, shade(grip, 0.3)), (1, shade(grip, -0.3))], 0, 0, 100, 0),
           OUTLINE, 3)
    for y in (790, 830, 990):
        s.rect(15, y, 34, 8, 3, wrap, OUTLINE, 1.5)
    for i, y in enumerate((640, 480, 340, 220, 120, 40)):
        w = 10 - i * 1.2
        s.circle(32, y, w, "none", OUTLINE, 3)
        s.circle(32, y, w, "none", "#c8ccd0", 1.5)
        s.rect(30 - w * 0.2, y - 4, w * 0.4 + 4, 12, 2, wrap, OUTLINE, 1)
    s.rect(28, 2, 8, 10, 3, "#e03a3a", OUTLINE, 1.5)
    return s


# --- additions -------------------------------------------------------------------------------------

def addition_art(p, record):
    kind = record.get("AdditionType", "None")
    rid = record["ID"]
    s = p.s
    if kind == "Energy":
        p.rect(76, 40, 104, 180, "#3a9ae0", rx=14, angle="h")
        p.ellipse(128, 42, 52, 12, "#c8ccd0", "v")
        s.path("M138,80 L100,140 L130,140 L116,190 L160,120 L130,120 Z", "#ffe040", OUTLINE, 4)
    elif kind == "Blood":
        p.path("M100,40 L156,40 L156,80 Q200,100 200,150 L200,220 L56,220 L56,150 Q56,100 100,80 Z", "#e8ecf0", "h")
        s.path("M62,140 Q128,120 194,140 L194,214 L62,214 Z", "#c0202a")
        p.rect(94, 24, 68, 22, "#3a3a3a", rx=4)
        s.path("M128,150 q-16,24 0,34 q16,-10 0,-34", "#ffffff", opacity=0.8)
    elif kind == "HorseShoe":
        d = "M70,60 L70,140 Q70,220 128,220 Q186,220 186,140 L186,60"
        s.path(d, None, OUTLINE, 44)
        s.path(d, None, "#ffc830", 32)
        for x, y in ((70, 80), (70, 130), (186, 80), (186, 130), (96, 196), (160, 196)):
            s.circle(x, y, 5, OUTLINE)
        s.poly(star_points(128, 110, 26, 11), "#ffffff", OUTLINE, 3)
    elif kind == "Lure":
        p.path("M60,80 L196,80 L210,220 L46,220 Z", "#c8a060")
        p.path("M60,80 Q128,40 196,80", "#a8803a")
        s.circle(128, 150, 34, "#6a9a3a", OUTLINE, 4)
        for x, y in ((118, 140), (138, 158), (128, 132)):
            s.circle(x, y, 6, "#f0e0a0")
    elif kind == "Eho":
        pro = rid.endswith("Pro") or "Pro" in rid
        p.rect(40, 40, 176, 170, "#3a3e44" if not pro else "#1a2a3a", rx=18)
        s.rect(58, 58, 140, 110, 8, s.linear([(0, "#1a4a7a"), (1, "#0a2a4a")]), OUTLINE, 3)
        for i in range(5):
            s.path(f"M{70 + i * 26},{150 - (i % 3) * 14} l10,-6 l4,6 l-4,6 Z", "#ffe040" if pro else "#7affa0")
        s.path("M60,160 Q128,140 196,160", None, "#c8a060", 4)
        for x in (90, 128, 166):
            p.circle(x, 188, 10, "#e04a4a" if x == 128 else "#8a9096", sw=3)
        if pro:
            s.poly(star_points(200, 40, 24, 10), "#ffd23a", OUTLINE, 3)
    elif kind == "AFm":
        p.rect(40, 80, 176, 140, "#5a3ad0", rx=16)
        s.path("M70,80 L40,20", None, OUTLINE, 6)
        s.circle(40, 20, 10, "#7affe0", OUTLINE, 3)
        p.circle(100, 150, 40, "#2a1a5a")
        for r in (14, 28):
            s.circle(100, 150, r, "none", "#7affe0", 3)
        p.rect(150, 110, 50, 30, "#7affe0", rx=4)
        p.circle(175, 180, 14, "#ffd23a", sw=3)
    else:  # VIP time and anything else: a crown with a clock
        s.poly([(40, 190), (30, 80), (84, 120), (128, 50), (172, 120), (226, 80), (216, 190)], "#ffc830", OUTLINE, 5)
        p.circle(190, 190, 44, "#ffffff")
        s.line(190, 190, 190, 162, OUTLINE, 5)
        s.line(190, 190, 210, 200, OUTLINE, 5)


def addition_game(record):
    p = Pic(record["ID"] + "_game")
    p.s = Svg(128, 128)
    p.s.circle(64, 64, 60, p.s.radial([(0, "#4a6a8a"), (1, "#22344a")]), OUTLINE, 4)
    inner = Pic(record["ID"])
    addition_art(inner, record)
    embed(p.s, inner.s, "translate(16,16) scale(0.375)")
    return p.s


def addition_info(record):
    s = Svg(512, 256)
    s.rect(4, 4, 504, 248, 28, s.linear([(0, "#3a7ac0"), (1, "#1e3a6a")], 0, 0, 100, 100), OUTLINE, 5)
    for i in range(9):
        s.circle(40 + i * 56, 220 - (i % 3) * 30, 6 + (i % 2) * 6, "#ffffff", opacity=0.12)
    s.circle(256, 128, 110, s.radial([(0, "#ffffff", 0.5), (1, "#ffffff", 0)]))
    inner = Pic(record["ID"])
    addition_art(inner, record)
    embed(s, inner.s, "translate(156,28) scale(0.78)")
    return s


# --- all goods of a catalog ------------------------------------------------------------------------

def pictures(kind, records):
    """(asset name, Svg) for every picture the records of one kind name."""
    out = []
    count = len(records)

    def icon(record, draw):
        p = Pic(record["ID"])
        draw(p)
        return p.s

    for index, r in enumerate(records):
        rid = r["ID"]
        named = {}
        if kind == "baits":
            named[r.get("ItemImageUI")] = lambda r=r: icon(r, lambda p: bait(p, r["ID"]))
        elif kind == "hooks":
            named[r.get("ItemImageUI")] = lambda r=r, i=index: icon(r, lambda p: hook(p, r["ID"], i, count))
        elif kind == "floats":
            named[r.get("ItemImageUI")] = lambda r=r: icon(r, lambda p: float_icon(p, r["ID"]))
            named[r.get("ItemGameSprite")] = lambda r=r: float_game(r["ID"])
            if float_is_luminous(rid):
                named[r.get("GlowSprite")] = lambda r=r: float_glow(r["ID"])
        elif kind == "wobblers":
            named[r.get("ItemImageUI")] = lambda r=r, i=index: icon(r, lambda p: wobbler_icon(p, r["ID"], i))
            named[r.get("ImageForGame")] = lambda r=r, i=index: wobbler_game(r["ID"], i)
        elif kind == "flines":
            named[r.get("ItemImageUI")] = lambda r=r, i=index: icon(r, lambda p: fline(p, r, i))
        elif kind == "reels":
            named[r.get("ItemImageUI")] = lambda r=r, i=index: icon(r, lambda p: reel(p, r["ID"], i))
        elif kind == "rods":
            named[r.get("ItemImageUI")] = lambda r=r, i=index: icon(r, lambda p: rod_icon(p, r["ID"], i))
            named[r.get("ImageForGame")] = lambda r=r, i=index: rod_game(r["ID"], i)
        elif kind == "additions":
            named[r.get("ItemImageUI")] = lambda r=r: icon(r, lambda p: addition_art(p, r))
            named[r.get("ItemGameImage")] = lambda r=r: addition_game(r)
            named[r.get("InfoImage")] = lambda r=r: addition_info(r)
        for name, make in named.items():
            if name:
                out.append((name, make()))
    return out


KINDS = ["baits", "hooks", "floats", "wobblers", "flines", "reels", "rods", "additions"]

# Until the goods catalog is written, the world plan's baits stand in.
PLAN_BAITS = ["Bait_Worm", "Bait_Bread", "Bait_Maggot", "Bait_Bloodworm", "Bait_Dough", "Bait_Corn", "Bait_Pea",
              "Bait_Boilie", "Bait_Cricket", "Bait_Shrimp", "Bait_Frog", "Bait_LiveFish", "Bait_Squid", "Bait_Crab",
              "Bait_ChickenLiver", "Bait_BigLiveFish", "Bait_Meat", "Bait_AlienGoo"]

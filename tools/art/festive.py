"""New Year pictures: the garland over the start-up and loading panels, the snowflake of the
snowfall, the gift floating on the water, the salute's spark and the prize panel.

Every picture is composed in code; a small seeded random source places the snowflakes so the
files come out the same on every run.
"""

import math

from svg import Svg, OUTLINE, shade, mix, num, star_points

RED = "#e0313f"
GREEN = "#2f9e55"
GOLD = "#ffd23a"
BLUE = "#3aa8ff"
PINK = "#ff6fb5"
LIGHTS = (RED, GOLD, GREEN, BLUE, PINK, "#ff9a2e")


class Lcg:
    """A tiny deterministic random source (same numbers on every machine)."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def value(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def between(self, a, b):
        return a + (b - a) * self.value()


def snowflake_into(s, cx, cy, r, colour="#ffffff", width=None, opacity=None):
    """Six arms with two pairs of barbs each."""
    w = width if width is not None else max(1.5, r * 0.14)
    d = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        d.append(f"M{num(cx)},{num(cy)} L{num(ex)},{num(ey)}")
        for t, blen in ((0.5, 0.34), (0.78, 0.22)):
            bx, by = cx + r * t * math.cos(a), cy + r * t * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(42)
                d.append(f"M{num(bx)},{num(by)} L{num(bx + r * blen * math.cos(b))},{num(by + r * blen * math.sin(b))}")
    s.path(" ".join(d), None, colour, w, opacity)
    s.circle(cx, cy, r * 0.12, colour, None, 0, opacity)


def snowflake():
    s = Svg(64, 64)
    snowflake_into(s, 32, 32, 27, "#9cc8e8", 7)
    snowflake_into(s, 32, 32, 27, "#ffffff", 4)
    return s


def spark():
    """A bold star with a bright core for the salute (the particle tint warms it)."""
    s = Svg(64, 64)
    s.circle(32, 32, 30, s.radial([(0, "#ffffff", 0.8), (0.5, "#ffe680", 0.45), (1, "#ffd23a", 0)]))
    s.poly(star_points(32, 33, 27, 12, 5), "#ffe14d", "#b8860b", 2.5)
    s.poly(star_points(32, 33, 15, 7, 5), "#fffbe6")
    return s


def bulb(s, x, y, colour, angle):
    """A glass light hanging from the wire at x, y, tilted by angle degrees."""
    s.group(transform=f"rotate({num(angle)} {num(x)} {num(y)})")
    s.circle(x, y + 26, 34, s.radial([(0, colour, 0.55), (1, colour, 0)]))
    s.rect(x - 7, y - 2, 14, 12, 3, "#c9b27a", OUTLINE, 2.5)
    s.path(f"M{num(x - 9)},{num(y + 10)} C{num(x - 17)},{num(y + 26)} {num(x - 12)},{num(y + 44)} {num(x)},{num(y + 46)} "
           f"C{num(x + 12)},{num(y + 44)} {num(x + 17)},{num(y + 26)} {num(x + 9)},{num(y + 10)} Z",
           s.linear([(0, shade(colour, 0.45)), (0.5, colour), (1, shade(colour, -0.35))], 0, 0, 100, 100),
           OUTLINE, 2.5)
    s.ellipse(x - 4, y + 22, 3, 7, "#ffffff", None, 0, 0.7)
    s.end()


def garland():
    """Fir garland with coloured lights swinging along the top edge; the rest is clear."""
    W, H = 1920, 170
    s = Svg(W, H)
    rnd = Lcg(1224)
    # A few snowflakes in the gaps, small enough to stay out of the way.
    for i in range(14):
        x = 40 + i * 137 + rnd.between(-30, 30)
        y = rnd.between(110, 150)
        snowflake_into(s, x, y, rnd.between(9, 15), "#ffffff", 3, 0.75)
    swags = 8
    span = W / swags
    sag = 58

    def wire_y(x):
        t = (x % span) / span
        return 18 + sag * 4 * t * (1 - t)

    # Fir boughs along the swags: overlapping needle tufts, dark under light.
    xs = [x * 6 for x in range(W // 6 + 1)]
    for layer, (colour, dy, r) in enumerate((("#1d5c34", 4, 17), (GREEN, -2, 13), ("#4fbf72", -7, 7))):
        d = []
        for x in xs[::2 if layer < 2 else 3]:
            y = wire_y(x) + dy + rnd.between(-3, 3)
            d.append(f"M{num(x - r)},{num(y)} a{num(r)},{num(r * 0.8)} 0 1,0 {num(2 * r)},0 a{num(r)},{num(r * 0.8)} 0 1,0 {num(-2 * r)},0")
        s.path(" ".join(d), colour)
    # The needles' edge, so the bough reads against a light sky too.
    s.path(" ".join(f"M{num(x)},{num(wire_y(x) + 14)} l{num(rnd.between(-6, 6))},{num(rnd.between(6, 11))}"
                    for x in xs[::2]), None, "#174a2a", 3)
    # Red bows where two swags meet.
    for k in range(swags + 1):
        x = k * span
        s.path(f"M{num(x)},{num(22)} C{num(x - 36)},{num(-4)} {num(x - 40)},{num(44)} {num(x)},{num(24)} Z", RED, OUTLINE, 3)
        s.path(f"M{num(x)},{num(22)} C{num(x + 36)},{num(-4)} {num(x + 40)},{num(44)} {num(x)},{num(24)} Z", RED, OUTLINE, 3)
        s.path(f"M{num(x - 4)},{num(26)} L{num(x - 14)},{num(62)} L{num(x - 4)},{num(56)} L{num(x + 2)},{num(66)} L{num(x + 6)},{num(28)} Z",
               shade(RED, -0.15), OUTLINE, 3)
        s.circle(x, 24, 8, shade(RED, 0.25), OUTLINE, 3)
    # The lights.
    n = 0
    for k in range(swags):
        for j in range(1, 6):
            x = k * span + span * j / 6
            t = j / 6
            slope = sag * 4 * (1 - 2 * t) / span
            bulb(s, x, wire_y(x) + 6, LIGHTS[n % len(LIGHTS)], math.degrees(math.atan(slope)) * 0.6)
            n += 1
    return s


def present(s, cx, base, w, h, body, ribbon):
    """A wrapped box standing on y = base, centred on cx, with a bow on the lid."""
    top = base - h
    lid = 0.26 * h
    s.rect(cx - w / 2, top + lid * 0.7, w, h - lid * 0.7, 8,
           s.linear([(0, shade(body, 0.25)), (0.6, body), (1, shade(body, -0.35))], 0, 0, 100, 100), OUTLINE, 5)
    s.rect(cx - w / 2 - 8, top, w + 16, lid, 8, s.linear([(0, shade(body, 0.35)), (1, shade(body, -0.1))]), OUTLINE, 5)
    s.rect(cx - w * 0.09, top, w * 0.18, h, 3, s.linear([(0, shade(ribbon, 0.35)), (1, shade(ribbon, -0.3))], 0, 0, 100, 0),
           OUTLINE, 4)
    # Polka dots on the paper.
    for dx, dy in ((-0.3, 0.45), (0.3, 0.55), (-0.32, 0.8), (0.3, 0.85)):
        s.circle(cx + dx * w, top + dy * h, w * 0.045, shade(body, 0.5), None, 0, 0.85)
    # The bow.
    by = top + 2
    for side in (-1, 1):
        s.path(f"M{num(cx)},{num(by)} C{num(cx + side * w * 0.55)},{num(by - h * 0.55)} {num(cx + side * w * 0.62)},{num(by + h * 0.05)} "
               f"{num(cx)},{num(by)} Z", s.linear([(0, shade(ribbon, 0.4)), (1, shade(ribbon, -0.25))]), OUTLINE, 4)
    s.circle(cx, by, w * 0.08, shade(ribbon, 0.2), OUTLINE, 4)
    s.path(f"M{num(cx - w / 2 + 10)},{num(top + lid + 8)} L{num(cx - w / 2 + 10)},{num(base - 20)}", None, "#ffffff", 6, 0.35)


def gift_water():
    """The gift afloat: a present dipping into the water with ripples and a shine round it.

    The waterline sits at 62 % of the height (the point the game pins to the lake)."""
    W = H = 256
    water = 0.62 * H
    s = Svg(W, H)
    # A warm glow so it can be spotted on a dark lake.
    s.circle(128, water - 36, 118, s.radial([(0, "#fff0b0", 0.55), (0.55, "#ffd23a", 0.18), (1, "#ffd23a", 0)]))
    # Reflection under the waterline.
    s.ellipse(128, water + 30, 70, 26, RED, None, 0, 0.28)
    s.ellipse(128, water + 30, 14, 26, GOLD, None, 0, 0.22)
    present(s, 128, water + 22, 150, 138, RED, GOLD)
    # The water in front of the lower part: a translucent band with a bright edge.
    s.path(f"M18,{num(water)} C60,{num(water - 8)} 96,{num(water + 8)} 128,{num(water)} "
           f"C160,{num(water - 8)} 196,{num(water + 8)} 238,{num(water)} L238,{num(water + 34)} "
           f"C180,{num(water + 52)} 76,{num(water + 52)} 18,{num(water + 34)} Z",
           s.linear([(0, "#5fb6dc", 0.85), (1, "#2a6f99", 0.2)]))
    s.path(f"M18,{num(water)} C60,{num(water - 8)} 96,{num(water + 8)} 128,{num(water)} "
           f"C160,{num(water - 8)} 196,{num(water + 8)} 238,{num(water)}", None, "#e8f8ff", 5, 0.9)
    # Ripples.
    for rx, ry, op in ((112, 20, 0.7), (124, 26, 0.4)):
        s.ellipse(128, water + 8, rx, ry, None, "#e8f8ff", 3, op)
    # Twinkles.
    for x, y, r in ((46, 60, 13), (212, 44, 10), (200, 104, 7)):
        s.poly(star_points(x, y, r, r * 0.3, 4), "#fffbe0", OUTLINE, 1.5)
    return s


def prize_panel():
    """The frame of the prize panel: a night-blue card with a gold rim, a ribbon crossing its
    left part like a wrapped present, holly at one corner and a few snowflakes."""
    W, H = 640, 260
    s = Svg(W, H)
    s.rect(6, 10, W - 12, H - 16, 30, "#000000", None, 0, 0.35)
    s.rect(4, 4, W - 12, H - 16, 30, s.linear([(0, "#22466e"), (1, "#10233c")]), GOLD, 5)
    s.rect(16, 16, W - 36, H - 40, 22, None, shade(GOLD, -0.35), 2, 0.8)
    # The picture's round bed on the left.
    s.circle(128, 130, 92, s.radial([(0, "#fff4c8", 0.55), (0.7, "#ffd23a", 0.12), (1, "#ffd23a", 0)]))
    s.circle(128, 130, 82, None, shade(GOLD, -0.1), 3, 0.7)
    # The ribbon: a band along the top edge tied in a bow at the top left.
    s.rect(4, 30, W - 12, 16, 0, s.linear([(0, shade(RED, 0.3)), (1, shade(RED, -0.3))]), OUTLINE, 2.5, 0.95)
    for side in (-1, 1):
        s.path(f"M60,38 C{num(60 + side * 50)},0 {num(60 + side * 58)},70 60,38 Z", s.linear([(0, shade(RED, 0.35)), (1, shade(RED, -0.2))]),
               OUTLINE, 3)
    s.path("M56,42 L40,86 L52,80 L58,92 L66,44 Z", shade(RED, -0.1), OUTLINE, 3)
    s.circle(60, 38, 10, shade(RED, 0.2), OUTLINE, 3)
    # Holly at the bottom right corner.
    for ang in (200, 250):
        a = math.radians(ang)
        lx, ly = 592 + 44 * math.cos(a), 206 + 30 * math.sin(a)
        s.path(f"M592,206 Q{num((592 + lx) / 2 + 10)},{num((206 + ly) / 2 - 16)} {num(lx)},{num(ly)} "
               f"Q{num((592 + lx) / 2 - 6)},{num((206 + ly) / 2 + 12)} 592,206 Z", GREEN, OUTLINE, 3)
    for dx, dy in ((0, 0), (12, -8), (8, 10)):
        s.circle(590 + dx, 204 + dy, 8, RED, OUTLINE, 2.5)
    rnd = Lcg(215)
    for i in range(7):
        snowflake_into(s, 250 + i * 52 + rnd.between(-10, 10), rnd.between(200, 226), rnd.between(6, 10), "#cfe8ff", 2, 0.45)
    return s


def all_pictures():
    yield "ui/ng_garland", garland()
    yield "ui/ng_snowflake", snowflake()
    yield "ui/ng_spark", spark()
    yield "ui/ng_gift_water", gift_water()
    yield "ui/ng_prize_panel", prize_panel()

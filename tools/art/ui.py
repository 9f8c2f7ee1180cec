"""Interface pictures: weather, coins, marks, loss pictures, flags, the wheel, frames and menu icons,
plus the epic task icons and the backpacks."""

import math

from svg import embed, Svg, OUTLINE, shade, mix, num, smooth_d, poly_d, star_points, circle_points
from finds import Pic
import fish
import fish_table as species


def icon():
    return Pic("ui")


def sun(p, cx=128, cy=128, r=56):
    for i in range(12):
        a = 2 * math.pi * i / 12
        p.s.poly([(cx + (r + 8) * math.cos(a - 0.12), cy + (r + 8) * math.sin(a - 0.12)),
                  (cx + (r + 44) * math.cos(a), cy + (r + 44) * math.sin(a)),
                  (cx + (r + 8) * math.cos(a + 0.12), cy + (r + 8) * math.sin(a + 0.12))], "#ffb020", OUTLINE, 4)
    p.circle(cx, cy, r, "#ffd23a")
    p.shine(f"M{cx - r * 0.6},{cy - r * 0.2} Q{cx - r * 0.5},{cy - r * 0.6} {cx - r * 0.1},{cy - r * 0.7}", 8)


def cloud(p, cx=128, cy=140, k=1.0, base="#f4f8fc"):
    pts = [(cx - 90 * k, cy + 30 * k), (cx - 96 * k, cy - 4 * k), (cx - 60 * k, cy - 30 * k), (cx - 30 * k, cy - 64 * k),
           (cx + 20 * k, cy - 66 * k), (cx + 50 * k, cy - 36 * k), (cx + 86 * k, cy - 30 * k), (cx + 100 * k, cy + 4 * k),
           (cx + 90 * k, cy + 30 * k)]
    p.poly(pts, base, smooth=True)


def weather_sunny(p):
    sun(p)


def weather_moon(p):
    p.path("M150,30 A100,100 0 1,0 226,170 A80,80 0 1,1 150,30 Z", "#f4e6a0", "r")
    for x, y in ((190, 60), (210, 110), (170, 90)):
        p.s.poly(star_points(x, y, 10, 4), "#ffffff")


def weather_cloudy(p):
    sun(p, 90, 90, 40)
    cloud(p, 140, 160, 0.9)


def weather_rain(p):
    cloud(p, 128, 110, 1.0, "#b8c4d0")
    for i in range(6):
        x = 60 + i * 28
        y = 170 + (i % 2) * 22
        p.s.path(f"M{x},{y} q-8,16 0,22 q8,-6 0,-22", "#4aa0f0", OUTLINE, 3)


def weather_snow(p):
    cloud(p, 128, 110, 1.0, "#dfe8f0")
    for i in range(5):
        x = 64 + i * 32
        y = 180 + (i % 2) * 26
        for a in range(3):
            ang = math.pi / 3 * a
            p.line(x - 12 * math.cos(ang), y - 12 * math.sin(ang), x + 12 * math.cos(ang), y + 12 * math.sin(ang),
                   OUTLINE, 7)
            p.line(x - 12 * math.cos(ang), y - 12 * math.sin(ang), x + 12 * math.cos(ang), y + 12 * math.sin(ang),
                   "#ffffff", 3.5)


def coin(p, base, mark):
    p.circle(128, 132, 100, shade(base, -0.25))
    p.circle(128, 124, 100, base)
    p.circle(128, 124, 76, shade(base, 0.15), sw=4)
    p.s.path(fish.smooth_d([(80, 124), (110, 96), (160, 104), (180, 124), (160, 144), (110, 152)]), shade(base, -0.35))
    p.s.poly([(80, 124), (62, 104), (62, 144)], shade(base, -0.35))
    p.s.circle(160, 118, 5, shade(base, 0.5))
    p.shine("M58,90 Q80,46 128,40", 10, 0.6)


def vip(p):
    p.poly([(30, 200), (20, 70), (80, 120), (128, 40), (176, 120), (236, 70), (226, 200)], "#ffc830")
    p.rect(30, 190, 196, 36, "#e0a020", rx=8)
    for x, c in ((128, "#e03a5a"), (72, "#3ab0e0"), (184, "#3ae07a")):
        p.circle(x, 150, 14, c, sw=3)
    p.shine("M50,100 L60,180", 6, 0.5)


def star(p, filled=True):
    if filled:
        p.poly(star_points(128, 136, 118, 52), "#ffc830", "r")
        p.shine("M88,96 L118,60", 9, 0.6)
    else:
        p.poly(star_points(128, 136, 118, 52), "#5a6270", "r")
        p.s.poly(star_points(128, 136, 84, 36), "#3a404a", opacity=0.6)


def lock(p):
    p.path("M72,120 L72,80 Q72,28 128,28 Q184,28 184,80 L184,120", None, sw=30)
    p.path("M72,120 L72,80 Q72,28 128,28 Q184,28 184,80 L184,120", None, "#b8bcc4", 18)
    p.rect(44, 112, 168, 124, "#f0b830", rx=20)
    p.circle(128, 162, 18, "#3a2a10", sw=3)
    p.rect(120, 168, 16, 40, "#3a2a10", rx=4, sw=3)


def broken(p):
    p.circle(128, 128, 108, "#e03a3a")
    p.s.path("M128,28 L110,90 L150,120 L104,176 L124,228", None, "#ffffff", 18)
    p.s.path("M128,28 L110,90 L150,120 L104,176 L124,228", None, OUTLINE, 6)


def free_back(p):
    p.circle(128, 128, 108, "#3ac06a")
    p.s.path("M180,150 A56,56 0 1,1 168,90", None, "#ffffff", 20)
    p.s.poly([(140, 66), (196, 70), (176, 120)], "#ffffff")


def cage(p):
    p.ellipse(128, 210, 96, 26, "#5a6a48")
    p.path("M32,210 Q40,60 128,40 Q216,60 224,210", None, sw=8)
    for x in (32, 70, 108, 148, 186, 224):
        top = 60 if 80 < x < 180 else 100
        p.path(f"M{x},210 Q{128 + (x - 128) * 0.8},{top} 128,40", None, "#7a8a6a", 5)
    for y in (100, 150, 200):
        w = 96 - (200 - y) * 0.3
        p.s.ellipse(128, y, w, 14, "none", "#7a8a6a", 5)
    p.s.ellipse(128, 40, 20, 8, "#c8a050", OUTLINE, 4)


def daily_task(p):
    p.rect(48, 30, 160, 200, "#f6eed8", rx=12)
    p.rect(96, 18, 64, 30, "#c8a050", rx=8)
    for i, y in enumerate((80, 126, 172)):
        p.rect(68, y - 14, 28, 28, "#ffffff", rx=4, sw=3)
        if i < 2:
            p.s.path(f"M72,{y} l8,10 l16,-20", None, "#3ac06a", 6)
        p.line(108, y, 188, y, "#8a7a5a", 6)
    p.circle(186, 200, 30, "#ffc830")
    p.s.poly(star_points(186, 202, 20, 9), "#ffffff")


def lost_fish(p):
    params = dict(species.SPECIES["PlotvaObiknoven"][1])
    body = fish.FishPainter("lost", dict(fish.FAMILIES["slim"], **params))
    p.s.items.append('<g transform="translate(0,64) scale(0.5)">')
    body.svg = p.s
    body.paint()
    p.s.items.append("</g>")
    p.s.path("M150,40 Q200,20 230,60", None, "#3a90e0", 8)
    p.s.poly([(230, 60), (208, 58), (228, 40)], "#3a90e0")
    p.s.path("M30,200 Q128,170 226,210", None, "#4aa8e8", 10, 0.7)
    p.s.circle(200, 190, 36, "#e03a3a", OUTLINE, 5)
    p.s.path("M184,174 L216,206 M216,174 L184,206", None, "#ffffff", 8)


def lost_line(p):
    p.s.path("M20,20 Q90,60 110,128", None, OUTLINE, 7)
    p.s.path("M20,20 Q90,60 110,128", None, "#f0f4f8", 3.5)
    p.s.path("M146,128 Q170,190 236,236", None, OUTLINE, 7)
    p.s.path("M146,128 Q170,190 236,236", None, "#f0f4f8", 3.5)
    p.s.poly(star_points(128, 128, 40, 14, 8), "#ffd23a", OUTLINE, 4)
    p.s.circle(200, 60, 36, "#e03a3a", OUTLINE, 5)
    p.s.path("M184,44 L216,76 M216,44 L184,76", None, "#ffffff", 8)


def lost_tackle(p):
    p.s.path("M200,30 L40,230", None, OUTLINE, 16)
    p.s.path("M200,30 L40,230", None, "#c8883a", 9)
    p.circle(90, 170, 28, "#8a9096")
    p.s.path("M110,110 L140,80 M150,120 L126,96", None, "#ffffff", 6)
    p.s.poly(star_points(128, 100, 34, 12, 7), "#ffd23a", OUTLINE, 3)
    p.s.circle(196, 196, 36, "#e03a3a", OUTLINE, 5)
    p.s.path("M180,180 L212,212 M212,180 L180,212", None, "#ffffff", 8)


def flag_ru(p):
    for i, c in enumerate(("#ffffff", "#1c57c8", "#d5282d")):
        p.s.rect(24, 52 + i * 52, 208, 52, 0, c)
    p.s.rect(24, 52, 208, 156, 10, "none", OUTLINE, 6)


def clip_to_box(points, x0, y0, x1, y1):
    """The part of a convex polygon inside the box (edge by edge, Sutherland-Hodgman)."""
    edges = ((lambda q: q[0] >= x0, lambda a, b: (x0, a[1] + (b[1] - a[1]) * (x0 - a[0]) / (b[0] - a[0]))),
             (lambda q: q[0] <= x1, lambda a, b: (x1, a[1] + (b[1] - a[1]) * (x1 - a[0]) / (b[0] - a[0]))),
             (lambda q: q[1] >= y0, lambda a, b: (a[0] + (b[0] - a[0]) * (y0 - a[1]) / (b[1] - a[1]), y0)),
             (lambda q: q[1] <= y1, lambda a, b: (a[0] + (b[0] - a[0]) * (y1 - a[1]) / (b[1] - a[1]), y1)))
    for inside, cross in edges:
        out = []
        for i, cur in enumerate(points):
            prev = points[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        points = out
    return points


def band(ax, ay, bx, by, width, box):
    """A straight band of the given width from a to b, cut off at the box (no round ends)."""
    dx, dy = bx - ax, by - ay
    k = width / 2 / math.hypot(dx, dy)
    nx, ny = -dy * k, dx * k
    ex, ey = dx * 0.2, dy * 0.2  # run past both ends; the box cuts them square
    quad = [(ax - ex + nx, ay - ey + ny), (bx + ex + nx, by + ey + ny),
            (bx + ex - nx, by + ey - ny), (ax - ex - nx, ay - ey - ny)]
    return [(round(x, 2), round(y, 2)) for x, y in clip_to_box(quad, *box)]


def flag_en(p):
    # The crosses are filled bands cut at the flag's edge, so nothing shows past it.
    box = (24, 52, 232, 208)
    p.s.rect(24, 52, 208, 156, 0, "#1f3c8c")
    diagonals = ((24, 52, 232, 208), (232, 52, 24, 208))
    straight = ((128, 52, 128, 208), (24, 130, 232, 130))
    for lines, wide, narrow in ((diagonals, 30, 10), (straight, 44, 24)):
        for ax, ay, bx, by in lines:
            p.s.poly(band(ax, ay, bx, by, wide, box), "#ffffff")
        for ax, ay, bx, by in lines:
            p.s.poly(band(ax, ay, bx, by, narrow, box), "#d5282d")
    p.s.rect(24, 52, 208, 156, 10, "none", OUTLINE, 6)


def ufo(p):
    p.s.path("M90,150 L40,250 L216,250 L166,150 Z", p.s.linear([(0, "#b0ffe0", 0.8), (1, "#b0ffe0", 0)]))
    p.ellipse(128, 92, 54, 50, "#a8f0ff", "r")
    p.ellipse(128, 130, 116, 34, "#b8c0d0", "v")
    p.ellipse(128, 124, 70, 14, "#8a94a8", "v", sw=3)
    for i in range(5):
        p.s.circle(44 + i * 42, 140, 8, ("#ff5ab0", "#ffe040", "#7affe0")[i % 3], OUTLINE, 2.5)
    p.shine("M96,70 Q110,54 130,52", 7)


def unknown_creatures(p):
    """What the echo sounder shows at the alien location: a dark shape in deep water with glowing
    eyes and tentacles, and a question mark over it."""
    p.s.circle(128, 128, 118, p.s.radial([(0, "#3a2a6a"), (0.7, "#1e1640"), (1, "#120c28")], 50, 40, 70))
    for i, dx in enumerate((-52, -20, 20, 52)):
        x = 128 + dx
        bend = 18 if i % 2 else -18
        p.s.path(f"M{x},150 Q{x + bend},190 {x - bend // 2},226", None, "#6a4ab0", 12)
    p.ellipse(128, 140, 76, 46, "#5a3aa0")
    for x in (98, 158):
        p.s.circle(x, 134, 14, "#b0ffe0", OUTLINE, 3)
        p.s.circle(x, 134, 6, "#1e1640")
    p.s.path("M100,68 Q100,28 128,28 Q156,28 156,56 Q156,74 134,82 L134,96", None, OUTLINE, 20)
    p.s.path("M100,68 Q100,28 128,28 Q156,28 156,56 Q156,74 134,82 L134,96", None, "#c89aff", 11)
    p.s.circle(134, 114, 9, "#c89aff", OUTLINE, 4)


def gift(p):
    p.rect(36, 110, 184, 120, "#e03a4a", rx=8)
    p.rect(26, 80, 204, 40, "#f0505a", rx=8)
    p.rect(110, 80, 36, 150, "#ffd23a", rx=2)
    p.path("M128,80 Q80,20 60,60 Q60,86 128,80 Z", "#ffd23a")
    p.path("M128,80 Q176,20 196,60 Q196,86 128,80 Z", "#ffd23a")
    p.shine("M50,130 L50,210", 7, 0.4)


def wheel(p):
    cols = ["#e03a4a", "#ffd23a", "#3ab0e0", "#3ac06a", "#a85ae0", "#ff8a2a", "#3ab0e0", "#ffd23a"]
    p.circle(128, 128, 118, "#8a5a2a")
    for i in range(8):
        a0 = 2 * math.pi * i / 8
        a1 = 2 * math.pi * (i + 1) / 8
        d = (f"M128,128 L{num(128 + 104 * math.cos(a0))},{num(128 + 104 * math.sin(a0))} "
             f"A104,104 0 0,1 {num(128 + 104 * math.cos(a1))},{num(128 + 104 * math.sin(a1))} Z")
        p.s.path(d, cols[i], OUTLINE, 3)
    for i in range(16):
        a = 2 * math.pi * i / 16
        p.s.circle(128 + 111 * math.cos(a), 128 + 111 * math.sin(a), 4, "#fff6c0")
    p.circle(128, 128, 22, "#ffd23a")


def wheel_host(p):  # a friendly old fisherman
    p.path("M50,256 Q60,170 128,166 Q196,170 206,256 Z", "#3a7ac0")
    p.circle(128, 110, 60, "#f4c8a0")
    p.path("M72,120 Q70,200 128,200 Q186,200 184,120 Q160,150 128,146 Q96,150 72,120 Z", "#f0f0f0")
    p.s.circle(106, 98, 7, OUTLINE)
    p.s.circle(150, 98, 7, OUTLINE)
    p.ellipse(128, 124, 14, 10, "#e8a080", sw=3)
    p.path("M106,150 Q128,162 150,150", None, sw=4)
    p.path("M60,80 Q70,30 128,30 Q186,30 196,80 Z", "#e0b030")
    p.ellipse(128, 80, 88, 14, "#c8902a")


def wof_wheel(p):
    """The twelve-sector wheel. Sector k (1..12) is centred clockwise 30 * (k - 1) degrees from the
    top, so at wheel angle 30 * (k - 1) its label stands under the pointer; the rims between
    sectors lie at 15 + 30 * j degrees, where the game reads one sector's end and the next one's start."""
    cols = ["#e03a4a", "#ffd23a", "#3ab0e0", "#3ac06a", "#a85ae0", "#ff8a2a"]
    p.circle(128, 128, 124, "#6a3a1a")
    for k in range(12):
        a0 = math.radians(30 * k - 15)
        a1 = math.radians(30 * k + 15)
        d = (f"M128,128 L{num(128 + 112 * math.sin(a0))},{num(128 - 112 * math.cos(a0))} "
             f"A112,112 0 0,1 {num(128 + 112 * math.sin(a1))},{num(128 - 112 * math.cos(a1))} Z")
        p.s.path(d, cols[k % 6], OUTLINE, 2)
    for k in range(12):
        a = math.radians(30 * k + 15)
        p.s.circle(128 + 118 * math.sin(a), 128 - 118 * math.cos(a), 3.5, "#fff6c0")
    p.circle(128, 128, 20, "#ffd23a")
    p.s.circle(128, 128, 7, "#8a5a2a")


def wof_pointer(p):  # the pointer over the top of the wheel, its tip down
    p.path("M84,40 L172,40 L128,220 Z", "#f4f8fc")
    p.s.path("M104,56 L152,56 L128,170 Z", "#e03a4a")
    p.circle(128, 44, 26, "#ffd23a")


def casting_zone(p):
    for r, op in ((110, 0.25), (78, 0.45), (46, 0.7)):
        p.s.ellipse(128, 128, r, r * 0.45, "none", "#ffe040", 8, op)
    p.s.ellipse(128, 128, 14, 7, "#ffe040", OUTLINE, 3)


def float_closeup(p):
    p.s.rect(0, 150, 256, 106, 0, p.s.linear([(0, "#5ab8e0"), (1, "#1a6aa0")]))
    for r in (60, 90):
        p.s.ellipse(128, 160, r, r * 0.18, "none", "#ffffff", 3, 0.5)
    p.path("M128,20 L128,60", None, sw=6)
    p.ellipse(128, 110, 26, 56, "#ffffff", "h")
    p.s.path("M102,104 A26,56 0 0,1 154,104 Z", "#e03a3a", OUTLINE, 3)
    p.s.rect(0, 160, 256, 96, 0, "#1a6aa0", opacity=0.45)


def rod(p):
    p.s.path("M30,230 L230,20", None, OUTLINE, 10)
    p.s.path("M30,230 L230,20", None, "#c8883a", 5)
    p.s.path("M30,230 L80,176", None, OUTLINE, 18)
    p.s.path("M30,230 L80,176", None, "#3a2a1a", 12)
    p.circle(96, 176, 16, "#8a9096")
    p.s.path("M230,20 Q240,120 210,200", None, "#f0f4f8", 2)


def button(p, w, h, base):
    s = p.s
    s.rect(4, 10, w - 8, h - 14, 24, shade(base, -0.4))
    s.rect(4, 4, w - 8, h - 14, 24, s.linear([(0, shade(base, 0.25)), (1, shade(base, -0.1))]), OUTLINE, 5)
    s.rect(20, 12, w - 40, (h - 14) * 0.35, 14, "#ffffff", opacity=0.3)


def panel(p, w, h, base, edge):
    s = p.s
    s.rect(6, 6, w - 12, h - 12, 28, s.linear([(0, shade(base, 0.1)), (1, shade(base, -0.1))]), OUTLINE, 6)
    s.rect(18, 18, w - 36, h - 36, 20, "none", edge, 4, 0.8)


def slot(p):
    s = p.s
    s.rect(6, 6, 116, 116, 18, s.linear([(0, "#3a5068"), (1, "#2a3a4e")]), OUTLINE, 5)
    s.rect(14, 14, 100, 100, 12, "none", "#6a8aa8", 3, 0.7)


def strain_vignette(p):
    """The strain warning of the fight: white (the game tints it) at the screen's edges, fading to
    nothing well before the middle, so the float, the line and the splash stay in plain sight.
    Its strongest alpha, in the corners where two edges meet, still lets the lake show through."""
    s = p.s
    edge = 0.45
    # (band, gradient from the screen edge inwards, in per cent of the band)
    bands = (((0, 0, 1920, 300), (0, 0, 0, 100)), ((0, 780, 1920, 300), (0, 100, 0, 0)),
             ((0, 0, 420, 1080), (0, 0, 100, 0)), ((1500, 0, 420, 1080), (100, 0, 0, 0)))
    for (x, y, w, h), vector in bands:
        s.rect(x, y, w, h, 0, s.linear([(0, "#ffffff", edge), (1, "#ffffff", 0)], *vector))


def bar_frame(p):
    p.s.rect(4, 4, 504, 56, 28, "#2a3440", OUTLINE, 5)
    p.s.rect(12, 12, 488, 40, 20, "none", "#5a6a7a", 3, 0.7)


def bar_fill(p):
    p.s.rect(0, 0, 512, 64, 26, p.s.linear([(0, "#8aff7a"), (0.5, "#3ac04a"), (1, "#1e8a2e")]))
    p.s.rect(14, 8, 484, 14, 7, "#ffffff", opacity=0.35)


def roundbutton(p, base, draw):
    p.circle(128, 136, 108, shade(base, -0.4))
    p.circle(128, 128, 108, base)
    p.s.ellipse(128, 70, 70, 34, "#ffffff", opacity=0.25)
    draw(p)


def glyph_close(p):
    p.s.path("M80,80 L176,176 M176,80 L80,176", None, OUTLINE, 34)
    p.s.path("M80,80 L176,176 M176,80 L80,176", None, "#ffffff", 20)


def glyph_arrow(left):
    def draw(p):
        pts = [(150, 60), (80, 128), (150, 196)] if left else [(106, 60), (176, 128), (106, 196)]
        d = poly_d(pts, False)
        p.s.path(d, None, OUTLINE, 36)
        p.s.path(d, None, "#ffffff", 22)
    return draw


def glyph_home(p):
    p.s.path("M60,130 L128,64 L196,130 L180,130 L180,196 L76,196 L76,130 Z", "#ffffff", OUTLINE, 6)
    p.s.rect(112, 150, 32, 46, 4, "#c8883a", OUTLINE, 4)


def glyph_settings(p):
    pts = []
    for i in range(16):
        r = 78 if i % 2 == 0 else 58
        a = 2 * math.pi * i / 16
        pts.append((128 + r * math.cos(a), 128 + r * math.sin(a)))
    p.s.poly(pts, "#ffffff", OUTLINE, 6)
    p.s.circle(128, 128, 24, "#5a6a7a", OUTLINE, 5)


def glyph_chat(p):
    p.s.path("M50,70 Q50,50 70,50 L186,50 Q206,50 206,70 L206,150 Q206,170 186,170 L110,170 L70,206 L80,170 L70,170 "
             "Q50,170 50,150 Z", "#ffffff", OUTLINE, 6)
    for x in (92, 128, 164):
        p.s.circle(x, 110, 10, "#5a6a7a")


def glyph_album(p):
    p.s.rect(60, 50, 136, 156, 10, "#ffffff", OUTLINE, 6)
    p.s.rect(60, 50, 24, 156, 6, "#c8883a", OUTLINE, 5)
    p.s.path("M100,128 Q130,100 170,128 Q130,156 100,128 Z M100,128 L88,114 L88,142 Z", "#3ab0e0", OUTLINE, 4)


def glyph_store(p):
    p.s.path("M56,100 L200,100 L186,200 L70,200 Z", "#ffffff", OUTLINE, 6)
    p.s.path("M92,100 Q92,50 128,50 Q164,50 164,100", None, OUTLINE, 8)


def glyph_market(p):
    p.s.circle(108, 146, 50, "#ffd23a", OUTLINE, 6)
    p.s.circle(150, 112, 50, "#ffe66a", OUTLINE, 6)
    p.s.path("M150,82 L150,142 M134,96 Q150,86 166,96 Q150,112 134,128 Q150,138 166,128", None, "#a8801a", 6)


def glyph_inventory(p):
    p.s.path("M70,90 Q70,60 100,60 L156,60 Q186,60 186,90 L196,200 L60,200 Z", "#c8883a", OUTLINE, 6)
    p.s.rect(96, 110, 64, 40, 8, "#a06a2a", OUTLINE, 5)
    p.s.path("M100,60 Q100,36 128,36 Q156,36 156,60", None, OUTLINE, 6)


def glyph_tasks(p):
    p.s.rect(68, 50, 120, 156, 10, "#ffffff", OUTLINE, 6)
    for y in (90, 128, 166):
        p.s.path(f"M84,{y} l8,10 l16,-18", None, "#3ac06a", 7)
        p.s.line(120, y, 170, y, "#5a6a7a", 6)


def glyph_profile(p):
    p.s.circle(128, 96, 36, "#ffffff", OUTLINE, 6)
    p.s.path("M64,200 Q64,140 128,140 Q192,140 192,200 Z", "#ffffff", OUTLINE, 6)


def glyph_exchange(p):
    p.s.path("M60,100 L180,100 L160,76 M196,156 L76,156 L96,180", None, OUTLINE, 22)
    p.s.path("M60,100 L180,100 L160,76 M196,156 L76,156 L96,180", None, "#ffffff", 11)


def cloud_shape(p, colour):
    p.path("M60,190 Q20,190 24,150 Q28,112 70,114 Q78,60 132,58 Q184,58 194,108 Q236,106 236,150 Q234,190 196,190 Z",
           colour)
    p.shine("M70,132 Q84,92 124,84", 8, 0.5)


def cloud_save(p):
    cloud_shape(p, "#8ec8f0")
    p.poly([(128, 92), (170, 140), (146, 140), (146, 176), (110, 176), (110, 140), (86, 140)], "#3ac06a", sw=4)


def cloud_load(p):
    cloud_shape(p, "#8ec8f0")
    p.poly([(128, 180), (170, 132), (146, 132), (146, 96), (110, 96), (110, 132), (86, 132)], "#ffc830", sw=4)


def result_yes(p):
    p.circle(128, 128, 108, "#3ac06a")
    p.s.path("M76,132 L112,168 L184,92", None, "#ffffff", 24)


def result_no(p):
    p.circle(128, 128, 108, "#e0483f")
    p.s.path("M86,86 L170,170 M170,86 L86,170", None, "#ffffff", 24)


def leaderboard(p):
    p.rect(96, 96, 64, 130, "#ffc830", rx=6)
    p.rect(30, 136, 66, 90, "#c8d0d8", rx=6)
    p.rect(160, 160, 66, 66, "#d8924a", rx=6)
    p.poly(star_points(128, 58, 34, 15), "#ffc830", "r")


ROUND = {"close": ("#e04a4a", glyph_close), "arrow_left": ("#3a9ae0", glyph_arrow(True)),
         "arrow_right": ("#3a9ae0", glyph_arrow(False)), "home": ("#3ac06a", glyph_home),
         "settings": ("#6a7a8a", glyph_settings), "chat": ("#3a9ae0", glyph_chat), "album": ("#e09a3a", glyph_album),
         "store": ("#e04a7a", glyph_store), "market": ("#3ac06a", glyph_market),
         "inventory": ("#a86ae0", glyph_inventory), "tasks": ("#e0b030", glyph_tasks),
         "profile": ("#3ab0c0", glyph_profile), "exchange": ("#ff8a2a", glyph_exchange)}

ICONS = {"weather_sunny": weather_sunny, "weather_moon": weather_moon, "weather_cloudy": weather_cloudy,
         "weather_rain": weather_rain, "weather_snow": weather_snow,
         "coin_silver": lambda p: coin(p, "#c8d0d8", "S"), "coin_gold": lambda p: coin(p, "#ffc830", "G"),
         "vip": vip, "star": star, "star_empty": lambda p: star(p, False), "lock": lock, "broken": broken,
         "free_back": free_back, "cage": cage, "daily_task": daily_task, "lost_fish": lost_fish,
         "lost_line": lost_line, "lost_tackle": lost_tackle, "flag_ru": flag_ru, "flag_en": flag_en, "ufo": ufo,
         "unknown_creatures": unknown_creatures,
         "gift": gift, "wheel": wheel, "wheel_host": wheel_host, "wof_wheel": wof_wheel,
         "wof_pointer": wof_pointer, "casting_zone": casting_zone,
         "float_closeup": float_closeup, "rod": rod, "cloud_save": cloud_save, "cloud_load": cloud_load,
         "result_yes": result_yes, "result_no": result_no, "leaderboard": leaderboard}


def frames():
    """(name, width, height, painter)"""
    out = []
    for name, base in (("button", "#3ac06a"), ("button_pressed", "#2a9a50"), ("button_red", "#e0483f"),
                       ("button_blue", "#3a96e0")):
        out.append((name, 384, 128, lambda p, b=base: button(p, 384, 128, b)))
    out.append(("panel", 512, 384, lambda p: panel(p, 512, 384, "#f4ead2", "#c8a86a")))
    out.append(("panel_dark", 512, 384, lambda p: panel(p, 512, 384, "#2e3a4a", "#5a7090")))
    out.append(("slot", 128, 128, slot))
    out.append(("bar_frame", 512, 64, bar_frame))
    out.append(("bar_fill", 512, 64, bar_fill))
    out.append(("strain_vignette", 1920, 1080, strain_vignette))
    return out


def all_pictures():
    """(asset name, Svg) for every interface picture."""
    out = []
    for name, draw in ICONS.items():
        p = Pic("ui/" + name)
        draw(p)
        out.append(("ui/" + name, p.s))
    for name, (base, draw) in ROUND.items():
        p = Pic("ui/" + name)
        roundbutton(p, base, draw)
        out.append(("ui/" + name, p.s))
    for name, w, h, draw in frames():
        p = Pic("ui/" + name)
        p.s = Svg(w, h)
        draw(p)
        out.append(("ui/" + name, p.s))
    return out


# --- epic task icons -------------------------------------------------------------------------------

def medal(p, base, inner):
    p.path("M80,20 L110,110 L146,110 L176,20 Z", "#3a70c0")
    p.s.path("M128,20 L128,110", None, "#ffffff", 8)
    p.circle(128, 160, 84, base)
    p.circle(128, 160, 64, shade(base, 0.2), sw=4)
    inner(p)


def small_fish(p, name, k=0.42, dx=128, dy=160):
    fam, params = species.SPECIES[name]
    sub = fish.paint(name, fam, params)
    w = fish.W * k
    h = fish.H * k
    embed(p.s, sub, f"translate({num(dx - w / 2)},{num(dy - h / 2)}) scale({k})")


def task_icon(name):
    p = Pic("tasks/" + name)
    plans = {
        "AllFish1": ("#c8d0d8", lambda q: small_fish(q, "OkunRechnoy")),
        "AllFish2": ("#ffc830", lambda q: small_fish(q, "ShukaObiknov")),
        "AllFish3": ("#7ad8f0", lambda q: small_fish(q, "Taimen")),
        "AllFind1": ("#c8d0d8", lambda q: find_in(q, "Bottle")),
        "AllRarFind1": ("#54dfd9", lambda q: find_in(q, "GoldRing")),
        "AllMonsters1": ("#f0ba1d", lambda q: small_fish(q, "ZoneShadow")),
        "AllMonsters2": ("#e04a4a", lambda q: small_fish(q, "Megalodon")),
    }
    base, inner = plans[name]
    medal(p, base, inner)
    return p.s


def find_in(p, name):
    import finds
    q = finds.Pic(name)
    finds.FINDS[name](q)
    embed(p.s, q.s, "translate(80,112) scale(0.375)")


# --- backpacks ---------------------------------------------------------------------------------------

def backpack(level, festive):
    p = Pic(f"backpack{level}{festive}")
    palette = ["#8a6a4a", "#6a8a4a", "#4a7ab0", "#b0603a", "#7a4ab0", "#3a9a8a", "#c0902a", "#a83a4a", "#4a5a6a",
               "#d0a020"]
    base = palette[level % len(palette)]
    k = 0.75 + 0.25 * min(level, 9) / 9
    w, h = 150 * k, 170 * k
    x0, y0 = 128 - w / 2, 236 - h
    p.path(f"M{num(x0 + 30)},{num(y0 + 10)} Q{num(x0 + 30)},{num(y0 - 30)} 128,{num(y0 - 30)} "
           f"Q{num(x0 + w - 30)},{num(y0 - 30)} {num(x0 + w - 30)},{num(y0 + 10)}", None, sw=12)
    p.rect(x0, y0, w, h, base, rx=30)
    p.path(f"M{num(x0)},{num(y0 + 50)} Q128,{num(y0 + 80)} {num(x0 + w)},{num(y0 + 50)} L{num(x0 + w)},{num(y0 + 30)} "
           f"Q{num(x0 + w)},{num(y0)} 128,{num(y0)} Q{num(x0)},{num(y0)} {num(x0)},{num(y0 + 30)} Z", shade(base, -0.15))
    p.rect(x0 + w * 0.22, y0 + h * 0.55, w * 0.56, h * 0.32, shade(base, 0.1), rx=12)
    p.rect(120, y0 + 56, 16, 26, "#e0c060", rx=3, sw=3)
    for i in range(min(level, 5)):  # a star per level, so the levels tell apart at a glance
        p.s.poly(star_points(x0 + w * 0.5 + (i - (min(level, 5) - 1) / 2) * 22, y0 + h * 0.72, 10, 4.5), "#ffe060",
                 OUTLINE, 2)
    if festive:
        p.path(f"M{num(x0 - 6)},{num(y0 + 6)} Q128,{num(y0 - 70)} {num(x0 + w + 6)},{num(y0 + 6)} Z", "#e03a3a")
        p.circle(x0 + w + 4, y0 + 8, 14, "#ffffff")
        p.rect(x0 - 8, y0 - 4, w + 16, 20, "#ffffff", rx=10)
        for i in range(5):
            x = x0 + 10 + i * (w - 20) / 4
            p.s.circle(x, y0 + h - 10, 8, ("#3ac06a", "#ffd23a", "#3ab0e0")[i % 3], OUTLINE, 2)
    return p.s

"""The finds: 96 objects pulled out of the water, each 256x256, drawn from small shape recipes."""

import math
import random

from svg import Svg, OUTLINE, shade, mix, num, smooth_d, poly_d, star_points, circle_points

SIZE = 256


class Pic:
    def __init__(self, name):
        self.s = Svg(SIZE, SIZE)
        self.rng = random.Random("find:" + name)
        self.sw = 5

    def fill(self, base, angle="v"):
        if angle == "h":
            return self.s.linear([(0, shade(base, 0.3)), (0.6, base), (1, shade(base, -0.3))], 0, 0, 100, 0)
        if angle == "r":
            return self.s.radial([(0, shade(base, 0.35)), (0.7, base), (1, shade(base, -0.3))], 40, 35, 70)
        return self.s.linear([(0, shade(base, 0.3)), (0.55, base), (1, shade(base, -0.3))], 0, 0, 0, 100)

    def path(self, d, base, angle="v", sw=None, opacity=None):
        self.s.path(d, self.fill(base, angle) if base else None, OUTLINE, self.sw if sw is None else sw, opacity)

    def poly(self, points, base, angle="v", smooth=False, sw=None):
        d = smooth_d(points) if smooth else poly_d(points)
        self.path(d, base, angle, sw)

    def circle(self, x, y, r, base, angle="r", sw=None):
        self.s.circle(x, y, r, self.fill(base, angle) if base else None, OUTLINE, self.sw if sw is None else sw)

    def ellipse(self, x, y, rx, ry, base, angle="r", rot=0, sw=None):
        self.s.ellipse(x, y, rx, ry, self.fill(base, angle) if base else None, OUTLINE, self.sw if sw is None else sw,
                       rotate=rot)

    def rect(self, x, y, w, h, base, rx=6, angle="v", sw=None):
        self.s.rect(x, y, w, h, rx, self.fill(base, angle) if base else None, OUTLINE, self.sw if sw is None else sw)

    def shine(self, d, width=7, opacity=0.55):
        self.s.path(d, None, "#ffffff", width, opacity)

    def line(self, x1, y1, x2, y2, col=OUTLINE, w=4, opacity=None):
        self.s.line(x1, y1, x2, y2, col, w, opacity)

    def rust(self, cx, cy, r, n=10):
        for _ in range(n):
            a = self.rng.uniform(0, 2 * math.pi)
            d = self.rng.uniform(0, r)
            self.s.circle(cx + d * math.cos(a), cy + d * math.sin(a), self.rng.uniform(3, 8), "#8a4a1e", opacity=0.55)

    def drips(self, x0, x1, y):
        for i in range(3):
            x = x0 + (x1 - x0) * (0.2 + 0.3 * i)
            self.s.path(f"M{num(x)},{num(y)} q-4,10 0,16 q4,-6 0,-16", "#7ad0f0", OUTLINE, 2)


def shoe(p, base="#7a4a2a", sole="#3a2a1e"):
    p.poly([(40, 150), (60, 90), (110, 80), (130, 110), (200, 130), (226, 160), (222, 186), (40, 186)], base, smooth=True)
    p.rect(34, 180, 196, 20, sole, rx=8)
    for i in range(4):
        p.line(95 + i * 12, 100 + i * 6, 112 + i * 12, 92 + i * 6, "#f2e8d0", 4)
    p.shine("M70,110 Q80,96 105,92")


def slipper(p):
    p.ellipse(128, 170, 100, 34, "#e85a7a")
    p.path("M70,165 Q100,100 170,130 Q190,150 180,165 Z", "#f08aa0")
    p.s.circle(130, 130, 10, "#ffe070", OUTLINE, 3)


def flipper(p):
    p.path("M60,200 L40,100 Q40,40 90,44 L180,60 Q226,70 222,120 L160,200 Z", "#2a9ae0")
    p.rect(50, 170, 130, 40, "#1a3a5a", rx=18)
    for x in (90, 120, 150):
        p.line(x, 70, x - 10, 160, "#1a6aa0", 4, 0.7)
    p.shine("M70,60 Q100,50 140,60")


def bottle(p):
    p.path("M108,30 L148,30 L148,80 Q190,100 190,140 L190,222 Q128,236 66,222 L66,140 Q66,100 108,80 Z", "#3aa86a", "h")
    p.rect(104, 18, 48, 20, "#a8744a", rx=4)
    p.rect(80, 140, 96, 50, "#f2e6c0", rx=4)
    p.line(96, 160, 160, 160, "#a08a60", 4)
    p.line(96, 172, 146, 172, "#a08a60", 4)
    p.shine("M84,120 L84,210", 9)


def bucket(p):
    p.path("M40,80 Q128,20 216,80", None, sw=8)
    p.path("M50,90 L206,90 L186,222 L70,222 Z", "#8aa0b0", "h")
    p.ellipse(128, 90, 78, 16, "#5a6a78", "v")
    p.line(60, 140, 196, 140, "#5a6a78", 4)
    p.rust(150, 190, 30, 6)
    p.shine("M70,110 L84,210", 8)


def skull(p):
    p.path("M60,120 Q50,40 128,36 Q206,40 196,120 Q196,150 176,160 L176,196 L80,196 L80,160 Q60,150 60,120 Z",
           "#efe6cf", "r")
    p.ellipse(100, 118, 22, 26, "#2a2220", "v", sw=3)
    p.ellipse(156, 118, 22, 26, "#2a2220", "v", sw=3)
    p.poly([(128, 140), (118, 166), (138, 166)], "#2a2220", sw=3)
    for x in range(92, 170, 14):
        p.line(x, 180, x, 200, OUTLINE, 3)
    p.shine("M84,60 Q110,46 140,48")


def gasmask(p):
    p.path("M60,80 Q128,20 196,80 L206,150 Q190,210 128,214 Q66,210 50,150 Z", "#5a6a4a", "r")
    p.circle(94, 110, 28, "#a8d0d8")
    p.circle(162, 110, 28, "#a8d0d8")
    p.s.circle(94, 110, 20, "#d8f0f4", opacity=0.5)
    p.s.circle(162, 110, 20, "#d8f0f4", opacity=0.5)
    p.rect(104, 160, 48, 56, "#3a4436", rx=10)
    p.circle(128, 228, 22, "#6a7a5a")
    for y in (172, 186, 200):
        p.line(110, y, 146, y, "#222a20", 3)


def childrentoy(p):  # a rubber duck
    p.ellipse(128, 168, 86, 54, "#ffd23a")
    p.circle(160, 96, 44, "#ffd23a")
    p.path("M196,96 Q236,100 230,114 Q212,122 192,112 Z", "#ff8a2a")
    p.s.circle(170, 86, 8, OUTLINE)
    p.s.circle(172, 83, 3, "#ffffff")
    p.path("M70,150 Q110,130 130,170", None, sw=4)
    p.shine("M60,150 Q70,130 90,126")


def tire(p):
    p.circle(128, 128, 104, "#2e3034")
    for i in range(24):
        a = 2 * math.pi * i / 24
        p.line(128 + 84 * math.cos(a), 128 + 84 * math.sin(a), 128 + 102 * math.cos(a), 128 + 102 * math.sin(a),
               "#101214", 5)
    p.circle(128, 128, 58, "#8a9096")
    p.circle(128, 128, 22, "#5a6066")
    p.shine("M60,70 Q90,36 140,30", 8, 0.3)


def phone(p):
    p.rect(70, 24, 116, 208, "#2a2e36", rx=18)
    p.rect(82, 44, 92, 150, "#3a8ad0", rx=6)
    p.shine("M92,60 L150,120", 10, 0.35)
    p.circle(128, 212, 9, "#4a4e56", sw=3)
    p.line(100, 100, 160, 140, "#ffffff", 3, 0.8)
    p.line(160, 100, 120, 150, "#ffffff", 3, 0.8)


def rustycan(p):
    p.rect(70, 50, 116, 170, "#b07a4a", rx=10, angle="h")
    p.ellipse(128, 52, 58, 14, "#c8a070", "v")
    p.rect(70, 100, 116, 70, "#d84a3a", rx=0, angle="h")
    p.rust(120, 180, 40, 12)
    p.rust(150, 80, 24, 6)


def ring(p, metal="#f0c030", gem="#e03a5a"):
    p.ellipse(128, 150, 76, 62, metal, "r", sw=5)
    p.s.ellipse(128, 150, 52, 40, "none", OUTLINE, 5)
    p.s.ellipse(128, 150, 58, 46, "none", shade(metal, 0.3), 4, 0.8)
    p.poly([(100, 92), (128, 60), (156, 92), (128, 110)], gem, smooth=False)
    p.shine("M110,86 L128,68", 5)


def ritualring(p):
    ring(p, "#b08a4a", "#3ad0a0")
    for i in range(6):
        a = math.pi * (0.2 + i * 0.12)
        p.s.circle(128 + 66 * math.cos(a), 150 + 54 * math.sin(a), 4, "#5a3a10")


def oldclock(p):
    p.rect(48, 40, 160, 184, "#8a5a2a", rx=24)
    p.circle(128, 120, 62, "#f6eed6", "r")
    for i in range(12):
        a = 2 * math.pi * i / 12
        p.line(128 + 52 * math.cos(a), 120 + 52 * math.sin(a), 128 + 58 * math.cos(a), 120 + 58 * math.sin(a), OUTLINE, 4)
    p.line(128, 120, 128, 78, OUTLINE, 6)
    p.line(128, 120, 160, 134, OUTLINE, 5)
    p.circle(128, 120, 6, "#c89a3a", sw=2)
    p.rect(84, 196, 88, 16, "#c89a3a", rx=4)


def wristwatch(p):
    p.rect(98, 20, 60, 216, "#5a3a24", rx=14)
    p.circle(128, 128, 56, "#c8ccd0")
    p.circle(128, 128, 44, "#f8f6ee", "r", sw=3)
    p.line(128, 128, 128, 96, OUTLINE, 5)
    p.line(128, 128, 150, 138, OUTLINE, 4)
    p.rect(182, 120, 14, 16, "#c8ccd0", rx=3, sw=3)


def statuette(p, base="#6a8a5a", head=True):
    p.path("M90,220 L100,150 Q80,120 96,96 Q100,60 128,56 Q156,60 160,96 Q176,120 156,150 L166,220 Z", base, "r")
    p.rect(70, 210, 116, 22, shade(base, -0.3), rx=4)
    p.s.circle(114, 88, 6, "#1a1a1a")
    p.s.circle(142, 88, 6, "#1a1a1a")
    p.path("M112,112 Q128,122 144,112", None, sw=3)
    p.line(108, 150, 148, 150, OUTLINE, 3, 0.6)


def steeringwheel(p):
    p.circle(128, 128, 70, None, sw=16)
    p.s.circle(128, 128, 70, "none", "#a8743a", 10)
    for i in range(8):
        a = 2 * math.pi * i / 8
        x1, y1 = 128 + 20 * math.cos(a), 128 + 20 * math.sin(a)
        x2, y2 = 128 + 112 * math.cos(a), 128 + 112 * math.sin(a)
        p.line(x1, y1, x2, y2, OUTLINE, 16)
        p.line(x1, y1, x2, y2, "#c8904a", 9)
        p.circle(x2, y2, 10, "#a8743a", sw=4)
    p.circle(128, 128, 24, "#8a5a2a")


def divingmask(p):
    p.path("M30,110 Q20,180 40,180 L216,180 Q236,180 226,110", None, sw=12)
    p.path("M30,110 Q20,180 40,180 L216,180 Q236,180 226,110", None, "#1a1a1a", sw=7)
    p.path("M50,90 Q128,60 206,90 L200,160 Q170,190 128,170 Q86,190 56,160 Z", "#2aa0d0", "r")
    p.path("M66,100 Q128,80 190,100 L184,150 Q160,170 128,154 Q96,170 72,150 Z", "#c8eef8", "r")
    p.shine("M80,108 L110,100", 6)


def ritualmask(p, base="#a8603a", stripes="#f0e0b0"):
    p.path("M60,50 Q128,20 196,50 Q210,140 180,200 Q128,240 76,200 Q46,140 60,50 Z", base, "r")
    p.ellipse(100, 110, 20, 12, "#1a1410", "v", sw=3)
    p.ellipse(156, 110, 20, 12, "#1a1410", "v", sw=3)
    p.ellipse(128, 180, 22, 14, "#1a1410", "v", sw=3)
    for y in (70, 140):
        p.line(80, y, 176, y, stripes, 6)
    p.poly([(128, 120), (118, 156), (138, 156)], shade(base, -0.2), sw=3)


def seashell(p, base="#f2b48a", kind=0):
    if kind == 0:  # scallop
        p.path("M128,210 L40,110 Q128,20 216,110 Z", base, "r")
        for i in range(7):
            a = math.pi * (1.1 + i * 0.8 / 6)
            p.line(128, 206, 128 + 110 * math.cos(a), 186 + 110 * math.sin(a), shade(base, -0.3), 4)
        p.poly([(104, 212), (152, 212), (140, 190), (116, 190)], base)
    elif kind == 1:  # conch
        p.path("M60,190 Q40,110 110,60 Q170,30 210,70 Q200,120 150,150 Q120,190 60,190 Z", base, "r")
        p.path("M210,70 Q230,50 224,40", None, sw=5)
        for i in range(4):
            p.path(f"M{110 + i * 22},{70 + i * 6} Q{130 + i * 22},{110 + i * 4} {100 + i * 20},{150 + i * 4}", None,
                   shade(base, -0.35), 4)
        p.path("M80,170 Q110,140 150,150", None, "#ffd0e0", 10)
    elif kind == 2:  # spiral snail shell
        pts = [(128 + (90 - t * 6) * math.cos(t), 128 + (90 - t * 6) * math.sin(t)) for t in
               [i * 0.4 for i in range(32)]]
        p.circle(128, 128, 90, base)
        p.s.path(smooth_d(pts, closed=False), None, shade(base, -0.4), 5)
    elif kind == 3:  # cowrie
        p.ellipse(128, 128, 96, 64, base, rot=-15)
        p.s.path("M60,150 Q128,120 196,104", None, OUTLINE, 5)
        for i in range(8):
            x = 76 + i * 15
            p.line(x, 146 - i * 4, x + 2, 138 - i * 4, "#fff6e0", 3)
        for i in range(14):
            p.s.circle(p.rng.uniform(70, 180), p.rng.uniform(80, 120), 5, shade(base, -0.3), opacity=0.7)
    elif kind == 4:  # auger, long cone
        p.path("M40,210 L200,40 Q226,60 214,80 L70,226 Z", base)
        for i in range(7):
            x = 60 + i * 22
            p.line(x, 210 - i * 22 + 10, x + 18, 226 - i * 22 + 0, shade(base, -0.35), 4)
    else:  # mussel
        p.path("M50,200 Q40,100 110,50 Q180,30 206,90 Q200,170 50,200 Z", base, "r")
        for k in (0.3, 0.55, 0.8):
            p.s.path(f"M{num(50 + 120 * k)},{num(200 - 150 * k)} Q{num(160 - 30 * k)},{num(160 - 40 * k)} 70,{num(196 - 10 * k)}",
                     None, shade(base, 0.3), 4, 0.8)
    p.shine("M90,90 Q110,76 130,72", 6, 0.45)


def compass(p, case="#c89a3a", face="#f4eedc", ship=True):
    p.circle(128, 136, 94, case)
    p.circle(128, 136, 74, face, "r")
    for i in range(8):
        a = 2 * math.pi * i / 8
        p.line(128 + 60 * math.cos(a), 136 + 60 * math.sin(a), 128 + 70 * math.cos(a), 136 + 70 * math.sin(a), OUTLINE, 4)
    p.poly([(128, 76), (142, 136), (128, 196), (114, 136)], None)
    p.s.path("M128,76 L142,136 L114,136 Z", "#e03a3a", OUTLINE, 3)
    p.s.path("M128,196 L142,136 L114,136 Z", "#3a5a8a", OUTLINE, 3)
    p.circle(128, 136, 8, case, sw=3)
    if ship:
        p.circle(128, 34, 14, case, sw=4)
    p.shine("M70,100 Q90,66 128,58", 7, 0.5)


def dosimeter(p):
    p.rect(52, 50, 152, 170, "#c8b060", rx=12)
    p.rect(72, 70, 112, 70, "#f4f0dc", rx=6)
    p.path("M86,128 Q128,80 170,128", None, sw=3)
    p.line(128, 134, 156, 92, "#e03a3a", 4)
    for x in (88, 128, 168):
        p.circle(x, 180, 14, "#3a3a3a")
    p.path("M200,90 Q236,80 228,40", None, sw=6)


def knife(p, blade="#c8ccd0", handle="#7a4a2a", length=1.0):
    p.path(f"M40,150 L{num(40 + 120 * length)},128 Q{num(60 + 130 * length)},112 {num(60 + 136 * length)},96 "
           f"Q{num(40 + 110 * length)},118 40,128 Z", blade, "v")
    p.rect(2 + 10, 124, 40, 30, handle, rx=6)
    p.rect(40, 118, 8, 42, "#8a8a8a", rx=2, sw=3)
    p.rust(110, 132, 20, 4)


def suitcase(p):
    p.path("M100,70 L100,44 L156,44 L156,70", None, sw=10)
    p.rect(34, 70, 188, 140, "#8a5a3a", rx=14)
    p.rect(34, 120, 188, 14, "#5a3a24", rx=0)
    p.rect(60, 110, 22, 34, "#c8a050", rx=4)
    p.rect(174, 110, 22, 34, "#c8a050", rx=4)
    p.poly([(40, 200), (70, 170), (100, 210)], "#5a3a24")


def gameelectro(p):  # handheld game
    p.rect(40, 40, 176, 180, "#d03a3a", rx=22)
    p.rect(64, 60, 128, 84, "#9ac858", rx=6)
    p.s.path("M80,120 L100,90 L120,110 L150,80 L176,120 Z", "#5a8a2a", opacity=0.7)
    p.rect(70, 170, 44, 14, "#2a2a2a", rx=3, sw=3)
    p.rect(85, 155, 14, 44, "#2a2a2a", rx=3, sw=3)
    p.circle(160, 172, 11, "#f0d040", sw=3)
    p.circle(186, 160, 11, "#40a0f0", sw=3)


def seaweed(p):
    for i, (x, c) in enumerate(((80, "#3a8a3a"), (128, "#4aa04a"), (176, "#2a7a4a"))):
        pts = [(x - 12, 230), (x - 20, 180), (x + 10, 130), (x - 14, 80), (x + 4, 30 + i * 10), (x + 14, 80), (x + 20, 130),
               (x - 4, 180), (x + 12, 230)]
        p.poly(pts, c, smooth=True)


def underpants(p, base="#4a8ae0", dots=True):
    p.path("M40,60 L216,60 L206,120 Q190,200 150,210 L128,150 L106,210 Q66,200 50,120 Z", base)
    p.rect(38, 54, 180, 26, shade(base, 0.3), rx=6)
    if dots:
        for x, y in ((80, 110), (120, 100), (160, 112), (100, 150), (176, 150)):
            p.s.circle(x, y, 8, "#ffffff", opacity=0.85)


def wool(p):
    p.path("M50,40 L206,40 L200,140 L172,232 L146,232 L128,150 L110,232 L84,232 L56,140 Z", "#e8e0d0")
    for y in range(60, 220, 22):
        p.line(60, y, 196, y, "#c8b8a0", 3, 0.6)
    p.rect(46, 34, 164, 20, "#d04a4a", rx=6)


def cupholder(p):
    p.path("M70,60 L186,60 L176,210 L80,210 Z", "#b8bcc0", "h")
    p.path("M186,90 Q236,100 226,150 Q216,186 180,180", None, sw=10)
    p.path("M186,90 Q236,100 226,150 Q216,186 180,180", None, "#b8bcc0", 5)
    for i in range(4):
        p.path(f"M{80 + i * 26},80 Q{92 + i * 26},140 {80 + i * 26},200", None, shade("#b8bcc0", -0.35), 4)
    p.ellipse(128, 60, 58, 12, "#d8dcdc", "v")


def propeller(p):
    for i in range(3):
        a = 2 * math.pi * i / 3 - math.pi / 2
        x, y = 128 + 90 * math.cos(a), 128 + 90 * math.sin(a)
        xa, ya = 128 + 70 * math.cos(a + 0.5), 128 + 70 * math.sin(a + 0.5)
        xb, yb = 128 + 60 * math.cos(a - 0.4), 128 + 60 * math.sin(a - 0.4)
        p.path(f"M128,128 Q{num(xa)},{num(ya)} {num(x)},{num(y)} Q{num(xb)},{num(yb)} 128,128 Z", "#c89050", "r")
    p.circle(128, 128, 22, "#8a6030")
    p.rust(128, 128, 80, 14)


def kettle(p):
    p.path("M70,200 Q40,150 70,100 L186,100 Q216,150 186,200 Z", "#6a8ab0", "r")
    p.path("M80,100 Q128,30 176,100", None, sw=8)
    p.path("M190,130 L236,90 L230,110 L196,160", "#6a8ab0")
    p.rect(110, 86, 36, 18, "#3a4a6a", rx=6)
    p.rust(110, 170, 30, 6)


def aid(p):
    p.rect(40, 70, 176, 140, "#f4f4f0", rx=16)
    p.path("M104,70 L104,50 L152,50 L152,70", None, sw=8)
    p.rect(108, 100, 40, 84, "#e03a3a", rx=4)
    p.rect(86, 122, 84, 40, "#e03a3a", rx=4)


def radio(p):
    p.path("M80,60 L200,20", None, sw=5)
    p.rect(30, 60, 196, 150, "#8a5a3a", rx=18)
    p.circle(90, 135, 46, "#3a3a3a")
    for r in (14, 28, 40):
        p.s.circle(90, 135, r, "none", "#6a6a6a", 3)
    p.rect(150, 90, 60, 30, "#f0d890", rx=4)
    p.circle(164, 160, 13, "#c8a050", sw=3)
    p.circle(198, 160, 13, "#c8a050", sw=3)


def sled(p):
    p.path("M30,190 L200,190 Q236,190 236,160", None, sw=10)
    p.path("M30,190 L200,190 Q236,190 236,160", None, "#c8ccd0", 5)
    for x in (70, 170):
        p.line(x, 150, x, 188, OUTLINE, 8)
    p.rect(40, 120, 170, 30, "#c87a3a", rx=6)
    for x in range(60, 200, 30):
        p.line(x, 124, x, 146, "#8a4a1e", 3)


def revolver(p, rusty=True):
    p.path("M40,80 L200,80 L200,104 L110,104 Z", "#7a7e84")
    p.rect(96, 72, 56, 56, "#6a6e74", rx=12)
    p.path("M96,120 L70,210 L110,216 L126,128 Z", "#7a4a2a")
    p.path("M124,126 Q150,160 130,170", None, sw=5)
    p.circle(124, 100, 18, "#8a8e94", sw=3)
    if rusty:
        p.rust(140, 96, 50, 10)


def teddy(p):
    p.circle(80, 60, 24, "#b07a4a")
    p.circle(176, 60, 24, "#b07a4a")
    p.ellipse(128, 180, 64, 58, "#b07a4a")
    p.circle(128, 96, 54, "#c08a5a")
    p.ellipse(128, 112, 22, 16, "#e8c8a0")
    p.s.circle(128, 104, 7, OUTLINE)
    p.s.circle(108, 86, 6, OUTLINE)
    p.s.circle(148, 86, 6, OUTLINE)
    p.circle(70, 170, 20, "#b07a4a")
    p.circle(186, 170, 20, "#b07a4a")
    p.path("M128,150 L128,210", None, "#8a5a2a", 3)


def sock(p):
    p.path("M90,30 L160,30 L160,150 Q160,170 200,180 Q230,190 220,220 Q200,240 150,230 L110,222 Q80,214 86,180 Z",
           "#e0e0e0")
    p.rect(86, 24, 78, 30, "#e03a3a", rx=4)
    p.path("M180,182 Q226,186 220,220 Q200,240 170,232 Z", "#e03a3a", sw=4)
    p.line(90, 80, 160, 80, "#3a6ad0", 6)
    p.line(90, 100, 160, 100, "#3a6ad0", 6)


def goggles(p, lens="#3a6a8a"):
    p.path("M20,120 Q128,90 236,120", None, sw=8)
    p.ellipse(82, 130, 48, 38, lens, "r")
    p.ellipse(174, 130, 48, 38, lens, "r")
    p.path("M124,126 Q128,116 132,126", None, sw=6)
    p.shine("M60,118 L80,108", 6)
    p.shine("M152,118 L172,108", 6)


def panama(p):
    p.ellipse(128, 160, 112, 40, "#f0e2b0")
    p.path("M66,160 Q70,70 128,66 Q186,70 190,160 Z", "#f4e8c0")
    p.path("M68,140 Q128,126 188,140 L190,160 Q128,150 66,160 Z", "#3a5a8a", sw=3)


def hat(p, base="#5a4a3a", band="#2a2018"):
    p.ellipse(128, 170, 116, 34, base)
    p.path("M64,170 L72,80 Q128,52 184,80 L192,170 Q128,182 64,170 Z", base)
    p.path("M68,146 Q128,160 188,146 L190,168 Q128,182 66,168 Z", band, sw=3)
    p.path("M100,76 Q128,90 156,76", None, shade(base, -0.3), 4)


def boots(p):
    p.path("M60,30 L130,30 L134,170 L210,180 Q230,200 220,220 L60,220 Z", "#3a6a3a")
    p.rect(54, 206, 172, 20, "#1a2a1a", rx=6)
    p.rect(56, 24, 80, 20, "#2a4a2a", rx=4)
    p.shine("M76,50 L76,180", 8, 0.35)


def headphones(p):
    p.path("M50,150 Q40,40 128,36 Q216,40 206,150", None, sw=16)
    p.path("M50,150 Q40,40 128,36 Q216,40 206,150", None, "#3a3a44", 9)
    p.ellipse(58, 168, 30, 44, "#e03a5a")
    p.ellipse(198, 168, 30, 44, "#e03a5a")
    p.ellipse(58, 168, 14, 26, "#2a2a30", "v", sw=3)
    p.ellipse(198, 168, 14, 26, "#2a2a30", "v", sw=3)


def stereo(p):
    p.rect(24, 70, 208, 130, "#4a4e58", rx=14)
    p.path("M60,70 Q60,40 128,40 Q196,40 196,70", None, sw=8)
    p.circle(72, 140, 36, "#2a2a30")
    p.circle(184, 140, 36, "#2a2a30")
    p.circle(72, 140, 14, "#6a6a70", sw=3)
    p.circle(184, 140, 14, "#6a6a70", sw=3)
    p.rect(106, 100, 44, 30, "#9ac0d0", rx=4, sw=3)
    p.rect(106, 146, 44, 30, "#2a2a30", rx=4, sw=3)


def flashlight(p):
    p.path("M40,110 L150,100 L150,156 L40,146 Z", "#e0b030", "v")
    p.path("M150,92 L200,74 L200,182 L150,164 Z", "#c8ccd0", "v")
    p.ellipse(200, 128, 12, 54, "#fff6b0", "r", sw=4)
    p.s.path("M206,80 L250,50 L250,206 L206,176 Z", "#fff6b0", opacity=0.5)
    p.rect(90, 96, 22, 12, "#3a3a3a", rx=3, sw=3)


def bell(p):
    p.path("M128,30 Q150,30 150,52 Q200,70 200,160 L220,190 L36,190 L56,160 Q56,70 106,52 Q106,30 128,30 Z", "#e0b030", "r")
    p.circle(128, 204, 18, "#c8902a")
    p.line(60, 176, 196, 176, "#a8701a", 4)
    p.shine("M82,90 Q90,70 110,66", 7)


def orden(p):
    p.path("M96,20 L160,20 L150,90 L106,90 Z", "#d03a3a")
    p.line(128, 20, 128, 90, "#f0d040", 6)
    p.poly(star_points(128, 158, 80, 34), "#e0b030")
    p.poly(star_points(128, 158, 40, 18), "#d03a3a", sw=3)


def flaga(p):
    p.line(50, 30, 50, 236, OUTLINE, 10)
    p.line(50, 30, 50, 236, "#a8743a", 5)
    p.path("M54,40 Q100,24 140,44 Q180,64 226,44 L226,140 Q180,160 140,140 Q100,120 54,136 Z", "#d83a3a")
    p.poly(star_points(120, 90, 26, 11), "#f0d040", sw=3)


def kobura(p):
    p.path("M70,40 L170,40 Q200,40 200,80 L190,220 Q130,236 80,220 L66,80 Z", "#6a4a2a")
    p.path("M66,40 L200,40 L200,100 Q130,120 66,100 Z", "#7a5a34")
    p.circle(133, 96, 10, "#c8a050", sw=3)
    p.line(90, 140, 90, 200, "#4a3018", 3, 0.8)
    p.line(176, 140, 176, 200, "#4a3018", 3, 0.8)


def furajka(p):  # army cap
    p.path("M40,130 Q40,60 128,60 Q216,60 216,130 Z", "#4a5a3a")
    p.rect(50, 120, 156, 32, "#d03a3a", rx=6)
    p.path("M40,150 Q128,170 216,150 L236,178 Q128,210 20,178 Z", "#1e2218")
    p.poly(star_points(128, 100, 18, 8), "#f0c030", sw=3)


def prajka(p):  # army belt buckle
    p.rect(14, 100, 228, 56, "#6a4a2a", rx=8)
    p.rect(70, 70, 116, 116, "#e0b030", rx=10)
    p.poly(star_points(128, 128, 40, 17), "#c8902a", sw=4)


def katana(p):
    p.path("M60,190 Q130,120 236,30 Q200,90 70,200 Z", "#dfe4e8", "h")
    p.line(60, 190, 40, 210, OUTLINE, 22)
    p.line(60, 190, 40, 210, "#2a2a2a", 16)
    for i in range(4):
        p.line(56 - i * 5, 198 - i * 5, 48 - i * 5, 190 - i * 5, "#d8c060", 3)
    p.line(10, 240, 40, 210, OUTLINE, 22)
    p.line(12, 238, 40, 210, "#3a2a6a", 14)
    p.ellipse(64, 186, 22, 10, "#c8a050", rot=-45, sw=4)


def dogu(p):
    statuette(p, "#b87a4a")
    p.ellipse(114, 88, 14, 6, "#3a2418", "v", sw=2)
    p.ellipse(142, 88, 14, 6, "#3a2418", "v", sw=2)


def hotey(p):
    p.ellipse(128, 170, 86, 60, "#e0b030")
    p.circle(128, 90, 50, "#f0c040")
    p.path("M100,90 Q110,80 118,90 M138,90 Q146,80 156,90", None, sw=4)
    p.path("M100,110 Q128,138 156,110", None, sw=4)
    p.ellipse(128, 176, 26, 20, "#f6d060")
    p.rect(60, 214, 136, 20, "#a06a1a", rx=4)


def vaza(p):
    p.path("M100,30 L156,30 L150,60 Q220,100 196,180 Q180,226 128,230 Q76,226 60,180 Q36,100 106,60 Z", "#f4f4f4", "r")
    p.rect(96, 24, 64, 14, "#2a5ab0", rx=4, sw=4)
    p.path("M70,130 Q100,100 128,130 Q156,160 186,130", None, "#2a5ab0", 8)
    p.path("M80,170 Q128,190 176,170", None, "#2a5ab0", 6)
    p.s.circle(128, 100, 12, "#2a5ab0")


def suriken(p):
    p.poly(star_points(128, 128, 104, 30, 4, -45), "#a8b0b8", "r")
    p.circle(128, 128, 16, "#3a3e44", sw=4)
    p.shine("M90,90 L110,110", 6)


def pirathook(p):
    p.path("M128,30 L128,150 Q128,210 80,200 Q40,190 50,150", None, sw=18)
    p.path("M128,30 L128,150 Q128,210 80,200 Q40,190 50,150", None, "#c8ccd0", 10)
    p.poly([(40, 150), (50, 130), (62, 152)], "#c8ccd0", sw=4)
    p.rect(96, 20, 64, 40, "#6a3a1a", rx=10)


def token(p, base="#e0b030"):
    p.circle(128, 128, 96, base)
    p.circle(128, 128, 76, shade(base, 0.15), sw=3)
    skull_small(p, 128, 124, 0.5)
    p.shine("M70,80 Q90,50 128,44", 7)


def skull_small(p, cx, cy, k):
    s = p.s
    s.path(f"M{num(cx - 40 * k)},{num(cy)} Q{num(cx - 44 * k)},{num(cy - 70 * k)} {num(cx)},{num(cy - 70 * k)} "
           f"Q{num(cx + 44 * k)},{num(cy - 70 * k)} {num(cx + 40 * k)},{num(cy)} L{num(cx + 24 * k)},{num(cy + 40 * k)} "
           f"L{num(cx - 24 * k)},{num(cy + 40 * k)} Z", "#f4eedc", OUTLINE, 4)
    s.circle(cx - 16 * k, cy - 16 * k, 11 * k, OUTLINE)
    s.circle(cx + 16 * k, cy - 16 * k, 11 * k, OUTLINE)
    s.line(cx - 60 * k, cy + 60 * k, cx + 60 * k, cy + 90 * k, OUTLINE, 9 * k)
    s.line(cx + 60 * k, cy + 60 * k, cx - 60 * k, cy + 90 * k, OUTLINE, 9 * k)


def cockedhat(p):
    p.path("M20,170 Q60,60 128,60 Q196,60 236,170 Q128,140 20,170 Z", "#2a2a30")
    p.path("M30,160 Q128,130 226,160", None, "#e0b030", 5)
    skull_small(p, 128, 110, 0.45)


def musket(p):
    p.line(20, 200, 236, 60, OUTLINE, 14)
    p.line(20, 200, 236, 60, "#7a7e84", 7)
    p.path("M20,210 L110,150 L120,170 L60,230 Q30,240 20,210 Z", "#8a5a2a")
    p.rect(110, 140, 30, 16, "#c8a050", rx=3, sw=3)
    p.path("M120,160 Q110,190 130,190", None, sw=4)


def spyglass(p):
    p.path("M30,170 L110,140 L118,170 L40,200 Z", "#8a5a2a")
    p.path("M110,136 L180,110 L188,136 L118,166 Z", "#e0b030")
    p.path("M180,104 L230,86 L240,114 L188,140 Z", "#c8902a")
    p.ellipse(236, 100, 6, 16, "#9ad0f0", rot=-20, sw=3)
    p.shine("M50,174 L100,156", 5)


def wrench(p):
    p.line(60, 200, 180, 80, OUTLINE, 30)
    p.line(60, 200, 180, 80, "#9aa0a6", 20)
    p.path("M170,40 Q230,30 226,90 L200,80 L180,100 L190,126 Q130,130 150,70 Z", "#9aa0a6")
    p.circle(58, 202, 22, "#9aa0a6")
    p.circle(58, 202, 9, "#40444a", sw=3)
    p.rust(120, 140, 40, 10)


def handsaw(p):
    p.path("M90,60 L236,170 L230,196 L70,120 Z", "#c0c4c8")
    for i in range(14):
        x = 86 + i * 10.5
        y = 120 + i * 5.3
        p.s.path(f"M{num(x)},{num(y)} l6,10 l6,-6", None, OUTLINE, 2.5)
    p.path("M20,40 L100,40 L110,130 L40,120 Z", "#8a4a2a")
    p.ellipse(64, 80, 18, 14, "#3a2a1e", "v", sw=3)
    p.rust(160, 140, 50, 10)


def pliers(p):
    p.path("M128,120 L60,230 L80,236 L138,130", "#d03a3a")
    p.path("M128,120 L196,230 L176,236 L118,130", "#d03a3a")
    p.path("M118,130 L100,30 L124,24 L134,120", "#8a9096")
    p.path("M138,130 L156,30 L132,24 L122,120", "#8a9096")
    p.circle(128, 126, 12, "#6a6e74", sw=3)
    p.rust(128, 80, 30, 6)


def screwdriver(p):
    p.line(110, 140, 220, 30, OUTLINE, 16)
    p.line(110, 140, 220, 30, "#a8acb0", 9)
    p.path("M36,216 L110,140 Q124,126 134,136 Q144,146 130,160 L56,236 Q40,240 36,216 Z", "#e8b830")
    p.line(60, 200, 100, 160, "#a8801a", 3)


def scissors(p):
    p.path("M128,128 L230,40", None, sw=14)
    p.path("M128,128 L230,40", None, "#a8acb0", 8)
    p.path("M128,128 L230,110", None, sw=14)
    p.path("M128,128 L230,110", None, "#a8acb0", 8)
    p.circle(76, 96, 34, None, sw=14)
    p.s.circle(76, 96, 34, "none", "#e03a3a", 8)
    p.circle(76, 170, 34, None, sw=14)
    p.s.circle(76, 170, 34, "none", "#e03a3a", 8)
    p.rust(180, 80, 40, 8)


def roulette(p):  # measuring tape
    p.rect(40, 60, 140, 140, "#f0c020", rx=26)
    p.circle(110, 130, 34, "#2a2a2a")
    p.rect(170, 170, 80, 24, "#f6e890", rx=2, sw=4)
    for x in range(180, 250, 10):
        p.line(x, 172, x, 182, OUTLINE, 2)
    p.rect(90, 190, 30, 16, "#2a2a2a", rx=4, sw=3)


def toiletseat(p):
    p.path("M60,40 L196,40 L196,90 L60,90 Z", "#f4f4f4", "h")
    p.ellipse(128, 160, 84, 76, "#f4f4f4")
    p.ellipse(128, 166, 50, 46, "#8ab0c8", "r")
    p.shine("M70,130 Q80,100 110,92")


def spear(p):
    p.line(20, 236, 200, 56, OUTLINE, 14)
    p.line(20, 236, 200, 56, "#a8743a", 8)
    p.path("M190,66 L240,16 L220,80 L206,76 Z", "#b0b4a0")
    p.path("M176,80 L198,58", None, "#d03a3a", 8)


def shield(p):
    p.ellipse(128, 128, 84, 112, "#a8603a")
    p.ellipse(128, 128, 60, 88, "#f0e0c0", "r", sw=3)
    p.path("M128,40 L128,216", None, sw=6)
    p.path("M90,70 L166,186 M166,70 L90,186", None, "#a8603a", 6)
    p.circle(128, 128, 16, "#6a3a1a", sw=3)


def amulet(p, gem="#3ad0c0"):
    p.path("M50,30 Q128,150 206,30", None, "#c8a050", 5)
    p.path("M128,96 L176,150 L128,230 L80,150 Z", "#e0b030")
    p.poly([(128, 130), (150, 156), (128, 196), (106, 156)], gem)
    p.shine("M110,140 L126,120", 5)


def drum(p):
    p.path("M60,60 L196,60 L170,150 L190,230 L66,230 L86,150 Z", "#8a5a2a", "h")
    p.ellipse(128, 60, 68, 20, "#f0e0c0")
    for i in range(7):
        x = 70 + i * 19
        p.line(x, 68, x + 6, 140, "#e8d8a0", 3)
    p.path("M86,150 L170,150", None, sw=4)
    for i in range(5):
        p.poly([(84 + i * 20, 180), (94 + i * 20, 200), (104 + i * 20, 180)], "#d03a3a", sw=2)


def necklace(p):
    p.path("M40,40 Q128,200 216,40", None, "#5a3a1a", 4)
    for i in range(9):
        t = i / 8
        x = 40 + 176 * t
        y = 40 + 160 * 4 * t * (1 - t) * 0.9
        p.poly([(x - 7, y), (x, y + 34 - abs(i - 4) * 3), (x + 7, y)], "#f4eedc", sw=3)
    p.circle(128, 176, 14, "#d03a3a", sw=3)


def shamanmask(p):
    ritualmask(p, "#3a5a8a", "#f0d040")
    for x in (60, 128, 196):
        p.path(f"M{x},56 L{x - 10},10 L{x + 10},10 Z", "#d03a3a", sw=3)


def bow(p):
    p.path("M70,20 Q200,128 70,236", None, sw=14)
    p.path("M70,20 Q200,128 70,236", None, "#a8743a", 8)
    p.line(70, 20, 70, 236, "#f0f0e0", 2.5)
    p.line(60, 128, 236, 128, OUTLINE, 5)
    p.poly([(236, 128), (216, 118), (216, 138)], "#b0b4a0", sw=3)
    p.poly([(70, 128), (56, 116), (56, 140)], "#d03a3a", sw=3)


def fan(p):
    for i in range(9):
        a = math.pi * (1.15 + i * 0.7 / 8)
        p.line(128, 210, 128 + 150 * math.cos(a), 210 + 150 * math.sin(a), "#5a3a1a", 4)
    p.path("M128,210 L28,110 Q128,20 228,110 Z", "#e04a4a", "r")
    p.path("M60,120 Q128,60 196,120", None, "#f0d040", 5)
    p.s.circle(128, 110, 14, "#f0d040")
    p.circle(128, 210, 10, "#c8a050", sw=3)


def hatchina(p):
    p.path("M10,170 L128,50 L246,170 Q128,196 10,170 Z", "#e8c878", "v")
    for i in range(6):
        p.line(128, 54, 20 + i * 43, 172, "#b8984a", 3)
    p.path("M80,176 Q128,226 176,176", None, "#d03a3a", 4)


def umbrella(p):
    p.path("M20,130 Q128,10 236,130 Q210,116 182,130 Q155,116 128,130 Q101,116 74,130 Q47,116 20,130 Z", "#e04a4a", "v")
    for x in (74, 128, 182):
        p.line(128, 40, x, 130, "#a82a2a", 3)
    p.path("M128,130 L128,220 Q128,240 110,236", None, sw=8)
    p.path("M128,130 L128,220 Q128,240 110,236", None, "#a8743a", 4)


def moneyamulet(p):
    p.circle(128, 128, 90, "#e0b030")
    p.rect(104, 104, 48, 48, "#8a4a10", rx=2)
    for i in range(8):
        a = 2 * math.pi * i / 8
        p.s.circle(128 + 66 * math.cos(a), 128 + 66 * math.sin(a), 5, "#a86a10")
    p.path("M128,20 L128,38", None, "#d03a3a", 8)


def golddragon(p):
    pts = [(40 + i * 12, 150 + 40 * math.sin(i * 0.7)) for i in range(15)]
    top = [(x, y - 22 + i * 0.6) for i, (x, y) in enumerate(pts)]
    bot = [(x, y + 22 - i * 0.6) for i, (x, y) in enumerate(pts)]
    p.poly(top + [(226, 100)] + list(reversed(bot)), "#f0c030", smooth=True)
    for i in range(1, 14, 2):
        x, y = top[i]
        p.poly([(x - 6, y + 2), (x, y - 16), (x + 6, y + 2)], "#e08a10", sw=3)
    p.circle(214, 104, 22, "#f0c030")
    p.s.circle(220, 96, 5, "#d03a3a")
    p.path("M230,110 Q250,130 240,140", None, sw=3)


def moneytoad(p):
    p.ellipse(128, 160, 90, 60, "#d8a028")
    p.circle(92, 96, 24, "#d8a028")
    p.circle(164, 96, 24, "#d8a028")
    p.s.circle(92, 96, 9, OUTLINE)
    p.s.circle(164, 96, 9, OUTLINE)
    p.path("M80,150 Q128,180 176,150", None, sw=4)
    p.circle(128, 180, 20, "#f0d040")
    p.rect(122, 174, 12, 12, "#8a5a10", rx=1, sw=2)
    for x, y in ((70, 130), (180, 170), (110, 200)):
        p.s.circle(x, y, 7, "#a06a10", opacity=0.7)


def ahelmet(p):
    p.circle(128, 118, 96, "#c8d0e0", "r")
    p.path("M52,110 Q128,60 204,110 L196,160 Q128,190 60,160 Z", "#2a1a4a", "r")
    p.s.path("M70,110 Q100,90 130,92", None, "#a8f0ff", 6, 0.7)
    p.rect(76, 196, 104, 28, "#8a96b0", rx=8)
    p.line(128, 22, 128, 2, OUTLINE, 6)
    p.circle(128, 8, 8, "#7affa0", sw=3)


def afood(p):  # alien ration tube
    p.path("M70,40 L186,40 L200,190 L128,230 L56,190 Z", "#8aeaa0", "h")
    p.rect(100, 14, 56, 30, "#6a3ad0", rx=6)
    for x, y in ((100, 100), (150, 130), (120, 170)):
        p.circle(x, y, 14, "#d0ff6a", sw=3)


def aglove(p):
    p.path("M70,230 L70,130 L60,70 Q60,56 74,58 L86,110 L90,40 Q92,26 106,30 L112,104 L122,30 Q126,18 140,24 L140,106 "
           "L156,44 Q162,32 174,38 L166,120 L196,100 Q214,96 210,116 L170,180 L166,230 Z", "#8a6ad0")
    p.rect(64, 210, 108, 28, "#3a2a6a", rx=6)
    p.circle(118, 160, 16, "#7affe0", sw=3)


def blaster(p):
    p.path("M40,80 L190,70 Q226,76 226,100 L226,110 L120,120 L40,120 Z", "#d0d8e8")
    p.path("M70,118 L54,200 L96,208 L116,120 Z", "#5a3ad0")
    p.rect(196, 82, 40, 20, "#7affe0", rx=8)
    p.circle(110, 96, 12, "#ff5ab0", sw=3)
    p.s.circle(240, 92, 16, p.s.radial([(0, "#7affe0", 0.9), (1, "#7affe0", 0)]))


def meteorite(p):
    pts = circle_points(128, 140, 86, 74, 11, 0.3, [0.05, -0.1, 0.12, -0.05, 0.08, -0.12, 0.1, 0.0, -0.08, 0.06, -0.03])
    p.s.path("M200,80 L250,20 M180,66 L220,6 M210,100 L250,60", None, "#ffb040", 10, 0.6)
    p.poly(pts, "#5a4a44", "r")
    for x, y, r in ((100, 120, 14), (150, 160, 18), (140, 100, 9), (96, 176, 10)):
        p.s.circle(x, y, r, "#3a2e2a", OUTLINE, 2.5)
    p.s.circle(170, 120, 8, "#ff8a3a", opacity=0.8)


def pressgauge(p):
    p.circle(128, 112, 86, "#c8ccd0")
    p.circle(128, 112, 68, "#f8f8f0", "r", sw=3)
    p.path("M80,150 A60,60 0 1,1 176,150", None, sw=3)
    p.path("M150,80 A50,50 0 0,1 176,150", None, "#e03a3a", 6)
    p.line(128, 112, 90, 80, OUTLINE, 5)
    p.rect(112, 196, 32, 44, "#c8a050", rx=4)


def asdetail(p):  # a piece of an alien ship
    p.path("M40,160 L90,50 L210,70 L230,170 L140,220 Z", "#a8b0c8", "r")
    p.path("M90,90 L190,100 L200,160 L120,180 Z", "#5a6a8a", "r", sw=3)
    for x, y in ((110, 120), (150, 130), (170, 150)):
        p.s.circle(x, y, 8, "#7affe0", OUTLINE, 2)
    p.path("M60,160 L40,200 M100,200 L80,240", None, "#ff8a3a", 5)


FINDS = {
    "Shoe": shoe, "Bottle": bottle, "Bucket": bucket, "Skull": skull, "GasMask": gasmask,
    "ChildrenToy": childrentoy, "Tire": tire, "Phone": phone, "RustyCan": rustycan, "RitualRing": ritualring,
    "OldClock": oldclock, "UnknownStatuette": statuette, "WoodenSteeringWheel": steeringwheel, "Slipper": slipper,
    "Flipper": flipper, "DivingMask": divingmask, "RitualMask": ritualmask, "WristWatch": wristwatch,
    "Seashell": lambda p: seashell(p, "#f2b48a", 0), "GoldRing": ring, "ShipCompass": compass,
    "OldDosimeter": dosimeter, "OldKnife": knife, "DecrepitSuitcase": suitcase, "GameElectro": gameelectro,
    "Seaweed": seaweed, "Underpants": underpants, "Oldcupholder": cupholder, "WoolUnderwear": wool,
    "RustyPropeller": propeller, "OldKettle": kettle, "Aid": aid, "OldRadio": radio, "OldSled": sled,
    "RustyRevolver": revolver, "TeddyBear": teddy, "Sock": sock, "Goggles": goggles, "Panama": panama,
    "RitualBowl": None, "Hat": hat, "Boots": boots, "Headphones": headphones, "StereoPlayer": stereo,
    "Seashell2": lambda p: seashell(p, "#f4d0c0", 1), "Seashell3": lambda p: seashell(p, "#e8c890", 2),
    "Seashell4": lambda p: seashell(p, "#c8905a", 3), "Seashell5": lambda p: seashell(p, "#e8d8c0", 4),
    "Seashell6": lambda p: seashell(p, "#3a4a6a", 5), "Flashlight": flashlight, "Bell": bell, "Orden": orden,
    "Flaga": flaga, "Kobura": kobura, "ArmyKompas": lambda p: compass(p, "#4a5a3a", "#e8e4c8", False),
    "ArmyFurajka": furajka, "ArmyPrajka": prajka, "Katana": katana, "DoguFigure": dogu, "HoteyFigure": hotey,
    "JapanVaza": vaza, "Suriken": suriken, "PiratCompas": lambda p: compass(p, "#8a5a2a", "#f0e0b0", True),
    "PiratHook": pirathook, "PirateToken": token, "CockedHat": cockedhat, "Musket": musket, "Spyglass": spyglass,
    "RustyWrench": wrench, "RustyHandSaw": handsaw, "RustyPliers": pliers, "OldScrewdriver": screwdriver,
    "RustyScissors": scissors, "BuildingRoulette": roulette, "ToiletSeat": toiletseat,
    "PlemennayaMaska": lambda p: ritualmask(p, "#6a3a1a", "#f0f0f0"), "AncientSpear": spear,
    "AncientShield": shield, "AmuletZar": amulet, "DrumJambey": drum, "HunterNecklace": necklace,
    "ShamanMask": shamanmask, "HuntingBow": bow, "FanChina": fan, "HatChina": hatchina, "UmbrellaChina": umbrella,
    "MoneyAmulet": moneyamulet, "GoldDragon": golddragon, "MoneyToad": moneytoad, "AHelmet": ahelmet,
    "AFood": afood, "AGlove": aglove, "Blaster": blaster, "Meteorite": meteorite, "PressGauge": pressgauge,
    "ASDetail": asdetail,
}


def ritualbowl(p):
    p.path("M30,110 L226,110 Q220,200 128,210 Q36,200 30,110 Z", "#a8743a", "r")
    p.ellipse(128, 110, 98, 22, "#6a4020", "v")
    for i in range(5):
        p.poly([(60 + i * 34, 140), (74 + i * 34, 160), (88 + i * 34, 140)], "#f0d040", sw=2.5)
    p.rect(96, 206, 64, 18, "#8a5a2a", rx=4)


FINDS["RitualBowl"] = ritualbowl


def paint(name):
    p = Pic(name)
    FINDS[name](p)
    return p.s

"""Location backdrops (1920x1080: sky above, the far shore at the horizon around y=430, water below),
their night overlays, and the four continent maps with the button position of every location."""

import math
import random

from svg import Svg, OUTLINE, shade, mix, num, smooth_d, poly_d, star_points

W, H = 1920, 1080
HORIZON = 430

# kind: sky top, sky horizon, water near horizon, deep water, shore style, extras
STYLES = {
    "pond":     ("#5ab4f0", "#d8f0ff", "#6ab0c8", "#1e5a78", "deciduous", ["reeds", "lilies"]),
    "river":    ("#4aa8ec", "#d0ecff", "#5aa8c0", "#1a5270", "deciduous", ["reeds"]),
    "lake":     ("#3a9ae8", "#c8e8ff", "#4a9ac8", "#123e6a", "pines", ["rocks"]),
    "delta":    ("#5ab0e8", "#f0ecd0", "#6aa8a8", "#1e5060", "reedbeds", ["reeds", "reeds2"]),
    "sea":      ("#2a90e8", "#c8ecff", "#3aa0d8", "#0a3a78", "cliffs", ["rocks"]),
    "rocky":    ("#4a98d8", "#d8e8f0", "#4a88b0", "#12385a", "rockpines", ["rocks"]),
    "taiga":    ("#4a90d0", "#d8e8f0", "#4a8aa8", "#123a50", "taiga", ["rocks"]),
    "mountain": ("#2a88e0", "#d0ecff", "#3aa8c8", "#0a4a6a", "mountains", ["rocks"]),
    "swamp":    ("#7aa8c0", "#e0e8d0", "#5a7a5a", "#1e3a2a", "swamp", ["reeds", "lilies"]),
    "tropic":   ("#1aa0f0", "#d0f4ff", "#3ad0d8", "#0a6a9a", "palms", ["sand"]),
    "jungle":   ("#4ab0e0", "#e0f4e0", "#6a8a5a", "#2a3a1a", "jungle", ["lilies"]),
    "blackwater": ("#4aa0d8", "#f0e8d0", "#5a4a2a", "#1a1208", "jungle", []),
    "savanna":  ("#3aa0e8", "#fff0c8", "#5aa0b0", "#1a4a5a", "savanna", ["reeds"]),
    "rift":     ("#3a98e0", "#f0e8c8", "#3a90b8", "#0a2a5a", "riftwalls", ["rocks"]),
    "rapids":   ("#5aa8d8", "#e8f4e0", "#6a9a8a", "#1e4a3a", "jungle", ["rapids", "rocks"]),
    "wildcoast": ("#7a98b0", "#e8e0d0", "#4a7a90", "#12304a", "dunes", ["wreck", "rocks"]),
    "coldsea":  ("#5a90c0", "#e0ecf4", "#4a80a0", "#10304a", "snowpeaks", ["rocks", "ice"]),
    "alien":    ("#2a0a4a", "#ff8ad8", "#7a3ab0", "#1a0a3a", "alien", ["crystals"]),
}

LOCATION_STYLE = {
    "Location_0": "pond", "Location_1": "river", "Location_2": "river", "Location_3": "lake", "Location_4": "delta",
    "Location_5": "sea", "Location_6": "rocky", "Location_7": "taiga", "Location_8": "mountain", "Location_9": "taiga",
    "Location_10": "lake", "Location_11": "swamp", "Location_12": "tropic", "Location_13": "lake",
    "Location_14": "mountain", "Location_15": "coldsea", "Location_16": "taiga", "Location_17": "swamp",
    "Location_18": "river", "Location_19": "mountain", "Location_20": "swamp", "Location_21": "jungle",
    "Location_22": "blackwater", "Location_23": "jungle", "Location_24": "tropic", "Location_25": "jungle",
    "Location_26": "delta", "Location_27": "savanna", "Location_28": "savanna", "Location_29": "savanna",
    "Location_30": "rift", "Location_31": "rapids", "Location_32": "wildcoast", "Location_33": "alien",
}


class Scene:
    def __init__(self, lid):
        self.s = Svg(W, H)
        self.rng = random.Random("place:" + lid)

    def ridge(self, y, amp, step, fill, top=None, seed_jitter=1.0, base=HORIZON + 10, op=None, sharp=False):
        pts = [(-20, base)]
        x = -20
        while x < W + 40:
            pts.append((x, y - self.rng.uniform(0, amp) * seed_jitter))
            x += step * self.rng.uniform(0.6, 1.4)
        pts.append((W + 40, base))
        if sharp:
            self.s.path(poly_d(pts), fill, opacity=op)
        else:
            self.s.path(smooth_d(pts[1:-1], closed=False) + f" L{W + 40},{base} L-20,{base} Z", fill, opacity=op)

    def tree_deciduous(self, x, y, h, col):
        s = self.s
        s.rect(x - h * 0.04, y - h * 0.4, h * 0.08, h * 0.4, 0, "#5a3a22")
        for dx, dy, r in ((0, -0.62, 0.3), (-0.18, -0.48, 0.22), (0.18, -0.5, 0.22)):
            s.circle(x + dx * h, y + dy * h, r * h, col)
        s.circle(x - 0.08 * h, y - 0.7 * h, 0.12 * h, shade(col, 0.2), opacity=0.6)

    def tree_pine(self, x, y, h, col):
        s = self.s
        s.rect(x - h * 0.03, y - h * 0.15, h * 0.06, h * 0.15, 0, "#4a3020")
        for i in range(3):
            w = h * (0.28 - i * 0.06)
            yb = y - h * (0.1 + i * 0.25)
            s.path(f"M{num(x - w)},{num(yb)} L{num(x)},{num(yb - h * 0.4)} L{num(x + w)},{num(yb)} Z", shade(col, -0.05 * i))

    def tree_palm(self, x, y, h, col):
        s = self.s
        s.path(f"M{num(x)},{num(y)} Q{num(x + h * 0.1)},{num(y - h * 0.5)} {num(x + h * 0.05)},{num(y - h)}", None, "#7a5a32", h * 0.05)
        for a in (-150, -120, -60, -30, -90):
            r = math.radians(a)
            tx, ty = x + h * 0.05 + h * 0.45 * math.cos(r), y - h + h * 0.3 * math.sin(r) + h * 0.15
            s.path(f"M{num(x + h * 0.05)},{num(y - h)} Q{num((x + tx) / 2)},{num(y - h - h * 0.2)} {num(tx)},{num(ty)}",
                   None, col, h * 0.07)

    def tree_acacia(self, x, y, h, col):
        s = self.s
        s.path(f"M{num(x)},{num(y)} L{num(x + h * 0.05)},{num(y - h * 0.6)} M{num(x + h * 0.05)},{num(y - h * 0.6)} "
               f"L{num(x - h * 0.2)},{num(y - h * 0.8)} M{num(x + h * 0.05)},{num(y - h * 0.6)} L{num(x + h * 0.3)},{num(y - h * 0.8)}",
               None, "#5a3a22", h * 0.04)
        s.ellipse(x + h * 0.05, y - h * 0.85, h * 0.5, h * 0.1, col)

    def shore(self, style):
        s, rng = self.s, self.rng
        y = HORIZON
        land = {"deciduous": "#5a9a3a", "pines": "#3a6a3a", "taiga": "#2e5a34", "reedbeds": "#8a9a4a",
                "cliffs": "#9a8a6a", "rockpines": "#6a7a6a", "mountains": "#4a7a4a", "swamp": "#4a6a3a",
                "palms": "#e8d8a0", "jungle": "#2a6a2a", "savanna": "#c8a860", "riftwalls": "#8a7a5a",
                "dunes": "#d8c090", "snowpeaks": "#5a6a70", "alien": "#3a1a5a"}[style]
        if style in ("mountains", "snowpeaks", "riftwalls"):
            peaks = [(-40, y)]
            x = -40
            while x < W + 80:
                peaks.append((x + rng.uniform(80, 160), y - rng.uniform(160, 300)))
                x += rng.uniform(220, 380)
                peaks.append((x, y - rng.uniform(40, 120)))
            peaks.append((W + 80, y))
            col = "#7a8aa0" if style != "riftwalls" else "#a88a6a"
            s.path(poly_d(peaks), s.linear([(0, shade(col, 0.2)), (1, shade(col, -0.2))]), None)
            if style != "riftwalls":
                for px, py in peaks[1:-1]:
                    if py < y - 150:
                        s.path(f"M{num(px)},{num(py)} L{num(px - 50)},{num(py + 70)} L{num(px - 15)},{num(py + 55)} "
                               f"L{num(px + 10)},{num(py + 75)} L{num(px + 50)},{num(py + 70)} Z", "#ffffff", opacity=0.92)
        elif style == "cliffs":
            s.path(f"M-20,{y} L-20,{y - 120} Q200,{y - 160} 420,{y - 110} L560,{y - 40} L700,{y} Z", "#a8906a")
            s.path(f"M1300,{y} L1420,{y - 90} Q1650,{y - 150} 1940,{y - 140} L1940,{y} Z", "#9a8060")
        elif style == "alien":
            for i in range(9):
                x = 80 + i * 220 + rng.uniform(-40, 40)
                h = rng.uniform(120, 280)
                s.path(f"M{num(x - 30)},{y} Q{num(x - 10)},{num(y - h * 0.6)} {num(x)},{num(y - h)} "
                       f"Q{num(x + 10)},{num(y - h * 0.6)} {num(x + 30)},{y} Z", "#5a2a8a")
                s.circle(x, y - h, 14, "#7affe0", opacity=0.9)
            s.circle(1500, 180, 120, s.radial([(0, "#ffd0f0"), (1, "#c86ad0")]), None)
            s.ellipse(1500, 180, 210, 30, "none", "#ffe0ff", 8, 0.7, rotate=-12)
            s.circle(400, 120, 50, "#a8f0ff", opacity=0.9)
        self.ridge(y - 40, 30, 120, shade(land, 0.15), base=y + 8)
        count = 70
        for i in range(count):
            x = -20 + i * (W + 40) / count + rng.uniform(-10, 10)
            h = rng.uniform(60, 120)
            base = y + 4
            if style == "deciduous":
                self.tree_deciduous(x, base, h, rng.choice(["#3a8a3a", "#4a9a3a", "#2e7a34"]))
            elif style in ("pines", "rockpines"):
                self.tree_pine(x, base, h * 1.2, rng.choice(["#2a5a3a", "#1e4a30"]))
            elif style == "taiga":
                self.tree_pine(x, base, h * 1.5, rng.choice(["#1e4a2e", "#2a5a34", "#183e28"]))
            elif style == "mountains" and i % 2 == 0:
                self.tree_pine(x, base, h * 0.8, "#2a5a3a")
            elif style == "palms" and i % 5 == 0:
                self.tree_palm(x, base, h * 1.6, "#2a8a3a")
            elif style == "jungle":
                self.tree_deciduous(x, base, h * 1.6, rng.choice(["#1e6a2a", "#2a7a2a", "#186028"]))
                if i % 7 == 0:
                    self.tree_palm(x, base - 20, h * 2.0, "#2a7a3a")
            elif style == "savanna" and i % 6 == 0:
                self.tree_acacia(x, base, h * 1.3, "#5a7a2a")
            elif style in ("reedbeds", "swamp"):
                for k in range(4):
                    xx = x + k * 6
                    s.path(f"M{num(xx)},{base} L{num(xx + 4)},{num(base - h * 0.7)}", None, "#7a8a3a", 4)
                if style == "swamp" and i % 6 == 0:
                    self.tree_deciduous(x, base, h * 1.5, "#3a5a2a")
                    s.path(f"M{num(x - 20)},{num(base - h)} L{num(x - 24)},{num(base - h * 0.5)}", None, "#9aa87a", 4, 0.8)
            elif style == "riftwalls" and i % 8 == 0:
                self.tree_acacia(x, base, h, "#5a7a2a")
            elif style == "snowpeaks" and i % 2 == 0:
                self.tree_pine(x, base, h, "#1e3a2e")
            elif style == "dunes" and i % 9 == 0:
                pass
        if style == "dunes":
            for i in range(6):
                x = i * 380
                s.ellipse(x, y, 300, 60, "#e0c898")
        s.rect(-10, y - 4, W + 20, 22, 0, shade(land, -0.1))

    def water(self, near, deep):
        s = self.s
        s.rect(0, HORIZON, W, H - HORIZON, 0, s.linear([(0, shade(near, 0.2)), (0.15, near), (1, deep)]))
        rng = self.rng
        for i in range(60):
            y = HORIZON + 20 + (i / 60) ** 1.6 * (H - HORIZON - 20)
            x = rng.uniform(0, W)
            w = 30 + (y - HORIZON) * 0.4
            s.path(f"M{num(x - w)},{num(y)} Q{num(x)},{num(y - 4 - (y - HORIZON) * 0.01)} {num(x + w)},{num(y)}", None,
                   "#ffffff", 2 + (y - HORIZON) * 0.006, 0.25)
        # reflection of the shore
        s.rect(0, HORIZON + 14, W, 40, 0, s.linear([(0, "#1a3a2a", 0.35), (1, "#1a3a2a", 0)]))

    def extras(self, extras, style):
        s, rng = self.s, self.rng
        for e in extras:
            if e in ("reeds", "reeds2"):
                for side in ((0, 260), (W - 300, W)) if e == "reeds" else ((700, 900),):
                    for i in range(26):
                        x = rng.uniform(*side)
                        h = rng.uniform(200, 380)
                        base = H + 10
                        s.path(f"M{num(x)},{base} Q{num(x + rng.uniform(-30, 30))},{num(base - h * 0.6)} "
                               f"{num(x + rng.uniform(-40, 40))},{num(base - h)}", None,
                               rng.choice(["#4a7a2a", "#5a8a34", "#3a6a24"]), rng.uniform(6, 10))
                        if i % 4 == 0:
                            s.ellipse(x + 4, base - h * 0.82, 8, 30, "#6a4a24")
            elif e == "lilies":
                for i in range(9):
                    x, y = rng.uniform(100, W - 100), rng.uniform(HORIZON + 200, H - 60)
                    r = 20 + (y - HORIZON) * 0.08
                    a0 = rng.uniform(0, 6)
                    s.path(f"M{num(x)},{num(y)} L{num(x + r * math.cos(a0))},{num(y + r * 0.35 * math.sin(a0))} "
                           f"A{num(r)},{num(r * 0.35)} 0 1,1 {num(x + r * math.cos(a0 + 0.5))},{num(y + r * 0.35 * math.sin(a0 + 0.5))} Z",
                           "#4a9a3a", "#1e4a1e", 2)
                    if i % 3 == 0:
                        s.circle(x, y - 4, r * 0.2, "#ffb0d0", "#8a3a5a", 2)
            elif e == "rocks":
                for x, y, r in ((120, H - 40, 120), (W - 160, H - 30, 150), (W - 420, H - 10, 70)):
                    s.path(f"M{num(x - r)},{num(y + 20)} Q{num(x - r * 0.9)},{num(y - r * 0.6)} {num(x)},{num(y - r * 0.7)} "
                           f"Q{num(x + r * 0.9)},{num(y - r * 0.6)} {num(x + r)},{num(y + 20)} Z",
                           s.linear([(0, "#9aa0a4"), (1, "#4a5054")]), OUTLINE, 4)
            elif e == "sand":
                s.path(f"M0,{H} L0,{H - 90} Q500,{H - 150} 900,{H - 80} Q1300,{H - 30} {W},{H - 100} L{W},{H} Z", "#f0dca0")
            elif e == "rapids":
                for i in range(30):
                    x, y = rng.uniform(0, W), rng.uniform(HORIZON + 40, HORIZON + 260)
                    s.ellipse(x, y, rng.uniform(20, 60), 5, "#ffffff", opacity=0.6)
            elif e == "wreck":
                s.path(f"M1200,{HORIZON + 70} L1500,{HORIZON + 40} L1460,{HORIZON + 100} L1240,{HORIZON + 110} Z", "#5a3a22",
                       OUTLINE, 3)
                s.path(f"M1330,{HORIZON + 60} L1320,{HORIZON - 120} M1320,{HORIZON - 80} L1260,{HORIZON - 60}", None, "#4a2a18", 8)
            elif e == "ice":
                for i in range(5):
                    x, y = rng.uniform(200, W - 200), rng.uniform(HORIZON + 60, HORIZON + 300)
                    s.path(f"M{num(x - 60)},{num(y)} L{num(x - 30)},{num(y - 20)} L{num(x + 40)},{num(y - 16)} L{num(x + 70)},{num(y)} Z",
                           "#f0f8ff", "#8ab0c8", 2)
            elif e == "crystals":
                for x, h in ((120, 420), (260, 300), (W - 160, 460), (W - 300, 280)):
                    s.path(f"M{x - 50},{H} L{x - 20},{H - h} L{x + 20},{H - h * 0.9} L{x + 50},{H} Z",
                           s.linear([(0, "#ffffff"), (1, "#7affe0")], 0, 0, 100, 100), "#3a1a5a", 4, 0.9)


def backdrop(lid):
    style_name = LOCATION_STYLE.get(lid, "lake")
    top, hor, near, deep, shore, extras = STYLES[style_name]
    sc = Scene(lid)
    s = sc.s
    s.rect(0, 0, W, HORIZON + 20, 0, s.linear([(0, top), (1, hor)]))
    if style_name != "alien":
        s.circle(1500, 150, 160, s.radial([(0, "#fff8d0", 0.9), (1, "#fff8d0", 0)]))
        s.circle(1500, 150, 60, "#fff6c0")
        for i in range(5):
            x, y = sc.rng.uniform(100, 1800), sc.rng.uniform(60, 260)
            for dx, dy, r in ((0, 0, 50), (50, 10, 40), (-50, 12, 38), (90, 24, 26), (-90, 26, 24)):
                s.circle(x + dx, y + dy, r, "#ffffff", opacity=0.8)
    sc.shore(shore)
    sc.water(near, deep)
    sc.extras(extras, style_name)
    return s


def night(lid):
    style_name = LOCATION_STYLE.get(lid, "lake")
    s = Svg(W, H)
    rng = random.Random("night:" + lid)
    tint = "#0a0a2a" if style_name != "alien" else "#1a0a2a"
    s.rect(0, 0, W, H, 0, s.linear([(0, tint, 0.78), (0.4, tint, 0.6), (1, tint, 0.55)]))
    for i in range(120):
        x, y = rng.uniform(0, W), rng.uniform(0, HORIZON - 80)
        s.circle(x, y, rng.uniform(1.2, 3.2), "#ffffff", opacity=rng.uniform(0.4, 0.9))
    s.circle(420, 150, 130, s.radial([(0, "#e8f0ff", 0.5), (1, "#e8f0ff", 0)]))
    s.circle(420, 150, 52, "#f4f4e0")
    s.ellipse(420, HORIZON + 160, 30, 200, s.linear([(0, "#f4f4e0", 0.35), (1, "#f4f4e0", 0)]))
    return s


# --- continent maps ----------------------------------------------------------------------------------

MAPS = {
    "eurasia": dict(bounds=(-10, 150, 28, 78), land=[
        (-9, 43), (-9, 37), (0, 38), (3, 43), (8, 44), (12, 42), (16, 38), (19, 40), (23, 37), (27, 37), (36, 36),
        (45, 33), (55, 27), (60, 25), (67, 24), (72, 20), (77, 8), (80, 15), (88, 22), (92, 21), (98, 16), (105, 10),
        (107, 16), (110, 20), (117, 23), (121, 30), (122, 37), (121, 40), (126, 38), (129, 35), (129, 42), (135, 43),
        (141, 48), (140, 53), (137, 54), (141, 59), (155, 59), (163, 60), (170, 65), (180, 66), (180, 70), (160, 70),
        (140, 72), (130, 71), (113, 74), (105, 78), (95, 76), (80, 73), (70, 73), (68, 68), (60, 69), (50, 68),
        (44, 68), (40, 66), (35, 69), (28, 71), (20, 70), (14, 67), (8, 63), (5, 60), (8, 58), (12, 56), (10, 54),
        (8, 54), (4, 52), (2, 51), (-2, 49), (-4, 48), (-1, 46), (-2, 44)],
        water=[[(10, 54), (14, 54), (21, 55), (21, 57), (24, 57), (24, 60), (29, 60), (22, 60), (21, 63), (25, 65),
                (22, 66), (18, 63), (17, 60), (19, 59), (16, 56), (12, 56)],
               [(28, 41), (28, 44), (30, 46), (33, 46), (36, 45), (38, 47), (39, 47), (41, 42), (36, 41), (32, 41)],
               [(47, 45), (50, 47), (53, 46), (53, 42), (54, 37), (50, 37), (49, 39), (50, 41), (47, 43)],
               [(29.5, 60), (32, 60.5), (33, 61.5), (31, 61.8), (30, 61)]],
        islands=[[(-5, 50), (1, 51), (-1, 55), (-3, 58), (-6, 57), (-4, 54), (-3, 51)],
                 [(130, 31), (135, 34), (140, 35), (142, 40), (141, 45), (139, 42), (136, 36), (131, 34)],
                 [(142, 46), (143, 50), (143, 54), (142, 52), (141.5, 48)]],
        places={"Location_0": (38, 55.5), "Location_1": (33, 53.5), "Location_2": (42, 55), "Location_3": (33, 57.5),
                "Location_4": (48, 46.5), "Location_5": (38.5, 44.2), "Location_6": (30.5, 61.6),
                "Location_7": (92, 60), "Location_8": (87.5, 51.5), "Location_9": (135, 48.5)}),
    "north_america": dict(bounds=(-170, -50, 14, 72), land=[
        (-168, 66), (-162, 70), (-156, 71), (-140, 70), (-128, 70), (-115, 68), (-100, 68), (-90, 69), (-82, 66),
        (-78, 62), (-72, 62), (-65, 60), (-61, 56), (-56, 52), (-60, 47), (-65, 44), (-70, 42), (-74, 40),
        (-76, 37), (-76, 35), (-81, 31), (-80, 27), (-80, 25), (-81.5, 25), (-82, 27), (-83, 29), (-85, 30),
        (-89, 30), (-94, 29.5), (-97, 27), (-97, 22), (-95, 18.5), (-91, 19), (-87, 21), (-88, 16), (-84, 15),
        (-83, 10), (-86, 12), (-92, 14), (-96, 16), (-105, 20), (-106, 23), (-110, 23), (-112, 29), (-115, 30),
        (-117, 32.5), (-121, 35), (-124, 40), (-124, 46), (-124, 48), (-128, 51), (-133, 55), (-138, 59), (-146, 61),
        (-152, 59), (-158, 57), (-162, 56), (-160, 59), (-162, 60), (-166, 62), (-165, 64)],
        water=[[(-94, 59), (-92, 57), (-82, 55), (-79, 52), (-78, 58), (-77, 61), (-82, 64), (-88, 64), (-94, 61)],
               [(-92, 46.5), (-88, 47), (-85, 47.5), (-84.5, 46.5), (-88, 46.5)],
               [(-87.5, 46), (-86, 45), (-87, 42), (-87.8, 43)],
               [(-84, 46), (-81, 45.5), (-82, 43.5), (-83.5, 44)],
               [(-83, 42), (-79, 43), (-78.5, 42.5), (-82, 41.5)]],
        islands=[[(-80, 70), (-70, 68), (-62, 66), (-68, 62), (-78, 64)],
                 [(-110, 72), (-95, 72), (-100, 70), (-112, 70)]],
        places={"Location_10": (-94, 46.8), "Location_11": (-91, 30.6), "Location_12": (-81.4, 24.6),
                "Location_13": (-83, 45), "Location_14": (-106, 40), "Location_15": (-150, 60.5),
                "Location_16": (-138, 64), "Location_17": (-80.6, 26.4)}),
    "south_america": dict(bounds=(-86, -30, -56, 15), land=[
        (-77, 8), (-72, 12), (-64, 10.5), (-60, 8), (-52, 5), (-50, 0), (-44, -2), (-35, -5), (-35, -9), (-39, -14),
        (-39, -18), (-41, -22), (-48, -26), (-49, -29), (-53, -34), (-58, -35), (-57, -38), (-62, -39), (-65, -42),
        (-65, -47), (-68, -50), (-69, -52), (-68, -55), (-72, -54), (-75, -50), (-74, -44), (-73, -38), (-72, -30),
        (-70, -20), (-71, -17), (-76, -14), (-79, -8), (-81, -5), (-80, -1), (-79, 2), (-78, 7)],
        water=[[(-70, -15.3), (-68.7, -15.6), (-69, -16.4), (-69.8, -16)]],
        islands=[[(-68.4, 12.0), (-68.1, 12.3), (-68.0, 12.1)], [(-62, 10), (-61, 10.7), (-60.6, 10.1)]],
        places={"Location_18": (-59, -29.5), "Location_19": (-69.3, -15.8), "Location_20": (-57, -18),
                "Location_21": (-66, 7.5), "Location_22": (-63, -0.8), "Location_23": (-55.5, -2.6),
                "Location_24": (-68, 12.6), "Location_25": (-71, -4)}),
    "africa": dict(bounds=(-20, 55, -36, 38), land=[
        (-17, 21), (-16, 28), (-10, 30), (-6, 36), (0, 36), (10, 37), (11, 33), (20, 31), (25, 32), (32, 31),
        (34, 28), (37, 22), (39, 16), (43, 12), (51, 12), (48, 5), (41, -2), (40, -10), (40, -15), (35, -24),
        (33, -26), (32, -29), (27, -33.5), (20, -35), (18, -33), (15, -27), (12, -18), (13, -12), (12, -6), (9, -1),
        (9, 4), (5, 6), (-4, 5), (-8, 4.5), (-13, 8), (-17, 14)],
        water=[[(31.8, -0.3), (34, -0.5), (34, -2.5), (32, -2.8), (31.6, -1.5)],
               [(29.2, -3.4), (29.8, -3.6), (31, -7.5), (31, -8.6), (30.4, -8.4), (29.4, -6)]],
        islands=[[(44, -25), (47, -25), (50, -15), (49, -12), (44, -17)]],
        places={"Location_26": (31, 30.6), "Location_27": (33, -1.5), "Location_28": (22.5, -19.5),
                "Location_29": (29, -16.3), "Location_30": (29.8, -6.2), "Location_31": (15.5, -4.5),
                "Location_32": (13, -20)}),
}


def projector(bounds):
    lon0, lon1, lat0, lat1 = bounds
    midlat = math.radians((lat0 + lat1) / 2)
    kx = math.cos(midlat) if abs(lat0 + lat1) / 2 > 20 else 1.0
    span_x = (lon1 - lon0) * kx
    span_y = lat1 - lat0
    scale = min(W / span_x, H / span_y) * 0.94
    ox = (W - span_x * scale) / 2
    oy = (H - span_y * scale) / 2

    def proj(lon, lat):
        return ox + (lon - lon0) * kx * scale, oy + (lat1 - lat) * scale
    return proj


def continent_map(name):
    m = MAPS[name]
    proj = projector(m["bounds"])
    s = Svg(W, H)
    rng = random.Random("map:" + name)
    s.rect(0, 0, W, H, 0, s.radial([(0, "#5ac0e8"), (1, "#1e6aa8")], 50, 45, 75))
    for i in range(50):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        s.path(f"M{num(x)},{num(y)} q15,-10 30,0 q15,10 30,0", None, "#ffffff", 4, 0.3)
    land_fill = s.linear([(0, "#8ad06a"), (0.6, "#6ab84a"), (1, "#c8b878")], 0, 0, 30, 100)

    def shape(points, fill, stroke, sw, op=None):
        pts = [proj(*p) for p in points]
        s.path(smooth_d(pts, closed=True, tension=0.35), fill, stroke, sw, op)
    for pts in [m["land"]] + m["islands"]:
        shape(pts, "#e8f4d0", "#e8f4d0", 26, 0.5)  # the shallows
    for pts in [m["land"]] + m["islands"]:
        shape(pts, land_fill, OUTLINE, 6)
    for pts in m["water"]:
        shape(pts, "#4ab0e0", OUTLINE, 3)
    # a few hills and trees to make the land friendly
    minx = min(proj(*p)[0] for p in m["land"])
    maxx = max(proj(*p)[0] for p in m["land"])
    for i in range(26):
        lon = rng.uniform(m["bounds"][0], m["bounds"][1])
        lat = rng.uniform(m["bounds"][2], m["bounds"][3])
        x, y = proj(lon, lat)
        if inside(proj, m, lon, lat) and minx < x < maxx:
            s.path(f"M{num(x - 26)},{num(y + 10)} Q{num(x)},{num(y - 34)} {num(x + 26)},{num(y + 10)} Z", "#5aa03a",
                   OUTLINE, 3, 0.7)
    positions = {lid: [round(proj(*ll)[0]), round(proj(*ll)[1])] for lid, ll in m["places"].items()}
    return s, positions


def inside(proj, m, lon, lat):
    """Point-in-polygon on the land outline (in degrees), to keep the decorations on land."""
    pts = m["land"]
    c = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > lat) != (yj > lat) and lon < (xj - xi) * (lat - yi) / (yj - yi + 1e-9) + xi:
            c = not c
        j = i
    return c

"""The species painter: one parametric side view (facing right, 512x256) per species.

A fish body is two profile curves (back and belly) around a centre line from the tail base to
the snout; fins, tail, eye, gills, patterns and extras are placed along those curves, so every
pattern stays inside the body without clipping (the rasteriser has no clip paths). Creatures
that are not fish-shaped (rays, flatfish, turtle, crocodiles, manatee, snake) have their own
painters below.
"""

import math
import random

from svg import Svg, OUTLINE, mix, shade, num, smooth_d, poly_d

W, H = 512, 256
CY = 128.0

FAMILIES = {
    # proportions: tx/nx body ends, depth half-height, top share, hump, ph peduncle, b head bluntness
    "slim":     dict(tx=125, nx=470, depth=42, top=0.5, hump=0.45, ph=13, a=0.9, b=0.55, tail="fork",
                     tl=95, th=58, dorsal=("tri", 0.42, 0.58, 42), anal=("tri", 0.22, 0.36, 26)),
    "deep":     dict(tx=150, nx=440, depth=88, top=0.55, hump=0.5, ph=15, a=0.8, b=0.6, tail="fork",
                     tl=95, th=70, dorsal=("tri", 0.45, 0.62, 48), anal=("long", 0.15, 0.45, 30), noff=6),
    "carp":     dict(tx=140, nx=455, depth=72, top=0.55, hump=0.5, ph=17, a=0.8, b=0.55, tail="fork",
                     tl=95, th=66, dorsal=("long", 0.25, 0.62, 36), anal=("tri", 0.18, 0.28, 30), noff=8,
                     barbels=[(0.0, 26, 70)]),
    "perch":    dict(tx=130, nx=460, depth=62, top=0.55, hump=0.48, ph=15, a=0.85, b=0.6, tail="fork",
                     tl=80, th=55, dorsal=("spiny", 0.42, 0.66, 46), dorsal2=("round", 0.2, 0.4, 38),
                     anal=("tri", 0.2, 0.3, 28)),
    "pike":     dict(tx=110, nx=485, depth=38, top=0.5, hump=0.45, ph=16, a=0.7, b=0.9, tail="fork",
                     tl=80, th=50, dorsal=("round", 0.1, 0.25, 36), anal=("round", 0.08, 0.22, 30),
                     noff=-3, mouth=40, eye_u=0.82),
    "salmonid": dict(tx=125, nx=465, depth=50, top=0.52, hump=0.45, ph=15, a=0.85, b=0.6, tail="square",
                     tl=85, th=58, dorsal=("tri", 0.45, 0.6, 40), anal=("tri", 0.16, 0.28, 28),
                     adipose=0.12, mouth=24),
    "whitefish": dict(tx=125, nx=465, depth=48, top=0.55, hump=0.5, ph=13, a=0.85, b=0.7, tail="fork",
                     tl=92, th=60, dorsal=("tri", 0.45, 0.6, 44), anal=("tri", 0.16, 0.28, 26),
                     adipose=0.12, noff=3, mouth=10),
    "catfish":  dict(tx=70, nx=480, depth=46, top=0.45, hump=0.72, ph=22, a=0.6, b=0.45, tail="round",
                     tl=55, th=40, dorsal=("small", 0.62, 0.68, 24), anal=("long", 0.02, 0.5, 24),
                     barbels=[(0.0, 90, 25), (0.02, 42, 70), (0.05, 36, 95)], noff=6, mouth=30, eye_u=0.93,
                     eye_r=0.6, gill_u=0.84),
    "sturgeon": dict(tx=120, nx=470, depth=36, top=0.5, hump=0.4, ph=10, a=0.9, b=1.6, tail="hetero",
                     tl=95, th=62, dorsal=("tri", 0.22, 0.32, 30), anal=("tri", 0.12, 0.2, 24),
                     barbels=[(0.06, 16, 85), (0.08, 16, 95)], noff=-2, scutes=True, mouth=0, eye_u=0.86),
    "eel":      dict(tx=22, nx=490, depth=20, top=0.5, hump=0.55, ph=3, a=0.5, b=0.7, tail="eel",
                     dorsal=("fringe", 0.0, 0.62, 14), anal=("fringe", 0.0, 0.5, 12), eye_u=0.95,
                     gill_u=0.88, pelvic=False),
    "shark":    dict(tx=140, nx=478, depth=46, top=0.55, hump=0.42, ph=10, a=0.85, b=0.75, tail="hetero",
                     tl=110, th=78, dorsal=("shark", 0.5, 0.64, 62), anal=("tri", 0.12, 0.18, 18),
                     dorsal2=("tri", 0.14, 0.2, 16), noff=-2, mouth=30, gills=5, eye_u=0.88, pect=1.7),
    "gar":      dict(tx=120, nx=430, depth=30, top=0.5, hump=0.5, ph=12, a=0.8, b=0.8, tail="round",
                     tl=60, th=40, dorsal=("round", 0.08, 0.18, 30), anal=("round", 0.07, 0.17, 28),
                     rostrum=("beak", 62), eye_u=0.88),
    "tuna":     dict(tx=150, nx=465, depth=56, top=0.5, hump=0.45, ph=7, a=0.8, b=0.7, tail="lunate",
                     tl=95, th=84, dorsal=("spiny", 0.55, 0.68, 40), dorsal2=("tri", 0.35, 0.45, 40),
                     anal=("tri", 0.3, 0.4, 34), finlets=True, mouth=22),
    "puffer":   dict(tx=190, nx=430, depth=82, top=0.52, hump=0.45, ph=20, a=0.6, b=0.5, tail="round",
                     tl=65, th=45, dorsal=("round", 0.12, 0.22, 30), anal=("round", 0.1, 0.2, 26), mouth=8,
                     eye_u=0.75, eye_r=1.5, pelvic=False, gill=False),
}


def _profile(u, hump, depth, ph, a, b):
    if u <= hump:
        s = math.sin(math.pi / 2 * u / hump)
        return ph + (depth - ph) * (s ** a)
    s = math.cos(math.pi / 2 * min(1.0, (u - hump) / (1 - hump)))
    return depth * (max(s, 0.0) ** b)


class Body:
    def __init__(self, p):
        self.p = p
        self.tx, self.nx = p["tx"], p["nx"]
        self.n = 72
        self.us = [i / self.n for i in range(self.n + 1)]
        d = p["depth"]
        top_d = d * 2 * p["top"]
        bot_d = d * 2 * (1 - p["top"])
        hb = p.get("hump_belly", p["hump"])
        self.top_h = [_profile(u, p["hump"], top_d, p["ph"], p["a"], p["b"]) for u in self.us]
        self.bot_h = [_profile(u, hb, bot_d, p["ph"], p["a"], p.get("b_belly", p["b"])) for u in self.us]
        self.c = [CY + p.get("noff", 0) * (u ** 4) + p.get("arch", 0) * math.sin(math.pi * u) for u in self.us]

    def x(self, u):
        return self.tx + (self.nx - self.tx) * u

    def _lerp(self, arr, u):
        u = max(0.0, min(1.0, u))
        f = u * self.n
        i = min(int(f), self.n - 1)
        t = f - i
        return arr[i] + (arr[i + 1] - arr[i]) * t

    def top(self, u):
        return self._lerp(self.c, u) - self._lerp(self.top_h, u)

    def bot(self, u):
        return self._lerp(self.c, u) + self._lerp(self.bot_h, u)

    def mid(self, u):
        return self._lerp(self.c, u)

    def height(self, u):
        return self.bot(u) - self.top(u)

    def u_of(self, x):
        return (x - self.tx) / (self.nx - self.tx)

    def outline(self):
        top = [(self.x(u), self.top(u)) for u in self.us]
        bot = [(self.x(u), self.bot(u)) for u in reversed(self.us)]
        return top + bot[1:-1]


def _fin_shape(kind):
    return {
        "tri": [(0, 0), (0.3, 1.0), (0.75, 0.62), (1.08, 0.3), (1, 0)],
        "round": [(0, 0), (0.1, 0.75), (0.45, 1.0), (0.9, 0.85), (1.08, 0.4), (1, 0)],
        "long": [(0, 0), (0.04, 0.85), (0.2, 1.0), (0.6, 0.8), (1.0, 0.6), (1.05, 0.2), (1, 0)],
        "sail": [(0, 0), (0.05, 0.9), (0.4, 1.15), (0.85, 1.2), (1.15, 0.8), (1.1, 0.3), (1, 0)],
        "small": [(0, 0), (0.2, 1.0), (0.9, 0.7), (1, 0)],
        "shark": [(0, 0), (0.38, 0.75), (0.62, 1.0), (0.66, 0.82), (0.78, 0.3), (1, 0)],
        "adipose": [(0, 0), (0.4, 1.0), (1.0, 0.6), (1, 0)],
        "fringe": [(0, 0), (0.02, 0.7), (0.5, 1.0), (1.0, 0.9), (1, 0)],
    }[kind]


class FishPainter:
    def __init__(self, name, p):
        self.name = name
        self.p = p
        self.svg = Svg(W, H)
        self.body = Body(p)
        self.rng = random.Random("fish:" + name)
        self.sw = p.get("outline_w", 5)
        self.ol = p.get("outline", OUTLINE)

    # --- fins -------------------------------------------------------------------------------
    def fin_fill(self, vertical=True):
        fin = self.p["fin"]
        if vertical:
            return self.svg.linear([(0, shade(fin, 0.15)), (1, shade(fin, -0.25))], 0, 0, 0, 100)
        return self.svg.linear([(0, shade(fin, -0.2)), (1, shade(fin, 0.2))], 0, 0, 100, 0)

    def fin_rays(self, base, tips):
        col = shade(self.p["fin"], -0.45)
        for (bx, by), (tx, ty) in zip(base, tips):
            self.svg.line(bx, by, bx + (tx - bx) * 0.85, by + (ty - by) * 0.85, col, 1.6, 0.45)

    def median_fin(self, spec, upper=True):
        kind, u0, u1, h = spec
        b = self.body
        sign = -1 if upper else 1
        edge = b.top if upper else b.bot
        inset = 6
        pts = []
        if kind == "spiny":
            count = 9
            base0 = b.x(u0)
            base1 = b.x(u1)
            pts.append((base1, edge(u1) - sign * inset))
            for i in range(count + 1):
                t = i / count
                x = base1 + (base0 - base1) * t
                u = b.u_of(x)
                hh = h * (0.55 + 0.45 * math.sin(math.pi * min(1, t * 1.3) * 0.9))
                pts.append((x - 4, edge(u) + sign * hh))
                if i < count:
                    xm = x + (base0 - base1) / count * 0.5
                    pts.append((xm, edge(b.u_of(xm)) + sign * hh * 0.62))
            pts.append((base0, edge(u0) - sign * inset))
            self.svg.poly(pts, self.fin_fill(upper), self.ol, self.sw * 0.7)
            # the spines
            col = shade(self.p["fin"], -0.5)
            for i in range(count + 1):
                t = i / count
                x = base1 + (base0 - base1) * t
                u = b.u_of(x)
                hh = h * (0.55 + 0.45 * math.sin(math.pi * min(1, t * 1.3) * 0.9))
                self.svg.line(x, edge(u), x - 4, edge(u) + sign * hh * 0.95, col, 2, 0.7)
            return
        shape = _fin_shape(kind)
        base0, base1 = b.x(u0), b.x(u1)
        # fins are drawn from the head backwards: t=0 at the front (u1), t=1 at the back (u0)
        tips = []
        for t, f in shape:
            x = base1 + (base0 - base1) * t
            u = b.u_of(x)
            y = edge(u) if 0 <= u <= 1 else edge(max(0, min(1, u)))
            if f == 0:
                pts.append((x, y - sign * inset))
            else:
                pts.append((x, y + sign * h * f))
                tips.append((x, y + sign * h * f))
        self.svg.poly(pts, self.fin_fill(upper), self.ol, self.sw * 0.7, smooth=True)
        if kind not in ("fringe", "adipose"):
            n = 6
            base = []
            tip = []
            for i in range(1, n):
                t = i / n
                x = base1 + (base0 - base1) * t
                u = b.u_of(x)
                base.append((x, edge(u)))
                # the ray points roughly to the fin's outer edge
                hf = max(f for _, f in shape) * (1 - 0.4 * t)
                tip.append((x - h * 0.25, edge(u) + sign * h * hf * 0.8))
            self.fin_rays(base, tip)

    def tail(self):
        p, b = self.p, self.body
        kind = p["tail"]
        if kind == "eel":
            return
        tx = b.tx + 8
        c = b.mid(0)
        ph = p["ph"]
        tl, th = p["tl"], p["th"]
        if kind == "fork":
            d = (f"M{num(tx)},{num(c - ph)} Q{num(tx - tl * 0.55)},{num(c - ph - (th - ph) * 0.5)} "
                 f"{num(tx - tl)},{num(c - th)} Q{num(tx - tl * 0.62)},{num(c - th * 0.35)} {num(tx - tl * 0.48)},{num(c)} "
                 f"Q{num(tx - tl * 0.62)},{num(c + th * 0.35)} {num(tx - tl)},{num(c + th)} "
                 f"Q{num(tx - tl * 0.55)},{num(c + ph + (th - ph) * 0.5)} {num(tx)},{num(c + ph)}Z")
            rays = [(c - th * 0.9, tl), (c - th * 0.45, tl * 0.7), (c + th * 0.45, tl * 0.7), (c + th * 0.9, tl)]
        elif kind == "square":
            d = (f"M{num(tx)},{num(c - ph)} Q{num(tx - tl * 0.5)},{num(c - ph - (th - ph) * 0.4)} "
                 f"{num(tx - tl)},{num(c - th)} Q{num(tx - tl * 0.8)},{num(c)} {num(tx - tl)},{num(c + th)} "
                 f"Q{num(tx - tl * 0.5)},{num(c + ph + (th - ph) * 0.4)} {num(tx)},{num(c + ph)}Z")
            rays = [(c - th * 0.8, tl), (c - th * 0.3, tl * 0.85), (c + th * 0.3, tl * 0.85), (c + th * 0.8, tl)]
        elif kind == "round":
            d = (f"M{num(tx)},{num(c - ph)} C{num(tx - tl * 0.4)},{num(c - th * 1.2)} {num(tx - tl * 1.1)},{num(c - th * 0.8)} "
                 f"{num(tx - tl)},{num(c)} C{num(tx - tl * 1.1)},{num(c + th * 0.8)} {num(tx - tl * 0.4)},{num(c + th * 1.2)} "
                 f"{num(tx)},{num(c + ph)}Z")
            rays = [(c - th * 0.6, tl * 0.9), (c, tl * 0.95), (c + th * 0.6, tl * 0.9)]
        elif kind == "lunate":
            d = (f"M{num(tx)},{num(c - ph)} Q{num(tx - tl * 0.35)},{num(c - th * 0.5)} {num(tx - tl)},{num(c - th)} "
                 f"Q{num(tx - tl * 0.5)},{num(c - th * 0.3)} {num(tx - tl * 0.3)},{num(c)} "
                 f"Q{num(tx - tl * 0.5)},{num(c + th * 0.3)} {num(tx - tl)},{num(c + th)} "
                 f"Q{num(tx - tl * 0.35)},{num(c + th * 0.5)} {num(tx)},{num(c + ph)}Z")
            rays = []
        else:  # hetero: the shark's and sturgeon's long upper lobe
            d = (f"M{num(tx)},{num(c - ph)} Q{num(tx - tl * 0.5)},{num(c - th * 0.45)} {num(tx - tl)},{num(c - th)} "
                 f"Q{num(tx - tl * 0.7)},{num(c - th * 0.2)} {num(tx - tl * 0.42)},{num(c + ph * 0.3)} "
                 f"L{num(tx - tl * 0.55)},{num(c + th * 0.55)} Q{num(tx - tl * 0.2)},{num(c + th * 0.3)} {num(tx)},{num(c + ph)}Z")
            rays = [(c - th * 0.6, tl * 0.7)]
        self.svg.path(d, self.fin_fill(False), self.ol, self.sw * 0.8)
        col = shade(p["fin"], -0.45)
        for y, length in rays:
            self.svg.line(tx - 6, c + (y - c) * 0.15, tx - length * 0.8, c + (y - c) * 0.85, col, 1.6, 0.4)

    def pelvic(self):
        if not self.p.get("pelvic", True):
            return
        b = self.body
        u = self.p.get("pelvic_u", 0.5)
        x, y = b.x(u), b.bot(u) - 6
        h = self.p.get("pelvic_h", self.p["depth"] * 0.45)
        pts = [(x + 10, y), (x - h * 0.3, y + h * 0.9), (x - h * 0.8, y + h * 0.75), (x - 14, y)]
        self.svg.poly(pts, self.fin_fill(), self.ol, self.sw * 0.7, smooth=True)

    def pectoral(self):
        b, p = self.body, self.p
        u = p.get("gill_u", 0.78) - 0.04
        x = b.x(u)
        y = b.mid(u) + b.height(u) * 0.12
        s = p["depth"] * 0.5 * p.get("pect", 1.0)
        pts = [(x + 4, y - 4), (x - s * 0.7, y + s * 0.05), (x - s * 1.2, y + s * 0.55), (x - s * 0.5, y + s * 0.65),
               (x + 2, y + 6)]
        self.svg.poly(pts, self.svg.linear([(0, shade(p["fin"], -0.15)), (1, shade(p["fin"], 0.25))], 100, 0, 0, 100),
                      self.ol, self.sw * 0.6, opacity=0.92, smooth=True)

    # --- body -------------------------------------------------------------------------------
    def body_fill(self):
        p = self.p
        return self.svg.linear([(0, shade(p["back"], -0.1)), (0.35, p["back"]), (0.6, p["side"]), (1, p["belly"])],
                               0, 0, 0, 100)

    def strip(self, u0, u1, f0, f1, fill, opacity=None, n=20):
        """A band between fractions f0..f1 of the body height (0 = back, 1 = belly)."""
        b = self.body
        up = []
        down = []
        for i in range(n + 1):
            u = u0 + (u1 - u0) * i / n
            t, h = b.top(u), b.height(u)
            up.append((b.x(u), t + h * f0))
            down.append((b.x(u), t + h * f1))
        self.svg.poly(up + list(reversed(down)), fill, opacity=opacity, smooth=True)

    def inside(self, u, f):
        b = self.body
        return b.x(u), b.top(u) + b.height(u) * f

    def pattern(self):
        p, b, s, rng = self.p, self.body, self.svg, self.rng
        kind = p.get("pattern", "none")
        col = p.get("pcol", shade(p["back"], -0.35))
        if kind in ("bars", "tigerbars"):
            n = p.get("bars", 6)
            for i in range(n):
                uc = 0.12 + (0.72 - 0.12) * (i + 0.5) / n
                w = 0.32 / n
                depth = p.get("bar_depth", 0.78)
                pts = []
                for j in range(7):
                    u = uc - w + 2 * w * j / 6
                    pts.append((b.x(u), b.top(u) + 3))
                pts.append((b.x(uc + w * 0.2), b.top(uc) + b.height(uc) * depth))
                pts.append((b.x(uc - w * 0.3), b.top(uc) + b.height(uc) * depth * 0.9))
                s.poly(pts, col, opacity=p.get("pop", 0.75), smooth=True)
        elif kind == "spots":
            count = p.get("spots", 26)
            for i in range(count):
                u = rng.uniform(0.08, 0.8)
                f = rng.uniform(0.1, p.get("spot_low", 0.6))
                x, y = self.inside(u, f)
                r = rng.uniform(2.5, p.get("spot_r", 5.5)) * (0.6 + 0.5 * b.height(u) / (p["depth"] * 2))
                if p.get("halo"):
                    s.circle(x, y, r + 2.5, p["halo"], opacity=0.9)
                s.circle(x, y, r, col, opacity=p.get("pop", 0.85))
        elif kind == "ocelli":
            count = p.get("spots", 14)
            for i in range(count):
                u = rng.uniform(0.1, 0.78)
                f = rng.uniform(0.15, 0.75)
                x, y = self.inside(u, f)
                r = rng.uniform(5, 8)
                s.circle(x, y, r, p.get("halo", "#ffe070"))
                s.circle(x, y, r * 0.55, col)
        elif kind == "blotches":
            count = p.get("spots", 12)
            for i in range(count):
                u = rng.uniform(0.08, 0.8)
                f = rng.uniform(0.12, 0.7)
                x, y = self.inside(u, f)
                r = rng.uniform(6, 12) * (0.5 + 0.6 * b.height(u) / (p["depth"] * 2))
                wob = [rng.uniform(-0.25, 0.25) for _ in range(7)]
                pts = [(x + r * 1.3 * (1 + wob[k]) * math.cos(2 * math.pi * k / 7),
                        y + r * 0.8 * (1 + wob[k]) * math.sin(2 * math.pi * k / 7)) for k in range(7)]
                s.poly(pts, col, opacity=p.get("pop", 0.6), smooth=True)
        elif kind == "stripes":
            for f in p.get("stripe_f", (0.3, 0.45, 0.6, 0.75)):
                self.strip(0.04, 0.8, f - 0.025, f + 0.025, col, p.get("pop", 0.7))
        elif kind == "band":
            f0, f1 = p.get("band", (0.38, 0.58))
            self.strip(0.02, 0.86, f0, f1, col, p.get("pop", 0.75))
        elif kind == "wavy":
            for i in range(12):
                u0 = 0.1 + i * 0.055
                pts = []
                for j in range(6):
                    u = u0 + 0.012 * math.sin(j * 1.7)
                    f = 0.08 + j * 0.07
                    pts.append(self.inside(u + j * 0.006, f))
                s.poly(pts, None, col, 3.5, opacity=0.8, smooth=True, closed=False)
        elif kind == "mirror":
            for i in range(9):
                u = 0.15 + i * 0.075
                for f in (0.16, 0.5):
                    if rng.random() < 0.75:
                        x, y = self.inside(u, f + rng.uniform(-0.03, 0.03))
                        r = rng.uniform(7, 11)
                        s.circle(x, y, r, shade(p["side"], 0.3), shade(p["side"], -0.3), 1.5, 0.9)
        elif kind == "saddles":
            for i in range(p.get("bars", 5)):
                u = 0.12 + i * 0.6 / p.get("bars", 5)
                self.strip(u, u + 0.06, 0.02, 0.45, col, 0.7, n=6)
        elif kind == "marble":
            for i in range(p.get("spots", 18)):
                u = rng.uniform(0.05, 0.85)
                f = rng.uniform(0.1, 0.8)
                x, y = self.inside(u, f)
                s.ellipse(x, y, rng.uniform(5, 11), rng.uniform(3, 6), col, opacity=0.55, rotate=rng.uniform(-40, 40))
        elif kind == "vermic":
            for i in range(p.get("spots", 22)):
                u = rng.uniform(0.08, 0.82)
                f = rng.uniform(0.12, 0.85)
                x, y = self.inside(u, f)
                pts = [(x + k * 7, y + 5 * math.sin(k * 1.5 + i)) for k in range(4)]
                s.poly(pts, None, col, 3.2, opacity=0.8, smooth=True, closed=False)
        elif kind == "scales":
            pass
        if p.get("scales", True) and kind not in ("mirror",):
            lc = shade(p["side"], -0.22)
            for row in range(1, 5):
                f = row * 0.18
                for i in range(18):
                    u = 0.08 + i * 0.04 + (0.02 if row % 2 else 0)
                    if u > 0.74:
                        break
                    x, y = self.inside(u, f)
                    r = b.height(u) * 0.09
                    s.path(f"M{num(x - r * 0.2)},{num(y - r)} Q{num(x + r)},{num(y)} {num(x - r * 0.2)},{num(y + r)}",
                           None, lc, 1.2, 0.35)
        if p.get("red_rear"):
            for i in range(16):
                u = rng.uniform(0.04, 0.35)
                x, y = self.inside(u, rng.uniform(0.2, 0.85))
                s.circle(x, y, rng.uniform(4, 7), p["red_rear"], opacity=0.7)
        if p.get("eyespot"):
            x, y = self.inside(0.05, 0.45)
            s.circle(x, y, 10, p.get("halo", "#ffb02e"))
            s.circle(x, y, 6, "#1c1c1c")
        if p.get("blackspot"):
            x, y = self.inside(0.66, 0.45)
            s.circle(x, y, 8, "#222222", opacity=0.85)

    def highlight(self):
        self.strip(0.12, 0.82, 0.1, 0.26, "#ffffff", 0.22)

    def lateral(self):
        if not self.p.get("lateral", True):
            return
        b = self.body
        pts = [self.inside(u, self.p.get("lat_f", 0.42)) for u in [0.03 + i * 0.05 for i in range(16)] if u < 0.8]
        col = self.p.get("lat_col", shade(self.p["side"], -0.35))
        self.svg.poly(pts, None, col, 2, opacity=0.55, smooth=True, closed=False)

    def scutes(self):
        b, s = self.body, self.svg
        bone = self.p.get("scute_col", "#efe6cf")
        for row, f in ((0, 0.0), (1, 0.42)):
            count = 13 if row == 0 else 15
            for i in range(count):
                u = 0.12 + i * 0.05
                if u > 0.82:
                    break
                x = b.x(u)
                y = b.top(u) + (b.height(u) * f if row else 2)
                r = 5.5 if row == 0 else 4.5
                s.poly([(x, y - r * 1.2), (x + r, y), (x, y + r), (x - r, y)], bone, self.ol, 1.5)

    def spikes(self):
        b, s = self.body, self.svg
        col = self.p.get("spike_col", "#e8e0d0")
        n = self.p.get("spike_n", 9)
        for i in range(n):
            u = 0.12 + i * 0.7 / n
            x, y = b.x(u), b.top(u)
            h = 18 + 10 * math.sin(math.pi * i / n)
            s.poly([(x - 9, y + 6), (x - 6, y - h), (x + 8, y + 6)], col, self.ol, 2.5)

    # --- head -------------------------------------------------------------------------------
    def head(self):
        p, b, s = self.p, self.body, self.svg
        gu = p.get("gill_u", 0.78)
        if p.get("gills"):
            for i in range(p["gills"]):
                u = gu - i * 0.025
                x = b.x(u)
                t, h = b.top(u), b.height(u)
                s.path(f"M{num(x)},{num(t + h * 0.25)} Q{num(x + 5)},{num(t + h * 0.45)} {num(x)},{num(t + h * 0.62)}",
                       None, shade(p["side"], -0.45), 2.2, 0.7)
        elif p.get("gill", True):
            x = b.x(gu)
            t, h = b.top(gu), b.height(gu)
            s.path(f"M{num(x)},{num(t + h * 0.12)} Q{num(x + h * 0.22)},{num(t + h * 0.5)} {num(x - 4)},{num(t + h * 0.9)}",
                   None, shade(p["side"], -0.4), 3, 0.6)
        # mouth
        m = p.get("mouth", 16)
        if m:
            u1 = 1.0
            nx = b.x(u1)
            my = b.mid(0.995) + p.get("mouth_dy", 2)
            x2 = nx - m
            y2 = my + m * p.get("mouth_slope", 0.25)
            s.path(f"M{num(nx - 2)},{num(my)} Q{num(nx - m * 0.5)},{num(my + 2)} {num(x2)},{num(y2)}", None, self.ol, 3)
            if p.get("teeth"):
                for i in range(int(m / 9)):
                    tx = nx - 6 - i * 9
                    ty = my + (y2 - my) * (i * 9 / m)
                    s.poly([(tx - 3, ty), (tx, ty + p.get("teeth_len", 7)), (tx + 3, ty)], "#ffffff", self.ol, 1.2)
        # eye
        eu = p.get("eye_u", 0.9)
        ex = b.x(eu)
        ey = b.top(eu) + b.height(eu) * p.get("eye_f", 0.36)
        er = max(6.0, p["depth"] * 0.17) * p.get("eye_r", 1.0)
        for k in range(p.get("extra_eyes", 0)):
            u2 = eu - 0.07 * (k + 1)
            self.eye(b.x(u2), b.top(u2) + b.height(u2) * (0.3 + 0.08 * (k % 2)), er * 0.75)
        self.eye(ex, ey, er)

    def eye(self, x, y, r):
        p, s = self.p, self.svg
        glow = p.get("glow")
        if glow:
            s.circle(x, y, r * 2.6, s.radial([(0, glow, 0.85), (1, glow, 0)]))
        s.circle(x, y, r, "#ffffff" if not glow else glow, self.ol, 2.2)
        iris = p.get("iris", "#d8a530")
        s.circle(x + r * 0.12, y, r * 0.72, iris if not glow else shade(glow, 0.5))
        s.circle(x + r * 0.2, y, r * 0.42, "#101418" if not glow else "#ffffff")
        s.circle(x - r * 0.1, y - r * 0.3, r * 0.22, "#ffffff", opacity=0.9)

    def barbels(self):
        p, b, s = self.p, self.body, self.svg
        col = p.get("barbel_col", shade(p["side"], -0.2))
        nx = b.x(1)
        for off, length, angle in p.get("barbels", []):
            x0 = nx - 6 - off * (b.nx - b.tx)
            y0 = b.mid(1 - off) + 4 + off * 80
            a = math.radians(angle)
            x1 = x0 + length * math.cos(a) * 0.5 + length * 0.1
            y1 = y0 + length * math.sin(a) * 0.5
            x2 = x0 + length * math.cos(a) * 0.2 - length * 0.2
            y2 = y0 + length * math.sin(a)
            d = f"M{num(x0)},{num(y0)} Q{num(x1)},{num(y1)} {num(x2)},{num(y2)}"
            s.path(d, None, self.ol, 6.5)
            s.path(d, None, col, 3.5)

    def rostrum(self):
        p, b, s = self.p, self.body, self.svg
        kind, length = p["rostrum"]
        nx, ny = b.x(0.985), b.mid(0.985)
        fill = s.linear([(0, p["back"]), (1, p["belly"])], 0, 0, 0, 100)
        if kind == "paddle":
            pts = [(nx - 20, ny - 8), (nx + length * 0.3, ny - 8), (nx + length, ny - 15), (nx + length + 8, ny - 5),
                   (nx + length, ny + 3), (nx + length * 0.3, ny + 2), (nx - 20, ny + 8)]
            s.poly(pts, fill, self.ol, self.sw * 0.8, smooth=True)
            for i in range(6):
                s.circle(nx + length * (0.2 + i * 0.13), ny - 3 - i * 0.8, 1.6, shade(p["back"], -0.4))
        elif kind == "saw":
            pts = [(nx - 10, ny - 7), (nx + length, ny - 5), (nx + length + 4, ny), (nx + length, ny + 5), (nx - 10, ny + 7)]
            for i in range(9):
                x = nx + 8 + i * length / 9
                s.poly([(x - 3, ny - 4), (x, ny - 15), (x + 3, ny - 4)], "#f4efe2", self.ol, 1.5)
                s.poly([(x - 3, ny + 4), (x, ny + 15), (x + 3, ny + 4)], "#f4efe2", self.ol, 1.5)
            s.poly(pts, fill, self.ol, self.sw * 0.8)
        elif kind == "beak":
            pts = [(nx - 20, ny - 9), (nx + length, ny - 2), (nx + length + 3, ny + 1), (nx + length, ny + 4),
                   (nx - 20, ny + 9)]
            s.poly(pts, fill, self.ol, self.sw * 0.8, smooth=False)
            s.line(nx - 10, ny + 1, nx + length - 4, ny + 1.5, self.ol, 2)
            for i in range(8):
                x = nx + i * length / 8
                s.line(x, ny + 1, x + 2, ny + 5, "#ffffff", 1.8)
        elif kind == "snout":
            pts = [(nx - 30, ny - 12), (nx + length, ny - 2), (nx + length + 4, ny + 2), (nx + length, ny + 5),
                   (nx - 30, ny + 12)]
            s.poly(pts, fill, self.ol, self.sw * 0.8, smooth=True)
        elif kind == "trunk":
            pts = [(nx - 14, ny + 2), (nx + length * 0.6, ny + 6), (nx + length, ny + 22), (nx + length - 6, ny + 28),
                   (nx + length * 0.4, ny + 16), (nx - 14, ny + 14)]
            s.poly(pts, fill, self.ol, self.sw * 0.8, smooth=True)
        elif kind == "goblin":
            pts = [(nx - 30, ny - 22), (nx + length, ny - 16), (nx + length + 6, ny - 10), (nx + length - 4, ny - 6),
                   (nx - 30, ny)]
            s.poly(pts, fill, self.ol, self.sw * 0.8, smooth=True)

    def tentacles(self):
        p, b, s = self.p, self.body, self.svg
        col = p.get("tent_col", p["fin"])
        nx = b.x(0.96)
        for i in range(p.get("tentacles", 0)):
            x0 = nx - i * 10
            y0 = b.bot(0.95 - i * 0.02) - 4
            pts = [(x0, y0), (x0 - 6 + 4 * i, y0 + 24), (x0 + 8 - 3 * i, y0 + 46), (x0 - 4, y0 + 64 - 6 * i)]
            d = smooth_d(pts, closed=False)
            s.path(d, None, self.ol, 9)
            s.path(d, None, col, 5.5)
            s.circle(pts[-1][0], pts[-1][1], 4.5, p.get("glow", col), self.ol, 1.5)

    def lure(self):
        p, b, s = self.p, self.body, self.svg
        x0, y0 = b.x(0.86), b.top(0.86)
        tip = (x0 + 60, y0 - 50)
        d = f"M{num(x0)},{num(y0)} Q{num(x0 + 10)},{num(y0 - 70)} {num(tip[0])},{num(tip[1])}"
        s.path(d, None, self.ol, 6)
        s.path(d, None, p["fin"], 3)
        g = p.get("glow", "#9ffcff")
        s.circle(tip[0], tip[1], 22, s.radial([(0, g, 0.8), (1, g, 0)]))
        s.circle(tip[0], tip[1], 8, g, self.ol, 2)

    def bio_dots(self):
        p, s = self.p, self.svg
        g = p.get("dot_col", p.get("glow", "#7cf7ff"))
        for i in range(p.get("bio", 10)):
            u = 0.1 + i * 0.065
            x, y = self.inside(u, 0.72 + 0.05 * math.sin(i))
            s.circle(x, y, 7, s.radial([(0, g, 0.9), (1, g, 0)]))
            s.circle(x, y, 2.8, "#ffffff")

    def ribs(self):
        p, b, s = self.p, self.body, self.svg
        col = p.get("rib_col", "#f1ead6")
        for i in range(7):
            u = 0.25 + i * 0.065
            x = b.x(u)
            s.path(f"M{num(x)},{num(b.top(u) + 8)} Q{num(x - 12)},{num(b.mid(u))} {num(x)},{num(b.bot(u) - 8)}", None,
                   col, 4.5, 0.85)
        s.poly([self.inside(0.2, 0.5), self.inside(0.7, 0.5)], None, col, 4, 0.85, closed=False)

    def crystals(self):
        b, s = self.body, self.svg
        col = self.p.get("crystal", "#c9f3ff")
        for i in range(7):
            u = 0.18 + i * 0.09
            x, y = b.x(u), b.top(u)
            h = 26 + 12 * ((i * 7) % 3)
            s.poly([(x - 10, y + 8), (x - 4, y - h), (x + 3, y - h * 0.8), (x + 9, y + 8)],
                   s.linear([(0, "#ffffff"), (1, col)], 0, 0, 100, 100), "#2a5b7a", 2.5)

    def finlets(self):
        b, s = self.body, self.svg
        for i in range(6):
            u = 0.06 + i * 0.035
            for edge, sign in ((b.top, -1), (b.bot, 1)):
                x, y = b.x(u), edge(u)
                s.poly([(x + 4, y), (x - 5, y + sign * 9), (x - 3, y)], self.p["fin"], self.ol, 1.2)

    def paint(self):
        p = self.p
        b = self.body
        if p.get("rostrum") and p["rostrum"][0] in ("saw",):
            self.rostrum()
        self.tail()
        if p.get("spikes"):
            self.spikes()
        if p.get("crystals"):
            self.crystals()
        if p.get("dorsal"):
            self.median_fin(p["dorsal"], True)
        if p.get("dorsal2"):
            self.median_fin(p["dorsal2"], True)
        if p.get("adipose"):
            u = p["adipose"]
            self.median_fin(("adipose", u - 0.04, u + 0.03, 12), True)
        if p.get("anal"):
            self.median_fin(p["anal"], False)
        self.pelvic()
        if p.get("rostrum") and p["rostrum"][0] not in ("saw",):
            self.rostrum()
        outline = b.outline()
        d = smooth_d(outline, closed=True, tension=0.3)
        self.svg.path(d, self.body_fill())
        self.pattern()
        self.highlight()
        self.lateral()
        if p.get("finlets"):
            self.finlets()
        if p.get("scutes"):
            self.scutes()
        if p.get("bio"):
            self.bio_dots()
        if p.get("ribs"):
            self.ribs()
        self.svg.path(d, None, self.ol, self.sw)
        self.head()
        self.pectoral()
        self.barbels()
        if p.get("tentacles"):
            self.tentacles()
        if p.get("lure"):
            self.lure()
        return self.svg


# --- painters for creatures that are not fish-shaped -------------------------------------------

def _eye(s, x, y, r, iris="#d8a530", glow=None):
    if glow:
        s.circle(x, y, r * 2.5, s.radial([(0, glow, 0.8), (1, glow, 0)]))
    s.circle(x, y, r, glow or "#ffffff", OUTLINE, 2)
    s.circle(x + r * 0.1, y, r * 0.7, iris)
    s.circle(x + r * 0.15, y, r * 0.4, "#101418")
    s.circle(x - r * 0.15, y - r * 0.3, r * 0.22, "#ffffff")


def paint_ray(name, p):
    s = Svg(W, H)
    rng = random.Random("fish:" + name)
    back, belly = p["back"], p["belly"]
    kind = p.get("ray", "disc")
    fill = s.radial([(0, shade(back, 0.25)), (0.7, back), (1, shade(back, -0.25))], 55, 45, 60)
    if kind == "manta":
        s.path("M150,128 Q60,130 10,150", None, OUTLINE, 7)
        s.path("M150,128 Q60,130 10,150", None, shade(back, -0.2), 3.5)
        pts = [(150, 128), (230, 100), (290, 20), (310, 18), (330, 95), (420, 110), (445, 95), (470, 105), (465, 128),
               (470, 151), (445, 161), (420, 146), (330, 161), (310, 238), (290, 236), (230, 156)]
        s.poly(pts, fill, OUTLINE, 5, smooth=True)
        s.path("M300,40 Q330,128 300,216", None, "#ffffff", 6, 0.25)
        s.poly([(450, 100), (478, 88), (470, 110)], shade(back, -0.2), OUTLINE, 3, smooth=True)
        s.poly([(450, 156), (478, 168), (470, 146)], shade(back, -0.2), OUTLINE, 3, smooth=True)
        _eye(s, 440, 108, 6)
        _eye(s, 440, 148, 6)
    elif kind == "guitar":
        s.path("M150,128 L20,128", None, OUTLINE, 16)
        s.path("M150,128 L20,128", None, back, 10)
        s.poly([(60, 128), (30, 100), (20, 110), (30, 128), (20, 146), (30, 156)], back, OUTLINE, 3, smooth=True)
        pts = [(120, 128), (200, 108), (270, 50), (360, 60), (440, 90), (490, 128), (440, 166), (360, 196), (270, 206),
               (200, 148)]
        s.poly(pts, fill, OUTLINE, 5, smooth=True)
        s.poly([(150, 120), (170, 85), (190, 118)], back, OUTLINE, 3)
        for i in range(18):
            s.circle(rng.uniform(220, 430), rng.uniform(85, 170), rng.uniform(2, 4), "#f5f0dc", opacity=0.8)
        _eye(s, 420, 110, 6)
        _eye(s, 420, 146, 6)
    else:  # the river stingray: round disc, whip tail
        s.path("M170,128 Q90,120 20,140", None, OUTLINE, 10)
        s.path("M170,128 Q90,120 20,140", None, shade(back, -0.15), 5)
        s.poly([(110, 125), (95, 118), (80, 126)], "#e8e0c8", OUTLINE, 2)
        pts = [(x, y) for x, y in
               [(300 + 150 * math.cos(a), 128 + 110 * math.sin(a)) for a in [i * math.pi / 12 for i in range(24)]]]
        s.poly(pts, fill, OUTLINE, 5, smooth=True)
        for i in range(p.get("spots", 22)):
            a = rng.uniform(0, 2 * math.pi)
            r = rng.uniform(0.1, 0.85)
            x, y = 300 + 150 * r * math.cos(a), 128 + 110 * r * math.sin(a)
            s.circle(x, y, 8, p.get("halo", "#f4b43a"))
            s.circle(x, y, 4.5, p.get("pcol", "#2a2016"))
        _eye(s, 400, 105, 7)
        _eye(s, 400, 151, 7)
    return s


def paint_flatfish(name, p):
    s = Svg(W, H)
    rng = random.Random("fish:" + name)
    back = p["back"]
    fin = p["fin"]
    s.poly([(150, 128), (60, 78), (40, 90), (55, 128), (40, 166), (60, 178)], fin, OUTLINE, 4, smooth=True)
    fringe = [(300 + 175 * math.cos(a), 128 + 100 * math.sin(a)) for a in [i * math.pi / 16 for i in range(32)]]
    s.poly(fringe, s.linear([(0, shade(fin, 0.1)), (1, shade(fin, -0.2))]), OUTLINE, 4, smooth=True)
    body = [(300 + 150 * math.cos(a), 128 + 72 * math.sin(a)) for a in [i * math.pi / 16 for i in range(32)]]
    s.poly(body, s.radial([(0, shade(back, 0.2)), (1, shade(back, -0.15))], 55, 45, 60), OUTLINE, 4, smooth=True)
    for i in range(p.get("spots", 16)):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0.05, 0.8)
        s.ellipse(300 + 140 * r * math.cos(a), 128 + 64 * r * math.sin(a), rng.uniform(5, 9), rng.uniform(4, 7),
                  p.get("pcol", shade(back, -0.3)), opacity=0.6)
    s.path("M180,128 Q300,118 420,110", None, shade(back, -0.4), 2.5, 0.6)
    s.path("M408,80 Q440,110 404,160", None, shade(back, -0.4), 3, 0.6)
    s.path("M450,128 Q440,140 425,142", None, OUTLINE, 3)
    _eye(s, 430, 95, 8, "#c9a040")
    _eye(s, 418, 112, 8, "#c9a040")
    return s


def paint_turtle(name, p):
    s = Svg(W, H)
    shell, skin = p["back"], p["side"]
    s.poly([(140, 160), (80, 180), (110, 200), (170, 185)], skin, OUTLINE, 4, smooth=True)  # rear flipper
    s.poly([(330, 160), (420, 205), (440, 235), (380, 225), (300, 180)], skin, OUTLINE, 4, smooth=True)  # front
    s.poly([(380, 120), (430, 105), (470, 110), (490, 128), (470, 142), (420, 145), (380, 150)],
           s.linear([(0, shade(skin, 0.2)), (1, shade(skin, -0.2))]), OUTLINE, 4, smooth=True)
    _eye(s, 458, 120, 6, "#3a2a10")
    s.path("M488,132 Q470,138 455,136", None, OUTLINE, 2.5)
    s.path("M130,160 Q140,60 260,50 Q380,55 400,160 Z",
           s.radial([(0, shade(shell, 0.35)), (0.7, shell), (1, shade(shell, -0.3))], 50, 30, 70), OUTLINE, 5)
    s.path("M120,160 L410,160 Q400,176 260,178 Q140,176 120,160Z", p["belly"], OUTLINE, 4)
    for x, y, r in ((200, 110, 28), (262, 88, 30), (325, 110, 28), (262, 140, 22), (170, 145, 16), (355, 145, 16)):
        pts = [(x + r * math.cos(math.pi / 3 * k + 0.5), y + r * 0.8 * math.sin(math.pi / 3 * k + 0.5)) for k in range(6)]
        s.poly(pts, shade(shell, 0.15), shade(shell, -0.45), 3)
    s.poly([(200, 165), (150, 215), (190, 225), (235, 175)], skin, OUTLINE, 4, smooth=True)
    s.path("M160,65 Q260,30 360,70", None, "#ffffff", 6, 0.3)
    return s


def paint_croc(name, p):
    s = Svg(W, H)
    back, side, belly = p["back"], p["side"], p["belly"]
    fill = s.linear([(0, shade(back, -0.1)), (0.5, side), (1, belly)])
    for x, y in ((180, 150), (350, 150)):  # far legs
        s.poly([(x, y), (x - 20, y + 45), (x - 36, y + 52), (x + 5, y + 52), (x + 20, y)], shade(side, -0.25), OUTLINE, 3.5, smooth=True)
    body = [(8, 118), (60, 110), (140, 96), (230, 90), (310, 96), (360, 104), (420, 110), (500, 118), (504, 126),
            (470, 134), (420, 138), (360, 146), (300, 160), (220, 164), (140, 150), (60, 132), (10, 124)]
    s.poly(body, fill, OUTLINE, 5, smooth=True)
    for i in range(16):  # the ridges of the back and tail
        x = 30 + i * 19
        y = 112 - 10 * math.sin(min(1.0, i / 8) * math.pi / 2) - (0 if x < 330 else 0)
        y = [pt for pt in body if pt[0] >= x][0][1] if False else None
        t = x / 330
        yy = 118 - 26 * math.sin(min(1, t) * math.pi / 2) if x < 240 else 92 + (x - 240) * 0.08
        s.poly([(x - 8, yy + 4), (x - 2, yy - 10), (x + 6, yy + 4)], shade(back, -0.2), OUTLINE, 2)
    for i in range(7):
        s.poly([(160 + i * 26, 110 + (i % 2) * 3), (172 + i * 26, 103), (184 + i * 26, 110)], None, shade(back, -0.4), 2, 0.6, closed=False)
    for i in range(5):
        s.circle(200 + i * 28, 130, 6, shade(side, -0.25), opacity=0.5)
    s.path("M500,124 L400,128", None, OUTLINE, 3)
    for i in range(8):
        x = 410 + i * 11
        s.poly([(x, 124), (x + 3, 132 - (i % 2) * 12 + 4), (x + 6, 124)], "#ffffff", OUTLINE, 1.2)
    s.ellipse(395, 98, 13, 10, shade(back, -0.1), OUTLINE, 3)
    _eye(s, 397, 97, 7, p.get("iris", "#c8b030"))
    s.circle(492, 112, 3, OUTLINE)
    for x, y in ((240, 155), (400, 140)):  # near legs
        s.poly([(x, y - 10), (x - 10, y + 40), (x - 34, y + 50), (x + 18, y + 50), (x + 22, y)], side, OUTLINE, 4, smooth=True)
    s.path("M150,102 Q260,86 380,100", None, "#ffffff", 6, 0.25)
    return s


def paint_manatee(name, p):
    s = Svg(W, H)
    back, belly = p["back"], p["belly"]
    s.ellipse(70, 128, 52, 44, s.linear([(0, back), (1, shade(back, -0.3))]), OUTLINE, 5)
    body = [(100, 110), (180, 70), (300, 60), (400, 80), (470, 110), (490, 140), (470, 170), (400, 190), (300, 196),
            (180, 180), (100, 146)]
    s.poly(body, s.linear([(0, shade(back, 0.1)), (0.6, back), (1, belly)]), OUTLINE, 5, smooth=True)
    s.poly([(390, 170), (380, 225), (350, 235), (360, 185)], shade(back, -0.15), OUTLINE, 4, smooth=True)
    s.path("M200,82 Q300,65 400,88", None, "#ffffff", 8, 0.25)
    for i in range(10):
        s.circle(470 + (i % 3) * 5, 140 + (i // 3) * 5, 1.4, OUTLINE)
    s.ellipse(480, 138, 16, 14, shade(back, 0.15), OUTLINE, 3)
    _eye(s, 440, 112, 5, "#3a2a20")
    s.path("M470,160 Q460,166 448,162", None, OUTLINE, 2.5)
    return s


def paint_snake(name, p):
    s = Svg(W, H)
    rng = random.Random("fish:" + name)
    back, belly = p["back"], p["belly"]
    centre = [(20 + i * 11, 128 + 60 * math.sin(i * 0.3) * (0.3 + 0.7 * i / 42)) for i in range(43)]
    def width(i):
        t = i / 42
        return 4 + 20 * math.sin(min(1, t * 1.3) * math.pi / 2) * (1 - 0.2 * t)
    top, bot = [], []
    for i in range(len(centre)):
        x, y = centre[i]
        x2, y2 = centre[min(i + 1, 42)]
        x1, y1 = centre[max(i - 1, 0)]
        dx, dy = x2 - x1, y2 - y1
        l = math.hypot(dx, dy) or 1
        nxv, nyv = -dy / l, dx / l
        w = width(i)
        top.append((x + nxv * w, y + nyv * w))
        bot.append((x - nxv * w, y - nyv * w))
    head = [(centre[42][0] + 30, centre[42][1] + 2)]
    outline = top + head + list(reversed(bot))
    s.poly(outline, s.linear([(0, belly), (0.5, back), (1, shade(back, -0.3))]), None, smooth=True)
    for i in range(3, 42, 3):
        x, y = centre[i]
        s.ellipse(x, y, width(i) * 0.55, width(i) * 0.5, p.get("pcol", "#1b1e12"), opacity=0.85)
        s.ellipse(x, y, width(i) * 0.25, width(i) * 0.22, shade(back, 0.2), opacity=0.7)
    s.poly(outline, None, OUTLINE, 5, smooth=True)
    hx, hy = centre[42]
    _eye(s, hx + 10, hy + 16, 5, "#d0a020")
    s.path(f"M{num(hx + 30)},{num(hy + 2)} L{num(hx + 40)},{num(hy - 2)} M{num(hx + 30)},{num(hy + 2)} L{num(hx + 40)},{num(hy + 6)}",
           None, "#d0303a", 2.5)
    return s


SPECIAL = {"ray": paint_ray, "flatfish": paint_flatfish, "turtle": paint_turtle, "croc": paint_croc,
           "manatee": paint_manatee, "snake": paint_snake}


def paint(name, family, params):
    if family in SPECIAL:
        return SPECIAL[family](name, params)
    p = dict(FAMILIES[family])
    p.update(params)
    return FishPainter(name, p).paint()

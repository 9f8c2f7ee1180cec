"""A tiny SVG writer for the game's art generators.

Only what the game's rasteriser draws is offered: paths and basic shapes, solid fills and
strokes, group and fill opacity, and gradients whose vectors are given in per cent or in user
space. Numbers are written with one decimal so the same input always gives the same bytes.
"""

import math
import os


def num(v):
    """One decimal, no trailing zero, no negative zero."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def poly_d(points, closed=True):
    if not points:
        return ""
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def smooth_d(points, closed=True, tension=0.5):
    """A smooth path through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    out = [f"M{num(points[0][0])},{num(points[0][1])}"]
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        out.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}")
    return " ".join(out) + ("Z" if closed else "")


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgbhex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return rgbhex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def shade(c, t):
    """t < 0 darkens towards black, t > 0 lightens towards white."""
    return mix(c, "#000000", -t) if t < 0 else mix(c, "#ffffff", t)


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.items = []
        self.next_id = 0

    def _id(self, prefix):
        self.next_id += 1
        return f"{prefix}{self.next_id}"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            extra = "" if opacity == 1 else f' stop-opacity="{opacity:.2f}"'
            out.append(f'<stop offset="{num(offset * 100)}%" stop-color="{colour}"{extra}/>')
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100, user=False):
        """Gradient along a vector in per cent of the shape's box, or in user space."""
        gid = self._id("g")
        if user:
            attrs = f'x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" gradientUnits="userSpaceOnUse"'
        else:
            attrs = f'x1="{num(x1)}%" y1="{num(y1)}%" x2="{num(x2)}%" y2="{num(y2)}%"'
        self.defs.append(f'<linearGradient id="{gid}" {attrs}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=50, cy=50, r=50, fx=None, fy=None, user=False):
        gid = self._id("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        u = "" if user else "%"
        attrs = f'cx="{num(cx)}{u}" cy="{num(cy)}{u}" r="{num(r)}{u}" fx="{num(fx)}{u}" fy="{num(fy)}{u}"'
        if user:
            attrs += ' gradientUnits="userSpaceOnUse"'
        self.defs.append(f'<radialGradient id="{gid}" {attrs}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _paint(fill, stroke, sw, opacity, extra):
        a = f' fill="{fill}"' if fill else ' fill="none"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{num(sw)}" stroke-linejoin="round" stroke-linecap="round"'
        if opacity is not None and opacity != 1:
            a += f' opacity="{opacity:.2f}"'
        if extra:
            a += " " + extra
        return a

    def path(self, d, fill=None, stroke=None, sw=0, opacity=None, extra=""):
        self.items.append(f'<path d="{d}"{self._paint(fill, stroke, sw, opacity, extra)}/>')

    def poly(self, points, fill=None, stroke=None, sw=0, opacity=None, smooth=False, closed=True):
        d = smooth_d(points, closed) if smooth else poly_d(points, closed)
        self.path(d, fill, stroke, sw, opacity)

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=0, opacity=None):
        self.items.append(
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{self._paint(fill, stroke, sw, opacity, "")}/>')

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=0, opacity=None, rotate=0):
        extra = f'transform="rotate({num(rotate)} {num(cx)} {num(cy)})"' if rotate else ""
        self.items.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
                          f'{self._paint(fill, stroke, sw, opacity, extra)}/>')

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=None, sw=0, opacity=None):
        r = f' rx="{num(rx)}"' if rx else ""
        self.items.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r}'
                          f'{self._paint(fill, stroke, sw, opacity, "")}/>')

    def line(self, x1, y1, x2, y2, stroke, sw, opacity=None):
        self.path(f"M{num(x1)},{num(y1)} L{num(x2)},{num(y2)}", None, stroke, sw, opacity)

    def group(self, opacity=None, transform=None):
        a = ""
        if opacity is not None:
            a += f' opacity="{opacity:.2f}"'
        if transform:
            a += f' transform="{transform}"'
        self.items.append(f"<g{a}>")

    def end(self):
        self.items.append("</g>")

    def raw(self, text):
        self.items.append(text)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.items) + "\n</svg>\n"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def circle_points(cx, cy, rx, ry, n=24, start=0.0, wobble=None):
    out = []
    for i in range(n):
        a = start + 2 * math.pi * i / n
        k = 1 + (wobble[i % len(wobble)] if wobble else 0)
        out.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return out


def write(root, name, svg):
    """Writes assets/<name>.svg; returns the path."""
    path = os.path.join(root, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = svg.text() if isinstance(svg, Svg) else svg
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(data)
    return path


OUTLINE = "#1c2530"


def embed(dst, src, transform):
    """Draws the picture src inside dst under a transform, with its gradient ids made unique."""
    import re
    dst.next_id += 1
    tag = f"e{dst.next_id}_"
    fix = lambda text: re.sub(r'(id="|url\(#)([gr]\d+)', lambda m: m.group(1) + tag + m.group(2), text)
    dst.defs.extend(fix(d) for d in src.defs)
    dst.items.append(f'<g transform="{transform}">')
    dst.items.extend(fix(i) for i in src.items)
    dst.items.append("</g>")

"""The living backdrop's pictures: the drifting water and the two cloud layers (each tiles
sideways, so a scrolled copy meets itself without a seam), a raindrop, and the five falling
leaves."""

import random

from svg import Svg, smooth_d

W = 1920


def _wrapped(x, width, draw):
    """Draws a shape at x and once more a whole width away when it crosses an edge."""
    draw(x)
    draw(x - width)
    draw(x + width)


def water_layer():
    """Glints and long soft streaks on the water, white on clear, 1920x650 (the water under the
    horizon). Brighter and shorter near the horizon, wider towards the shore."""
    s = Svg(W, 650)
    rng = random.Random(19)
    for i in range(120):
        y = 8 + (i / 120) ** 1.4 * 630
        depth = y / 650
        length = 40 + depth * 260 * rng.uniform(0.6, 1.3)
        thick = 1.5 + depth * 6
        x = rng.uniform(0, W)
        opacity = 0.10 + 0.22 * (1 - depth) * rng.uniform(0.6, 1.0)
        _wrapped(x, W, lambda xx, y=y, length=length, thick=thick, opacity=opacity: s.ellipse(
            xx, y, length / 2, thick / 2, fill="#ffffff", opacity=round(opacity, 2)))
    return s


def cloud_layer(seed, count, top, bottom, tint, opacity):
    """Soft clouds of overlapping puffs in the sky, 1920x430 (the sky over the horizon)."""
    s = Svg(W, 430)
    rng = random.Random(seed)
    for _ in range(count):
        cx = rng.uniform(0, W)
        cy = rng.uniform(top, bottom)
        width = rng.uniform(220, 420)
        puffs = []
        for k in range(7):
            px = cx - width / 2 + width * k / 6 + rng.uniform(-20, 20)
            r = rng.uniform(0.16, 0.26) * width * (1 - abs(k - 3) / 5)
            puffs.append((px, cy - r * 0.3 + rng.uniform(-6, 6), r))
        for px, py, r in puffs:
            _wrapped(px, W, lambda xx, py=py, r=r: s.ellipse(xx, py, r * 1.3, r, fill=tint, opacity=opacity))
        _wrapped(cx, W, lambda xx, cy=cy, width=width: s.ellipse(xx, cy + 10, width * 0.55, width * 0.09, fill=tint,
                                                                 opacity=opacity))
    return s


def rain_drop():
    s = Svg(8, 64)
    g = s.linear([(0, "#dff2ff", 0), (1, "#dff2ff", 0.9)])
    s.rect(2, 0, 4, 64, rx=2, fill=g)
    return s


def leaf(fill, vein, narrow=False):
    s = Svg(64, 64)
    w = 12 if narrow else 22
    outline = [(32, 4), (32 + w, 22), (32 + w * 0.8, 44), (32, 60), (32 - w * 0.8, 44), (32 - w, 22)]
    s.path(smooth_d(outline), fill=fill, stroke=vein, sw=1.5)
    s.line(32, 8, 32, 60, vein, 2)
    if not narrow:
        for y in (22, 32, 42):
            s.line(32, y, 32 + w * 0.6, y - 8, vein, 1.2)
            s.line(32, y, 32 - w * 0.6, y - 8, vein, 1.2)
    return s


def needle():
    s = Svg(64, 64)
    s.line(14, 54, 50, 10, "#3f6b2e", 3.5)
    s.line(20, 54, 54, 14, "#4f7f38", 2.5)
    return s


def dandelion():
    s = Svg(64, 64)
    s.line(32, 34, 32, 62, "#e8e2cc", 1.6)
    for k in range(16):
        import math
        a = 2 * math.pi * k / 16
        x, y = 32 + 20 * math.cos(a), 30 + 20 * math.sin(a)
        s.line(32, 30, x, y, "#fbf7ea", 1.2, opacity=0.9)
        s.circle(x, y, 2.6, fill="#ffffff", opacity=0.9)
    s.circle(32, 30, 3.5, fill="#c9b98c")
    return s


def all_pictures():
    return [
        ("locations/water_layer", water_layer()),
        ("locations/clouds_far", cloud_layer(7, 7, 60, 200, "#f4f7fb", 0.55)),
        ("locations/clouds_near", cloud_layer(11, 5, 150, 330, "#e6ebf2", 0.7)),
        ("ui/rain_drop", rain_drop()),
        ("ui/leaf_yellow", leaf("#e9b93a", "#a67a14")),
        ("ui/leaf_needle", needle()),
        ("ui/leaf_dandelion", dandelion()),
        ("ui/leaf_red", leaf("#c8462c", "#7e2414")),
        ("ui/leaf_green", leaf("#6ea83a", "#3e6e1c", narrow=True)),
    ]

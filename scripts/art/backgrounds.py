"""Backdrops, one per map look: 16 x 9 world units, tiling left to right, so a backdrop can be laid
side by side under a long level. They are drawn on a 2400 x 1350 canvas and scaled into the file:
at the game's density of 128 px per world unit the texture is 2048 x 1152, about one phone screen,
which is all a backdrop that fills the view needs (a larger one costs load time for nothing).
Far layers have no outline and fade into the sky; the nearest layer has a soft dark edge, the way
the play area's outlines read in front of it.
"""
from common import circle, ellipse, fmt, g, lgrad, path, polygon, rect, rgrad, rng, wave_path, wave_y, \
    write

W, H = 2400, 1350
FILE_W, FILE_H = 1600, 900


def around(x, size, draw):
    """Draws at x and, near an edge, again one width over, so the picture tiles."""
    out = []
    for dx in (-W, 0, W):
        if -size <= x + dx <= W + size:
            out += draw(x + dx)
    return out


def cloud(x, y, s, fill, opacity=0.95):
    parts = [(0, 0, 1.0), (-0.9, 0.25, 0.7), (0.95, 0.2, 0.75), (0.35, -0.35, 0.7), (-0.4, -0.2, 0.6)]
    out = [ellipse(x, y + s * 0.45, s * 1.6, s * 0.35, fill, stroke=None, opacity=opacity)]
    for dx, dy, k in parts:
        out.append(circle(x + dx * s, y + dy * s, s * k * 0.75, fill, stroke=None, opacity=opacity))
    return out


def clouds(r, n, y0, y1, fill, smin, smax, opacity=0.95):
    out = []
    for i in range(n):
        x = W * (i + r.uniform(0.1, 0.9)) / n
        y = r.uniform(y0, y1)
        s = r.uniform(smin, smax)
        out += around(x, s * 2.5, lambda xx, y=y, s=s: cloud(xx, y, s, fill, opacity))
    return out


def hill(base, terms, fill, stroke=None, sw=0, opacity=1.0):
    return path(wave_path(W, base, terms, H + 10, step=16), fill, stroke=stroke, sw=sw, opacity=opacity)


def round_tree(x, y, s, crown, trunk, shade):
    return [path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x - s * 0.12), fmt(y), fmt(x - s * 0.08), fmt(y - s * 0.9),
                                                     fmt(x + s * 0.08), fmt(y - s * 0.9), fmt(x + s * 0.12), fmt(y)),
                 trunk, stroke=None),
            circle(x, y - s * 1.15, s * 0.55, crown, stroke=None), circle(x + s * 0.18, y - s * 1.0, s * 0.32, shade,
                                                                           stroke=None, opacity=0.6),
            circle(x - s * 0.2, y - s * 1.35, s * 0.18, "#FFFFFF", stroke=None, opacity=0.18)]


def pine(x, y, s, fill, snow=None):
    out = [rect(x - s * 0.06, y - s * 0.3, s * 0.12, s * 0.3, "#6B3F1F", stroke=None)]
    for i in range(3):
        top = y - s * (0.55 + i * 0.38) - s * 0.35
        half = s * (0.5 - i * 0.12)
        base = y - s * (0.25 + i * 0.38)
        out.append(polygon([(x - half, base), (x, top), (x + half, base)], fill, stroke=None))
        if snow:
            out.append(polygon([(x - half * 0.45, top + (base - top) * 0.45), (x, top),
                                (x + half * 0.45, top + (base - top) * 0.45)], snow, stroke=None))
    return out


def trees_on(r, n, base, terms, draw, jitter=0.3):
    out = []
    for i in range(n):
        x = W * (i + 0.5 + r.uniform(-jitter, jitter)) / n
        y = wave_y(W, base, terms, x) + 6
        out += around(x, 200, lambda xx, y=y: draw(xx, y))
    return out


def sky(gid, top, bottom, mid=None):
    stops = [(0, top)] + ([(0.55, mid)] if mid else []) + [(1, bottom)]
    return lgrad(gid, stops, (0, 0, W, H)), rect(0, 0, W, H, "url(#%s)" % gid, stroke=None)


def sun(x, y, r, colour, glow):
    defs = rgrad("sun", [(0, glow, 0.55), (1, glow, 0)], x, y, r * 2.6)
    return defs, [circle(x, y, r * 2.6, "url(#sun)", stroke=None), circle(x, y, r, colour, stroke=None)]


def meadow():
    r = rng("meadow")
    d1, s = sky("sky", "#58C3F2", "#D8F3FF")
    d2, sn = sun(1900, 230, 110, "#FFF2A8", "#FFF7C8")
    far = [(40, 2, 0.5), (25, 5, 1.3), (12, 9, 0.2)]
    mid = [(45, 3, 2.0), (20, 7, 0.4)]
    near = [(35, 2, 1.0), (18, 5, 2.6)]
    body = [s] + sn + clouds(r, 6, 150, 480, "#FFFFFF", 60, 110)
    body.append(hill(760, far, "#9BD3C8"))
    body.append(hill(900, mid, "#7CC46A"))
    body += trees_on(r, 9, 900, mid, lambda x, y: round_tree(x, y, 110, "#4FA84A", "#7A4F2A", "#2F8A3A"))
    body.append(hill(1040, near, "#A8DC6A", stroke="#5E9A3A", sw=6))
    for i in range(40):
        x = r.uniform(0, W)
        y = wave_y(W, 1040, near, x) + r.uniform(40, 260)
        colour = r.choice(["#FFFFFF", "#FFD23F", "#FF9EB5"])
        body += around(x, 20, lambda xx, y=y, colour=colour: [circle(xx, y, 8, colour, stroke=None, opacity=0.9)])
    return body, d1 + d2


def rainy():
    r = rng("rainy")
    d1, s = sky("sky", "#7E93A8", "#C9D6E0")
    far = [(30, 3, 0.2), (18, 7, 1.1)]
    mid = [(40, 2, 1.6), (22, 6, 0.2)]
    near = [(30, 3, 0.7), (14, 8, 2.0)]
    body = [s] + clouds(r, 7, 80, 380, "#A9B6C4", 90, 150) + clouds(r, 5, 60, 260, "#8E9CAB", 80, 130)
    body.append(hill(780, far, "#8FAFB0"))
    body.append(hill(920, mid, "#5E9C7A"))
    body += trees_on(r, 16, 920, mid, lambda x, y: pine(x, y, 150, "#3F7A5A"))
    body.append(hill(1060, near, "#79B37A", stroke="#3F6E4A", sw=6))
    return body, d1


def desert():
    r = rng("desert")
    d1, s = sky("sky", "#FF9A6B", "#FFE3A8", mid="#FFC48A")
    d2, sn = sun(600, 420, 140, "#FFF0B0", "#FFE08A")
    body = [s] + sn + clouds(r, 4, 140, 360, "#FFE6CC", 50, 90, 0.8)
    # Mesas: flat-topped rocks on the horizon.
    for i, (x, w, h) in enumerate([(300, 420, 260), (1250, 560, 200), (2000, 360, 300)]):
        body += around(x, w, lambda xx, w=w, h=h: [path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % (
            fmt(xx - w / 2), fmt(860), fmt(xx - w * 0.36), fmt(860 - h), fmt(xx - w * 0.3), fmt(860 - h - 14),
            fmt(xx - w * 0.2), fmt(860 - h - 14), fmt(xx + w * 0.24), fmt(860 - h - 14), fmt(xx + w * 0.32),
            fmt(860 - h - 14), fmt(xx + w * 0.36), fmt(860 - h), fmt(xx + w / 2), fmt(860)), "#D9825A", stroke=None),
            path("M%s,%s L%s,%s L%s,%s Z" % (fmt(xx + w * 0.1), fmt(860), fmt(xx + w * 0.36), fmt(860 - h),
                                             fmt(xx + w / 2), fmt(860)), "#B86A48", stroke=None, opacity=0.6)])
    far = [(30, 2, 0.4), (14, 5, 1.2)]
    near = [(40, 2, 2.2), (16, 6, 0.5)]
    body.append(hill(880, far, "#F0B070"))
    body += trees_on(r, 7, 880, far, lambda x, y: cactus(x, y, 90, "#6FA850"))
    body.append(hill(1060, near, "#F7CC86", stroke="#C9964A", sw=6))
    return body, d1 + d2


def cactus(x, y, s, fill):
    return [rect(x - s * 0.12, y - s, s * 0.24, s, fill, stroke=None, rx=s * 0.12),
            path("M%s,%s Q%s,%s %s,%s" % (fmt(x - s * 0.1), fmt(y - s * 0.45), fmt(x - s * 0.45), fmt(y - s * 0.45),
                                          fmt(x - s * 0.4), fmt(y - s * 0.8)), "none", stroke=fill, sw=s * 0.16),
            path("M%s,%s Q%s,%s %s,%s" % (fmt(x + s * 0.1), fmt(y - s * 0.6), fmt(x + s * 0.4), fmt(y - s * 0.6),
                                          fmt(x + s * 0.36), fmt(y - s * 0.9)), "none", stroke=fill, sw=s * 0.16)]


def snowy():
    r = rng("snowy")
    d1, s = sky("sky", "#8ECDF2", "#EEF8FF")
    body = [s] + clouds(r, 5, 120, 400, "#FFFFFF", 60, 100, 0.85)
    # Peaks: triangles with snow caps, tiled.
    for x, w, h, tone in [(200, 700, 560, "#A8BFD8"), (900, 800, 640, "#9DB5D0"), (1650, 760, 520, "#A8BFD8"),
                          (2250, 640, 600, "#9DB5D0")]:
        base = 880
        body += around(x, w, lambda xx, w=w, h=h, tone=tone: [
            polygon([(xx - w / 2, base), (xx, base - h), (xx + w / 2, base)], tone, stroke=None),
            polygon([(xx, base - h), (xx + w / 2, base), (xx + w * 0.05, base)], "#8AA3C0", stroke=None, opacity=0.6),
            path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
                fmt(xx - w * 0.16), fmt(base - h * 0.68), fmt(xx), fmt(base - h), fmt(xx + w * 0.16),
                fmt(base - h * 0.68), fmt(xx + w * 0.07), fmt(base - h * 0.74), fmt(xx), fmt(base - h * 0.66),
                fmt(xx - w * 0.08), fmt(base - h * 0.74)), "#FFFFFF", stroke=None)])
    mid = [(30, 3, 0.5), (15, 6, 1.7)]
    near = [(35, 2, 1.2), (16, 5, 0.3)]
    body.append(hill(930, mid, "#DDEBF7"))
    body += trees_on(r, 14, 930, mid, lambda x, y: pine(x, y, 140, "#3E7A6A", "#FFFFFF"))
    body.append(hill(1070, near, "#F4FAFF", stroke="#9EC3DF", sw=6))
    return body, d1


def main():
    for name, draw, note in [("meadow", meadow, "sunny meadow (leaves)"), ("rainy", rainy, "rainy hills (rain)"),
                             ("desert", desert, "desert at dusk (second game)"),
                             ("snowy", snowy, "snowy peaks (snow)")]:
        body, defs = draw()
        write("backgrounds/%s.svg" % name, FILE_W, FILE_H, g(body, transform="scale(%.6f)" % (FILE_W / float(W))),
              defs=defs, note=note + "; tiles along x")


if __name__ == "__main__":
    main()

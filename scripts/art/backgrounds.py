"""Backdrops, one per map look: one wide panorama behind the whole level.

The gameplay scene stands the backdrop 3 world units behind the level and scales it to cover
118 x 71 world units there, from y -20 up (src/content/Escenario.cpp): that is everything the
camera can see at any zoom and pan, shaking included, on 16:9 phones and on 4:3 tablets. The
file has the same shape at 16 x 9.63 world units: its texture is then 2048 px wide at the game's 128 px per unit,
which is as wide as a texture may be (the software renderer draws wider ones with torn slivers).
Heights below are in the backdrop's own world units (`wy`): the level's ground line shows just
below the near ridge at wy -5.5; a phone at its closest zoom sees about wy -11 to 22, at its widest
-12.5 to 33; only a tablet sees the top of the sky.
Far layers have no outline and fade into the sky; the nearest layer has a soft dark edge, the way
the play area's outlines read in front of it. Clouds are opaque (overlapping see-through puffs
would show their seams) and get lighter or greyer tones for depth instead.
"""
import math

from common import circle, ellipse, fmt, leaf_path, lgrad, line, path, polygon, rect, rgrad, rng, wave_path, wave_y, \
    write

W, H = 1600, 963
BASE_WY, SPAN_WY = -20.0, 71.0  # the world heights the picture covers
EDGE = 1.0  # outline of the near layer, in file units (about 0.06 world units on screen)


def y_of(wy):
    """The file's y of a backdrop height wy."""
    return H - (wy - BASE_WY) / SPAN_WY * H


def x_at(f):
    """The file's x of a fraction f of the width."""
    return f * W


def u(world):
    """File units of a length in backdrop world units."""
    return world / SPAN_WY * H


def cloud(x, y, s, fill):
    parts = [(0, 0, 1.0), (-0.9, 0.25, 0.7), (0.95, 0.2, 0.75), (0.35, -0.35, 0.7), (-0.4, -0.2, 0.6)]
    out = [ellipse(x, y + s * 0.45, s * 1.6, s * 0.35, fill, stroke=None)]
    for dx, dy, k in parts:
        out.append(circle(x + dx * s, y + dy * s, s * k * 0.75, fill, stroke=None))
    return out


def clouds(r, n, wy0, wy1, fill, smin, smax):
    """n clouds spread across the width between heights wy0 and wy1; sizes in world units."""
    out = []
    for i in range(n):
        x = W * (i + r.uniform(0.15, 0.85)) / n
        out += cloud(x, y_of(r.uniform(wy0, wy1)), u(r.uniform(smin, smax)), fill)
    return out


def hill(wy, terms, fill, stroke=None, sw=0, opacity=1.0):
    """A ridge around height wy; terms are (amplitude in world units, periods across, phase)."""
    return path(wave_path(W, y_of(wy), [(u(a), k, p) for a, k, p in terms], H + 10, step=4), fill, stroke=stroke,
                sw=sw, opacity=opacity)


def ridge_y(wy, terms, x):
    return wave_y(W, y_of(wy), [(u(a), k, p) for a, k, p in terms], x)


def round_tree(x, y, s, crown, trunk, shade):
    return [path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x - s * 0.12), fmt(y), fmt(x - s * 0.08), fmt(y - s * 0.9),
                                                     fmt(x + s * 0.08), fmt(y - s * 0.9), fmt(x + s * 0.12), fmt(y)),
                 trunk, stroke=None),
            circle(x, y - s * 1.15, s * 0.55, crown, stroke=None),
            circle(x + s * 0.18, y - s * 1.0, s * 0.32, shade, stroke=None, opacity=0.6),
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


def cactus(x, y, s, fill):
    return [rect(x - s * 0.12, y - s, s * 0.24, s, fill, stroke=None, rx=s * 0.12),
            path("M%s,%s Q%s,%s %s,%s" % (fmt(x - s * 0.1), fmt(y - s * 0.45), fmt(x - s * 0.45), fmt(y - s * 0.45),
                                          fmt(x - s * 0.4), fmt(y - s * 0.8)), "none", stroke=fill, sw=s * 0.16),
            path("M%s,%s Q%s,%s %s,%s" % (fmt(x + s * 0.1), fmt(y - s * 0.6), fmt(x + s * 0.4), fmt(y - s * 0.6),
                                          fmt(x + s * 0.36), fmt(y - s * 0.9)), "none", stroke=fill, sw=s * 0.16)]


def along(r, n, wy, terms, draw, jitter=0.35, sink=3):
    """n things standing on a ridge, spread across the width."""
    out = []
    for i in range(n):
        x = W * (i + 0.5 + r.uniform(-jitter, jitter)) / n
        out += draw(x, ridge_y(wy, terms, x) + sink)
    return out


def sky(top, bottom, mid=None):
    """The sky's gradient, laid over the heights a phone sees (wy 33 down to the ground)."""
    stops = [(0, top)] + ([(0.6, mid)] if mid else []) + [(1, bottom)]
    y0, y1 = y_of(33), y_of(-6)
    return (lgrad("sky", stops, (0, y0, W, y1 - y0)), rect(0, 0, W, H, "url(#sky)", stroke=None))


def sun(x, wy, r_world, colour, glow):
    y, r = y_of(wy), u(r_world)
    defs = rgrad("sun", [(0, glow, 0.55), (1, glow, 0)], x, y, r * 2.6)
    return defs, [circle(x, y, r * 2.6, "url(#sun)", stroke=None), circle(x, y, r, colour, stroke=None)]


def flowers(r, n, wy, terms, colours):
    out = []
    for _ in range(n):
        x = r.uniform(0, W)
        y = ridge_y(wy, terms, x) + r.uniform(8, u(4))
        out.append(circle(x, y, r.uniform(1.8, 2.8), r.choice(colours), stroke=None, opacity=0.9))
    return out


def meadow():
    r = rng("meadow")
    d1, s = sky("#4DB8EE", "#D8F3FF", mid="#9ADCF8")
    d2, sn = sun(x_at(0.73), 19, 2.2, "#FFF2A8", "#FFF7C8")
    far = [(1.2, 3, 0.5), (0.7, 7, 1.3), (0.3, 13, 0.2)]
    mid = [(1.1, 4, 2.0), (0.5, 9, 0.4)]
    near = [(0.6, 3, 1.0), (0.35, 8, 2.6)]
    body = [s] + sn
    body += clouds(r, 9, 20, 30, "#F2FAFF", 1.6, 2.6) + clouds(r, 7, 9, 18, "#FFFFFF", 1.2, 2.0)
    body.append(hill(2.5, far, "#A7D9CF"))
    body += along(r, 26, 2.5, far, lambda x, y: round_tree(x, y, u(1.0), "#86C7A8", "#8FB8A0", "#6FAF93"))
    body.append(hill(-1.5, mid, "#7CC46A"))
    body += along(r, 20, -1.5, mid, lambda x, y: round_tree(x, y, u(1.9), "#4FA84A", "#7A4F2A", "#2F8A3A"))
    body.append(hill(-5.5, near, "#A8DC6A", stroke="#5E9A3A", sw=EDGE))
    body += flowers(r, 90, -5.5, near, ["#FFFFFF", "#FFD23F", "#FF9EB5"])
    return body, d1 + d2


def rainy():
    r = rng("rainy")
    d1, s = sky("#70869C", "#C9D6E0", mid="#98A9B9")
    far = [(1.0, 3, 0.2), (0.6, 9, 1.1)]
    mid = [(1.2, 4, 1.6), (0.6, 11, 0.2)]
    near = [(0.6, 3, 0.7), (0.3, 10, 2.0)]
    body = [s] + clouds(r, 10, 16, 30, "#A9B6C4", 2.2, 3.4) + clouds(r, 8, 10, 22, "#8E9CAB", 1.8, 2.8)
    body.append(hill(2.0, far, "#8FAFB0"))
    body.append(hill(-1.5, mid, "#5E9C7A"))
    body += along(r, 44, -1.5, mid, lambda x, y: pine(x, y, u(2.2), "#3F7A5A"))
    body.append(hill(-5.5, near, "#79B37A", stroke="#3F6E4A", sw=EDGE))
    return body, d1


def mesa(x, wy_base, w, h, fill, shade):
    """A flat-topped rock on the horizon, w x h in world units, its foot at wy_base."""
    y, w, h = y_of(wy_base), u(w), u(h)
    top = y - h - u(0.25)
    return [path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % (
        fmt(x - w / 2), fmt(y), fmt(x - w * 0.36), fmt(y - h), fmt(x - w * 0.3), fmt(top), fmt(x - w * 0.2),
        fmt(top), fmt(x + w * 0.24), fmt(top), fmt(x + w * 0.32), fmt(top), fmt(x + w * 0.36), fmt(y - h),
        fmt(x + w / 2), fmt(y)), fill, stroke=None),
        path("M%s,%s L%s,%s L%s,%s Z" % (fmt(x + w * 0.1), fmt(y), fmt(x + w * 0.36), fmt(y - h), fmt(x + w / 2),
                                         fmt(y)), shade, stroke=None, opacity=0.6),
        # Bands of rock across the face.
        rect(x - w * 0.4, y - h * 0.55, w * 0.8, u(0.18), shade, stroke=None, opacity=0.35)]


def desert():
    r = rng("desert")
    d1, s = sky("#FF8E5E", "#FFE3A8", mid="#FFB980")
    d2, sn = sun(x_at(0.29), 12, 2.8, "#FFF0B0", "#FFE08A")
    body = [s] + sn + clouds(r, 6, 16, 28, "#FFE3C2", 1.4, 2.4)
    for f, w, h in [(0.1, 16, 7), (0.34, 10, 4.5), (0.55, 20, 5.5), (0.79, 13, 8), (0.96, 9, 5)]:
        body += mesa(x_at(f), 0.5, w, h, "#D9825A", "#B86A48")
    far = [(0.8, 3, 0.4), (0.5, 7, 1.2)]
    dunes = [(1.0, 4, 2.2), (0.5, 9, 0.5)]
    near = [(0.5, 3, 1.4), (0.3, 7, 0.1)]
    body.append(hill(1.0, far, "#F0B070"))
    body.append(hill(-2.0, dunes, "#F4BF78"))
    body += along(r, 14, -2.0, dunes, lambda x, y: cactus(x, y, u(1.6), "#6FA850"))
    body.append(hill(-5.5, near, "#F7CC86", stroke="#C9964A", sw=EDGE))
    # Ripples of the wind on the near sand.
    for _ in range(40):
        x = r.uniform(0, W)
        y = ridge_y(-5.5, near, x) + r.uniform(8, u(4))
        body.append(path("M%s,%s q%s,%s %s,0" % (fmt(x), fmt(y), fmt(u(0.5)), fmt(-u(0.15)), fmt(u(1.0))), "none",
                         stroke="#E0A860", sw=1.4))
    return body, d1 + d2


def snowy():
    r = rng("snowy")
    d1, s = sky("#7FC4EE", "#EEF8FF", mid="#B8E0F7")
    body = [s] + clouds(r, 8, 18, 30, "#F8FCFF", 1.6, 2.6)
    for f, w, h, tone in [(0.06, 22, 14, "#A8BFD8"), (0.29, 26, 17, "#9DB5D0"), (0.52, 24, 12, "#A8BFD8"),
                          (0.75, 28, 16, "#9DB5D0"), (0.97, 20, 13, "#A8BFD8")]:
        x, base, w, h = x_at(f), y_of(1.0), u(w), u(h)
        body += [polygon([(x - w / 2, base), (x, base - h), (x + w / 2, base)], tone, stroke=None),
                 polygon([(x, base - h), (x + w / 2, base), (x + w * 0.05, base)], "#8AA3C0", stroke=None,
                         opacity=0.6),
                 path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
                     fmt(x - w * 0.16), fmt(base - h * 0.68), fmt(x), fmt(base - h), fmt(x + w * 0.16),
                     fmt(base - h * 0.68), fmt(x + w * 0.07), fmt(base - h * 0.74), fmt(x), fmt(base - h * 0.66),
                     fmt(x - w * 0.08), fmt(base - h * 0.74)), "#FFFFFF", stroke=None)]
    mid = [(1.0, 4, 0.5), (0.5, 9, 1.7)]
    near = [(0.6, 3, 1.2), (0.3, 8, 0.3)]
    body.append(hill(-1.5, mid, "#DDEBF7"))
    body += along(r, 40, -1.5, mid, lambda x, y: pine(x, y, u(2.0), "#3E7A6A", "#FFFFFF"))
    body.append(hill(-5.5, near, "#F4FAFF", stroke="#9EC3DF", sw=EDGE))
    return body, d1


def stars(r, n, wy0, wy1, colour="#FFFFFF"):
    """A night sky's stars: small dots of a few sizes and brightnesses between heights wy0 and wy1."""
    out = []
    for _ in range(n):
        out.append(circle(r.uniform(0, W), y_of(r.uniform(wy0, wy1)), r.uniform(0.8, 2.4), colour, stroke=None,
                          opacity=r.uniform(0.45, 1.0)))
    return out


def moon(x, wy, r_world, colour, glow):
    y, rr = y_of(wy), u(r_world)
    defs = rgrad("moon", [(0, glow, 0.35), (1, glow, 0)], x, y, rr * 3)
    return defs, [circle(x, y, rr * 3, "url(#moon)", stroke=None), circle(x, y, rr, colour, stroke=None),
                  circle(x - rr * 0.3, y - rr * 0.2, rr * 0.2, "#000000", stroke=None, opacity=0.08),
                  circle(x + rr * 0.35, y + rr * 0.3, rr * 0.14, "#000000", stroke=None, opacity=0.08)]


def palm(x, y, s, trunk, frond, lean=0.25):
    """A palm: a curved trunk and a crown of drooping fronds."""
    tx, ty = x + s * lean, y - s * 1.6
    out = [path("M%s,%s Q%s,%s %s,%s" % (fmt(x), fmt(y), fmt(x - s * 0.05), fmt(y - s * 0.9), fmt(tx), fmt(ty)),
                "none", stroke=trunk, sw=s * 0.13)]
    for ang in (-10, 20, 60, 120, 160, 190):
        d, _ = leaf_path(tx, ty, ang, s * 0.75, s * 0.12)
        out.append(path(d, frond, stroke=None))
    out.append(circle(tx, ty + s * 0.04, s * 0.08, trunk, stroke=None))
    return out


def sea(wy, top, bottom, foam):
    """A flat sea from the horizon at wy down under the near layers, with a few glints of foam."""
    y0 = y_of(wy)
    defs = lgrad("sea", [(0, top), (1, bottom)], (0, y0, W, H - y0))
    out = [rect(0, y0, W, H - y0, "url(#sea)", stroke=None)]
    r = rng("sea")
    for _ in range(60):
        x, y = r.uniform(0, W), r.uniform(y0 + 3, y0 + u(5))
        out.append(rect(x, y, r.uniform(6, 22), 1.6, foam, stroke=None, opacity=0.6))
    return defs, out


def beach():
    r = rng("beach")
    d1, s = sky("#2FA8F0", "#E6FAFF", mid="#86D4F8")
    d2, sn = sun(x_at(0.62), 20, 2.0, "#FFF6B8", "#FFF9D0")
    d3, water = sea(1.5, "#3FB0D8", "#7FE0E0", "#FFFFFF")
    body = [s] + sn + clouds(r, 7, 18, 30, "#FFFFFF", 1.4, 2.4) + water
    dunes = [(0.8, 3, 0.6), (0.35, 8, 1.7)]
    near = [(0.5, 3, 0.3), (0.25, 9, 1.1)]
    body.append(hill(-1.8, dunes, "#F7E0A8"))
    body += along(r, 9, -1.8, dunes, lambda x, y: palm(x, y, u(2.6), "#9C6B3E", "#3FA84A"), jitter=0.45)
    body.append(hill(-5.5, near, "#FFF0C4", stroke="#D9B878", sw=EDGE))
    for _ in range(40):
        x = r.uniform(0, W)
        y = ridge_y(-5.5, near, x) + r.uniform(8, u(4))
        body.append(ellipse(x, y, r.uniform(2, 3.5), r.uniform(1.4, 2.2), r.choice(["#FF9EB5", "#FFFFFF", "#F7B27A"]),
                            stroke=None, opacity=0.9))
    return body, d1 + d2 + d3


def autumn():
    r = rng("autumn")
    d1, s = sky("#7FB0E0", "#FFE9C8", mid="#C9D4E0")
    d2, sn = sun(x_at(0.2), 15, 2.0, "#FFE8A0", "#FFD890")
    far = [(1.0, 3, 1.5), (0.6, 8, 0.4)]
    mid = [(1.0, 4, 0.6), (0.5, 10, 2.0)]
    near = [(0.55, 3, 2.2), (0.3, 7, 0.9)]
    body = [s] + sn + clouds(r, 8, 18, 30, "#FFF4E6", 1.5, 2.5)
    body.append(hill(2.5, far, "#D9B48A"))
    body += along(r, 24, 2.5, far, lambda x, y: round_tree(x, y, u(1.0), "#E0A070", "#B8906A", "#C98A58"))
    body.append(hill(-1.5, mid, "#C98A3A"))
    crowns = ["#E8632C", "#F7A21E", "#C9402A", "#FFC23A"]
    body += along(r, 22, -1.5, mid, lambda x, y: round_tree(x, y, u(1.9), r.choice(crowns), "#6B3F1F", "#A83A1E"))
    body.append(hill(-5.5, near, "#E3B04A", stroke="#A8762A", sw=EDGE))
    body += flowers(r, 80, -5.5, near, ["#E8632C", "#C9402A", "#8C5A2A"])
    return body, d1 + d2


def volcano():
    r = rng("volcano")
    d1, s = sky("#3A2230", "#F08A4A", mid="#8A3A38")
    x, base, w, h = x_at(0.62), y_of(0.5), u(34), u(19)
    top = base - h
    cone = [polygon([(x - w / 2, base), (x - w * 0.07, top), (x + w * 0.07, top), (x + w / 2, base)], "#4A3438",
                    stroke=None),
            polygon([(x + w * 0.07, top), (x + w / 2, base), (x + w * 0.12, base)], "#2E2226", stroke=None,
                    opacity=0.6)]
    lava = [path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (fmt(x - w * 0.02), fmt(top), fmt(x - w * 0.1), fmt(top + h * 0.4),
                                                       fmt(x - w * 0.04), fmt(top + h * 0.6), fmt(x + w * 0.02),
                                                       fmt(top + h * 0.8), fmt(x - w * 0.06), fmt(base)),
                 "none", stroke="#FF7A1F", sw=u(0.5)),
            ellipse(x, top, w * 0.08, u(0.5), "#FFB02A", stroke=None)]
    glow = rgrad("glow", [(0, "#FF9A3A", 0.6), (1, "#FF6A1F", 0)], x, top, u(10))
    smoke = []
    for i in range(7):
        smoke += cloud(x - u(1.5) + i * u(1.2) * r.uniform(0.6, 1.2), top - u(2.5 + i * 2.0), u(1.2 + i * 0.35),
                       r.choice(["#5A4448", "#4A383C", "#6A5054"]))
    far = [(0.9, 3, 0.8), (0.5, 8, 2.0)]
    near = [(0.6, 3, 1.8), (0.3, 9, 0.2)]
    body = [s, circle(x, top, u(10), "url(#glow)", stroke=None)] + smoke + cone + lava
    body.append(hill(-1.8, far, "#3A2C30"))
    body.append(hill(-5.5, near, "#5A4A4E", stroke="#2A1E22", sw=EDGE))
    for _ in range(30):
        xx = r.uniform(0, W)
        y = ridge_y(-5.5, near, xx) + r.uniform(10, u(4))
        body.append(path("M%s,%s l%s,%s l%s,%s" % (fmt(xx), fmt(y), fmt(u(0.4)), fmt(u(0.15)), fmt(u(0.4)),
                                                   fmt(-u(0.1))), "none", stroke="#FF7A1F", sw=1.6))
    return body, d1 + glow


def night():
    r = rng("night")
    d1, s = sky("#0E1A3A", "#3A5A8A", mid="#1E3060")
    d2, mn = moon(x_at(0.6), 14, 1.6, "#FFF6D8", "#DDE8FF")
    far = [(1.2, 3, 0.9), (0.6, 7, 0.3)]
    mid = [(1.0, 4, 1.4), (0.5, 10, 0.8)]
    near = [(0.6, 3, 0.5), (0.3, 8, 1.9)]
    body = [s] + stars(r, 160, 3, 36) + mn + clouds(r, 5, 14, 26, "#2E4470", 1.6, 2.6)
    body.append(hill(2.0, far, "#22406A"))
    body.append(hill(-1.5, mid, "#1E4A4A"))
    body += along(r, 22, -1.5, mid, lambda x, y: round_tree(x, y, u(1.8), "#1A3A3A", "#10242A", "#0E2A2A"))
    body.append(hill(-5.5, near, "#2E6A4A", stroke="#123A2A", sw=EDGE))
    body += flowers(r, 50, -5.5, near, ["#F0FF8A", "#C9F0FF"])
    return body, d1 + d2


def dunes():
    r = rng("dunes")
    d1, s = sky("#5AB8F0", "#FFF4D0", mid="#A8DAF0")
    d2, sn = sun(x_at(0.5), 24, 1.8, "#FFFFFF", "#FFF8C0")
    body = [s] + sn + clouds(r, 4, 22, 30, "#FFFFFF", 1.0, 1.8)
    layers = [(3.0, [(1.6, 2, 0.3), (0.8, 5, 1.4)], "#F7D8A0"), (0.5, [(1.8, 3, 2.0), (0.6, 7, 0.2)], "#F5C878"),
              (-2.2, [(1.4, 2, 1.1), (0.6, 6, 2.6)], "#EFB45E")]
    for wy, terms, fill in layers:
        body.append(hill(wy, terms, fill))
        # The lit side of each dune: a pale crest line.
        body.append(path(wave_path(W, y_of(wy) + 2, [(u(a), k, p) for a, k, p in terms], y_of(wy) + 6, step=4),
                         "#FFF0C8", stroke=None, opacity=0.5))
    near = [(0.5, 3, 0.9), (0.3, 8, 2.1)]
    body.append(hill(-5.5, near, "#FAD28A", stroke="#C9964A", sw=EDGE))
    for _ in range(50):
        x = r.uniform(0, W)
        y = ridge_y(-5.5, near, x) + r.uniform(8, u(4))
        body.append(path("M%s,%s q%s,%s %s,0" % (fmt(x), fmt(y), fmt(u(0.5)), fmt(-u(0.15)), fmt(u(1.0))), "none",
                         stroke="#E0A860", sw=1.4))
    return body, d1 + d2


def canyon_wall(x0, x1, wy_top, bands, r):
    """A sheer rock wall from x0 to x1 (fractions of the width), banded in reds, its top at wy_top."""
    a, b = x_at(x0), x_at(x1)
    top = y_of(wy_top)
    out = []
    step = (b - a) / 8.0
    pts_ = [(a, H)]
    for i in range(9):
        pts_.append((a + i * step, top + r.uniform(-u(1.2), u(1.2))))
    pts_.append((b, H))
    out.append(polygon(pts_, bands[0], stroke=None))
    for k, band in enumerate(bands[1:]):
        y = top + u(2.5 + k * 3.2)
        out.append(rect(a, y, b - a, u(1.1), band, stroke=None, opacity=0.55))
    return out


def canyon():
    r = rng("canyon")
    d1, s = sky("#F08A3A", "#FFE0A0", mid="#F8B060")
    d2, sn = sun(x_at(0.5), 14, 2.2, "#FFF2C0", "#FFE6A0")
    body = [s] + sn + clouds(r, 5, 18, 28, "#FFD8B0", 1.2, 2.0)
    body += mesa(x_at(0.5), 1.0, 16, 6, "#C46A48", "#A0523A")
    body += canyon_wall(-0.05, 0.32, 14, ["#B8503A", "#D9704A", "#8E3A2A", "#E08A5A"], r)
    body += canyon_wall(0.68, 1.05, 16, ["#A8483A", "#D9704A", "#8E3A2A", "#E08A5A"], r)
    mid = [(0.9, 4, 0.4), (0.4, 9, 1.7)]
    near = [(0.5, 3, 2.0), (0.3, 8, 0.6)]
    body.append(hill(-2.0, mid, "#C9704A"))
    body += along(r, 8, -2.0, mid, lambda x, y: cactus(x, y, u(1.3), "#5E8A44"))
    body.append(hill(-5.5, near, "#D9845A", stroke="#8E4A2E", sw=EDGE))
    return body, d1 + d2


def saltflat():
    r = rng("saltflat")
    d1, s = sky("#6EB4E8", "#F4FAFF", mid="#BCDDF4")
    d2, sn = sun(x_at(0.35), 22, 1.6, "#FFFFFF", "#FFFFF0")
    body = [s] + sn + clouds(r, 8, 16, 30, "#FFFFFF", 1.2, 2.2)
    for f, w, h, tone in [(0.08, 18, 6, "#A8A0C8"), (0.3, 24, 9, "#9890BC"), (0.55, 16, 5.5, "#A8A0C8"),
                          (0.74, 22, 8, "#9890BC"), (0.95, 18, 6.5, "#A8A0C8")]:
        x, base, w, h = x_at(f), y_of(-0.5), u(w), u(h)
        # A ridge of bare peaks, and its mirror image in the wet crust.
        peaks = [(x - w / 2, base), (x - w * 0.28, base - h * 0.6), (x - w * 0.12, base - h * 0.72),
                 (x + w * 0.02, base - h), (x + w * 0.2, base - h * 0.7), (x + w * 0.34, base - h * 0.78),
                 (x + w / 2, base)]
        body.append(polygon(peaks, tone, stroke=None))
        body.append(polygon([(px, base + (base - py) * 0.45) for px, py in peaks], tone, stroke=None, opacity=0.3))
        body.append(polygon([peaks[3], (x + w * 0.1, base - h * 0.8), (x - w * 0.02, base - h * 0.82)], "#FFFFFF",
                            stroke=None, opacity=0.8))
    flat = [(0.15, 3, 0.2), (0.1, 7, 1.0)]
    body.append(hill(-1.0, flat, "#EEF4F8", opacity=0.8))
    near = [(0.35, 3, 1.0), (0.2, 8, 0.3)]
    body.append(hill(-5.5, near, "#FFFFFF", stroke="#A8BCCB", sw=EDGE))
    # The crust's cracks: a loose net of short lines on the flat and the near ground.
    for _ in range(140):
        x = r.uniform(0, W)
        y = r.uniform(y_of(-1.0) + 6, H)
        a = r.uniform(0, math.pi)
        length = r.uniform(6, 16)
        body.append(line(x, y, x + math.cos(a) * length, y + math.sin(a) * length * 0.35, "#A8BCCB", sw=1.8))
    return body, d1 + d2


def oasis():
    r = rng("oasis")
    d1, s = sky("#48B0E8", "#FFF0C0", mid="#9CD8EC")
    d2, sn = sun(x_at(0.82), 21, 2.0, "#FFF8C8", "#FFF4B0")
    body = [s] + sn + clouds(r, 6, 18, 30, "#FFFFFF", 1.2, 2.2)
    far = [(1.4, 2, 0.5), (0.6, 5, 1.6)]
    body.append(hill(1.0, far, "#F3CC88"))
    pond = ellipse(x_at(0.45), y_of(-1.8), u(14), u(1.6), "#3FA8D8", stroke=None)
    shine_ = ellipse(x_at(0.43), y_of(-1.7), u(9), u(0.5), "#BFF0FF", stroke=None, opacity=0.6)
    mid = [(0.8, 4, 1.0), (0.4, 9, 0.3)]
    body.append(hill(-1.5, mid, "#EBBF74"))
    body += [pond, shine_]
    for f in (0.22, 0.3, 0.58, 0.66, 0.74):
        x = x_at(f)
        body += palm(x, y_of(-1.6) + r.uniform(-3, 3), u(r.uniform(2.6, 3.4)), "#8C5A30", "#2F9A3A",
                     lean=r.uniform(-0.3, 0.3))
    for f in (0.05, 0.95):
        body += palm(x_at(f), y_of(-2.0), u(3.0), "#8C5A30", "#3FA84A")
    near = [(0.5, 3, 1.6), (0.3, 7, 0.2)]
    body.append(hill(-5.5, near, "#A8D46A", stroke="#5E9A3A", sw=EDGE))
    body += flowers(r, 60, -5.5, near, ["#FFFFFF", "#FF9EB5", "#FFD23F"])
    return body, d1 + d2


def badlands():
    r = rng("badlands")
    d1, s = sky("#3A2A5A", "#F0A080", mid="#9A5A8A")
    body = [s] + clouds(r, 9, 16, 30, "#5A4070", 2.2, 3.4) + clouds(r, 7, 12, 22, "#7A5078", 1.8, 2.8)
    layers = [(3.0, [(2.0, 3, 0.4), (1.0, 8, 1.3)], ["#8A5A7A", "#A86A80"]),
              (0.0, [(1.8, 4, 1.9), (0.8, 11, 0.2)], ["#A8604A", "#C98A5A"]),
              (-2.5, [(1.2, 5, 0.8), (0.6, 12, 2.4)], ["#8A4A3A", "#D9A06A"])]
    for wy, terms, (fill, band) in layers:
        body.append(hill(wy, terms, fill))
        for k in range(3):
            body.append(path(wave_path(W, y_of(wy - 0.8 - k * 1.1), [(u(a), kk, p) for a, kk, p in terms],
                                       y_of(wy - 1.2 - k * 1.1), step=4), band, stroke=None, opacity=0.45))
    near = [(0.5, 3, 0.4), (0.3, 9, 1.5)]
    body.append(hill(-5.5, near, "#B8705A", stroke="#5A2E2A", sw=EDGE))
    return body, d1


def mesa_night():
    r = rng("mesa_night")
    d1, s = sky("#101438", "#5A3A6A", mid="#2A2456")
    d2, mn = moon(x_at(0.4), 13, 1.9, "#FFF0C8", "#FFE0B0")
    body = [s] + stars(r, 180, 4, 36, "#FFF4E0") + mn
    for f, w, h in [(0.12, 14, 6), (0.42, 22, 8.5), (0.7, 12, 5), (0.9, 16, 7)]:
        body += mesa(x_at(f), 0.5, w, h, "#3A2A4A", "#2A1E38")
    far = [(0.8, 3, 0.4), (0.5, 7, 1.2)]
    body.append(hill(-1.5, far, "#4A2E3E"))
    body += along(r, 12, -1.5, far, lambda x, y: cactus(x, y, u(1.6), "#1E2A2E"))
    near = [(0.5, 3, 1.4), (0.3, 7, 0.1)]
    body.append(hill(-5.5, near, "#7A4A40", stroke="#2E1A1E", sw=EDGE))
    return body, d1 + d2


def main():
    for name, draw, note in [("meadow", meadow, "sunny meadow (leaves)"), ("rainy", rainy, "rainy hills (rain)"),
                             ("desert", desert, "desert at dusk (second game)"),
                             ("snowy", snowy, "snowy peaks (snow)"), ("beach", beach, "sunny beach by the sea"),
                             ("autumn", autumn, "autumn woods (leaves)"), ("volcano", volcano, "volcano at dusk (embers)"),
                             ("night", night, "meadow at night (fireflies)"),
                             ("dunes", dunes, "dunes at midday (second game)"),
                             ("canyon", canyon, "red canyon (second game)"),
                             ("saltflat", saltflat, "salt flat (second game)"), ("oasis", oasis, "oasis (second game)"),
                             ("badlands", badlands, "badlands under a storm at dusk (second game)"),
                             ("mesa_night", mesa_night, "mesas at night (second game)")]:
        body, defs = draw()
        write("backgrounds/%s.svg" % name, W, H, body, defs=defs,
              note=note + "; stands 3 behind the level, scaled to 118 × 71")


if __name__ == "__main__":
    main()

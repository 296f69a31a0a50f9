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
from common import circle, ellipse, fmt, lgrad, path, polygon, rect, rgrad, rng, wave_path, wave_y, write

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


def main():
    for name, draw, note in [("meadow", meadow, "sunny meadow (leaves)"), ("rainy", rainy, "rainy hills (rain)"),
                             ("desert", desert, "desert at dusk (second game)"),
                             ("snowy", snowy, "snowy peaks (snow)")]:
        body, defs = draw()
        write("backgrounds/%s.svg" % name, W, H, body, defs=defs,
              note=note + "; stands 3 behind the level, scaled to 118 × 71")


if __name__ == "__main__":
    main()

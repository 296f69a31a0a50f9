"""Enemy kinds: body, open eyes, blink eyes and the decoration each one wears.

Each kind's body, eyes and blink eyes share one square frame centred on the body; the outline's
outer edge is the kind's circle collider. The decoration is its own small picture, centred, placed
at the kind's decoration offset (documented with each sprite).
"""
import math

from common import OUT, P, SW, THIN, arc_pt, cap_path, circle, ellipse, fmt, highlight, leaf_path, line, path, \
    polygon, rounded_poly_path, write


def frame_for(radius):
    return int(round((radius + 0.22) * 200))


def bumpy(cx, cy, r_out, bumps, depth, fill, rot=0.0):
    """A fluffy round outline whose bumps reach r_out, drawn with quadratic curves."""
    r_base = r_out - depth
    r_ctrl = r_out + depth  # a quadratic peaks half-way between its ends and its control point
    d = []
    for i in range(bumps):
        a0 = rot + 360.0 * i / bumps
        a1 = rot + 360.0 * (i + 1) / bumps
        am = (a0 + a1) / 2
        p0 = arc_pt(cx, cy, r_base, a0)
        c = arc_pt(cx, cy, r_ctrl, am)
        p1 = arc_pt(cx, cy, r_base, a1)
        if i == 0:
            d.append("M%s,%s" % (fmt(p0[0]), fmt(p0[1])))
        d.append("Q%s,%s %s,%s" % (fmt(c[0]), fmt(c[1]), fmt(p1[0]), fmt(p1[1])))
    return path(" ".join(d) + " Z", fill)


class Kind:
    def __init__(self, name, radius, colour, burst, ramo, ramo_size):
        self.name, self.radius, self.colour, self.burst = name, radius, colour, burst
        self.ramo, self.ramo_size = ramo, ramo_size  # decoration offset (world units) and frame (design units)
        self.size = frame_for(radius)
        self.c = self.size / 2.0
        self.r = radius * 100 - SW / 2


def shine(k, opacity=0.45):
    return highlight(k.c - k.r * 0.38, k.c - k.r * 0.48, k.r * 0.28, k.r * 0.17, opacity, -30)


def under(k, opacity=0.14):
    c, r = k.c, k.r
    return path(cap_path(c, c, r, 212, 328, (c, c + r * 0.5)), "#000000", stroke=None, opacity=opacity)


def grin(cx, cy, w, h, teeth=True):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(cx - w), fmt(cy), fmt(cx), fmt(cy + h * 0.35), fmt(cx + w),
                                               fmt(cy), fmt(cx), fmt(cy + h * 1.6), fmt(cx - w), fmt(cy))
    out = [path(d, "#5A1F2E", sw=THIN)]
    if teeth:
        out.append(polygon([(cx - w * 0.55, cy + h * 0.12), (cx - w * 0.3, cy + h * 0.7), (cx - w * 0.08,
                                                                                           cy + h * 0.22)],
                           P["white"], sw=2))
        out.append(polygon([(cx + w * 0.1, cy + h * 0.22), (cx + w * 0.33, cy + h * 0.7), (cx + w * 0.56,
                                                                                           cy + h * 0.12)],
                           P["white"], sw=2))
    return out


# ----------------------------------------------------------------------------------------------------------
# Bodies


def blob_body(k):
    c, r = k.c, k.r
    drips = [circle(c - r * 0.55, c + r * 0.86, r * 0.16, k.colour, stroke=None),
             circle(c + r * 0.35, c + r * 0.92, r * 0.12, k.colour, stroke=None)]
    return [circle(c, c, r, k.colour), under(k), shine(k)] + drips + [
        circle(c + r * 0.42, c - r * 0.62, r * 0.07, P["white"], stroke=None, opacity=0.7)] + grin(
        c, c + r * 0.32, r * 0.42, r * 0.32)


def mole_body(k):
    c, r = k.c, k.r
    paws = [ellipse(c - r * 0.55, c + r * 0.78, r * 0.26, r * 0.16, P["tan"], sw=THIN),
            ellipse(c + r * 0.55, c + r * 0.78, r * 0.26, r * 0.16, P["tan"], sw=THIN)]
    muzzle = ellipse(c, c + r * 0.28, r * 0.5, r * 0.34, P["tan"], sw=THIN)
    nose = ellipse(c, c + r * 0.12, r * 0.18, r * 0.13, "#FF7FA0", sw=THIN)
    teeth = [path("M%s,%s h%s v%s h%s Z" % (fmt(c - r * 0.14), fmt(c + r * 0.38), fmt(r * 0.13), fmt(r * 0.2),
                                           fmt(-r * 0.13)), P["white"], sw=2.5),
             path("M%s,%s h%s v%s h%s Z" % (fmt(c + r * 0.01), fmt(c + r * 0.38), fmt(r * 0.13), fmt(r * 0.2),
                                           fmt(-r * 0.13)), P["white"], sw=2.5)]
    whiskers = [line(c - r * 0.3, c + r * 0.2, c - r * 0.75, c + r * 0.12, OUT, sw=2.5),
                line(c - r * 0.3, c + r * 0.3, c - r * 0.75, c + r * 0.36, OUT, sw=2.5),
                line(c + r * 0.3, c + r * 0.2, c + r * 0.75, c + r * 0.12, OUT, sw=2.5),
                line(c + r * 0.3, c + r * 0.3, c + r * 0.75, c + r * 0.36, OUT, sw=2.5)]
    return [circle(c, c, r, k.colour), under(k), shine(k, 0.35), muzzle] + teeth + [nose] + whiskers + paws


def sprout_body(k):
    c, r = k.c, k.r
    top = path(cap_path(c, c, r, 25, 155, (c, c - r * 0.15)), "#8E5CC2", stroke=None)
    ribs = [path("M%s,%s Q%s,%s %s,%s" % (fmt(c + dx * r), fmt(c - r * 0.7), fmt(c + dx * r * 1.25), fmt(c),
                                          fmt(c + dx * r * 0.8), fmt(c + r * 0.75)), "none", sw=2.5, opacity=0.35)
            for dx in (-0.45, 0.45)]
    return [circle(c, c, r, k.colour), top, under(k), shine(k)] + ribs + [circle(c, c, r, "none")] + grin(
        c, c + r * 0.38, r * 0.3, r * 0.26, teeth=False)


def yeti_body(k):
    c, r = k.c, k.r
    fur = bumpy(c, c, r, 16, r * 0.06, k.colour, rot=5)
    face = ellipse(c, c + r * 0.08, r * 0.62, r * 0.5, P["ice"], sw=THIN)
    horns = [path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(c + s * r * 0.45), fmt(c - r * 0.7), fmt(c + s * r * 0.95), fmt(c - r * 0.95), fmt(c + s * r * 0.82),
        fmt(c - r * 0.55), fmt(c + s * r * 0.7), fmt(c - r * 0.62), fmt(c + s * r * 0.45), fmt(c - r * 0.7)),
        P["cream"], sw=THIN) for s in (-1, 1)]
    return horns + [fur, under(k, 0.1), shine(k, 0.6), face] + grin(c, c + r * 0.3, r * 0.3, r * 0.24)


def cactus_body(k):
    c, r = k.c, k.r
    ribs = [path("M%s,%s Q%s,%s %s,%s" % (fmt(c + dx * r), fmt(c - r * 0.92 + abs(dx) * r * 0.3),
                                          fmt(c + dx * r * 1.35), fmt(c), fmt(c + dx * r),
                                          fmt(c + r * 0.92 - abs(dx) * r * 0.3)), "none", stroke="#2F8A3A", sw=3.5)
            for dx in (-0.55, 0.0, 0.55)]
    spines = []
    for i, (a, rr) in enumerate([(30, 0.8), (70, 0.85), (110, 0.85), (150, 0.8), (200, 0.75), (340, 0.75),
                                 (250, 0.7), (290, 0.7)]):
        x, y = arc_pt(c, c, r * rr, a)
        ox, oy = arc_pt(0, 0, r * 0.22, a)
        spines.append(line(x, y, x + ox, y + oy, P["cream"], sw=2.5))
    return [circle(c, c, r, k.colour), under(k), shine(k, 0.35)] + ribs + spines + [circle(c, c, r, "none")] + grin(
        c, c + r * 0.35, r * 0.32, r * 0.26)


def armadillo_body(k):
    """The second game's desert guard: a banded shell over the top, a pale snout below, pointed ears."""
    c, r = k.c, k.r
    ears = [ellipse(c + s * r * 0.58, c - r * 0.78, r * 0.13, r * 0.28, "#E3B98F", sw=THIN,
                    transform="rotate(%d %s %s)" % (s * 28, fmt(c + s * r * 0.58), fmt(c - r * 0.78))) for s in (-1, 1)]
    shell = path(cap_path(c, c, r, 192, 348, (c, c - r * 0.05)), "#9C7B63", stroke=None)
    bands = []
    for t in (0.3, 0.55, 0.8):
        y = c - r * 0.12 - t * r * 0.72
        w = math.sqrt(max(0.0, 1 - ((c - y) / r) ** 2)) * r * 0.97
        bands.append(path("M%s,%s Q%s,%s %s,%s" % (fmt(c - w), fmt(y), fmt(c), fmt(y - r * 0.2), fmt(c + w), fmt(y)),
                          "none", stroke="#6E5040", sw=3.5))
    studs = [circle(c + dx * r, c - r * 0.5 + abs(dx) * r * 0.25, r * 0.05, "#C9A88C", stroke=None)
             for dx in (-0.5, -0.17, 0.17, 0.5)]
    rim = path("M%s,%s Q%s,%s %s,%s" % (fmt(c - r * 0.98), fmt(c + r * 0.1), fmt(c), fmt(c - r * 0.2),
                                        fmt(c + r * 0.98), fmt(c + r * 0.1)), "none", stroke="#6E5040", sw=4)
    snout = ellipse(c, c + r * 0.42, r * 0.36, r * 0.3, "#F5D9B8", sw=THIN)
    nose = ellipse(c, c + r * 0.3, r * 0.14, r * 0.1, "#5A2E1E", sw=2)
    return ears + [circle(c, c, r, k.colour), shell, under(k, 0.12), shine(k, 0.35)] + bands + studs + [
        rim, circle(c, c, r, "none"), snout, nose] + grin(c, c + r * 0.5, r * 0.2, r * 0.16, teeth=False)


# ----------------------------------------------------------------------------------------------------------
# Eyes: open and blink, sharing the body's frame.


def eye_pair(k, gap, y, size):
    c, r = k.c, k.r
    return [(c - r * gap, c - r * y, r * size), (c + r * gap, c - r * y, r * size)]


def eyes_open(k, eyes, lid, angry=True):
    out = []
    for i, (x, y, e) in enumerate(eyes):
        out.append(ellipse(x, y, e, e * 1.12, P["white"], sw=THIN + 0.5))
        out.append(circle(x + (e * 0.2 if i == 0 else -e * 0.2), y + e * 0.15, e * 0.46, OUT, stroke=None))
        out.append(circle(x + (e * 0.32 if i == 0 else -e * 0.08), y, e * 0.15, P["white"], stroke=None))
        if angry:
            side = 1 if i == 0 else -1
            # A slanted lid over the top of each eye, lower towards the middle: the mischief of a guard.
            a1, a2 = (10, 160) if i == 0 else (20, 170)
            out.append(path(cap_path(x, y, e, a1, a2, (x + side * e * 0.1, y - e * 0.05)), lid, sw=THIN))
    return out


def eyes_blink(k, eyes, brow=OUT):
    out = []
    for x, y, e in eyes:
        out.append(path("M%s,%s Q%s,%s %s,%s" % (fmt(x - e), fmt(y), fmt(x), fmt(y + e * 0.8), fmt(x + e), fmt(y)),
                        "none", stroke=brow, sw=4.5))
    return out


# ----------------------------------------------------------------------------------------------------------
# Decorations


def crown(size):
    s = size
    pts_ = [(s * 0.12, s * 0.78), (s * 0.12, s * 0.3), (s * 0.32, s * 0.52), (s * 0.5, s * 0.18),
            (s * 0.68, s * 0.52), (s * 0.88, s * 0.3), (s * 0.88, s * 0.78)]
    return [path(rounded_poly_path(pts_, 4), P["gold"]), line(s * 0.14, s * 0.66, s * 0.86, s * 0.66, OUT, sw=3),
            circle(s * 0.5, s * 0.18, s * 0.07, P["red"], sw=3), circle(s * 0.12, s * 0.3, s * 0.05, P["blue"], sw=2.5),
            circle(s * 0.88, s * 0.3, s * 0.05, P["blue"], sw=2.5),
            highlight(s * 0.32, s * 0.7, s * 0.1, s * 0.04, 0.6)]


def helmet(size):
    s = size
    dome = "M%s,%s Q%s,%s %s,%s Z" % (fmt(s * 0.1), fmt(s * 0.72), fmt(s * 0.5), fmt(-s * 0.1), fmt(s * 0.9),
                                     fmt(s * 0.72))
    return [path(dome, P["gold"]), path("M%s,%s h%s" % (fmt(s * 0.04), fmt(s * 0.74), fmt(s * 0.92)), "none", sw=9),
            path("M%s,%s h%s" % (fmt(s * 0.04), fmt(s * 0.74), fmt(s * 0.92)), "none", stroke=P["orange"], sw=4),
            circle(s * 0.5, s * 0.42, s * 0.14, P["cream"], sw=3.5),
            circle(s * 0.5, s * 0.42, s * 0.07, "#FFF3A0", stroke=None),
            highlight(s * 0.3, s * 0.4, s * 0.06, s * 0.12, 0.5, 20)]


def leaf(x, y, ang, length, width, fill):
    d, (tx, ty) = leaf_path(x, y, ang, length, width)
    mx, my = (x + tx) / 2, (y + ty) / 2
    return [path(d, fill, sw=THIN + 0.5), line(x, y, mx + (tx - x) * 0.2, my + (ty - y) * 0.2, "#1F6B2A", sw=2)]


def sprout(size):
    s = size
    return ([path("M%s,%s Q%s,%s %s,%s" % (fmt(s * 0.5), fmt(s * 0.95), fmt(s * 0.46), fmt(s * 0.7), fmt(s * 0.5),
                                           fmt(s * 0.55)), "none", stroke=P["darkgreen"], sw=5)]
            + leaf(s * 0.5, s * 0.58, 150, s * 0.42, s * 0.14, P["green"])
            + leaf(s * 0.5, s * 0.56, 35, s * 0.44, s * 0.15, P["lime"]))


def woolly_hat(size):
    s = size
    dome = "M%s,%s Q%s,%s %s,%s Z" % (fmt(s * 0.12), fmt(s * 0.76), fmt(s * 0.5), fmt(-s * 0.3), fmt(s * 0.88),
                                     fmt(s * 0.76))
    stripes = [path("M%s,%s Q%s,%s %s,%s" % (fmt(s * 0.2), fmt(s * y), fmt(s * 0.5), fmt(s * (y - 0.1)),
                                             fmt(s * 0.8), fmt(s * y)), "none", stroke=P["white"], sw=6)
               for y in (0.52,)]
    brim = path(rounded_poly_path([(s * 0.08, s * 0.68), (s * 0.92, s * 0.68), (s * 0.92, s * 0.88),
                                   (s * 0.08, s * 0.88)], 8), P["white"], sw=THIN + 0.5)
    return [circle(s * 0.5, s * 0.17, s * 0.12, P["white"])] + [path(dome, P["red"])] + stripes + [brim]


def sombrero(size):
    """A wide straw hat with a red band, for the desert guard."""
    s = size
    brim = ellipse(s * 0.5, s * 0.72, s * 0.46, s * 0.13, P["sand"], sw=THIN + 0.5)
    dome = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(s * 0.3), fmt(s * 0.7), fmt(s * 0.28), fmt(s * 0.34),
                                                  fmt(s * 0.5), fmt(s * 0.34), fmt(s * 0.72), fmt(s * 0.34),
                                                  fmt(s * 0.7), fmt(s * 0.7))
    band = path("M%s,%s Q%s,%s %s,%s" % (fmt(s * 0.29), fmt(s * 0.58), fmt(s * 0.5), fmt(s * 0.64), fmt(s * 0.71),
                                         fmt(s * 0.58)), "none", stroke=P["red"], sw=6)
    return [brim, path(dome, P["sand"]), band, highlight(s * 0.41, s * 0.46, s * 0.035, s * 0.07, 0.5, 10)]


def flower(size):
    s = size
    out = []
    for i in range(5):
        x, y = arc_pt(s * 0.5, s * 0.5, s * 0.22, 90 + i * 72)
        out.append(circle(x, y, s * 0.17, P["pink"], sw=THIN + 0.5))
    out.append(circle(s * 0.5, s * 0.5, s * 0.14, P["gold"], sw=THIN + 0.5))
    out.append(highlight(s * 0.45, s * 0.45, s * 0.05, s * 0.03, 0.7))
    return out


# name, radius, colour, burst colour, decoration offset, decoration frame, body, eyes (gap, height, size), lid,
# decoration drawing
KINDS = [
    (Kind("blob", 0.5, P["lilac"], "#B48FE0", (0.0, 0.5), 60), blob_body, (0.36, 0.22, 0.27), P["lilac"], crown),
    (Kind("mole", 0.45, "#8C5A3C", "#A0622D", (0.0, 0.4), 64), mole_body, (0.34, 0.3, 0.23), "#8C5A3C", helmet),
    (Kind("sprout", 0.4, P["lime"], "#A8E05A", (0.0, 0.46), 56), sprout_body, (0.34, 0.18, 0.28), P["lime"], sprout),
    (Kind("yeti", 0.6, P["snow"], "#DDF2FF", (0.0, 0.52), 84), yeti_body, (0.28, 0.16, 0.2), P["ice"], woolly_hat),
    (Kind("cactus", 0.5, P["green"], "#5DBB4B", (0.18, 0.5), 44), cactus_body, (0.34, 0.2, 0.24), P["green"],
     flower),
    # As big as the yeti, whose place it takes in the second game's desert: the levels stay the same.
    (Kind("armadillo", 0.6, "#E3B98F", "#C9A27A", (0.0, 0.56), 96), armadillo_body, (0.3, 0.0, 0.2), "#B98A5E",
     sombrero),
]


def main():
    for kind, body, (gap, height, size), lid, decoration in KINDS:
        base = "enemies/%s/" % kind.name
        eyes = eye_pair(kind, gap, height, size)
        note = "circle collider r %s at the pivot; defeat burst %s" % (kind.radius, kind.burst)
        write(base + "body.svg", kind.size, kind.size, body(kind), note=note)
        write(base + "eyes.svg", kind.size, kind.size, eyes_open(kind, eyes, lid), note="same frame as the body")
        write(base + "eyes_blink.svg", kind.size, kind.size, eyes_blink(kind, eyes), note="same frame as the body")
        write(base + "decoration.svg", kind.ramo_size, kind.ramo_size, decoration(kind.ramo_size),
              note="worn at (%s, %s) from the body's pivot" % (kind.ramo[0], kind.ramo[1]))


if __name__ == "__main__":
    main()

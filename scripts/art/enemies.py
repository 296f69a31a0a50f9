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


def penguin_body(k):
    """The snow map's guard: a dark back with a white face and belly, a small orange beak, flippers."""
    c, r = k.c, k.r
    flippers = [ellipse(c + s * r * 0.92, c + r * 0.15, r * 0.16, r * 0.36, "#2E3A4A", sw=THIN,
                        transform="rotate(%d %s %s)" % (-s * 20, fmt(c + s * r * 0.92), fmt(c + r * 0.15)))
                for s in (-1, 1)]
    face = path(cap_path(c, c, r, 200, 340, (c, c - r * 0.9)), P["white"], stroke=None)
    belly = ellipse(c, c + r * 0.2, r * 0.62, r * 0.66, P["white"], stroke=None)
    beak = polygon([(c - r * 0.16, c + r * 0.02), (c + r * 0.16, c + r * 0.02), (c, c + r * 0.26)], P["beak"],
                   sw=THIN)
    feet = [ellipse(c + s * r * 0.35, c + r * 0.9, r * 0.2, r * 0.1, P["orange"], sw=THIN) for s in (-1, 1)]
    return flippers + [circle(c, c, r, k.colour), belly, face, under(k, 0.1), shine(k, 0.3),
                       circle(c, c, r, "none"), beak] + feet


def crab_body(k):
    """The beach's guard: a wide red shell, claws raised at the sides, little legs below."""
    c, r = k.c, k.r
    claws = []
    for s in (-1, 1):
        x, y = c + s * r * 0.95, c - r * 0.25
        claws += [ellipse(x, y, r * 0.24, r * 0.2, k.colour, sw=THIN),
                  polygon([(x - r * 0.06, y - r * 0.18), (x + s * r * 0.05, y - r * 0.42), (x + s * r * 0.2, y - r * 0.14)],
                          k.colour, sw=THIN)]
    legs = [line(c + s * r * (0.35 + i * 0.18), c + r * 0.75, c + s * r * (0.5 + i * 0.2), c + r * 0.98, OUT, sw=4)
            for s in (-1, 1) for i in range(2)]
    spots = [circle(c + dx * r, c + dy * r, r * 0.08, "#FF9A8A", stroke=None) for dx, dy in
             [(-0.5, 0.3), (0.45, 0.4), (0.1, 0.55), (-0.2, 0.7)]]
    return legs + claws + [circle(c, c, r, k.colour), under(k), shine(k)] + spots + [circle(c, c, r, "none")] + grin(
        c, c + r * 0.22, r * 0.3, r * 0.22)


def hedgehog_body(k):
    """The autumn woods' guard: a spiky brown back round a pale face."""
    c, r = k.c, k.r
    back = path(cap_path(c, c, r, 185, 355, (c, c + r * 0.15)), "#8C6A48", stroke=None)
    spikes = []
    for i in range(9):
        a = 195 + i * 18.75
        x1, y1 = arc_pt(c, c, r * 0.62, a - 8)
        x2, y2 = arc_pt(c, c, r * 0.97, a)
        x3, y3 = arc_pt(c, c, r * 0.62, a + 8)
        spikes.append(polygon([(x1, y1), (x2, y2), (x3, y3)], "#6B4A30", sw=THIN))
    face = ellipse(c, c + r * 0.3, r * 0.62, r * 0.5, "#F5D9B8", sw=THIN)
    nose = circle(c, c + r * 0.28, r * 0.11, OUT, stroke=None)
    return [circle(c, c, r, k.colour), back] + spikes + [under(k, 0.12), shine(k, 0.3), circle(c, c, r, "none"),
                                                        face, nose] + grin(c, c + r * 0.5, r * 0.2, r * 0.14,
                                                                           teeth=False)


def magma_body(k):
    """The volcano's guard: a blob of cooling rock with glowing cracks."""
    c, r = k.c, k.r
    cracks = [path("M%s,%s L%s,%s L%s,%s" % (fmt(c - r * 0.6), fmt(c - r * 0.2), fmt(c - r * 0.3), fmt(c + r * 0.05),
                                              fmt(c - r * 0.45), fmt(c + r * 0.45)), "none", stroke="#FFB02A", sw=4),
              path("M%s,%s L%s,%s L%s,%s" % (fmt(c + r * 0.55), fmt(c - r * 0.35), fmt(c + r * 0.3), fmt(c),
                                              fmt(c + r * 0.5), fmt(c + r * 0.4)), "none", stroke="#FFB02A", sw=4)]
    glow = circle(c, c + r * 0.3, r * 0.55, "#FF6A1F", stroke=None, opacity=0.45)
    return [circle(c, c, r, k.colour), glow, under(k, 0.2), shine(k, 0.25)] + cracks + [circle(c, c, r, "none")] + grin(
        c, c + r * 0.35, r * 0.38, r * 0.28)


def owl_body(k):
    """The night's guard: a round owl with ear tufts, a pale facial disc and a small hooked beak."""
    c, r = k.c, k.r
    tufts = [polygon([(c + s * r * 0.35, c - r * 0.85), (c + s * r * 0.75, c - r * 1.05), (c + s * r * 0.72, c - r * 0.5)],
                     k.colour, sw=THIN) for s in (-1, 1)]
    disc = [circle(c + s * r * 0.33, c - r * 0.12, r * 0.4, "#E8D8B8", sw=THIN) for s in (-1, 1)]
    belly = ellipse(c, c + r * 0.52, r * 0.5, r * 0.36, "#C9B08A", stroke=None)
    chevrons = [path("M%s,%s l%s,%s l%s,%s" % (fmt(c + dx * r - r * 0.08), fmt(c + dy * r), fmt(r * 0.08), fmt(r * 0.07),
                                               fmt(r * 0.08), fmt(-r * 0.07)), "none", stroke="#8A6A48", sw=2.5)
                for dx, dy in [(-0.22, 0.45), (0.22, 0.45), (0, 0.62)]]
    beak = polygon([(c - r * 0.1, c + r * 0.1), (c + r * 0.1, c + r * 0.1), (c, c + r * 0.34)], P["beak"], sw=THIN)
    return tufts + [circle(c, c, r, k.colour), under(k, 0.12), shine(k, 0.3), belly] + chevrons + disc + [
        circle(c, c, r, "none"), beak]


def scorpion_body(k):
    """The canyon's guard: a plated amber body with a tail curled over its back and two pincers."""
    c, r = k.c, k.r
    tail = path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (fmt(c - r * 0.6), fmt(c + r * 0.1), fmt(c - r * 1.2),
                                                      fmt(c - r * 0.8), fmt(c - r * 0.3), fmt(c - r * 1.05),
                                                      fmt(c + r * 0.1), fmt(c - r * 1.1), fmt(c + r * 0.15),
                                                      fmt(c - r * 0.78)), "none", stroke="#A8642A", sw=r * 0.2)
    sting = polygon([(c + r * 0.08, c - r * 0.86), (c + r * 0.32, c - r * 0.74), (c + r * 0.12, c - r * 0.62)],
                    "#5A2E1E", sw=THIN)
    pincers = [ellipse(c + s * r * 0.98, c + r * 0.35, r * 0.2, r * 0.14, "#C98A3A", sw=THIN) for s in (-1, 1)]
    plates = [path("M%s,%s Q%s,%s %s,%s" % (fmt(c - r * 0.8), fmt(c + dy * r), fmt(c), fmt(c + (dy - 0.2) * r),
                                            fmt(c + r * 0.8), fmt(c + dy * r)), "none", stroke="#8A4A1E", sw=3)
              for dy in (-0.25, 0.05)]
    return [tail, sting] + pincers + [circle(c, c, r, k.colour), under(k), shine(k, 0.35)] + plates + [
        circle(c, c, r, "none")] + grin(c, c + r * 0.42, r * 0.3, r * 0.22)


def crystal_body(k):
    """The salt flat's guard: a round lump of salt with facets and glints."""
    c, r = k.c, k.r
    facets = [polygon([(c - r * 0.7, c - r * 0.1), (c - r * 0.2, c - r * 0.75), (c + r * 0.05, c - r * 0.2)], "#FFFFFF",
                      stroke=None, opacity=0.7),
              polygon([(c + r * 0.2, c - r * 0.8), (c + r * 0.75, c - r * 0.3), (c + r * 0.3, c - r * 0.1)], "#DDEBF5",
                      stroke=None, opacity=0.8),
              polygon([(c - r * 0.75, c + r * 0.3), (c - r * 0.3, c + r * 0.85), (c - r * 0.1, c + r * 0.4)], "#B9CCDA",
                      stroke=None, opacity=0.6)]
    glints = [circle(c + dx * r, c + dy * r, r * 0.05, P["white"], stroke=None) for dx, dy in [(0.6, 0.2), (-0.4, 0.6)]]
    return [circle(c, c, r, k.colour)] + facets + [under(k, 0.1), shine(k, 0.6)] + glints + [
        circle(c, c, r, "none")] + grin(c, c + r * 0.38, r * 0.3, r * 0.22)


def frog_body(k):
    """The oasis's guard: a green frog with a pale belly and a wide mouth."""
    c, r = k.c, k.r
    domes = [circle(c + s * r * 0.42, c - r * 0.72, r * 0.3, k.colour, sw=THIN) for s in (-1, 1)]
    belly = ellipse(c, c + r * 0.45, r * 0.62, r * 0.42, "#E0F0A0", stroke=None)
    spots = [circle(c + dx * r, c + dy * r, r * 0.07, "#3F8A3A", stroke=None) for dx, dy in
             [(-0.65, 0.0), (0.7, 0.1), (0.55, -0.3)]]
    mouth = path("M%s,%s Q%s,%s %s,%s" % (fmt(c - r * 0.55), fmt(c + r * 0.2), fmt(c), fmt(c + r * 0.5),
                                          fmt(c + r * 0.55), fmt(c + r * 0.2)), "none", stroke=OUT, sw=THIN + 0.5)
    return domes + [circle(c, c, r, k.colour), belly, under(k, 0.1), shine(k, 0.35)] + spots + [
        circle(c, c, r, "none"), mouth]


def lizard_body(k):
    """The badlands' guard: a beaded lizard, orange and black, with a blunt snout."""
    c, r = k.c, k.r
    bands = [path("M%s,%s Q%s,%s %s,%s" % (fmt(c - r * 0.95), fmt(c + dy * r), fmt(c), fmt(c + (dy - 0.25) * r),
                                           fmt(c + r * 0.95), fmt(c + dy * r)), "none", stroke="#3A2226", sw=r * 0.12)
             for dy in (-0.55, -0.15)]
    beads = [circle(c + dx * r, c + dy * r, r * 0.06, "#FFD0A0", stroke=None) for dx, dy in
             [(-0.5, -0.7), (0, -0.8), (0.5, -0.7), (-0.7, -0.3), (0.7, -0.3), (-0.3, -0.35), (0.3, -0.35)]]
    snout = ellipse(c, c + r * 0.4, r * 0.5, r * 0.3, "#F2A070", sw=THIN)
    nostrils = [circle(c + s * r * 0.12, c + r * 0.32, r * 0.04, OUT, stroke=None) for s in (-1, 1)]
    return [circle(c, c, r, k.colour), under(k), shine(k, 0.3)] + bands + beads + [
        circle(c, c, r, "none"), snout] + nostrils + grin(c, c + r * 0.52, r * 0.22, r * 0.14, teeth=False)


def bat_body(k):
    """The mesa night's guard: a round bat, wings folded at its sides, big pointed ears."""
    c, r = k.c, k.r
    ears = [polygon([(c + s * r * 0.2, c - r * 0.85), (c + s * r * 0.6, c - r * 1.25), (c + s * r * 0.75, c - r * 0.55)],
                    k.colour, sw=THIN) for s in (-1, 1)]
    wings = [path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(c + s * r * 0.8), fmt(c - r * 0.4), fmt(c + s * r * 1.3), fmt(c - r * 0.1), fmt(c + s * r * 1.1),
        fmt(c + r * 0.5), fmt(c + s * r * 0.95), fmt(c + r * 0.25), fmt(c + s * r * 0.75), fmt(c + r * 0.5)),
        "#3A2E4A", sw=THIN) for s in (-1, 1)]
    belly = ellipse(c, c + r * 0.35, r * 0.5, r * 0.45, "#8A7AA0", stroke=None)
    fangs = [polygon([(c + s * r * 0.12, c + r * 0.36), (c + s * r * 0.2, c + r * 0.36), (c + s * r * 0.16, c + r * 0.5)],
                     P["white"], sw=2) for s in (-1, 1)]
    mouth = path("M%s,%s Q%s,%s %s,%s" % (fmt(c - r * 0.25), fmt(c + r * 0.34), fmt(c), fmt(c + r * 0.44),
                                          fmt(c + r * 0.25), fmt(c + r * 0.34)), "none", stroke=OUT, sw=THIN)
    return ears + wings + [circle(c, c, r, k.colour), belly, under(k, 0.12), shine(k, 0.3),
                           circle(c, c, r, "none"), mouth] + fangs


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


def scarf(size):
    """A striped knitted scarf, tied under the penguin's beak."""
    s = size
    band = path(rounded_poly_path([(s * 0.1, s * 0.35), (s * 0.9, s * 0.35), (s * 0.9, s * 0.6), (s * 0.1, s * 0.6)], 8),
                P["red"], sw=THIN + 0.5)
    tail = path(rounded_poly_path([(s * 0.62, s * 0.5), (s * 0.82, s * 0.5), (s * 0.78, s * 0.95), (s * 0.6, s * 0.92)], 5),
                P["red"], sw=THIN + 0.5)
    stripes = [line(s * x, s * 0.37, s * x, s * 0.58, P["white"], sw=5) for x in (0.3, 0.5)]
    return [tail, band] + stripes


def sailor_hat(size):
    """A small white sailor's cap with a blue band."""
    s = size
    dome = "M%s,%s Q%s,%s %s,%s Z" % (fmt(s * 0.14), fmt(s * 0.68), fmt(s * 0.5), fmt(s * 0.05), fmt(s * 0.86),
                                     fmt(s * 0.68))
    brim = path(rounded_poly_path([(s * 0.08, s * 0.62), (s * 0.92, s * 0.62), (s * 0.92, s * 0.8), (s * 0.08, s * 0.8)], 7),
                P["white"], sw=THIN + 0.5)
    return [path(dome, P["white"]), path("M%s,%s h%s" % (fmt(s * 0.18), fmt(s * 0.55), fmt(s * 0.64)), "none",
                                            stroke=P["blue"], sw=6), brim]


def acorn_cap(size):
    """An acorn's cup worn as a cap, with its stalk."""
    s = size
    cup = "M%s,%s Q%s,%s %s,%s Z" % (fmt(s * 0.12), fmt(s * 0.72), fmt(s * 0.5), fmt(s * 0.1), fmt(s * 0.88),
                                    fmt(s * 0.72))
    hatch = [line(s * x, s * 0.42, s * (x + 0.12), s * 0.68, "#6B3F1F", sw=2.5) for x in (0.25, 0.42, 0.59)]
    return [path("M%s,%s Q%s,%s %s,%s" % (fmt(s * 0.5), fmt(s * 0.3), fmt(s * 0.56), fmt(s * 0.12), fmt(s * 0.7),
                                          fmt(s * 0.08)), "none", stroke="#6B3F1F", sw=5),
            path(cup, "#A0703A")] + hatch


def flame(size):
    """A little flame flickering on the lava blob's head."""
    s = size
    outer = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(s * 0.5), fmt(s * 0.92), fmt(s * 0.1), fmt(s * 0.75), fmt(s * 0.38), fmt(s * 0.35), fmt(s * 0.48),
        fmt(s * 0.5), fmt(s * 0.55), fmt(s * 0.08), fmt(s * 0.92), fmt(s * 0.6), fmt(s * 0.5), fmt(s * 0.92))
    inner = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(s * 0.5), fmt(s * 0.88), fmt(s * 0.3), fmt(s * 0.7),
                                                   fmt(s * 0.52), fmt(s * 0.42), fmt(s * 0.72), fmt(s * 0.7),
                                                   fmt(s * 0.5), fmt(s * 0.88))
    return [path(outer, P["orange"]), path(inner, P["yellow"], stroke=None)]


def nightcap(size):
    """A blue nightcap with a white bobble, flopping to one side."""
    s = size
    cap = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(s * 0.12), fmt(s * 0.78), fmt(s * 0.3), fmt(s * 0.2),
                                                 fmt(s * 0.86), fmt(s * 0.22), fmt(s * 0.62), fmt(s * 0.45),
                                                 fmt(s * 0.88), fmt(s * 0.78))
    brim = path(rounded_poly_path([(s * 0.08, s * 0.7), (s * 0.92, s * 0.7), (s * 0.92, s * 0.88), (s * 0.08, s * 0.88)], 7),
                P["white"], sw=THIN + 0.5)
    return [path(cap, P["darkblue"]), circle(s * 0.86, s * 0.22, s * 0.1, P["white"], sw=THIN), brim]


def bandana(size):
    """A red kerchief knotted on the scorpion's head."""
    s = size
    d = "M%s,%s Q%s,%s %s,%s Z" % (fmt(s * 0.1), fmt(s * 0.7), fmt(s * 0.5), fmt(s * 0.15), fmt(s * 0.9), fmt(s * 0.7))
    knot = [polygon([(s * 0.85, s * 0.62), (s * 0.98, s * 0.5), (s * 0.98, s * 0.78)], P["red"], sw=THIN)]
    dots = [circle(s * x, s * y, s * 0.03, P["white"], stroke=None) for x, y in [(0.35, 0.55), (0.5, 0.45), (0.65, 0.55)]]
    return knot + [path(d, P["red"])] + dots


def salt_spike(size):
    """Three salt crystals growing out of the lump's top."""
    s = size
    out = []
    for x, h, w in [(0.3, 0.45, 0.14), (0.5, 0.75, 0.17), (0.7, 0.5, 0.14)]:
        out.append(polygon([(s * (x - w), s * 0.9), (s * (x - w), s * (0.9 - h * 0.7)), (s * x, s * (0.9 - h)),
                            (s * (x + w), s * (0.9 - h * 0.7)), (s * (x + w), s * 0.9)], "#F4FAFF", sw=THIN))
        out.append(line(s * x, s * (0.9 - h), s * x, s * 0.9, "#B9CCDA", sw=2))
    return out


def lotus(size):
    """A water lily flower from the oasis pond."""
    s = size
    out = []
    for ang in (150, 115, 90, 65, 30):
        d, _ = leaf_path(s * 0.5, s * 0.72, ang, s * 0.42, s * 0.11)
        out.append(path(d, "#FFC4D3", sw=THIN))
    out.append(ellipse(s * 0.5, s * 0.72, s * 0.14, s * 0.07, P["gold"], sw=THIN))
    return out


def cowboy_hat(size):
    """A brown cowboy hat with a curled brim."""
    s = size
    brim = path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(s * 0.04), fmt(s * 0.58), fmt(s * 0.2), fmt(s * 0.78), fmt(s * 0.5), fmt(s * 0.76), fmt(s * 0.8),
        fmt(s * 0.78), fmt(s * 0.96), fmt(s * 0.58), fmt(s * 0.5), fmt(s * 0.7), fmt(s * 0.04), fmt(s * 0.58)),
        "#8C5A30", sw=THIN + 0.5)
    crown_ = path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(s * 0.28), fmt(s * 0.68), fmt(s * 0.24), fmt(s * 0.3), fmt(s * 0.4), fmt(s * 0.3), fmt(s * 0.5),
        fmt(s * 0.38), fmt(s * 0.6), fmt(s * 0.3), fmt(s * 0.76), fmt(s * 0.3), fmt(s * 0.72), fmt(s * 0.68)),
        "#A0703A")
    band = path("M%s,%s Q%s,%s %s,%s" % (fmt(s * 0.27), fmt(s * 0.6), fmt(s * 0.5), fmt(s * 0.66), fmt(s * 0.73),
                                         fmt(s * 0.6)), "none", stroke=OUT, sw=5)
    return [brim, crown_, band]


def crescent(size):
    """A little crescent moon hanging over the bat's head."""
    s = size
    d = "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 1 %s,%s Z" % (fmt(s * 0.6), fmt(s * 0.12), fmt(s * 0.36), fmt(s * 0.36),
                                                         fmt(s * 0.6), fmt(s * 0.84), fmt(s * 0.28), fmt(s * 0.28),
                                                         fmt(s * 0.6), fmt(s * 0.12))
    return [path(d, "#FFF0B0", sw=THIN + 0.5)]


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
    # One guard for each map of the two games. Every radius is one of the game's first three kinds', so a map's
    # guard placed where another kind stood weighs and collides exactly the same.
    (Kind("penguin", 0.45, "#2E3A4A", "#DDF2FF", (0.0, -0.3), 70), penguin_body, (0.3, 0.42, 0.24), "#2E3A4A", scarf),
    (Kind("crab", 0.45, "#E8584A", "#FF8A7A", (0.0, 0.42), 56), crab_body, (0.3, 0.32, 0.24), "#E8584A", sailor_hat),
    (Kind("hedgehog", 0.4, "#D9B48A", "#C98A58", (0.0, 0.36), 52), hedgehog_body, (0.3, 0.02, 0.24), "#8C6A48",
     acorn_cap),
    (Kind("magma", 0.5, "#4A3438", "#FF7A1F", (0.1, 0.52), 50), magma_body, (0.34, 0.2, 0.26), "#4A3438", flame),
    (Kind("owl", 0.5, "#8A6A48", "#C9B08A", (0.0, 0.52), 60), owl_body, (0.33, 0.12, 0.26), "#8A6A48", nightcap),
    (Kind("scorpion", 0.45, "#D9943A", "#E0A860", (-0.1, 0.42), 52), scorpion_body, (0.32, 0.15, 0.24), "#C98A3A",
     bandana),
    (Kind("crystal", 0.5, "#E8F0F6", "#F4FAFF", (0.0, 0.5), 56), crystal_body, (0.34, 0.1, 0.25), "#C9D8E2",
     salt_spike),
    (Kind("frog", 0.5, P["green"], "#8FD07A", (0.22, 0.55), 50), frog_body, (0.42, 0.7, 0.24), P["green"], lotus),
    (Kind("lizard", 0.6, "#F08A4A", "#F0A070", (0.0, 0.62), 96), lizard_body, (0.34, 0.05, 0.2), "#C96A3A",
     cowboy_hat),
    (Kind("bat", 0.45, "#4A3A5E", "#8A7AA0", (0.2, 0.62), 40), bat_body, (0.3, 0.1, 0.25), "#4A3A5E", crescent),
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

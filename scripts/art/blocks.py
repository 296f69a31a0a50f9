"""Blocks of glass, wood and rock in every shape, intact and cracked, and the static stone ledges.

A block's picture is exactly its collider's bounds: the outer edge of the outline is the collider's
edge, and the pivot is the centre of the picture. Boxes have rounded corners of 0.05, which is the
box collider's edge radius (its size is the picture less 0.1 on each axis). Polygon points are
listed in world units around the pivot, y up.
"""
import math
import re

from common import OUT, P, SW, circle, fmt, highlight, line, lgrad, path, polyline, rect, rng, write

CORNER = 5  # design units: the box collider's edge radius of 0.05


class Shape:
    def __init__(self, name, w, h, kind, points=None):
        self.name, self.w, self.h, self.kind = name, w, h, kind
        self.points = points  # polygon corners in design units from the top left

    def inset_points(self, d):
        """The polygon moved inwards by d (convex, any winding)."""
        pts = self.points
        n = len(pts)
        area = sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n))
        sign = 1 if area > 0 else -1
        lines = []
        for i in range(n):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
            dx, dy = x2 - x1, y2 - y1
            length = math.hypot(dx, dy)
            nx, ny = -dy / length * sign, dx / length * sign  # inward normal in y-down coordinates
            lines.append(((x1 + nx * d, y1 + ny * d), (dx, dy)))
        out = []
        for i in range(n):
            (p, r), (q, s) = lines[i - 1], lines[i]
            den = r[0] * s[1] - r[1] * s[0]
            t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / den
            out.append((p[0] + r[0] * t, p[1] + r[1] * t))
        return out

    def inside(self, x, y, margin):
        if self.kind == "rect":
            return margin <= x <= self.w - margin and margin <= y <= self.h - margin
        if self.kind == "circle":
            r = self.w / 2
            return math.hypot(x - r, y - r) <= r - margin
        pts = self.inset_points(margin)
        n = len(pts)
        sign = None
        for i in range(n):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
            cross = (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)
            s = cross > 0
            if sign is None:
                sign = s
            elif s != sign:
                return False
        return True

    def span(self, y, margin):
        """The inside of the shape along the row y, as (x0, x1), or None."""
        xs = [x / 4.0 for x in range(0, int(self.w * 4) + 1) if self.inside(x / 4.0, y, margin)]
        return (xs[0], xs[-1]) if xs else None

    def outline(self, fill, stroke=OUT, sw=SW, **kw):
        d = sw / 2.0
        if self.kind == "rect":
            return rect(d, d, self.w - sw, self.h - sw, fill, stroke, sw, rx=max(CORNER - d, 1), **kw)
        if self.kind == "circle":
            return circle(self.w / 2, self.h / 2, self.w / 2 - d, fill, stroke, sw, **kw)
        pts = self.inset_points(d)
        return path("M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts) + " Z", fill, stroke, sw, **kw)

    def collider_note(self):
        if self.kind == "rect":
            return "box %s × %s, edge radius 0.05" % (fmt((self.w - 2 * CORNER) / 100.0),
                                                    fmt((self.h - 2 * CORNER) / 100.0))
        if self.kind == "circle":
            return "circle r %s" % fmt(self.w / 200.0)
        return "polygon " + " ".join("(%s, %s)" % (fmt((x - self.w / 2) / 100.0), fmt((self.h / 2 - y) / 100.0))
                                     for x, y in self.points)


SHAPES = [
    Shape("plank", 200, 25, "rect"),
    Shape("plank_short", 100, 25, "rect"),
    Shape("plank_long", 400, 25, "rect"),
    Shape("slab", 200, 50, "rect"),
    Shape("square", 100, 100, "rect"),
    Shape("square_small", 50, 50, "rect"),
    Shape("triangle", 100, 100, "poly", [(0, 100), (100, 100), (50, 0)]),
    Shape("wedge", 100, 100, "poly", [(0, 100), (100, 100), (0, 0)]),
    Shape("ball", 100, 100, "circle"),
    Shape("ball_small", 50, 50, "circle"),
]

# ----------------------------------------------------------------------------------------------------------
# Materials


def grain_lines(shape, r, colour, opacity, step):
    out = []
    y = step * 0.8
    while y < shape.h - step * 0.4:
        sp = shape.span(y, SW + 2)
        if sp and sp[1] - sp[0] > 8:
            x0, x1 = sp
            wob = r.uniform(-1.5, 1.5)
            mid = x0 + (x1 - x0) * r.uniform(0.3, 0.7)
            out.append(path("M%s,%s Q%s,%s %s,%s" % (fmt(x0), fmt(y), fmt(mid), fmt(y + wob * 2), fmt(x1),
                                                     fmt(y + wob)), "none", stroke=colour, sw=2.5, opacity=opacity))
        y += step
    return out


def wood(shape, r):
    gid = "w"
    defs = lgrad(gid, [(0, "#E8A861"), (1, "#C97E38")], (0, 0, shape.w, shape.h))
    out = [shape.outline("url(#%s)" % gid)]
    if shape.kind == "circle":
        c = shape.w / 2
        for k in (0.25, 0.5, 0.72):
            out.append(circle(c + 2, c + 2, (c - SW) * k, "none", stroke="#8E5223", sw=2.5, opacity=0.6))
        out.append(circle(c + 2, c + 2, 2.5, "#8E5223", stroke=None, opacity=0.7))
    else:
        step = 9 if shape.h <= 25 else 12
        out += grain_lines(shape, r, "#8E5223", 0.55, step)
        if shape.kind == "rect" and shape.h >= 50 and shape.w == shape.h:
            # A crate: a frame and a diagonal brace.
            m = shape.w * 0.16
            out.append(rect(SW, SW, shape.w - 2 * SW, shape.h - 2 * SW, "none", stroke="#8E5223", sw=m * 0.55,
                            opacity=0.55))
            out.append(line(SW + m, shape.h - SW - m, shape.w - SW - m, SW + m, "#8E5223", sw=m * 0.55, opacity=0.55))
        if shape.kind == "rect":
            for x in (SW + 5, shape.w - SW - 5):
                for y in ([shape.h / 2] if shape.h < 60 else [SW + 5, shape.h - SW - 5]):
                    out.append(circle(x, y, 2.2, "#5A3214", stroke=None))
    out.append(highlight_band(shape))
    out.append(shape.outline("none"))
    return out, defs


def highlight_band(shape):
    if shape.kind == "circle":
        c = shape.w / 2
        return highlight(c - c * 0.35, c - c * 0.4, c * 0.28, c * 0.16, 0.45, -35)
    if shape.kind == "rect":
        return rect(SW + 2, SW / 2 + 3, shape.w - 2 * SW - 4, max(2.5, shape.h * 0.14), "#FFFFFF", stroke=None,
                    opacity=0.3, rx=2)
    sp = shape.span(shape.h * 0.75, SW + 3)
    return line(sp[0] + 4, shape.h * 0.75, sp[1] - 4, shape.h * 0.75, "#FFFFFF", sw=3, opacity=0.35)


def glass(shape, r):
    gid = "g"
    defs = lgrad(gid, [(0, "#E6F8FF", 0.9), (1, "#9ED8F2", 0.75)], (0, 0, shape.w, shape.h), x2=1, y2=1)
    out = [shape.outline("url(#%s)" % gid)]
    # An inner rim of light, then two diagonal glints.
    if shape.kind == "circle":
        c = shape.w / 2
        out.append(circle(c, c, c - SW - 3, "none", stroke="#FFFFFF", sw=2.5, opacity=0.6))
        out.append(highlight(c - c * 0.32, c - c * 0.36, c * 0.3, c * 0.14, 0.8, -40))
        out.append(circle(c + c * 0.4, c + c * 0.35, c * 0.08, "#FFFFFF", stroke=None, opacity=0.7))
    else:
        if shape.kind == "rect":
            out.append(rect(SW + 2.5, SW + 2.5, shape.w - 2 * SW - 5, shape.h - 2 * SW - 5, "none", stroke="#FFFFFF",
                            sw=2.2, opacity=0.65, rx=2))
        for fx, width in ((0.28, 0.09), (0.42, 0.04)):
            out += glints(shape, fx, width)
    out.append(shape.outline("none"))
    return out, defs


def glints(shape, fx, width):
    """A slanted band of light across the shape, cut to its inside."""
    out = []
    x0 = shape.w * fx
    slope = 0.6
    pts = []
    for y in range(0, int(shape.h) + 1, 2):
        x = x0 + (shape.h - y) * slope * (shape.h / max(shape.w, shape.h))
        if shape.inside(x, y, SW + 3) and shape.inside(x + shape.w * width, y, SW + 3):
            pts.append((x, y))
    if len(pts) < 2:
        return out
    top, bottom = pts[0], pts[-1]
    wv = shape.w * width
    d = "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(top[0]), fmt(top[1]), fmt(top[0] + wv), fmt(top[1]),
                                           fmt(bottom[0] + wv), fmt(bottom[1]), fmt(bottom[0]), fmt(bottom[1]))
    out.append(path(d, "#FFFFFF", stroke=None, opacity=0.55))
    return out


def rock(shape, r):
    gid = "r"
    defs = lgrad(gid, [(0, "#B4BAC0"), (1, "#868C93")], (0, 0, shape.w, shape.h))
    out = [shape.outline("url(#%s)" % gid)]
    area = shape.w * shape.h
    for _ in range(int(area / 700) + 3):
        x, y = r.uniform(0, shape.w), r.uniform(0, shape.h)
        size = r.uniform(2.5, 6.5) * (1 if area > 3000 else 0.6)
        if shape.inside(x, y, SW + size + 1):
            tone = r.choice(["#6B7178", "#767C83", "#C9CED3"])
            out.append(path("M%s,%s l%s,%s l%s,%s l%s,%s Z" % (
                fmt(x - size), fmt(y), fmt(size * 0.8), fmt(-size * 0.9), fmt(size * 1.1), fmt(size * 0.5),
                fmt(-size * 0.5), fmt(size * 0.9)), tone, stroke=None, opacity=0.85))
    out.append(highlight_band(shape))
    out.append(shape.outline("none"))
    return out, defs


# ----------------------------------------------------------------------------------------------------------
# Cracks: lines that run from an impact point and stop at the shape's inside, so no clipping is needed.


def crack_lines(shape, r, colour, width, branches):
    out = []
    ix = shape.w * r.uniform(0.35, 0.65)
    iy = shape.h * r.uniform(0.35, 0.65)
    if not shape.inside(ix, iy, SW + 2):
        ix, iy = shape.w / 2, shape.h * 0.6
    for b in range(branches):
        ang = 2 * math.pi * b / branches + r.uniform(-0.4, 0.4)
        pts = [(ix, iy)]
        x, y = ix, iy
        seg = max(min(shape.w, shape.h) * 0.22, 7)
        for _ in range(8):
            ang += r.uniform(-0.6, 0.6)
            nx, ny = x + math.cos(ang) * seg, y + math.sin(ang) * seg
            if not shape.inside(nx, ny, SW):
                # Run to the edge in small steps, so the crack meets the outline.
                for t in range(1, 20):
                    ex, ey = x + math.cos(ang) * t * 1.5, y + math.sin(ang) * t * 1.5
                    if not shape.inside(ex, ey, SW / 2):
                        break
                    pts.append((ex, ey))
                break
            pts.append((nx, ny))
            x, y = nx, ny
        if len(pts) > 1:
            out.append(polyline(pts, colour, sw=width))
    return out, (ix, iy)


def cracked(material, shape, r):
    if material == "glass":
        # White cracks with a dark core read on both light and dark backdrops.
        lines, (ix, iy) = crack_lines(shape, r, "#FFFFFF", 4.5, 6)
        return lines + [polyline(pts_of(one), OUT, sw=1.8) for one in lines] + [
            circle(ix, iy, 3, "#FFFFFF", stroke=OUT, sw=1.5)]
    if material == "wood":
        lines, _ = crack_lines(shape, r, OUT, 3.2, 3)
        return lines
    lines, _ = crack_lines(shape, r, "#4A4F55", 3.6, 4)
    return lines


def pts_of(polyline_svg):
    m = re.search(r'points="([^"]+)"', polyline_svg)
    return [tuple(float(v) for v in p.split(",")) for p in m.group(1).split()]


MATERIALS = [("glass", glass), ("wood", wood), ("rock", rock)]

# ----------------------------------------------------------------------------------------------------------
# Static ledges


LEDGES = [("ledge_short", 200, 50), ("ledge", 400, 50), ("ledge_long", 600, 50), ("pillar", 50, 200),
          ("pillar_tall", 50, 400)]


def ledge(name, w, h):
    shape = Shape(name, w, h, "rect")
    r = rng("ledge" + name)
    defs = lgrad("s", [(0, "#8A9098"), (1, "#5E646B")], (0, 0, w, h))
    out = [shape.outline("url(#s)")]
    # Courses of stone bricks, offset row by row.
    horizontal = w >= h
    course = 25.0
    if horizontal:
        rows = max(1, int((h - SW) // course))
        for i in range(1, rows):
            out.append(line(SW, SW / 2 + i * course, w - SW, SW / 2 + i * course, "#464B51", sw=2.5))
        for i in range(rows):
            x = 40.0 if i % 2 == 0 else 20.0
            while x < w - SW - 6:
                out.append(line(x, SW / 2 + i * course + 3, x, SW / 2 + (i + 1) * course - 3, "#464B51", sw=2.5))
                x += 40 + r.uniform(-6, 6)
        moss = "M%s,%s " % (fmt(SW / 2 + 2), fmt(SW / 2 + 8))
        x = SW / 2 + 2
        while x < w - SW:
            step = r.uniform(10, 18)
            dip = SW / 2 + 14 + r.uniform(0, 6)
            moss += "Q%s,%s %s,%s " % (fmt(x + step / 2), fmt(dip), fmt(min(x + step, w - SW)), fmt(SW / 2 + 8))
            x += step
        moss += "L%s,%s L%s,%s Z" % (fmt(w - SW / 2 - 2), fmt(SW / 2), fmt(SW / 2 + 2), fmt(SW / 2))
        out.append(rect(SW / 2, SW / 2, w - SW, 12, P["green"], stroke=None, rx=CORNER - SW / 2))
        out.append(path(moss, P["green"], stroke=None))
        out.append(rect(SW / 2 + 4, SW / 2 + 2, w - SW - 8, 3, P["lime"], stroke=None, rx=1.5, opacity=0.8))
    else:
        y = 40.0
        while y < h - SW - 6:
            out.append(line(SW, y, w - SW, y, "#464B51", sw=2.5))
            y += 40 + r.uniform(-5, 5)
        out.append(rect(SW + 3, SW + 3, 4, h - 2 * SW - 6, "#FFFFFF", stroke=None, opacity=0.25, rx=2))
    out.append(shape.outline("none"))
    write("blocks/stone/%s.svg" % name, w, h, out, defs=defs, note="static; " + shape.collider_note())


def main():
    for material, draw in MATERIALS:
        for shape in SHAPES:
            r = rng(material + shape.name)
            body, defs = draw(shape, r)
            note = shape.collider_note()
            write("blocks/%s/%s.svg" % (material, shape.name), shape.w, shape.h, body, defs=defs, note=note)
            write("blocks/%s/%s_cracked.svg" % (material, shape.name), shape.w, shape.h,
                  body[:-1] + cracked(material, shape, r) + body[-1:], defs=defs, note=note)
    for name, w, h in LEDGES:
        ledge(name, w, h)


if __name__ == "__main__":
    main()

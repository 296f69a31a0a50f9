"""Shared palette and SVG helpers for the sprite generators.

Convention: every viewBox starts at 0 0 and is in design units of 1 cm: 100 design units are
one world unit (one metre). The root's width and height equal the viewBox size, so the natural
raster is one pixel per design unit; the game re-rasterises at its own pixels per world unit.
Only plain shapes, fills, strokes, opacity and gradients: SDL_image's small SVG reader draws those.

A sprite whose pivot is not the centre of its picture gets a sidecar <name>.sprite.json with
{"pivot": [fx, fy]}, fractions of the size from the bottom left, which the sprite library reads.
"""
import json
import math
import os
import random

SCALE = 1          # natural raster px per design unit
OUT = "#2B1B17"    # outline
SW = 6             # outline width, design units (6 cm: about 3 px on a phone at the widest zoom)
THIN = 3.5         # thin inner line width

# The palette (see docs/art.md).
P = {
    "outline": OUT,
    "yellow": "#FFD23F",
    "orange": "#F7931E",
    "red": "#E84A3C",
    "pink": "#FF9EB5",
    "cream": "#FFF8E7",
    "brown": "#A0622D",
    "darkbrown": "#6B3F1F",
    "wood": "#D9924A",
    "charcoal": "#3A3340",
    "green": "#5DBB4B",
    "darkgreen": "#2F8A3A",
    "sky": "#7FD3F7",
    "glass": "#BDEBFF",
    "grey": "#9AA0A6",
    "darkgrey": "#6B7178",
    "purple": "#8E5CC2",
    "sand": "#F2C879",
    "white": "#FFFFFF",
    "black": "#2B1B17",
    "lightgrey": "#D9DDE2",
    "blue": "#3F8FE0",
    "darkblue": "#2A5FA8",
    "lilac": "#B48FE0",
    "gold": "#FFC21A",
    "lime": "#A8E05A",
    "tan": "#E8B27A",
    "snow": "#F4FAFF",
    "ice": "#A9DCF5",
    "darkpink": "#E0668A",
    "beak": "#FF9F1C",
    "water": "#4FB6E8",
}

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
WRITTEN = []


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        parts.append('%s="%s"' % (k, fmt(v)))
    return " ".join(parts)


def stroke_kw(stroke, sw):
    if stroke is None:
        return {}
    return {"stroke": stroke, "stroke_width": sw, "stroke_linejoin": "round", "stroke_linecap": "round"}


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, **stroke_kw(stroke, sw), **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **stroke_kw(stroke, sw), **kw)


def rect(x, y, w, h, fill, stroke=OUT, sw=SW, rx=None, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, **stroke_kw(stroke, sw), **kw)


def path(d, fill, stroke=OUT, sw=SW, **kw):
    return '<path d="%s" %s/>' % (d, attrs(fill=fill, **stroke_kw(stroke, sw), **kw))


def pts(points):
    return " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)


def polygon(points, fill, stroke=OUT, sw=SW, **kw):
    return '<polygon points="%s" %s/>' % (pts(points), attrs(fill=fill, **stroke_kw(stroke, sw), **kw))


def polyline(points, stroke=OUT, sw=SW, **kw):
    return '<polyline points="%s" %s/>' % (pts(points), attrs(fill="none", **stroke_kw(stroke, sw), **kw))


def line(x1, y1, x2, y2, stroke=OUT, sw=SW, **kw):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, **stroke_kw(stroke, sw), **kw)


def g(content, transform=None, **kw):
    if isinstance(content, (list, tuple)):
        content = "".join(content)
    return "<g %s>%s</g>" % (attrs(transform=transform, **kw), content)


def _stops(stops):
    return "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(rest[0] if rest else 1))
                   for o, c, *rest in stops)


def lgrad(gid, stops, box, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient across `box` (x, y, w, h in user units), from (x1, y1) to (x2, y2) as fractions of it.
    Always in user space: SDL_image's reader places bounding-box gradients wrongly on large shapes."""
    bx, by, bw, bh = box
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
            '</linearGradient>' % (gid, fmt(float(bx + x1 * bw)), fmt(float(by + y1 * bh)), fmt(float(bx + x2 * bw)),
                                   fmt(float(by + y2 * bh)), _stops(stops)))


def rgrad(gid, stops, cx, cy, r):
    """A radial gradient centred on (cx, cy) with radius r, in user units (see lgrad)."""
    return '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
        gid, fmt(float(cx)), fmt(float(cy)), fmt(float(r)), _stops(stops))


def highlight(cx, cy, rx, ry, opacity=0.45, rot=None):
    t = None if rot is None else "rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy))
    return ellipse(cx, cy, rx, ry, "#FFFFFF", stroke=None, opacity=opacity, transform=t)


def arc_pt(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy - r * math.sin(a))


def write(rel, w, h, body, defs="", pivot=None, note="", border=None):
    """Write assets/sprites/<rel> with a viewBox of w x h design units.
    `pivot` is (x, y) in design units from the top left (default: the centre); `note` goes into the
    sprite table of docs/art.md (collider, placement). `border` (left, bottom, right, top, design
    units) is the part a sliced image keeps at its size while it stretches the middle."""
    if isinstance(body, (list, tuple)):
        body = "".join(body)
    full = os.path.join(ROOT, rel)
    side = os.path.splitext(full)[0] + ".sprite.json"
    centre = pivot is None or (abs(pivot[0] - w / 2) < 1e-6 and abs(pivot[1] - h / 2) < 1e-6)
    if centre and not border:
        if os.path.exists(side):
            os.remove(side)
    else:
        os.makedirs(os.path.dirname(full), exist_ok=True)
        fx, fy = (0.5, 0.5) if centre else (round(pivot[0] / w, 4), round(1 - pivot[1] / h, 4))
        sidecar = {"pivot": [fx, fy]}
        if border:
            sidecar["border"] = list(border)
        with open(side, "w") as f:
            json.dump(sidecar, f)
            f.write("\n")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">\n'
            % (round(w * SCALE), round(h * SCALE), fmt(w), fmt(h)))
    if defs:
        text += "<defs>%s</defs>\n" % (defs if isinstance(defs, str) else "".join(defs))
    text += body.replace("/><", "/>\n<") + "\n</svg>\n"
    with open(full, "w") as f:
        f.write(text)
    WRITTEN.append({"name": os.path.splitext(rel)[0], "w": w, "h": h,
                    "pivot": None if centre else pivot, "note": note, "border": border})


def wave_path(w, base, terms, bottom, step=8):
    """A closed silhouette y = base + sum(a*sin(2*pi*k*x/w + p)) from x=0 to w, closed down to `bottom`.
    Whole periods over w make it tile horizontally."""
    d = []
    x = 0.0
    while True:
        y = base + sum(a * math.sin(2 * math.pi * k * x / w + p) for a, k, p in terms)
        d.append(("M" if not d else "L") + "%s,%s" % (fmt(x), fmt(y)))
        if x >= w:
            break
        x = min(w, x + step)
    d.append("L%s,%s L0,%s Z" % (fmt(float(w)), fmt(float(bottom)), fmt(float(bottom))))
    return " ".join(d)


def wave_y(w, base, terms, x):
    return base + sum(a * math.sin(2 * math.pi * k * x / w + p) for a, k, p in terms)


def rng(name):
    """A random source seeded by a sprite's name, so every run writes the same files."""
    return random.Random(name)


def cap_path(cx, cy, r, a1, a2, ctrl):
    """The part of a circle cut off by a curve: the arc from angle a1 to a2 (degrees, counter-clockwise,
    y up) closed by a quadratic curve through `ctrl`. Exactly inside the circle, so no clipping is needed."""
    x1, y1 = arc_pt(cx, cy, r, a1)
    x2, y2 = arc_pt(cx, cy, r, a2)
    span = (a2 - a1) % 360
    large = 1 if span > 180 else 0
    return "M%s,%s A%s,%s 0 %d 0 %s,%s Q%s,%s %s,%s Z" % (
        fmt(x1), fmt(y1), fmt(r), fmt(r), large, fmt(x2), fmt(y2), fmt(ctrl[0]), fmt(ctrl[1]), fmt(x1), fmt(y1))


def wedge_path(cx, cy, r, a1, a2, tip, bend=0.0):
    """A tapering stripe that starts on the circle between angles a1 and a2 and ends at `tip` inside it."""
    x1, y1 = arc_pt(cx, cy, r, a1)
    x2, y2 = arc_pt(cx, cy, r, a2)
    mx, my = (x1 + tip[0]) / 2 + bend, (y1 + tip[1]) / 2
    nx, ny = (x2 + tip[0]) / 2 + bend, (y2 + tip[1]) / 2
    return "M%s,%s A%s,%s 0 0 0 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(x1), fmt(y1), fmt(r), fmt(r), fmt(x2), fmt(y2), fmt(nx), fmt(ny), fmt(tip[0]), fmt(tip[1]),
        fmt(mx), fmt(my), fmt(x1), fmt(y1))


def star_points(cx, cy, r_out, r_in, n=5, rot=90):
    pts_ = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        pts_.append(arc_pt(cx, cy, r, rot + i * 180.0 / n))
    return pts_


def rounded_poly_path(points, radius):
    """A closed polygon with its corners rounded by quadratic curves of about `radius`."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        def toward(a, b, dist):
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dy) or 1.0
            t = min(dist / length, 0.5)
            return (a[0] + dx * t, a[1] + dy * t)
        a = toward(p1, p0, radius)
        b = toward(p1, p2, radius)
        d.append(("M" if i == 0 else "L") + "%s,%s Q%s,%s %s,%s" % (
            fmt(a[0]), fmt(a[1]), fmt(float(p1[0])), fmt(float(p1[1])), fmt(b[0]), fmt(b[1])))
    return " ".join(d) + " Z"


def leaf_path(x, y, angle, length, width):
    """A leaf or feather outline from (x, y) to its tip `length` away at `angle` degrees (y up), `width` wide
    at the middle on each side. Returns the path data and the tip."""
    a = math.radians(angle)
    tx, ty = x + length * math.cos(a), y - length * math.sin(a)
    nx, ny = -math.sin(a) * width, -math.cos(a) * width
    mx, my = (x + tx) / 2, (y + ty) / 2
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(x), fmt(y), fmt(mx + nx), fmt(my + ny), fmt(tx), fmt(ty),
                                               fmt(mx - nx), fmt(my - ny), fmt(x), fmt(y))
    return d, (tx, ty)

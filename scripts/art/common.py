"""Shared palette and SVG helpers for the sprite generators.

Convention: every viewBox is in design units of 1 cm (100 design units = 1 world unit),
and every file is rasterised at twice that (width/height = 2 x viewBox, 200 px per world unit).
Only plain shapes, fills, strokes, opacity and gradients: SDL_image's small SVG reader draws those.
"""
import math
import os

SCALE = 2          # raster px per design unit
OUT = "#2B1B17"    # outline
SW = 5             # outline width, design units (5 cm)
THIN = 3           # thin inner line width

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


def lgrad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a if a is not None else 1))
                for o, c, *rest in stops for a in [rest[0] if rest else None])
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s)


def rgrad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a if a is not None else 1))
                for o, c, *rest in stops for a in [rest[0] if rest else None])
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, fmt(cx), fmt(cy), fmt(r), s)


def highlight(cx, cy, rx, ry, opacity=0.45, rot=None):
    t = None if rot is None else "rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy))
    return ellipse(cx, cy, rx, ry, "#FFFFFF", stroke=None, opacity=opacity, transform=t)


def arc_pt(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy - r * math.sin(a))


def write(rel, w, h, body, defs=""):
    """Write assets/sprites/<rel> with a viewBox of w x h design units."""
    if isinstance(body, (list, tuple)):
        body = "".join(body)
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">\n'
            % (round(w * SCALE), round(h * SCALE), fmt(w), fmt(h)))
    if defs:
        text += "<defs>%s</defs>\n" % (defs if isinstance(defs, str) else "".join(defs))
    text += body.replace("/><", "/>\n<") + "\n</svg>\n"
    with open(full, "w") as f:
        f.write(text)
    WRITTEN.append((rel, w, h))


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

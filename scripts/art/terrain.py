"""Terrain profiles (a fill that tiles in both directions and an edge strip that runs along the top of
a shape), the ground grass rows of the scenery, and water.

Each style: `terrain/<style>_fill` (2.56 x 2.56, tiles seamlessly), `terrain/<style>_edge` (2 x 0.6,
tiles along its length; the terrain's outline runs along the strip's middle, 0.3 from the top; the
visible top is 0.15 above the outline, just over the ground collider's edge radius of 0.1, so resting
things sit a little into the grass), `terrain/<style>_grass` (the scenery's grass row, 4 x 0.8,
tiles along its length; its bottom edge is the ground line).
"""
from common import OUT, P, ellipse, fmt, lgrad, path, rect, rng, write

FILL = 256
EDGE_W, EDGE_H = 200, 60
MID = EDGE_H / 2
GRASS_W, GRASS_H = 400, 80

STYLES = {
    # fill, fill dark, pebble, edge top, edge shade, grass light, grass dark
    "meadow": ("#9C6B3E", "#83572F", "#C48A55", P["green"], P["darkgreen"], P["lime"], P["darkgreen"]),
    "sand": ("#E9B968", "#D09A48", "#F7D9A0", "#F5D491", "#C9964A", "#E5E08A", "#9FA84A"),
    "snow": ("#7C8FA8", "#66788F", "#A7B7CB", "#F4FAFF", "#B9D7EE", "#E8F4FF", "#9EC3DF"),
    "rock": ("#6B6670", "#57525C", "#8C8792", "#8E9AA3", "#5E6870", "#A8C66C", "#5C7E3A"),
    # One more style for each map of the two games, so every map's ground reads as its own.
    "forest": ("#5E4A34", "#4A3A28", "#7E6A50", "#3F8A4A", "#2A5E34", "#6FAF6A", "#1F4A2A"),
    "beach": ("#F2D9A0", "#E0C080", "#FFFFFF", "#FFF0C4", "#D9B878", "#8FD07A", "#5E9A4A"),
    "autumn": ("#8A5A34", "#744A2A", "#B07A48", "#E3A040", "#A8622A", "#F7C25A", "#B8642A"),
    "volcanic": ("#3A3034", "#2A2226", "#5A4A4E", "#5A4A4E", "#FF6A1F", "#FF9A3A", "#4A2A22"),
    "night": ("#3A3050", "#2A2440", "#5A5070", "#2E6A4A", "#123A2A", "#5A9A6A", "#123A2A"),
    "dunes": ("#F0C070", "#DCA455", "#FFE2A8", "#FAD28A", "#D9A050", "#E8D48A", "#B8A050"),
    "canyon": ("#B8583A", "#9A462E", "#D9845A", "#D9845A", "#8E4A2E", "#C9A860", "#8A6A3A"),
    "salt": ("#C9D4DC", "#B0BCC6", "#FFFFFF", "#FFFFFF", "#A8BCCB", "#E8F0F4", "#9AB0C0"),
    "oasis": ("#C99A58", "#B08244", "#E8C080", "#6FBF5A", "#3F8A3A", "#A8E05A", "#2F7A3A"),
    "badlands": ("#9A5A4A", "#7E463A", "#D9A06A", "#C98A5A", "#6E3A30", "#B8A868", "#7A5A3A"),
    "mesa_night": ("#5A3A3A", "#482C2E", "#7A5A50", "#7A4A40", "#3A2224", "#8A8A6A", "#3A3A2A"),
}


def wrapped(x, y, size, w, h, draw):
    """Draws at (x, y) and again across each edge it overlaps, so the tile repeats without seams."""
    out = []
    for dx in (-w, 0, w):
        for dy in (-h, 0, h):
            if -size <= x + dx <= w + size and -size <= y + dy <= h + size:
                out += draw(x + dx, y + dy)
    return out


def fill(style):
    base, dark, pebble = STYLES[style][:3]
    r = rng("fill" + style)
    out = [rect(0, 0, FILL, FILL, base, stroke=None)]
    for _ in range(14):
        x, y = r.uniform(0, FILL), r.uniform(0, FILL)
        rx, ry = r.uniform(14, 30), r.uniform(8, 16)
        out += wrapped(x, y, rx, FILL, FILL, lambda a, b, rx=rx, ry=ry: [ellipse(a, b, rx, ry, dark, stroke=None,
                                                                                  opacity=0.55)])
    for _ in range(16):
        x, y = r.uniform(0, FILL), r.uniform(0, FILL)
        s = r.uniform(4, 9)
        out += wrapped(x, y, s + 3, FILL, FILL, lambda a, b, s=s: [
            ellipse(a, b, s * 1.3, s, pebble, stroke=OUT, sw=2.5),
            ellipse(a - s * 0.3, b - s * 0.3, s * 0.45, s * 0.3, "#FFFFFF", stroke=None, opacity=0.35)])
    return out


def edge(style):
    _, _, _, top, shade, light, _ = STYLES[style]
    base = STYLES[style][0]
    r = rng("edge" + style)
    out = [rect(0, MID, EDGE_W, EDGE_H - MID, base, stroke=None)]
    # The cap: a band over the outline with a scalloped lower edge, periodic over the strip's length.
    n = 10
    d = "M0,%s " % fmt(MID - 12)
    for i in range(n):
        x0 = EDGE_W * i / n
        x1 = EDGE_W * (i + 1) / n
        d += "Q%s,%s %s,%s " % (fmt((x0 + x1) / 2), fmt(MID - 16), fmt(x1), fmt(MID - 12))
    d += "L%s,%s " % (fmt(EDGE_W), fmt(MID + 8))
    for i in range(n, 0, -1):
        x0 = EDGE_W * i / n
        x1 = EDGE_W * (i - 1) / n
        depth = 14 + (6 if i % 3 == 0 else 0)
        d += "Q%s,%s %s,%s " % (fmt((x0 + x1) / 2), fmt(MID + depth), fmt(x1), fmt(MID + 8))
    d += "Z"
    out.append(path(d, shade, stroke=None))
    d2 = d.replace(fmt(MID - 16), fmt(MID - 18))
    out.append(path(d2, top, stroke=None, transform="translate(0 -4)"))
    # Tufts along the top (whole periods, so the strip tiles).
    for i in range(8):
        x = EDGE_W * (i + 0.5) / 8 + r.uniform(-4, 4)
        h = r.uniform(8, 14)
        out.append(path("M%s,%s L%s,%s L%s,%s Z" % (fmt(x - 5), fmt(MID - 12), fmt(x + r.uniform(-2, 3)),
                                                     fmt(MID - 12 - h), fmt(x + 5), fmt(MID - 12)), top, stroke=None))
    out.append(rect(0, MID - 14, EDGE_W, 3, light, stroke=None, opacity=0.7))
    # The outline is drawn only along the top, which is the only edge a player sees against the sky.
    out.append(path("M0,%s L%s,%s" % (fmt(MID - 14.5), fmt(EDGE_W), fmt(MID - 14.5)), "none", stroke=OUT, sw=3))
    return out


def grass_row(style):
    light, dark = STYLES[style][5], STYLES[style][6]
    r = rng("grass" + style)
    out = []
    blades = 12
    for layer, colour in ((0, dark), (1, light)):
        for i in range(blades):
            x = GRASS_W * (i + 0.5 * layer) / blades + r.uniform(-3, 3)
            h = GRASS_H * r.uniform(0.45, 0.95) * (0.85 if layer else 1)
            lean = r.uniform(-10, 10)
            half = r.uniform(11, 15)
            draw = (lambda x, h=h, lean=lean, half=half, colour=colour: [
                path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
                    fmt(x - half), fmt(GRASS_H), fmt(x - half * 0.2 + lean * 0.4), fmt(GRASS_H - h * 0.6),
                    fmt(x + lean), fmt(GRASS_H - h), fmt(x + half * 0.5 + lean * 0.3), fmt(GRASS_H - h * 0.5),
                    fmt(x + half), fmt(GRASS_H)), colour, stroke=OUT, sw=2.5)])
            for dx in (-GRASS_W, 0, GRASS_W):
                if -20 <= x + dx <= GRASS_W + 20:
                    out += draw(x + dx)
    return out


def water_fill():
    # See-through, so what sinks in a pond still shows under its surface.
    defs = lgrad("wf", [(0, "#4FB6E8", 0.55), (1, "#2A6FB0", 0.75)], (0, 0, FILL, FILL))
    out = [rect(0, 0, FILL, FILL, "url(#wf)", stroke=None)]
    r = rng("water")
    for _ in range(8):
        x, y = r.uniform(0, FILL), r.uniform(0, FILL)
        out += wrapped(x, y, 24, FILL, FILL, lambda a, b: [path("M%s,%s Q%s,%s %s,%s" % (
            fmt(a - 20), fmt(b), fmt(a), fmt(b - 6), fmt(a + 20), fmt(b)), "none", stroke="#FFFFFF", sw=3,
            opacity=0.35)])
    return out, defs


def water_edge():
    out = []
    d = "M0,%s " % fmt(MID)
    n = 4
    for i in range(n):
        x0 = EDGE_W * i / n
        d += "Q%s,%s %s,%s Q%s,%s %s,%s " % (fmt(x0 + EDGE_W / n * 0.25), fmt(MID - 8), fmt(x0 + EDGE_W / n * 0.5),
                                             fmt(MID), fmt(x0 + EDGE_W / n * 0.75), fmt(MID + 8),
                                             fmt(x0 + EDGE_W / n), fmt(MID))
    body = d + "L%s,%s L0,%s Z" % (fmt(EDGE_W), fmt(EDGE_H), fmt(EDGE_H))
    out.append(path(body, P["water"], stroke=None, opacity=0.6))
    out.append(path(d, "none", stroke="#FFFFFF", sw=5))
    out.append(path(d, "none", stroke="#2A7FB8", sw=2, transform="translate(0 4)", opacity=0.6))
    return out


def main():
    for style in STYLES:
        write("terrain/%s_fill.svg" % style, FILL, FILL, fill(style), note="tiles in both directions")
        write("terrain/%s_edge.svg" % style, EDGE_W, EDGE_H, edge(style),
              note="tiles along x; centred on the outline, visible top 0.15 above it")
        write("terrain/%s_grass.svg" % style, GRASS_W, GRASS_H, grass_row(style), pivot=(GRASS_W / 2, GRASS_H),
              note="scenery grass row; tiles along x; pivot on the ground line")
    body, defs = water_fill()
    write("terrain/water_fill.svg", FILL, FILL, body, defs=defs, note="tiles in both directions")
    write("terrain/water_edge.svg", EDGE_W, EDGE_H, water_edge(), note="tiles along x; the surface at the middle")


if __name__ == "__main__":
    main()

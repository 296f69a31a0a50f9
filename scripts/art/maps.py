"""The map and level screens: the star counts of a level button (one picture for 0..3 stars), the
closed face of a locked level, the page arrows and the grass strips of the map buttons.

Interface pictures, in canvas units of the 1920 x 1080 reference screen, drawn like the HUD's
(ui.py): the same outline, button base, stars and palette.
"""
import math

from common import P, fmt, path, rect, rounded_poly_path, write
import ui

OUT = "#2B1B17"


def placed(body, x, y, scale):
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (fmt(x), fmt(y), fmt(scale), "".join(body))


def level_stars(count, w=220, h=96):
    """Three stars in a shallow arc, the middle one larger and higher; the first `count` are won."""
    out, defs = [], ""
    spots = [(0.2, 0.6, 0.62), (0.5, 0.44, 0.8), (0.8, 0.6, 0.62)]  # x, y (of h), size (of h)
    for i, (fx, fy, fs) in enumerate(spots):
        size = h * fs
        body, d = ui.star(100, i < count)
        defs = defs or (d or "")
        out.append(placed(body, fx * w - size / 2, fy * h - size / 2, size / 100.0))
    return out, defs


def closed_face(size=180):
    """A locked level's face: the open face's shape in grey, with nothing on it (the lock goes on top)."""
    d = ui.UI_SW / 2
    face, dark = "#B9C0C8", "#7E868F"
    defs = ui.lgrad("lc", [(0, "#E4E8EC"), (1, face)], (0, 0, size, size))
    return [rect(d, d + 10, size - ui.UI_SW, size - ui.UI_SW - 10, dark, stroke=OUT, sw=ui.UI_SW, rx=34),
            rect(d, d, size - ui.UI_SW, size - ui.UI_SW - 12, "url(#lc)", stroke=OUT, sw=ui.UI_SW, rx=34),
            rect(22, 16, size - 44, 14, "#FFFFFF", stroke=None, rx=7, opacity=0.4)], defs


def glyph_page(c, forward):
    s = 1 if forward else -1
    pts = [(c - 14 * s, c - 36), (c + 22 * s, c), (c - 14 * s, c + 36), (c - 28 * s, c + 22), (c - 6 * s, c),
           (c - 28 * s, c - 22)]
    if not forward:
        pts.reverse()
    return [path(rounded_poly_path(pts, 4), P["white"], stroke=OUT, sw=6)]


# The map buttons' grass strips, one per terrain style, in the colours of the scenery's grass.
GRASS_LOOKS = [
    # name, blade, shade, soil
    ("meadow", P["green"], P["darkgreen"], "#8A5A2B"),
    ("sand", "#C9B458", "#9C8A3C", "#D9A85A"),
    ("snow", "#F4FAFF", "#C6DCEB", "#8FA7B8"),
    ("rock", "#7FA860", "#56804A", "#6B7178"),
    ("forest", "#3F8A4A", "#2A5E34", "#5E4A34"),
    ("beach", "#8FD07A", "#5E9A4A", "#F2D9A0"),
    ("autumn", "#F7A21E", "#C9642A", "#8A5A34"),
    ("volcanic", "#6A5A5E", "#4A3A3E", "#FF6A1F"),
    ("night", "#2E7A5A", "#1A4A3A", "#3A3050"),
    ("dunes", "#E8D48A", "#B8A050", "#F0C070"),
    ("canyon", "#C9A860", "#8A6A3A", "#B8583A"),
    ("salt", "#F4FAFF", "#B9CCDA", "#C9D4DC"),
    ("oasis", "#6FBF5A", "#3F8A3A", "#C99A58"),
    ("badlands", "#B8A868", "#7A5A3A", "#9A5A4A"),
    ("mesa_night", "#8A8A6A", "#4A4A3A", "#5A3A3A"),
]


def blades(w, base, n, tall, short, phase):
    """A fringe of pointed blades along y = base, from x 10 to w - 10, leaning a little right."""
    pts = [(10, base)]
    step = (w - 20) / float(n)
    for i in range(n):
        x = 10 + i * step
        h = short + (tall - short) * (0.5 + 0.5 * math.sin(i * 2.3 + phase))
        pts += [(x + step * 0.62, base - h), (x + step, base - 2)]
    pts.append((w - 10, base))
    return pts


def grass_strip(blade, shade, soil, w=460, h=80):
    """A band of earth under two rows of pointed blades, rounded at both ends."""
    base = h * 0.52
    back = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in blades(w, base + 4, 26, 30, 14, 1.3)) + " Z"
    front = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in blades(w, base + 8, 21, 24, 10, 0.0)) + " Z"
    return [rect(6, base, w - 12, h - base - 4, soil, stroke=OUT, sw=ui.UI_SW - 2, rx=(h - base - 4) / 2),
            path(back, shade, stroke=OUT, sw=4),
            path(front, blade, stroke=OUT, sw=4),
            rect(18, base + 12, w - 36, 5, "#FFFFFF", stroke=None, rx=2.5, opacity=0.18)]


def main():
    for count in range(4):
        body, defs = level_stars(count)
        write("ui/level_stars_%d.svg" % count, 220, 96, body, defs=defs,
              note="level button: %d of 3 stars won, in one picture" % count)
    body, defs = closed_face()
    write("ui/level_button_closed.svg", 180, 180, body, defs=defs,
          note="level list: a locked level's face (the lock overlay goes on top)")
    for forward in (False, True):
        base, defs = ui.button_base(P["blue"], P["darkblue"])
        write("ui/button_page_%s.svg" % ("next" if forward else "prev"), ui.BTN, ui.BTN,
              base + glyph_page(ui.BTN / 2.0, forward), defs=defs,
              note="%s page of maps or levels" % ("next" if forward else "previous"))
    for name, blade, shade, soil in GRASS_LOOKS:
        write("ui/map_grass_%s.svg" % name, 460, 80, grass_strip(blade, shade, soil),
              note="map button: the grass strip of a %s map" % name)


if __name__ == "__main__":
    main()

"""The menu screens' own pictures: wide buttons with a label (sliced, any width), the quit button,
the slider handle, the star total's big star and the glyphs of the main menu's buttons. In the
look of the play screen's HUD (ui.py): thick outlines, one highlight, a darker lip underneath.

Canvas units of the 1920 x 1080 reference screen.
"""
from common import P, OUT, arc_pt, circle, fmt, highlight, lgrad, path, polygon, rect, rounded_poly_path, star_points, write
from ui import BTN, UI_SW, button_base

WIDE_W, WIDE_H = 440, 140
WIDE_R = 40  # corner radius; the sliced border keeps it round at any width


def wide_button(colour, dark, gid):
    """A pill-shaped button that a sliced image stretches sideways: the corners live in the border."""
    d = UI_SW / 2
    defs = lgrad(gid, [(0, colour), (1, dark)], (0, 0, 0, WIDE_H))
    return [rect(d, d + 10, WIDE_W - UI_SW, WIDE_H - UI_SW - 10, dark, stroke=OUT, sw=UI_SW, rx=WIDE_R),
            rect(d, d, WIDE_W - UI_SW, WIDE_H - UI_SW - 12, "url(#%s)" % gid, stroke=OUT, sw=UI_SW, rx=WIDE_R),
            rect(WIDE_R, 16, WIDE_W - 2 * WIDE_R, 12, "#FFFFFF", stroke=None, rx=6, opacity=0.45)], defs


WIDES = [
    # name, colour, dark, note
    ("green", P["green"], P["darkgreen"], "wide button that goes on (accept, play)"),
    ("blue", P["blue"], P["darkblue"], "wide button of a choice or a link"),
    ("purple", P["purple"], "#6A3E99", "wide button of a shop"),
    ("orange", P["orange"], "#C96A0E", "wide button of the options"),
    ("red", P["red"], "#A8302A", "wide button of the battle pass"),
    ("teal", "#2BB5A8", "#1B7F76", "wide button of the missions"),
]


def glyph_power(c):
    """Quit: the power sign."""
    r = 30
    # The ring opens at the top, where the bar comes down into it.
    p0, p1 = arc_pt(c, c + 4, r, 60), arc_pt(c, c + 4, r, 120)
    arc = "M%s,%s A%s,%s 0 1 1 %s,%s" % (fmt(p0[0]), fmt(p0[1]), fmt(r), fmt(r), fmt(p1[0]), fmt(p1[1]))
    return [path(arc, "none", stroke=OUT, sw=22), path(arc, "none", stroke=P["white"], sw=10),
            rect(c - 8, c - 40, 16, 44, P["white"], stroke=OUT, sw=6, rx=8)]


def handle(s=90):
    c = s / 2.0
    defs = lgrad("h", [(0, "#FFFFFF"), (1, P["lightgrey"])], (0, 0, s, s))
    return [circle(c, c + 3, c - 6, "#9AA0A6", stroke=OUT, sw=UI_SW - 2),
            circle(c, c, c - 6, "url(#h)", stroke=OUT, sw=UI_SW - 2),
            highlight(c - c * 0.3, c - c * 0.35, c * 0.2, c * 0.11, 0.8, -30)], defs


def star_total(s=160):
    """The star of the star total: the won star with a ring of light."""
    c = s / 2.0
    defs = lgrad("st", [(0, "#FFE566"), (1, "#FFB000")], (0, 0, s, s))
    rays = []
    for i in range(10):
        a = i * 36
        rays.append(polygon([arc_pt(c, c, s * 0.3, a - 7), arc_pt(c, c, s * 0.5, a), arc_pt(c, c, s * 0.3, a + 7)],
                            "#FFF3B0", stroke=None, opacity=0.8))
    pts = star_points(c, c + s * 0.03, s * 0.36, s * 0.17, 5, 90)
    return rays + [path(rounded_poly_path(pts, s * 0.04), "url(#st)", stroke=OUT, sw=UI_SW),
                   highlight(c - s * 0.1, c - s * 0.08, s * 0.07, s * 0.035, 0.7, -30)], defs


def glyph_map(s=100):
    """Play: a folded map with a path to a flag."""
    panels = [[(10, 24), (36, 14), (36, 80), (10, 90)], [(36, 14), (64, 24), (64, 90), (36, 80)],
              [(64, 24), (90, 14), (90, 80), (64, 90)]]
    fills = [P["cream"], "#F3E2B8", P["cream"]]
    out = [path(rounded_poly_path(pts, 3), f, stroke=OUT, sw=5) for pts, f in zip(panels, fills)]
    out += [circle(x, y, 3.2, P["red"], stroke=None) for x, y in ((22, 70), (32, 62), (44, 58), (54, 50), (62, 44))]
    out += [rect(70, 26, 4, 30, OUT, stroke=None, rx=2),
            path(rounded_poly_path([(74, 27), (90, 32), (74, 38)], 2), P["red"], stroke=OUT, sw=3)]
    return out


def glyph_powers(s=100):
    """The powers shop: a bag with the lightning of a power on it."""
    bag = [(22, 36), (78, 36), (86, 88), (14, 88)]
    return [path("M36,38 Q36,14 50,14 Q64,14 64,38", "none", stroke=OUT, sw=10),
            path("M36,38 Q36,14 50,14 Q64,14 64,38", "none", stroke=P["tan"], sw=4),
            path(rounded_poly_path(bag, 8), P["purple"], stroke=OUT, sw=5),
            path(rounded_poly_path([(54, 44), (38, 66), (50, 66), (44, 84), (62, 58), (50, 58)], 2), P["yellow"],
                 stroke=OUT, sw=3.5)]


def glyph_gear_small(s=100):
    c = s / 2.0
    pts = []
    for i in range(8):
        a = 45.0 * i
        pts += [arc_pt(c, c, 30, a - 16), arc_pt(c, c, 42, a - 10), arc_pt(c, c, 42, a + 10), arc_pt(c, c, 30, a + 16)]
    return [path(rounded_poly_path(pts, 2), P["white"], stroke=OUT, sw=6), circle(c, c, 12, P["orange"], stroke=OUT,
                                                                                   sw=5)]


def main():
    for name, colour, dark, note in WIDES:
        body, defs = wide_button(colour, dark, "w" + name[0])
        write("ui/button_wide_%s.svg" % name, WIDE_W, WIDE_H, body, defs=defs, note=note + "; sliced",
              border=(WIDE_R + 8, 30, WIDE_R + 8, 30))
    base, defs = button_base(P["red"], "#A8302A")
    write("ui/button_quit.svg", BTN, BTN, base + glyph_power(BTN / 2.0), defs=defs, note="quits the game")
    body, defs = handle()
    write("ui/slider_handle.svg", 90, 90, body, defs=defs, note="the handle of a volume slider")
    body, defs = star_total()
    write("ui/star_total.svg", 160, 160, body, defs=defs, note="beside the star total of the main menu")
    write("ui/icon_map.svg", 100, 100, glyph_map(), note="main menu: the maps")
    write("ui/icon_powers.svg", 100, 100, glyph_powers(), note="main menu: the powers shop")
    write("ui/icon_options.svg", 100, 100, glyph_gear_small(), note="main menu: the options")


if __name__ == "__main__":
    main()

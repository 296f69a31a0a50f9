"""The HUD and panels: buttons, icons, stars, panels, the transition curtain, and the tutorial
pictures with their pointing hand.

Interface pictures are in canvas units of the 1920 x 1080 reference screen. The tutorial pictures and
the hand are drawn in the world (sprite renderers), so their sizes are world sizes.
"""
import math

from common import (OUT, P, SW, THIN, arc_pt, circle, fmt, highlight, leaf_path, lgrad, line, path, polygon,
                    polyline, rect, rgrad, rounded_poly_path, star_points, write)

BTN = 160
UI_SW = 8  # interface outlines are a little heavier: they are seen at full size, never zoomed out


def button_base(colour, dark, size=BTN, gid="b"):
    c = size / 2.0
    r = c - UI_SW / 2 - 6  # room below for the darker lip the button stands on
    defs = lgrad(gid, [(0, colour), (1, dark)], (0, 0, size, size))
    return [circle(c, c + 5, r, dark, stroke=OUT, sw=UI_SW), circle(c, c, r - 4, "url(#%s)" % gid, stroke=None),
            circle(c, c, r, "none", stroke=OUT, sw=UI_SW),
            path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(c - r * 0.62), fmt(c - r * 0.45), fmt(r * 0.75), fmt(r * 0.75),
                                              fmt(c + r * 0.3), fmt(c - r * 0.7)), "none", stroke="#FFFFFF", sw=7,
                 opacity=0.45)], defs


def glyph_pause(c):
    return [rect(c - 30, c - 34, 20, 68, P["white"], stroke=OUT, sw=6, rx=6),
            rect(c + 10, c - 34, 20, 68, P["white"], stroke=OUT, sw=6, rx=6)]


def glyph_play(c):
    return [path(rounded_poly_path([(c - 22, c - 36), (c + 36, c), (c - 22, c + 36)], 8), P["white"], stroke=OUT,
                 sw=6)]


def glyph_next(c):
    return [path(rounded_poly_path([(c - 38, c - 32), (c + 6, c), (c - 38, c + 32)], 6), P["white"], stroke=OUT, sw=6),
            path(rounded_poly_path([(c - 6, c - 32), (c + 38, c), (c - 6, c + 32)], 6), P["white"], stroke=OUT, sw=6)]


def glyph_restart(c):
    r = 30
    a0, a1 = 60, 330
    p0 = arc_pt(c, c, r, a0)
    p1 = arc_pt(c, c, r, a1)
    arc = "M%s,%s A%s,%s 0 1 0 %s,%s" % (fmt(p0[0]), fmt(p0[1]), fmt(r), fmt(r), fmt(p1[0]), fmt(p1[1]))
    tip = arc_pt(c, c, r, a0)
    head = [(tip[0] - 22, tip[1] - 8), (tip[0] + 8, tip[1] - 16), (tip[0] - 2, tip[1] + 16)]
    return [path(arc, "none", stroke=OUT, sw=22), path(arc, "none", stroke=P["white"], sw=10),
            path(rounded_poly_path(head, 3), P["white"], stroke=OUT, sw=6)]


def glyph_home(c):
    roof = [(c - 40, c - 2), (c, c - 38), (c + 40, c - 2)]
    return [rect(c - 28, c - 8, 56, 44, P["white"], stroke=OUT, sw=6, rx=5),
            path(rounded_poly_path(roof, 5), P["white"], stroke=OUT, sw=6),
            rect(c - 9, c + 12, 18, 24, P["red"], stroke=OUT, sw=4, rx=3)]


def glyph_close(c):
    out = []
    for a in (45, -45):
        d = "rotate(%d %s %s)" % (a, fmt(c), fmt(c))
        out.append(rect(c - 11, c - 40, 22, 80, P["white"], stroke=OUT, sw=6, rx=8, transform=d))
    out.append(rect(c - 11 + 3, c - 40 + 3, 16, 74, P["white"], stroke=None, rx=6, transform="rotate(45 %s %s)"
                    % (fmt(c), fmt(c))))
    return out


def glyph_back(c):
    return [path(rounded_poly_path([(c + 30, c - 14), (c - 6, c - 14), (c - 6, c - 34), (c - 40, c), (c - 6, c + 34),
                                    (c - 6, c + 14), (c + 30, c + 14)], 4), P["white"], stroke=OUT, sw=6)]


def glyph_plus(c):
    return [path(rounded_poly_path([(c - 12, c - 38), (c + 12, c - 38), (c + 12, c - 12), (c + 38, c - 12),
                                    (c + 38, c + 12), (c + 12, c + 12), (c + 12, c + 38), (c - 12, c + 38),
                                    (c - 12, c + 12), (c - 38, c + 12), (c - 38, c - 12), (c - 12, c - 12)], 4),
                 P["white"], stroke=OUT, sw=6)]


def glyph_gear(c):
    pts = []
    teeth = 8
    for i in range(teeth):
        a = 360.0 * i / teeth
        pts += [arc_pt(c, c, 30, a - 16), arc_pt(c, c, 42, a - 10), arc_pt(c, c, 42, a + 10), arc_pt(c, c, 30, a + 16)]
    return [path(rounded_poly_path(pts, 2), P["white"], stroke=OUT, sw=6), circle(c, c, 12, P["blue"], stroke=OUT,
                                                                                   sw=5)]


def glyph_cart(c):
    return [path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(c - 30), fmt(c - 20), fmt(c + 38), fmt(c - 20),
                                                     fmt(c + 28), fmt(c + 16), fmt(c - 22), fmt(c + 16)),
                 P["white"], stroke=OUT, sw=6),
            polyline([(c - 44, c - 32), (c - 32, c - 32), (c - 22, c + 16)], OUT, sw=6),
            circle(c - 14, c + 30, 8, P["white"], stroke=OUT, sw=5), circle(c + 20, c + 30, 8, P["white"], stroke=OUT,
                                                                             sw=5)]


BUTTONS = [
    # name, colour, dark, glyph, note
    ("pause", P["blue"], P["darkblue"], glyph_pause, "pauses the level"),
    ("restart", P["orange"], "#C96A0E", glyph_restart, "restarts the level"),
    ("continue", P["green"], P["darkgreen"], glyph_play, "resumes, or opens the result after a win"),
    ("next", P["green"], P["darkgreen"], glyph_next, "next level"),
    ("exit", P["red"], "#A8302A", glyph_home, "leaves for the menu"),
    ("close", P["red"], "#A8302A", glyph_close, "closes a panel"),
    ("back", P["blue"], P["darkblue"], glyph_back, "goes back a screen"),
    ("plus", P["green"], P["darkgreen"], glyph_plus, "buys more"),
    ("options", P["blue"], P["darkblue"], glyph_gear, "options"),
    ("shop", P["purple"], "#6A3E99", glyph_cart, "opens the powers shop"),
]

# ----------------------------------------------------------------------------------------------------------
# Icons


def coin(s=100):
    c = s / 2.0
    defs = lgrad("c", [(0, "#FFE27A"), (1, "#E8A400")], (0, 0, s, s))
    return [circle(c, c + 3, c - 6, "#C98A00", stroke=OUT, sw=6), circle(c, c, c - 6, "url(#c)", stroke=OUT, sw=6),
            circle(c, c, c - 18, "none", stroke="#C98A00", sw=4),
            polygon(star_points(c, c + 1, c * 0.38, c * 0.16, 5, 90), "#FFF3B0", stroke="#C98A00", sw=3),
            highlight(c - c * 0.35, c - c * 0.4, c * 0.16, c * 0.09, 0.7, -35)], defs


def diamond(s=100):
    c = s / 2.0
    top, mid, bot = 14, 40, 90
    outer = [(22, top), (78, top), (94, mid), (50, bot), (6, mid)]
    return [path(rounded_poly_path(outer, 4), "#B47CF0", stroke=OUT, sw=6),
            polygon([(22, top + 2), (36, mid), (6 + 4, mid)], "#D7B4FF", stroke=None),
            polygon([(36, mid), (64, mid), (50, top + 2)], "#E9D6FF", stroke=None),
            polygon([(64, mid), (90, mid), (78, top + 2)], "#C89AF7", stroke=None),
            polygon([(36, mid), (64, mid), (50, bot - 4)], "#9A5FE0", stroke=None),
            polyline([(8, mid), (92, mid)], "#6A3E99", sw=3), polyline([(36, mid), (50, bot - 6), (64, mid)], "#6A3E99",
                                                                       sw=3),
            path(rounded_poly_path(outer, 4), "none", stroke=OUT, sw=6),
            highlight(30, 24, 6, 3, 0.8, -20)], None


def star(s, filled):
    c = s / 2.0
    pts = star_points(c, c + s * 0.04, c - 8, (c - 8) * 0.48, 5, 90)
    if filled:
        defs = lgrad("s", [(0, "#FFE566"), (1, "#FFB000")], (0, 0, s, s))
        return [path(rounded_poly_path(pts, s * 0.05), "url(#s)", stroke=OUT, sw=UI_SW * s / 160.0 + 2),
                highlight(c - s * 0.12, c - s * 0.1, s * 0.08, s * 0.04, 0.7, -30)], defs
    return [path(rounded_poly_path(pts, s * 0.05), "#8B8F99", stroke=OUT, sw=UI_SW * s / 160.0 + 2),
            path(rounded_poly_path(star_points(c, c + s * 0.06, (c - 8) * 0.7, (c - 8) * 0.34, 5, 90), s * 0.03),
                 "#6E727C", stroke=None)], None


def power_laser(s=100):
    pts = []
    for i in range(6):
        t = i / 5.0
        pts.append((14 + t * 62, 80 - 70 * t + 46 * t * t))
    dots = [circle(x, y, 6.5 - i * 0.4, P["white"], stroke=OUT, sw=3.5) for i, (x, y) in enumerate(pts[:-1])]
    target = [circle(78, 60, 16, P["red"], stroke=OUT, sw=4), circle(78, 60, 9, P["white"], stroke=None),
              circle(78, 60, 4, P["red"], stroke=None)]
    return dots + target, None


def power_strength(s=100):
    c = s / 2.0
    out = [circle(c, c, 24, P["red"], stroke=OUT, sw=5), circle(c + 7, c - 5, 5, P["white"], stroke=OUT, sw=2.5),
           circle(c + 8, c - 5, 2, OUT, stroke=None)]
    for a in (45, 135, 225, 315):
        tip = arc_pt(c, c, 46, a)
        base = arc_pt(c, c, 30, a)
        left = arc_pt(tip[0], tip[1], 14, a + 150)
        right = arc_pt(tip[0], tip[1], 14, a - 150)
        out.append(line(base[0], base[1], tip[0], tip[1], OUT, sw=9))
        out.append(line(base[0], base[1], tip[0], tip[1], P["yellow"], sw=4))
        out.append(polygon([tip, left, right], P["yellow"], stroke=OUT, sw=3))
    return out, None


def power_gravity(s=100):
    feather = "M22,84 Q18,44 62,18 Q76,10 74,24 Q62,66 22,84 Z"
    out = [path(feather, P["ice"], stroke=OUT, sw=5), path("M16,90 Q38,52 70,20", "none", stroke=P["darkblue"], sw=3)]
    for x, y in ((78, 62), (86, 44)):
        out.append(polyline([(x - 8, y + 5), (x, y - 4), (x + 8, y + 5)], OUT, sw=7))
        out.append(polyline([(x - 8, y + 5), (x, y - 4), (x + 8, y + 5)], P["white"], sw=3))
    return out, None


def icon_enemy(s=100):
    c = s / 2.0
    return [circle(c, c + 4, 38, P["lilac"], stroke=OUT, sw=6), circle(c - 13, c - 2, 9, P["white"], stroke=OUT, sw=3),
            circle(c + 13, c - 2, 9, P["white"], stroke=OUT, sw=3), circle(c - 11, c, 4, OUT, stroke=None),
            circle(c + 11, c, 4, OUT, stroke=None),
            path("M%s,%s Q%s,%s %s,%s" % (fmt(c - 14), fmt(c + 20), fmt(c), fmt(c + 12), fmt(c + 14), fmt(c + 20)),
                 "none", stroke=OUT, sw=4),
            polygon([(c - 22, c - 30), (c - 14, c - 46), (c - 4, c - 32), (c + 4, c - 46), (c + 14, c - 32),
                     (c + 22, c - 46), (c + 24, c - 28)], P["gold"], stroke=OUT, sw=4)], None


def icon_sweet(s=100):
    return [path("M34,50 L10,32 Q4,50 10,68 Z", P["pink"], stroke=OUT, sw=5),
            path("M66,50 L90,32 Q96,50 90,68 Z", P["pink"], stroke=OUT, sw=5),
            circle(50, 50, 20, P["pink"], stroke=OUT, sw=5),
            path("M36,54 Q50,38 64,52", "none", stroke="#FFFFFF", sw=5), highlight(44, 42, 5, 3, 0.7)], None


def icon_lock(s=100):
    return [path("M32,46 L32,34 Q32,14 50,14 Q68,14 68,34 L68,46", "none", stroke=OUT, sw=16),
            path("M32,46 L32,34 Q32,14 50,14 Q68,14 68,34 L68,46", "none", stroke="#C9CED3", sw=7),
            rect(20, 44, 60, 44, P["gold"], stroke=OUT, sw=6, rx=8), circle(50, 62, 7, OUT, stroke=None),
            rect(47, 62, 6, 14, OUT, stroke=None, rx=2)], None


def icon_check(s=100):
    pts = [(16, 52), (40, 76), (86, 26)]
    return [polyline(pts, OUT, sw=24), polyline(pts, P["green"], sw=12)], None


def speaker(extra):
    body = [polygon([(14, 38), (32, 38), (54, 18), (54, 82), (32, 62), (14, 62)], P["white"], stroke=OUT, sw=6)]
    return body + extra, None


def icon_music(s=100):
    return [path("M40,72 L40,22 L82,14 L82,64", "none", stroke=OUT, sw=14),
            path("M40,72 L40,22 L82,14 L82,64", "none", stroke=P["white"], sw=6),
            circle(30, 74, 13, P["white"], stroke=OUT, sw=6), circle(72, 66, 13, P["white"], stroke=OUT, sw=6)], None


def icon_sound(s=100):
    waves = []
    for r in (18, 32):
        d = "M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(58 + r * 0.5), fmt(50 - r * 0.87), r, r, fmt(58 + r * 0.5),
                                          fmt(50 + r * 0.87))
        waves += [path(d, "none", stroke=OUT, sw=12), path(d, "none", stroke=P["white"], sw=5)]
    return speaker(waves)


def icon_muted(s=100):
    cross = []
    for a, b in (((66, 36), (90, 64)), ((90, 36), (66, 64))):
        cross += [polyline([a, b], OUT, sw=14), polyline([a, b], P["red"], sw=7)]
    return speaker(cross)


ICONS = [
    ("coin", coin, "coin balance and rewards"), ("diamond", diamond, "diamond balance"),
    ("power_laser", power_laser, "power 0: the laser preview"),
    ("power_strength", power_strength, "power 1: bigger and stronger"),
    ("power_gravity", power_gravity, "power 2: low gravity"),
    ("enemy", icon_enemy, "enemies left"), ("sweet", icon_sweet, "collectibles"), ("lock", icon_lock, "locked level"),
    ("check", icon_check, "done"),
    ("music", icon_music, "music volume control, music on"), ("sound", icon_sound, "effects volume control, sound on"),
    ("muted", icon_muted, "either volume control at its minimum"),
]

# ----------------------------------------------------------------------------------------------------------
# Panels


def panel(w, h, fill, border, gid):
    defs = lgrad(gid, [(0, "#FFFDF5"), (1, fill)], (0, 0, w, h))
    d = UI_SW / 2
    return [rect(d, d + 8, w - UI_SW, h - UI_SW - 8, border, stroke=OUT, sw=UI_SW, rx=36),
            rect(d, d, w - UI_SW, h - UI_SW - 10, "url(#%s)" % gid, stroke=OUT, sw=UI_SW, rx=36),
            rect(24, 22, w - 48, h - 64, "none", stroke=border, sw=5, rx=24, opacity=0.5)], defs


def ribbon(w=800, h=180):
    band = [(60, 30), (w - 60, 30), (w - 60, h - 50), (60, h - 50)]
    tails = [path(rounded_poly_path([(70, 70), (4, 70), (34, 105), (4, 140), (90, 140)], 4), "#A8302A", stroke=OUT,
                  sw=UI_SW),
             path(rounded_poly_path([(w - 70, 70), (w - 4, 70), (w - 34, 105), (w - 4, 140), (w - 90, 140)], 4),
                  "#A8302A", stroke=OUT, sw=UI_SW)]
    return tails + [path(rounded_poly_path(band, 10), P["red"], stroke=OUT, sw=UI_SW),
                    rect(84, 44, w - 168, 10, "#FFFFFF", stroke=None, rx=5, opacity=0.35)], None


def pill(w=320, h=100):
    d = UI_SW / 2
    return [rect(d, d, w - UI_SW, h - UI_SW, "#2B1B17", stroke=OUT, sw=UI_SW, rx=(h - UI_SW) / 2, opacity=0.55),
            rect(d + 6, d + 6, w - UI_SW - 12, 14, "#FFFFFF", stroke=None, rx=7, opacity=0.15)], None


def powers_tray(w=560, h=180):
    d = UI_SW / 2
    return [rect(d, d, w - UI_SW, h - UI_SW, P["cream"], stroke=OUT, sw=UI_SW, rx=40),
            rect(d + 10, d + 10, w - UI_SW - 20, h - UI_SW - 20, "none", stroke=P["tan"], sw=4, rx=30)], None


def curtain(w=2300, h=1080):
    """The transition curtain: a blue sheet with bright diagonal bands, scalloped on both long edges,
    and a feather in the middle."""
    defs = lgrad("cu", [(0, "#4FA3F0"), (1, P["darkblue"])], (0, 0, w, h))
    scallop = 60
    n = int(h // scallop)
    d = "M%s,0 " % fmt(scallop / 2)
    d += "L%s,0 " % fmt(w - scallop / 2)
    for i in range(n):
        y0, y1 = i * scallop, (i + 1) * scallop
        d += "Q%s,%s %s,%s " % (fmt(w + scallop * 0.1), fmt((y0 + y1) / 2), fmt(w - scallop / 2), fmt(y1))
    d += "L%s,%s " % (fmt(scallop / 2), fmt(h))
    for i in range(n, 0, -1):
        y0, y1 = i * scallop, (i - 1) * scallop
        d += "Q%s,%s %s,%s " % (fmt(-scallop * 0.1), fmt((y0 + y1) / 2), fmt(scallop / 2), fmt(y1))
    d += "Z"
    out = [path(d, "url(#cu)", stroke=None)]
    # Bands drawn inside the straight part only, so the scalloped edges stay clean.
    for i in range(-3, 14):
        x = i * 200
        band = [(max(x, 40), 0), (x + 90, 0), (x + 90 - 300, h), (x - 300, h)]
        pts = [(min(max(px, 40), w - 40), py) for px, py in band]
        if pts[1][0] - pts[0][0] < 2 and pts[2][0] - pts[3][0] < 2:
            continue
        out.append(polygon(pts, "#FFFFFF", stroke=None, opacity=0.08))
    c = (w / 2.0, h / 2.0)
    out.append(circle(c[0], c[1], 210, P["yellow"], stroke=OUT, sw=12))
    out.append(circle(c[0], c[1], 180, "none", stroke="#FFFFFF", sw=8, opacity=0.6))
    feather = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(c[0] - 90), fmt(c[1] + 110), fmt(c[0] - 110), fmt(c[1] - 40), fmt(c[0] + 60), fmt(c[1] - 130),
        fmt(c[0] + 120), fmt(c[1] - 150), fmt(c[0] + 100), fmt(c[1] - 90), fmt(c[0] + 40), fmt(c[1] + 70),
        fmt(c[0] - 90), fmt(c[1] + 110))
    out.append(path(feather, P["red"], stroke=OUT, sw=10))
    out.append(path("M%s,%s Q%s,%s %s,%s" % (fmt(c[0] - 110), fmt(c[1] + 140), fmt(c[0]), fmt(c[1] - 20),
                                             fmt(c[0] + 104), fmt(c[1] - 136)), "none", stroke=OUT, sw=9))
    for k in (0.3, 0.5, 0.7):
        x, y = c[0] - 90 + 190 * k, c[1] + 110 - 240 * k
        out.append(line(x, y, x + 38, y + 20, "#FFFFFF", sw=6, opacity=0.6))
    return out, defs


# ----------------------------------------------------------------------------------------------------------
# Tutorial pictures (world sprites) and the hand.


def tutorial_pull():
    """Pull back and let go: a slingshot, a bird pulled to the left, a dashed path to the right."""
    w, h = 420, 260
    out = [rect(4, 4, w - 8, h - 8, P["cream"], stroke=OUT, sw=SW, rx=28, opacity=0.92)]
    # The slingshot.
    out += [path("M110,232 L114,150 Q120,140 126,150 L130,232 Z", P["brown"], sw=THIN),
            path("M114,156 Q96,120 92,80 L104,78 Q108,118 124,150 Z", P["brown"], sw=THIN),
            path("M126,150 Q146,118 146,78 L158,80 Q156,122 130,158 Z", P["brown"], sw=THIN)]
    # Bands to the pulled bird, and the bird.
    out += [line(98, 82, 58, 118, "#4A2A14", sw=6), line(152, 82, 66, 122, "#4A2A14", sw=6),
            circle(56, 122, 24, P["yellow"], sw=THIN + 1), circle(64, 114, 6, P["white"], sw=2.5),
            circle(66, 114, 2.6, OUT, stroke=None), polygon([(78, 120), (90, 124), (78, 128)], P["beak"], sw=2.5)]
    # The pull arrow (left) and the flight path (right).
    out += [path("M150,176 Q110,196 70,176", "none", stroke=P["red"], sw=8),
            polygon([(54, 170), (76, 166), (72, 188)], P["red"], sw=3)]
    for i in range(9):
        t = (i + 1) / 10.0
        x = 130 + t * 260
        y = 120 - 160 * t + 150 * t * t
        out.append(circle(x, y, 7 - t * 2, P["white"], stroke=OUT, sw=3))
    return w, h, out


def tutorial_tap():
    """Tap while flying: a bird in flight with rings where the finger touches."""
    w, h = 420, 260
    out = [rect(4, 4, w - 8, h - 8, P["cream"], stroke=OUT, sw=SW, rx=28, opacity=0.92)]
    for i in range(6):
        t = i / 6.0
        x = 30 + t * 200
        y = 190 - 150 * t + 110 * t * t
        out.append(circle(x, y, 5, P["white"], stroke=OUT, sw=2.5))
    out += [circle(250, 120, 30, P["green"], sw=THIN + 1), circle(262, 110, 7, P["white"], sw=2.5),
            circle(265, 110, 3, OUT, stroke=None), polygon([(278, 114), (300, 120), (278, 126)], P["beak"], sw=2.5),
            line(242, 100, 270, 98, OUT, sw=4)]
    for r, op in ((34, 0.9), (56, 0.6), (78, 0.35)):
        out.append(circle(330, 190, r * 0.6, "none", stroke=P["red"], sw=6, opacity=op))
    return w, h, out


def placed(content, x, y, scale=1.0, rot=0.0):
    return '<g transform="translate(%s %s) rotate(%s) scale(%s)">%s</g>' % (fmt(x), fmt(y), fmt(rot), fmt(scale),
                                                                           "".join(content))


def card_back(w, h):
    return [rect(4, 4, w - 8, h - 8, P["cream"], stroke=OUT, sw=SW, rx=28, opacity=0.92)]


def flying_bird(x, y, r, fill=P["yellow"]):
    return [circle(x, y, r, fill, sw=THIN + 1), circle(x + r * 0.35, y - r * 0.3, r * 0.26, P["white"], sw=2.5),
            circle(x + r * 0.42, y - r * 0.3, r * 0.12, OUT, stroke=None),
            polygon([(x + r * 0.9, y - r * 0.1), (x + r * 1.35, y + r * 0.05), (x + r * 0.9, y + r * 0.25)], P["beak"],
                    sw=2.5)]


def dotted_path(points, r=5):
    return [circle(x, y, r, P["white"], stroke=OUT, sw=2.5) for x, y in points]


def tutorial_materials():
    """Glass is the weakest, wood tougher, rock the toughest: one, two and three pips under each."""
    import blocks
    w, h = 420, 260
    out = card_back(w, h)
    for i, (material, draw) in enumerate(blocks.MATERIALS):
        shape = blocks.SHAPES[4]  # the 1 x 1 square
        body, defs = draw(shape, blocks.rng(material + shape.name))
        gid = {"glass": "g", "wood": "w", "rock": "r"}[material]
        body = [b.replace("url(#%s)" % gid, "url(#t%s)" % gid) for b in body]
        out.append('<defs>%s</defs>' % defs.replace('id="%s"' % gid, 'id="t%s"' % gid))
        x = 40 + i * 125
        out.append(placed(body, x, 50, 0.95))
        for k in range(i + 1):
            out.append(circle(x + 47 - i * 14 + k * 28, 186, 10, P["red"], stroke=OUT, sw=3))
    return w, h, out


def tutorial_balloon():
    import props
    w, h = 420, 260
    out = card_back(w, h)
    out += dotted_path([(40 + i * 30, 200 - i * 22 + i * i * 1.2) for i in range(6)])
    out.append(placed(props.balloon(P["red"], "#B8342A"), 250, 30, 1.1))
    out += flying_bird(210, 100, 26)
    for a in range(0, 360, 45):
        x1, y1 = arc_pt(300, 85, 62, a)
        x2, y2 = arc_pt(300, 85, 82, a)
        out.append(line(x1, y1, x2, y2, P["gold"], sw=6))
    return w, h, out


def tutorial_tank():
    import props
    w, h = 420, 260
    out = card_back(w, h)
    out.append(placed(props.blast(), 200, 40, 0.95))
    tank_body, tank_defs = props.tank()
    out.append('<defs>%s</defs>' % tank_defs)
    out.append(placed(tank_body, 258, 88, 0.9))
    out += dotted_path([(30 + i * 28, 190 - i * 16 + i * i * 0.9) for i in range(6)])
    out += flying_bird(190, 128, 24)
    return w, h, out


def tutorial_sweet():
    import props
    w, h = 420, 260
    out = card_back(w, h)
    glow_body, glow_defs = props.glow()
    out.append('<defs>%s</defs>' % glow_defs)
    out.append(placed(glow_body, 60, 40, 1.0))
    out.append(placed(props.sweet(P["pink"], P["darkpink"]), 80, 90, 1.0))
    out.append(path("M232,130 L290,130", "none", stroke=OUT, sw=14))
    out.append(path("M232,130 L290,130", "none", stroke=P["white"], sw=6))
    out.append(polygon([(286, 112), (314, 130), (286, 148)], P["white"], stroke=OUT, sw=4))
    diamond_body, _ = diamond()
    out.append(placed(diamond_body, 318, 82, 0.9))
    return w, h, out


def hand():
    """A pointing glove; its pivot is the fingertip, so it can be placed right on what it points at."""
    w, h = 120, 150
    out = [path("M44,12 Q44,2 54,2 Q64,2 64,12 L64,62 L64,60 Q64,52 72,52 Q80,52 80,60 L80,66 Q80,58 88,58 "
                "Q96,58 96,66 L96,72 Q96,66 104,66 Q112,66 112,74 L112,110 Q112,140 82,146 L60,146 Q36,144 26,118 "
                "L10,86 Q6,76 14,72 Q22,68 28,76 L44,96 Z", P["white"], sw=SW),
           line(64, 62, 64, 86, OUT, sw=THIN), line(80, 66, 80, 90, OUT, sw=THIN), line(96, 72, 96, 94, OUT, sw=THIN),
           rect(50, 130, 56, 20, P["red"], stroke=OUT, sw=SW, rx=8)]
    return w, h, out


# ----------------------------------------------------------------------------------------------------------
# Menu pieces: level buttons, shields, gauges, badges, cards, tabs and the emblem.


def level_button(locked, size=180):
    d = UI_SW / 2
    face, dark = ("#B9C0C8", "#7E868F") if locked else (P["yellow"], "#E0A800")
    defs = lgrad("lb", [(0, "#FFFFFF"), (1, face)], (0, 0, size, size))
    out = [rect(d, d + 10, size - UI_SW, size - UI_SW - 10, dark, stroke=OUT, sw=UI_SW, rx=34),
           rect(d, d, size - UI_SW, size - UI_SW - 12, "url(#lb)", stroke=OUT, sw=UI_SW, rx=34),
           rect(22, 16, size - 44, 14, "#FFFFFF", stroke=None, rx=7, opacity=0.5)]
    if locked:
        body, _ = icon_lock()
        out.append('<g transform="translate(%s %s) scale(0.9)">%s</g>' % (fmt(size / 2 - 45), fmt(size / 2 - 50),
                                                                         "".join(body)))
    return out, defs


def shield(on, size=120):
    fill, dark = (P["yellow"], "#E0A800") if on else ("#B9C0C8", "#7E868F")
    s = size
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(s * 0.5), fmt(s * 0.06), fmt(s * 0.72), fmt(s * 0.16), fmt(s * 0.9), fmt(s * 0.16), fmt(s * 0.92),
        fmt(s * 0.62), fmt(s * 0.5), fmt(s * 0.95), fmt(s * 0.08), fmt(s * 0.62), fmt(s * 0.1), fmt(s * 0.16),
        fmt(s * 0.28), fmt(s * 0.16), fmt(s * 0.5), fmt(s * 0.06))
    inner = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(s * 0.5), fmt(s * 0.16), fmt(s * 0.68), fmt(s * 0.24), fmt(s * 0.8), fmt(s * 0.24), fmt(s * 0.8),
        fmt(s * 0.58), fmt(s * 0.5), fmt(s * 0.84), fmt(s * 0.2), fmt(s * 0.58), fmt(s * 0.2), fmt(s * 0.24),
        fmt(s * 0.32), fmt(s * 0.24), fmt(s * 0.5), fmt(s * 0.16))
    return [path(d, dark, stroke=OUT, sw=UI_SW), path(inner, fill, stroke=None),
            highlight(s * 0.38, s * 0.34, s * 0.08, s * 0.05, 0.6, -30)]


def gauge_frame(w=520, h=60):
    d = UI_SW / 2
    return [rect(d, d, w - UI_SW, h - UI_SW, "#3A3340", stroke=OUT, sw=UI_SW, rx=(h - UI_SW) / 2),
            rect(d + 6, d + 6, w - UI_SW - 12, 8, "#FFFFFF", stroke=None, rx=4, opacity=0.12)]


def gauge_fill(w=500, h=40):
    defs = lgrad("gf", [(0, "#B5F06A"), (1, P["green"])], (0, 0, w, h))
    return [rect(0, 0, w, h, "url(#gf)", stroke=None, rx=h / 2),
            rect(10, 5, w - 20, 9, "#FFFFFF", stroke=None, rx=4.5, opacity=0.45)], defs


def badge(size=70):
    c = size / 2.0
    return [circle(c, c, c - UI_SW / 2, P["red"], stroke=OUT, sw=UI_SW - 2),
            highlight(c - c * 0.3, c - c * 0.35, c * 0.22, c * 0.12, 0.55, -30)]


def card(colour, dark, w=260, h=320):
    d = UI_SW / 2
    defs = rgrad("cd", [(0, "#FFFFFF"), (1, colour)], w / 2, h * 0.42, w * 0.7)
    rays = []
    for i in range(12):
        p1 = arc_pt(w / 2, h * 0.42, w * 0.62, i * 30 - 6)
        p2 = arc_pt(w / 2, h * 0.42, w * 0.62, i * 30 + 6)
        rays.append(polygon([(w / 2, h * 0.42), p1, p2], "#FFFFFF", stroke=None, opacity=0.18))
    return [rect(d, d, w - UI_SW, h - UI_SW, "url(#cd)", stroke=OUT, sw=UI_SW, rx=28)] + rays + [
        rect(d, h - 70, w - UI_SW, 70 - d, dark, stroke=OUT, sw=UI_SW, rx=20),
        rect(d, d, w - UI_SW, h - UI_SW, "none", stroke=OUT, sw=UI_SW, rx=28)], defs


def tab_characters(s=100):
    return [circle(46, 54, 34, P["yellow"], stroke=OUT, sw=6), circle(56, 46, 9, P["white"], stroke=OUT, sw=3),
            circle(58, 46, 4, OUT, stroke=None),
            polygon([(76, 52), (96, 58), (76, 64)], P["beak"], stroke=OUT, sw=4),
            path(leaf_path(42, 22, 100, 18, 5)[0], P["yellow"], stroke=OUT, sw=4)]


def tab_slingshot(s=100):
    return [path("M44,94 L46,56 Q50,50 54,56 L56,94 Z", P["brown"], stroke=OUT, sw=5),
            path("M46,60 Q26,40 22,12 L34,10 Q38,36 54,54 Z", P["brown"], stroke=OUT, sw=5),
            path("M54,60 Q74,40 78,12 L66,10 Q62,36 46,54 Z", P["brown"], stroke=OUT, sw=5),
            path("M28,14 Q50,44 72,14", "none", stroke="#4A2A14", sw=5)]


def slingshot_menu():
    """The slingshot for the upgrades screen: both layers of the play picture with its pouch."""
    from props import SW_W, SW_H, slingshot_back, slingshot_front, pouch
    back, d1 = slingshot_back()
    front, d2 = slingshot_front()
    bands = [line(24, 34, 56, 40, "#4A2A14", sw=7), line(96, 34, 64, 40, "#4A2A14", sw=7)]
    seat = '<g transform="translate(35 22)">%s</g>' % "".join(pouch())
    return SW_W, SW_H, back + bands + [seat] + front, d1 + d2


def emblem(size=400):
    """The game's emblem for the title screen: a yellow bird on a feather medal, no lettering."""
    c = size / 2.0
    from characters import EYES, CHARACTERS, W as CW
    _, body, style = CHARACTERS[0]
    k = size * 0.55 / CW
    bird = '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
        fmt(c - CW * k / 2), fmt(c - CW * k / 2 - size * 0.02), fmt(k), "".join(body() + EYES[0](style)))
    feathers = []
    for i, colour in enumerate([P["red"], P["orange"], P["green"], P["blue"], P["purple"]]):
        ang = 30 + i * 30
        x, y = arc_pt(c, c, size * 0.3, ang)
        feathers.append(path(leaf_path(x, y, ang, size * 0.17, size * 0.055)[0], colour, stroke=OUT, sw=UI_SW))
    return feathers + [circle(c, c, size * 0.34, P["blue"], stroke=OUT, sw=UI_SW + 2),
                       circle(c, c, size * 0.3, "none", stroke="#FFFFFF", sw=6, opacity=0.5), bird]


MAP_LOOKS = [
    # name, sky top, sky bottom, far hill, near hill
    ("meadow", "#58C3F2", "#D8F3FF", "#7CC46A", "#A8DC6A"),
    ("rainy", "#7E93A8", "#C9D6E0", "#5E9C7A", "#79B37A"),
    ("desert", "#FF9A6B", "#FFE3A8", "#F0B070", "#F7CC86"),
    ("snowy", "#8ECDF2", "#EEF8FF", "#DDEBF7", "#F4FAFF"),
]


def map_card(top, bottom, far, near, w=520, h=620):
    """The map button's card: a little sky and two hills; the map's enemy, its grass strip and the
    counters go on top."""
    d = UI_SW / 2
    radius = 40
    defs = lgrad("ms", [(0, top), (1, bottom)], (0, 0, w, h))

    def ground(base, amp, phase):
        pts = []
        for i in range(0, 41):
            x = d + (w - UI_SW) * i / 40.0
            pts.append("%s,%s" % (fmt(x), fmt(base + amp * math.sin(2 * math.pi * i / 40.0 * 1.5 + phase))))
        return ("M" + " L".join(pts) + " L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
            fmt(w - d), fmt(h - d - radius), fmt(w - d), fmt(h - d), fmt(w - d - radius), fmt(h - d),
            fmt(d + radius), fmt(h - d), fmt(d), fmt(h - d), fmt(d), fmt(h - d - radius)))

    return [rect(d, d, w - UI_SW, h - UI_SW, "url(#ms)", stroke=None, rx=radius),
            circle(w * 0.78, h * 0.18, 44, "#FFFFFF", stroke=None, opacity=0.55),
            path(ground(h * 0.62, 22, 0.4), far, stroke=None), path(ground(h * 0.74, 16, 2.0), near, stroke=None),
            rect(d, d, w - UI_SW, h - UI_SW, "none", stroke=OUT, sw=UI_SW, rx=radius),
            rect(22, 20, w - 44, 12, "#FFFFFF", stroke=None, rx=6, opacity=0.4)], defs


def main():
    for name, colour, dark, glyph, note in BUTTONS:
        base, defs = button_base(colour, dark)
        write("ui/button_%s.svg" % name, BTN, BTN, base + glyph(BTN / 2.0), defs=defs, note=note)
    base, defs = button_base(P["blue"], P["darkblue"])
    write("ui/button_round.svg", BTN, BTN, base, defs=defs, note="empty round button (power buttons carry an icon)")
    for name, draw, note in ICONS:
        body, defs = draw()
        write("ui/icon_%s.svg" % name, 100, 100, body, defs=defs or "", note=note)
    for size, label in ((100, ""), (220, "_big")):
        for filled in (True, False):
            body, defs = star(size, filled)
            write("ui/star%s_%s.svg" % (label, "filled" if filled else "empty"), size, size, body, defs=defs or "",
                  note="star won" if filled else "star not won")
    body, defs = panel(900, 700, "#FFE9C2", P["tan"], "p")
    write("ui/panel.svg", 900, 700, body, defs=defs, note="result and pause panels")
    body, defs = panel(600, 420, "#FFE9C2", P["tan"], "p")
    write("ui/panel_small.svg", 600, 420, body, defs=defs, note="small dialogs")
    body, _ = ribbon()
    write("ui/ribbon.svg", 800, 180, body, note="title band over a panel")
    body, _ = pill()
    write("ui/counter.svg", 320, 100, body, note="behind a HUD counter (icon left, number right)")
    body, _ = powers_tray()
    write("ui/powers_tray.svg", 560, 180, body, note="behind the three power buttons")
    body, defs = curtain()
    write("ui/curtain.svg", 2300, 1080, body, defs=defs, note="transition curtain, wider than the screen")
    w, h, body = tutorial_pull()
    write("ui/tutorial_pull.svg", w, h, body, note="world sprite: pull back and let go")
    w, h, body = tutorial_tap()
    write("ui/tutorial_tap.svg", w, h, body, note="world sprite: tap in flight for the ability")
    tutorials = (("materials", tutorial_materials, "glass is the weakest, rock the toughest (one, two, three pips)"),
                 ("balloon", tutorial_balloon, "a balloon bursts at a touch"),
                 ("tank", tutorial_tank, "a tank explodes when knocked"),
                 ("sweet", tutorial_sweet, "every sweet of a level gives a diamond"))
    for name, draw, note in tutorials:
        w, h, body = draw()
        write("ui/tutorial_%s.svg" % name, w, h, body, note="world sprite: " + note)
    w, h, body = hand()
    write("ui/tutorial_hand.svg", w, h, body, pivot=(54, 4), note="world sprite; pivot on the fingertip")
    for locked in (False, True):
        body, defs = level_button(locked)
        write("ui/level_button%s.svg" % ("_locked" if locked else ""), 180, 180, body, defs=defs,
              note="level list: %s level; number and stars go on top" % ("a locked" if locked else "an open"))
    for on in (True, False):
        write("ui/shield_%s.svg" % ("on" if on else "off"), 120, 120, shield(on),
              note="battle-pass level shield, %s" % ("reached" if on else "not reached"))
    write("ui/gauge_frame.svg", 520, 60, gauge_frame(), note="experience and level gauges; the fill sits 10 inside")
    body, defs = gauge_fill()
    write("ui/gauge_fill.svg", 500, 40, body, defs=defs, note="stretched or cut to the gauge's value")
    write("ui/badge.svg", 70, 70, badge(), note="claim badge behind its number")
    for name, colour, dark in (("laser", "#9FD8FF", P["blue"]), ("strength", "#FFB3A8", P["red"]),
                               ("gravity", "#D9C2FF", P["purple"])):
        body, defs = card(colour, dark)
        write("ui/card_%s.svg" % name, 260, 320, body, defs=defs,
              note="background of the %s power in the shop (icon on the rays, price on the band)" % name)
    write("ui/tab_characters.svg", 100, 100, tab_characters(), note="upgrades tab icon")
    write("ui/tab_slingshot.svg", 100, 100, tab_slingshot(), note="upgrades tab icon")
    w, h, body, defs = slingshot_menu()
    write("ui/slingshot_menu.svg", w, h, body, defs=defs, note="the slingshot on the upgrades screen")
    write("ui/emblem.svg", 400, 400, emblem(), note="title emblem, no lettering")
    for name, top, bottom, far, near in MAP_LOOKS:
        body, defs = map_card(top, bottom, far, near)
        write("ui/map_card_%s.svg" % name, 520, 620, body, defs=defs,
              note="map button of a %s map (the enemy, grass strip and counters go on top)" % name)


if __name__ == "__main__":
    main()

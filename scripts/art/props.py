"""Props: balloons, the explosive tank, the ability-2 bomb, the ability-3 projectile, sweets and their
glow, grass tufts, the slingshot, the laser dots, the ability flash and the blast.

Colliders are centred on the pivot. Where a picture carries something beyond its collider (a
balloon's string, the bomb's fuse) the pivot is moved onto the collider's centre with a sidecar.
"""
from common import (OUT, P, SW, THIN, arc_pt, circle, ellipse, fmt, highlight, lgrad, line, path, polygon,
                    rect, rgrad, rng, rounded_poly_path, star_points, write)

# ----------------------------------------------------------------------------------------------------------
# Balloons: a capsule collider 0.74 wide and 0.9 tall on the body; the string hangs below.

BALLOONS = [("red", P["red"], "#B8342A"), ("blue", P["blue"], P["darkblue"]), ("yellow", P["yellow"], "#E0A800"),
            ("green", P["green"], P["darkgreen"]), ("purple", P["purple"], "#6A3E99")]


def balloon(colour, dark):
    cx, cy = 40.0, 48.0
    rx, ry = 37 - SW / 2, 45 - SW / 2
    string = path("M40,96 Q30,110 42,122 Q54,134 40,148", "none", stroke=OUT, sw=2.5)
    knot = polygon([(34, 100), (46, 100), (40, 91)], dark, sw=THIN)
    body = ellipse(cx, cy, rx, ry, colour)
    shade_ = path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(cx + rx * 0.2), fmt(cy + ry * 0.96), fmt(cx + rx * 1.02), fmt(cy + ry * 0.7), fmt(cx + rx * 0.92),
        fmt(cy - ry * 0.2), fmt(cx + rx * 0.5), fmt(cy + ry * 0.65), fmt(cx + rx * 0.2), fmt(cy + ry * 0.96)),
        dark, stroke=None, opacity=0.45)
    return [string, knot, body, shade_, highlight(cx - 14, cy - 20, 8, 14, 0.6, 25),
            circle(cx - 9, cy - 2, 3, "#FFFFFF", stroke=None, opacity=0.5), ellipse(cx, cy, rx, ry, "none")]


# ----------------------------------------------------------------------------------------------------------
# The explosive tank: a red drum, box collider 0.7 x 0.9 with edge radius 0.05 (picture 0.8 x 1.0).


def flame(cx, cy, s, fill, inner):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(cx), fmt(cy + s), fmt(cx - s * 0.9), fmt(cy + s * 0.6), fmt(cx - s * 0.4), fmt(cy - s * 0.1),
        fmt(cx - s * 0.2), fmt(cy + s * 0.2), fmt(cx), fmt(cy - s), fmt(cx + s * 0.2), fmt(cy + s * 0.1),
        fmt(cx + s * 0.45), fmt(cy - s * 0.2), fmt(cx + s * 0.95), fmt(cy + s * 0.6), fmt(cx), fmt(cy + s))
    return [path(d, fill, sw=2.5), ellipse(cx, cy + s * 0.5, s * 0.3, s * 0.38, inner, stroke=None)]


def tank():
    w, h = 80, 100
    d = SW / 2
    defs = lgrad("t", [(0, "#B8342A"), (0.35, "#FF6B57"), (0.6, P["red"]), (1, "#9E2A22")], (0, 0, w, h), x2=1, y2=0)
    body = rect(d, d + 4, w - SW, h - SW - 8, "url(#t)", rx=10)
    rims = [rect(d, d, w - SW, 12, "#7A2019", rx=5), rect(d, h - d - 12, w - SW, 12, "#7A2019", rx=5)]
    bands = [rect(d + 1, 30, w - SW - 2, 7, P["orange"], stroke=None), rect(d + 1, 66, w - SW - 2, 7, P["orange"],
                                                                           stroke=None)]
    sign = path(rounded_poly_path([(40, 34), (58, 52), (40, 70), (22, 52)], 4), P["yellow"], sw=THIN)
    return [body] + bands + rims + [sign] + flame(40, 52, 11, P["red"], P["yellow"]) + [
        rect(12, 16, 6, h - 32, "#FFFFFF", stroke=None, opacity=0.35, rx=3), rect(d, d + 4, w - SW, h - SW - 8,
                                                                               "none", rx=10)], defs


# ----------------------------------------------------------------------------------------------------------
# The ability-2 bomb: an egg with a lit fuse; circle collider r 0.4 on the egg's centre.


def egg_bomb():
    cx, cy = 45.0, 65.0
    r = 40 - SW / 2
    egg = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
        fmt(v) for v in (cx, cy - r * 1.1, cx + r * 0.6, cy - r * 1.1, cx + r, cy - r * 0.3, cx + r, cy + r * 0.15,
                         cx + r, cy + r * 0.7, cx + r * 0.55, cy + r, cx, cy + r,
                         cx - r * 0.55, cy + r, cx - r, cy + r * 0.7, cx - r, cy + r * 0.15,
                         cx - r, cy - r * 0.3, cx - r * 0.6, cy - r * 1.1, cx, cy - r * 1.1)))
    zig = []
    for i in range(9):
        x = cx - r * 0.85 + i * (r * 1.7 / 8)
        zig.append((x, cy + 8 + (6 if i % 2 else -4)))
    band = path("M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in zig), "none", stroke=P["red"], sw=7)
    fuse = path("M%s,%s Q%s,%s %s,%s" % (fmt(cx + 2), fmt(cy - r * 1.05), fmt(cx + 14), fmt(cy - r * 1.5),
                                         fmt(cx + 22), fmt(cy - r * 1.45)), "none", stroke=OUT, sw=4.5)
    spark = polygon(star_points(cx + 24, cy - r * 1.5, 11, 4.5, 6, 15), P["yellow"], sw=2.5)
    spots = [circle(cx - 12, cy - 16, 3.5, "#E8DCC4", stroke=None), circle(cx + 14, cy + 16, 4, "#E8DCC4",
                                                                          stroke=None),
             circle(cx - 16, cy + 20, 2.5, "#E8DCC4", stroke=None)]
    return [path(egg, P["cream"])] + spots + [band, highlight(cx - 13, cy - 14, 7, 12, 0.7, 25), path(egg, "none"),
                                               fuse, spark]


# ----------------------------------------------------------------------------------------------------------
# The ability-3 projectile: a small copy of the gorilla-bird, circle collider r 0.3.


def projectile():
    c = 35.0
    r = 30 - SW / 2
    return [path("M31,10 Q33,0 39,8", "none", stroke=OUT, sw=4), circle(c, c, r, P["charcoal"]),
            ellipse(c + 9, c + 1, 13, 14, "#9C8FA3", sw=THIN), circle(c + 5, c - 2, 4.5, P["white"], sw=2),
            circle(c + 15, c - 1, 4, P["white"], sw=2), circle(c + 6.5, c - 2, 2, OUT, stroke=None),
            circle(c + 16.5, c - 1, 1.8, OUT, stroke=None), line(c + 1, c - 9, c + 19, c - 8, "#241C28", sw=4),
            polygon([(c + 20, c + 5), (c + 30, c + 8), (c + 20, c + 11)], P["beak"], sw=2.5),
            highlight(c - 11, c - 10, 7, 4, 0.35, -30)]


# ----------------------------------------------------------------------------------------------------------
# Sweets (the collectibles) and the glow that turns behind them.

SWEETS = [("pink", P["pink"], P["darkpink"]), ("mint", "#7EE0C3", "#2FA383"), ("lemon", P["yellow"], "#E0A800")]


def sweet(colour, dark):
    cx, cy = 60.0, 30.0
    wraps = [path("M40,30 L14,10 Q8,30 14,50 Z", colour, sw=THIN + 1), path("M80,30 L106,10 Q112,30 106,50 Z",
                                                                          colour, sw=THIN + 1),
             line(22, 18, 20, 42, dark, sw=2.5), line(98, 18, 100, 42, dark, sw=2.5)]
    swirl = [path("M%s,%s Q%s,%s %s,%s" % (fmt(cx - 18), fmt(cy - 8 + k * 9), fmt(cx), fmt(cy - 22 + k * 9),
                                           fmt(cx + 18), fmt(cy - 4 + k * 9)), "none", stroke="#FFFFFF", sw=4.5,
                  opacity=0.9) for k in range(3)]
    body = circle(cx, cy, 24 - SW / 2, colour)
    return wraps + [body] + [path("M%s,%s Q%s,%s %s,%s" % (fmt(cx - 16), fmt(cy + 6), fmt(cx), fmt(cy - 8),
                                                          fmt(cx + 16), fmt(cy + 8)), "none", stroke=dark, sw=4)] + \
        swirl[:1] + [highlight(cx - 8, cy - 10, 7, 4, 0.7, -20), circle(cx, cy, 24 - SW / 2, "none")]


def glow():
    s = 160
    c = s / 2.0
    defs = rgrad("gl", [(0, "#FFFFFF", 0.95), (0.35, "#FFF6B0", 0.75), (1, "#FFE066", 0)], c, c, c * 0.62)
    rays = []
    for i in range(12):
        a0 = i * 30
        p1 = arc_pt(c, c, c, a0 - 7)
        p2 = arc_pt(c, c, c, a0 + 7)
        rays.append(polygon([(c, c), p1, p2], "#FFF3A0", stroke=None, opacity=0.55))
    return rays + [circle(c, c, c * 0.62, "url(#gl)", stroke=None)], defs


# ----------------------------------------------------------------------------------------------------------
# Grass tufts: drawn pale so the layout's tint gives them their colour; the trigger box is the picture.

TUFTS = [("tuft_small", 70, 40, 3), ("tuft", 100, 50, 4), ("tuft_wide", 150, 50, 6)]


def tuft(name, w, h, blades):
    """Curved blades fanning out of a low mound; the outer ones lean outwards."""
    r = rng(name)
    out = []
    base = h - SW / 2
    for i in range(blades):
        t = (i + 0.5) / blades
        x = 12 + t * (w - 24)
        height = (h - SW) * r.uniform(0.62, 1.0)
        lean = (t - 0.5) * 34 + r.uniform(-4, 4)
        half = max(8.0, (w - 24) / blades * 0.85)
        tip = (x + lean, base - height)
        # Both sides bow the same way, so the blade curls like a leaf of grass.
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            fmt(x - half), fmt(base), fmt(x - half * 0.6), fmt(base - height * 0.5), fmt(tip[0] - lean * 0.4),
            fmt(tip[1] + height * 0.25), fmt(tip[0]), fmt(tip[1]), fmt(tip[0] - lean * 0.15 + half * 0.3),
            fmt(tip[1] + height * 0.35), fmt(x + half * 0.8), fmt(base - height * 0.4), fmt(x + half), fmt(base))
        out.append(path(d, "#FFFFFF" if i % 2 else "#EEF2EC", sw=3))
    out.append(path("M4,%s Q%s,%s %s,%s Z" % (fmt(base), fmt(w / 2), fmt(base - 14), fmt(w - 4), fmt(base)),
                    "#F4F7F2", sw=THIN))
    return out


# ----------------------------------------------------------------------------------------------------------
# The slingshot: frame (a back and a front layer that share a frame), pouch.
# Frame picture 1.2 x 2.4, pivot at the foot of the trunk; the centre of the pull (and the pouch's rest)
# is 2.0 above the pivot, between the fork's tips.

SW_W, SW_H = 120, 240
FOOT = (60, 236)


def slingshot_back():
    defs = lgrad("wb", [(0, "#B97338"), (1, "#7A4520")], (12, 0, 64, SW_H), x2=1, y2=0)
    trunk = path("M44,234 L48,140 Q60,124 72,140 L76,234 Z", "url(#wb)")
    arm = path("M46,142 Q26,100 12,38 L36,30 Q46,96 72,136 Z", "url(#wb)")
    bark = [line(54, 160, 56, 220, "#5A3214", sw=3), line(66, 150, 64, 200, "#5A3214", sw=3)]
    wrap = [rect(44, 150, 32, 14, "#6B3F1F", rx=4), line(46, 157, 74, 157, "#8E5A30", sw=2.5)]
    tip = ellipse(24, 34, 14, 8, "#8E5223", sw=THIN)
    return [trunk, arm, tip] + bark + wrap + [rect(40, 226, 40, 12, "#5A3214", rx=5)], defs


def slingshot_front():
    defs = lgrad("wf", [(0, "#D08A48"), (1, "#8E5223")], (60, 0, 52, SW_H), x2=1, y2=0)
    arm = path("M60,140 Q86,96 84,36 L108,32 Q112,100 78,152 Z", "url(#wf)")
    tip = ellipse(96, 34, 14, 8, "#A86A30", sw=THIN)
    band = rect(84, 52, 24, 11, "#6B3F1F", rx=3)
    return [arm, tip, band, highlight(92, 80, 3, 18, 0.35, 10)], defs


def pouch():
    return [path("M6,10 Q25,-2 44,10 L40,28 Q25,36 10,28 Z", "#7A4520"),
            path("M12,14 Q25,6 38,14", "none", stroke="#A86A30", sw=3),
            circle(8, 14, 3, "#C9CED3", sw=2), circle(42, 14, 3, "#C9CED3", sw=2)]


# ----------------------------------------------------------------------------------------------------------
# Laser dots, the ability flash and the blast.


def laser_dot():
    return [circle(12, 12, 9, "#FFFFFF", stroke=OUT, sw=3), circle(10, 10, 3, "#FFFFFF", stroke=None)]


def laser_line():
    # One tile of the trajectory line: the texture repeats along the line and scrolls while pulling.
    return [circle(25, 12, 8, "#FFFFFF", stroke=OUT, sw=3), circle(75, 12, 8, "#FFFFFF", stroke=OUT, sw=3)]


def ability_flash():
    s = 160
    c = s / 2.0
    stops = [(0, "#FFFFFF", 0), (0.55, "#FFFFFF", 0.15), (0.8, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)]
    defs = rgrad("f", stops, c, c, c - 1)
    sparks = [polygon(star_points(x, y, 9, 3, 4, 45), "#FFFFFF", stroke=None)
              for x, y in (arc_pt(c, c, c * 0.86, a) for a in range(20, 360, 60))]
    return [circle(c, c, c - 1, "url(#f)", stroke=None), circle(c, c, c * 0.74, "none", stroke="#FFFFFF", sw=5)] + \
        sparks, defs


def blast():
    s = 200
    c = s / 2.0
    r = rng("blast")
    outer = [arc_pt(c, c, (c - 4) * (1 if i % 2 == 0 else r.uniform(0.6, 0.72)), 90 + i * 360 / 22)
             for i in range(22)]
    mid = [arc_pt(c, c, (c - 30) * (1 if i % 2 == 0 else 0.62), 80 + i * 360 / 18) for i in range(18)]
    inner = [arc_pt(c, c, (c - 58) * (1 if i % 2 == 0 else 0.6), 100 + i * 360 / 14) for i in range(14)]
    return [path(rounded_poly_path(outer, 4), P["red"]), path(rounded_poly_path(mid, 3), P["orange"], sw=THIN),
            path(rounded_poly_path(inner, 3), P["yellow"], sw=THIN), circle(c, c, 16, "#FFF8C0", stroke=None)]


def main():
    for name, colour, dark in BALLOONS:
        write("props/balloon_%s.svg" % name, 80, 150, balloon(colour, dark), pivot=(40, 48),
              note="capsule collider 0.74 × 0.9 (vertical) on the pivot; burst scraps `particles/balloon_scrap_%s`"
                   % name)
    body, defs = tank()
    write("props/tank.svg", 80, 100, body, defs=defs,
          note="box 0.7 × 0.9, edge radius 0.05; blast circle grows to 1.5")
    write("props/bomb.svg", 90, 110, egg_bomb(), pivot=(45, 65), note="circle collider r 0.4 on the pivot")
    write("props/projectile.svg", 70, 70, projectile(), note="circle collider r 0.3")
    for name, colour, dark in SWEETS:
        write("props/sweet_%s.svg" % name, 120, 60, sweet(colour, dark), note="circle pick-up area r 0.35")
    body, defs = glow()
    write("props/sweet_glow.svg", 160, 160, body, defs=defs, note="behind a sweet; turns")
    for name, w, h, blades in TUFTS:
        write("props/grass_%s.svg" % name, w, h, tuft(name, w, h, blades),
              note="pale, tinted by the layout; trigger box %s × %s" % (w / 100.0, h / 100.0))
    body, defs = slingshot_back()
    write("props/slingshot_back.svg", SW_W, SW_H, body, defs=defs, pivot=FOOT,
          note="behind the character; pull centre 2.0 above the pivot; bands 0.08 wide `#4A2A14`")
    body, defs = slingshot_front()
    write("props/slingshot_front.svg", SW_W, SW_H, body, defs=defs, pivot=FOOT,
          note="in front of the character, same frame as the back")
    write("props/slingshot_pouch.svg", 50, 36, pouch(), note="the seat point is the pivot")
    write("props/laser_dot.svg", 24, 24, laser_dot(), note="one point of the trajectory")
    write("props/laser_line.svg", 100, 24, laser_line(), note="repeating texture of the trajectory line")
    body, defs = ability_flash()
    write("props/ability_flash.svg", 160, 160, body, defs=defs, note="white, so its colour and alpha fade")
    write("props/blast.svg", 200, 200, blast(), note="the look of a detonation, scaled with its blast")


if __name__ == "__main__":
    main()

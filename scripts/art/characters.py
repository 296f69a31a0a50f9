"""The seven launchable characters: body, the four eye pictures, and the menu pictures.

Every picture of a character shares one frame (140 x 140 design units, 1.4 world units) centred on
the body, whose outline's outer edge is the main collider (radius 0.51). Eyes are drawn in the same
frame, so the eye renderer sits at the body's origin with no offset. Characters face right, the way
they fly. Menu pictures are the same drawings enlarged into a 200 x 200 frame.
"""
import math

from common import (OUT, P, SW, THIN, arc_pt, cap_path, circle, ellipse, fmt, g, highlight, leaf_path, line, path,
                    polygon, wedge_path, write)

W = H = 140
C = 70.0
R = 51 - SW / 2  # drawn radius, so the outline's outer edge is at the collider's 51
MENU = 200
MENU_SCALE = 1.3

# Eye index -> file name (the order the play code indexes them).
EYE_NAMES = ["eyes_rest", "eyes_flight", "eyes_blink", "eyes_hit"]


def body_circle(fill):
    return circle(C, C, R, fill)


def belly(fill, a1=200, a2=340, lift=6):
    return path(cap_path(C, C, R, a1, a2, (C, C + lift)), fill, stroke=None)


def shade():
    # A soft darker band along the bottom, so the ball reads as round.
    return path(cap_path(C, C, R, 215, 325, (C, C + R * 0.55)), "#000000", stroke=None, opacity=0.12)


def shine():
    return highlight(C - 20, C - 26, 15, 9, opacity=0.5, rot=-30)


def wing(fill, dx=0.0, dy=0.0):
    x, y = C - 14 + dx, C + 10 + dy
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(x + 16), fmt(y - 8), fmt(x - 10), fmt(y - 16), fmt(x - 22), fmt(y + 8), fmt(x - 2), fmt(y + 16),
        fmt(x + 16), fmt(y - 8))
    return path(d, fill, sw=THIN + 1)


def beak(fill, x0=108, y0=72, length=26, half=11):
    top = "M%s,%s L%s,%s L%s,%s Z" % (fmt(x0), fmt(y0 - half), fmt(x0 + length), fmt(y0 + 2), fmt(x0), fmt(y0 + 3))
    low = "M%s,%s L%s,%s L%s,%s Z" % (fmt(x0), fmt(y0 + 3), fmt(x0 + length * 0.8), fmt(y0 + 4),
                                      fmt(x0 + 2), fmt(y0 + half + 3))
    return path(low, "#E07B10", sw=THIN + 1) + path(top, fill, sw=THIN + 1)


def feather(x, y, angle, length, width, fill, sw=THIN + 1):
    """A leaf-shaped feather from (x, y) pointing at `angle` degrees (y up)."""
    return path(leaf_path(x, y, angle, length, width)[0], fill, sw=sw)


def blush(x=96, y=84):
    return ellipse(x, y, 7, 4.5, "#FF6F91", stroke=None, opacity=0.45)


# ----------------------------------------------------------------------------------------------------------
# Bodies


def yellow_body():
    back = [feather(28, 62, 170, 26, 8, P["orange"]), feather(30, 72, 195, 24, 7, P["orange"]),
            feather(66, 24, 100, 24, 6, P["yellow"]), feather(72, 24, 70, 20, 5, P["yellow"])]
    front = [body_circle(P["yellow"]), belly(P["cream"]), shade(), shine(), wing("#F2B705"), blush(),
             beak(P["beak"])]
    return back + front


def horse_body():
    mane = []
    # Locks that sweep back and down from the crown, the way a mane falls, not spikes.
    for i, ang in enumerate(range(84, 190, 15)):
        x, y = arc_pt(C, C, R - 8, ang)
        mane.append(feather(x, y, ang + 42, 30 + (i % 2) * 6, 12, P["darkbrown"]))
    ears = [polygon([(72, 28), (80, 0), (94, 26)], P["brown"]), polygon([(78, 22), (81, 9), (88, 23)],
                                                                         P["tan"], stroke=None)]
    tail = path("M24,80 Q2,78 4,104 Q14,92 22,98 Q12,110 18,124 Q30,104 32,90 Z", P["darkbrown"], sw=THIN + 1)
    # A long muzzle with nostrils on its front and a smile, so it reads as a horse and not a snout.
    muzzle = [path("M100,70 Q112,62 128,68 Q138,74 134,86 Q128,96 112,94 Q100,92 98,82 Z", P["tan"], sw=THIN + 1.5),
              ellipse(127, 75, 2.4, 3.6, OUT, stroke=None, transform="rotate(-20 127 75)"),
              ellipse(119, 73, 2, 3, OUT, stroke=None, transform="rotate(-20 119 73)"),
              path("M108,88 Q118,92 128,86", "none", sw=THIN)]
    front = [body_circle(P["brown"]), belly(P["tan"]), shade(), shine(), wing(P["darkbrown"])]
    return [tail] + mane + ears + front + muzzle


def hen_body():
    comb = [circle(62, 24, 9, P["red"]), circle(74, 20, 10, P["red"]), circle(86, 25, 8.5, P["red"])]
    tail = [feather(26, 58, 150, 30, 9, P["white"]), feather(24, 70, 175, 30, 9, P["white"]),
            feather(28, 82, 200, 26, 8, P["lightgrey"])]
    wattle = path("M106,86 Q104,104 112,104 Q118,102 114,86 Z", P["red"], sw=THIN + 1)
    front = [body_circle(P["white"]), belly(P["cream"], 205, 335, 10), shade(), shine(), wing(P["lightgrey"]),
             blush(94, 86), wattle, beak(P["gold"], 108, 74, 20, 9)]
    return tail + comb + front


def gorilla_body():
    tuft = [feather(66, 26, 95, 18, 6, P["charcoal"]), feather(72, 26, 70, 16, 5, P["charcoal"])]
    face = path("M76,46 Q100,34 118,52 Q126,72 116,92 Q96,104 78,92 Q68,70 76,46 Z", "#9C8FA3", sw=THIN + 1)
    chest = path(cap_path(C, C, R, 225, 320, (C, C + 20)), "#5B5163", stroke=None)
    brow = path("M74,50 Q96,36 120,50 Q118,56 112,55 Q96,46 80,56 Q74,56 74,50 Z", "#241C28", sw=THIN)
    front = [body_circle(P["charcoal"]), chest, shade(), highlight(C - 20, C - 26, 15, 9, 0.3, -30),
             wing("#241C28"), face, brow, beak("#E07B10", 112, 80, 16, 7)]
    return tuft + front


def green_body():
    crest = [feather(56, 30, 150, 30, 7, P["darkgreen"]), feather(62, 26, 135, 32, 7, P["green"]),
             feather(70, 24, 120, 26, 6, P["darkgreen"])]
    tail = [feather(26, 66, 180, 26, 7, P["darkgreen"]), feather(28, 78, 205, 22, 6, P["darkgreen"])]
    front = [body_circle(P["green"]), belly(P["lime"]), shade(), shine(), wing(P["darkgreen"]), blush(96, 86),
             beak(P["beak"], 108, 74, 34, 9)]
    return tail + crest + front


def pig_body():
    ears = [polygon([(50, 32), (46, 6), (70, 24)], P["pink"]), polygon([(52, 26), (50, 14), (62, 23)],
                                                                       P["darkpink"], stroke=None),
            polygon([(76, 22), (94, 4), (98, 30)], P["pink"]), polygon([(80, 20), (92, 11), (94, 25)],
                                                                       P["darkpink"], stroke=None)]
    tail = path("M22,86 Q4,90 8,76 Q12,66 20,74 Q24,80 16,82", "none", sw=SW - 1.5)
    snout = [ellipse(114, 78, 15, 12, "#FF7FA0", sw=THIN + 1.5), ellipse(109, 78, 3, 5, "#8A2E48", stroke=None),
             ellipse(119, 78, 3, 5, "#8A2E48", stroke=None)]
    front = [body_circle(P["pink"]), belly("#FFC4D3"), shade(), shine(), wing(P["darkpink"]), blush(92, 92)]
    return [tail] + ears + front + snout


def zebra_body():
    mane = []
    for ang in range(60, 160, 14):
        x, y = arc_pt(C, C, R - 5, ang)
        mane.append(feather(x, y, ang, 18, 7, OUT))
    stripes = []
    for a, tip, bend in ((150, (58, 50), 4), (176, (52, 72), 0), (200, (58, 94), -4), (228, (70, 104), -6),
                         (256, (88, 106), 6), (118, (70, 44), 6)):
        stripes.append(path(wedge_path(C, C, R, a - 7, a + 7, tip, bend), OUT, stroke=None))
    muzzle = [ellipse(116, 80, 16, 12, "#4A4550", sw=THIN + 1.5), ellipse(122, 77, 2.4, 3.2, P["white"], stroke=None),
              ellipse(113, 77, 2, 2.8, P["white"], stroke=None)]
    tail = path("M26,78 Q8,84 10,104 Q18,96 24,100 Q20,90 30,88 Z", OUT, sw=THIN)
    front = [body_circle(P["white"]), shade()] + stripes + [shine(), circle(C, C, R, "none"), wing("#D0D0D8")]
    return [tail] + mane + front + muzzle


# ----------------------------------------------------------------------------------------------------------
# Eyes


class EyeStyle:
    def __init__(self, skin, brow=OUT, e1=(84, 58, 12.5), e2=(105, 60, 11), lid=None):
        self.skin, self.brow, self.e1, self.e2 = skin, brow, e1, e2
        self.lid = lid or skin


def eye_open(x, y, r, look=(3.5, 0.5)):
    px, py = x + look[0], y + look[1]
    return [circle(x, y, r, P["white"], sw=THIN + 1), circle(px, py, r * 0.48, OUT, stroke=None),
            circle(px + r * 0.18, py - r * 0.2, r * 0.16, P["white"], stroke=None)]


def eyes_rest(s):
    out = []
    for x, y, r in (s.e1, s.e2):
        out += eye_open(x, y, r)
    return out


def eyes_flight(s):
    out = []
    for i, (x, y, r) in enumerate((s.e1, s.e2)):
        out += eye_open(x, y, r, look=(4.5, 1.5))
        # Upper lid, cut straight and tilted down towards the beak: a determined look.
        out.append(path(cap_path(x, y, r, 20 + i * 5, 170 + i * 5, (x, y - r * 0.1)), s.lid, sw=THIN))
    x1, y1, r1 = s.e1
    x2, y2, r2 = s.e2
    out.append(line(x1 - r1 - 2, y1 - r1 - 6, x1 + r1 * 0.6, y1 - r1 + 2, s.brow, sw=5.5))
    out.append(line(x2 - r2 * 0.6, y2 - r2 + 1, x2 + r2 + 2, y2 - r2 - 6, s.brow, sw=5.5))
    return out


def eyes_blink(s):
    out = []
    for x, y, r in (s.e1, s.e2):
        out.append(path("M%s,%s Q%s,%s %s,%s" % (fmt(x - r), fmt(y), fmt(x), fmt(y + r * 0.9), fmt(x + r), fmt(y)),
                        "none", stroke=s.brow, sw=4.5))
    return out


def spiral(x, y, r):
    pts_ = []
    turns = 2.2
    for i in range(40):
        t = i / 39.0
        a = t * turns * 2 * math.pi
        rr = r * 0.85 * t
        pts_.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return path("M" + " L".join("%s,%s" % (fmt(px), fmt(py)) for px, py in pts_), "none", stroke=OUT, sw=2.6)


def eyes_hit(s):
    out = []
    for x, y, r in (s.e1, s.e2):
        out += [circle(x, y, r, P["white"], sw=THIN + 1), spiral(x, y, r)]
    return out


EYES = [eyes_rest, eyes_flight, eyes_blink, eyes_hit]

# Folder name, body drawing, eye style, trail colours (start, end) and voice of the roster record.
CHARACTERS = [
    ("yellow", yellow_body, EyeStyle(P["yellow"])),
    ("horse", horse_body, EyeStyle(P["brown"], e1=(82, 56, 12.5), e2=(102, 57, 11))),
    ("hen", hen_body, EyeStyle(P["white"])),
    ("gorilla", gorilla_body, EyeStyle("#9C8FA3", brow="#241C28", e1=(88, 64, 11), e2=(107, 66, 10))),
    ("green", green_body, EyeStyle(P["green"])),
    ("pig", pig_body, EyeStyle(P["pink"], e1=(84, 56, 12), e2=(104, 58, 10.5))),
    ("zebra", zebra_body, EyeStyle(P["white"], e1=(84, 56, 12), e2=(104, 58, 10.5))),
]


# ----------------------------------------------------------------------------------------------------------
# The second game's looks: the same seven types dressed for the desert, so its roster reads as its own
# cast. Only the body changes; the eyes are the same pictures.


def sun_hat():
    return [ellipse(70, 28, 34, 8, P["sand"], sw=THIN + 1),
            path("M50,28 Q52,6 70,6 Q88,6 90,28 Z", P["sand"], sw=THIN + 1),
            path("M51,24 Q70,18 89,24", "none", stroke=P["red"], sw=5)]


def cowboy_hat():
    return [path("M34,30 Q70,44 106,30 Q112,24 104,22 Q70,34 36,22 Q28,24 34,30 Z", "#8C5A3C", sw=THIN + 1),
            path("M50,26 Q48,4 60,6 Q70,12 80,6 Q92,4 90,26 Q70,32 50,26 Z", "#8C5A3C", sw=THIN + 1),
            path("M51,20 Q70,26 89,20", "none", stroke="#5A3214", sw=5)]


def neckerchief():
    return [path("M80,94 Q100,100 118,90 Q112,110 98,118 Q88,108 80,94 Z", P["red"], sw=THIN + 1),
            circle(94, 102, 2.5, P["white"], stroke=None), circle(104, 106, 2.5, P["white"], stroke=None),
            circle(100, 98, 2, P["white"], stroke=None)]


def headband():
    return [path("M26,52 Q68,22 114,46 L112,56 Q68,34 30,62 Z", P["red"], sw=THIN),
            path("M30,58 Q14,60 8,72 Q20,70 28,66 Z", P["red"], sw=THIN),
            path("M30,58 Q18,50 8,54 Q18,60 28,62 Z", P["red"], sw=THIN)]


def goggles():
    return [path("M60,36 Q70,28 118,40", "none", stroke="#6B3F1F", sw=6),
            circle(84, 36, 9, P["ice"], sw=THIN), circle(104, 39, 8, P["ice"], sw=THIN),
            circle(81, 33, 2.5, P["white"], stroke=None), circle(101, 36, 2.2, P["white"], stroke=None)]


def hibiscus():
    out = []
    for i in range(5):
        x, y = arc_pt(46, 34, 8, 90 + i * 72)
        out.append(circle(x, y, 7, P["red"], sw=THIN))
    return out + [circle(46, 34, 4.5, P["gold"], sw=2.5)]


def scarf():
    return [path("M40,96 Q70,112 104,98 L106,108 Q70,124 38,106 Z", P["blue"], sw=THIN + 1),
            path("M42,100 Q28,112 24,128 L36,126 Q40,112 50,104 Z", P["blue"], sw=THIN + 1),
            line(30, 122, 36, 118, P["white"], sw=2.5)]


ACCESSORIES = {"yellow": sun_hat, "horse": cowboy_hat, "hen": neckerchief, "gorilla": headband, "green": goggles,
               "pig": hibiscus, "zebra": scarf}


def menu(content):
    k = MENU_SCALE
    off = MENU / 2 - C * k
    return g(content, transform="translate(%s %s) scale(%s)" % (fmt(off), fmt(off), fmt(k)))


def main():
    for index, (name, body, style) in enumerate(CHARACTERS):
        base = "characters/%s/" % name
        note = "type %d; circle collider r 0.51 at the pivot" % index
        write(base + "body.svg", W, H, body(), note=note)
        for eye_index, (eye_name, draw) in enumerate(zip(EYE_NAMES, EYES)):
            write(base + eye_name + ".svg", W, H, draw(style), note="eye index %d, same frame as the body" % eye_index)
        write(base + "menu.svg", MENU, MENU, menu(body()), note="menu picture of type %d" % index)
        for eye_index, (eye_name, draw) in enumerate(zip(EYE_NAMES, EYES)):
            write(base + "menu_" + eye_name + ".svg", MENU, MENU, menu(draw(style)),
                  note="menu eye index %d, same frame as the menu picture" % eye_index)
        dressed = body() + ACCESSORIES[name]()
        alt = "characters/%s_desert/" % name
        write(alt + "body.svg", W, H, dressed, note=note + "; second game's look, eyes of `characters/%s`" % name)
        write(alt + "menu.svg", MENU, MENU, menu(dressed), note="menu picture of type %d, second game" % index)


if __name__ == "__main__":
    main()

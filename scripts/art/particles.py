"""Particle pictures: debris of each material, a feather per character type, splash, smoke, leaves,
rain, snow, sparkles, balloon scraps, grass bits and fire.

Particles are small and centred. Those a system tints with its start colour (smoke, sparkle, grass
bits) are drawn white or pale, so the tint is the colour the player sees.
"""
import math

from common import OUT, P, arc_pt, circle, ellipse, highlight, line, path, polygon, rng, \
    rounded_poly_path, star_points, write



def shard(r, fill, size, sw, sides):
    c = size / 2.0
    pts = [arc_pt(c, c, (c - sw) * r.uniform(0.55, 1.0), 360.0 * i / sides + r.uniform(-15, 15))
           for i in range(sides)]
    return pts


def debris(material, index):
    r = rng("debris" + material + str(index))
    size = 40
    if material == "glass":
        pts = shard(r, None, size, 3, 3 + index)
        return [polygon(pts, "#CFF1FF", stroke=OUT, sw=2.5, opacity=0.9),
                line(pts[0][0] * 0.6 + 8, pts[0][1] * 0.6 + 8, 20, 20, "#FFFFFF", sw=2.5, opacity=0.8)]
    if material == "wood":
        # A splinter: long, thin, with a pointed end.
        length, thick = 34 - index * 6, 8 + index * 2
        c = size / 2.0
        d = rounded_poly_path([(c - length / 2, c - thick / 2), (c + length / 2, c - thick / 4), (c + length / 2 - 4,
                                                                                                 c + thick / 2),
                               (c - length / 2 + 3, c + thick / 2)], 2)
        return [path(d, P["wood"], stroke=OUT, sw=2.5, transform="rotate(%d 20 20)" % (-25 + index * 40)),
                line(c - length / 2 + 5, c, c + length / 2 - 6, c, "#8E5223", sw=1.8,
                     transform="rotate(%d 20 20)" % (-25 + index * 40))]
    pts = shard(r, None, size, 3, 5 + index)
    return [path(rounded_poly_path(pts, 3), P["grey"], stroke=OUT, sw=2.5),
            circle(16, 16, 3, "#C9CED3", stroke=None)]


FEATHERS = [("yellow", P["yellow"], P["orange"]), ("horse", P["brown"], P["darkbrown"]),
            ("hen", P["white"], P["lightgrey"]), ("gorilla", P["charcoal"], "#6B6072"),
            ("green", P["green"], P["darkgreen"]), ("pig", P["pink"], P["darkpink"]), ("zebra", P["white"], OUT)]


def feather_picture(fill, vein, striped):
    # Long leaf shape with a quill, diagonal in its 40 x 40 frame.
    d = "M8,34 Q6,14 30,6 Q36,4 34,10 Q26,30 8,34 Z"
    out = [path(d, fill, stroke=OUT, sw=2.5)]
    if striped:
        for t in (0.3, 0.5, 0.7):
            x, y = 8 + 24 * t, 34 - 27 * t
            out.append(line(x - 3, y - 3, x + 3, y + 3, OUT, sw=3.5))
    out.append(path("M4,38 Q16,22 32,8", "none", stroke=vein, sw=2))
    return out


def splash():
    return [path("M15,2 Q27,20 25,28 Q23,38 15,38 Q7,38 5,28 Q3,20 15,2 Z", P["water"], stroke="#2A7FB8", sw=2.5),
            ellipse(11, 27, 3, 5, "#FFFFFF", stroke=None, opacity=0.7)]


def smoke():
    return [circle(20, 24, 12, "#FFFFFF", stroke=None, opacity=0.95), circle(34, 20, 14, "#FFFFFF", stroke=None),
            circle(46, 26, 11, "#FFFFFF", stroke=None, opacity=0.95), circle(30, 32, 12, "#F0F0F0", stroke=None),
            circle(32, 16, 6, "#FFFFFF", stroke=None)]


def leaf_picture(fill, vein):
    d = "M6,34 Q4,10 34,6 Q36,30 6,34 Z"
    return [path(d, fill, stroke=OUT, sw=2.5), path("M6,34 Q18,20 30,10", "none", stroke=vein, sw=2),
            line(14, 26, 12, 18, vein, sw=1.5), line(20, 20, 26, 22, vein, sw=1.5)]


def blossom():
    out = []
    for i in range(5):
        x, y = arc_pt(20, 20, 8, 90 + i * 72)
        out.append(ellipse(x, y, 7, 7, "#FFD1DC", stroke=OUT, sw=2))
    out.append(circle(20, 20, 4, P["gold"], stroke=None))
    return out


def rain():
    return [line(10, 2, 6, 36, "#CFEFFF", sw=4), line(10, 2, 6, 36, "#FFFFFF", sw=1.5, opacity=0.9)]


def snowflake():
    out = []
    for i in range(3):
        a = math.radians(90 + i * 60)
        dx, dy = math.cos(a) * 15, math.sin(a) * 15
        out.append(line(20 - dx, 20 - dy, 20 + dx, 20 + dy, "#FFFFFF", sw=3.5))
    for i in range(6):
        x, y = arc_pt(20, 20, 10, 90 + i * 60)
        a = 90 + i * 60
        for s in (-40, 40):
            ex, ey = arc_pt(x, y, 5, a + s)
            out.append(line(x, y, ex, ey, "#FFFFFF", sw=2.2))
    out.append(circle(20, 20, 3.5, "#E6F6FF", stroke=None))
    return out


def snow_dot():
    return [circle(10, 10, 8, "#FFFFFF", stroke=None), circle(8, 8, 3, "#F4FAFF", stroke=None)]


def ember():
    """A glowing fleck of a volcano's ash: a hot core in a soft orange glow."""
    return [circle(20, 20, 14, "#FF6A1F", stroke=None, opacity=0.35), circle(20, 20, 8, "#FF8A2A", stroke=OUT, sw=2),
            circle(18, 18, 4, "#FFE27A", stroke=None)]


def firefly():
    """A night's firefly: a pale green-gold light with a halo (no outline: it is light, not a thing)."""
    return [circle(20, 20, 16, "#F6FF9A", stroke=None, opacity=0.22), circle(20, 20, 9, "#F0FF8A", stroke=None,
                                                                              opacity=0.5),
            circle(20, 20, 5, "#FFFFE0", stroke=None)]


def sand_grain():
    """A grain of blown sand: a small rounded pebble, warm gold."""
    return [path(rounded_poly_path([(6, 12), (20, 6), (26, 14), (18, 22), (7, 20)], 3), "#F2C879", stroke=OUT,
                 sw=2),
            circle(13, 12, 2.5, "#FFF1C8", stroke=None)]


def salt_crystal():
    """A glinting cube of salt lifted off the flat."""
    return [polygon([(20, 4), (34, 12), (34, 28), (20, 36), (6, 28), (6, 12)], "#F7FBFF", stroke="#8FA7B8", sw=2),
            polygon([(20, 4), (34, 12), (20, 20), (6, 12)], "#FFFFFF", stroke=None),
            line(20, 20, 20, 36, "#B9CCDA", sw=1.5)]


def dust():
    """A puff of red canyon dust."""
    return [circle(16, 22, 10, "#D9825A", stroke=None, opacity=0.7), circle(26, 18, 11, "#E49A6E", stroke=None,
                                                                             opacity=0.7),
            circle(22, 26, 8, "#C9704A", stroke=None, opacity=0.6)]


def sparkle():
    return [polygon(star_points(20, 20, 18, 5, 4, 90), "#FFFFFF", stroke=None), circle(20, 20, 4, "#FFFFFF",
                                                                                      stroke=None)]


def star_particle():
    return [polygon(star_points(20, 21, 17, 8, 5, 90), P["yellow"], stroke=OUT, sw=2.5),
            highlight(16, 16, 3, 2, 0.7)]


def scrap(fill):
    return [path("M6,12 Q14,4 24,10 Q34,6 34,18 Q26,22 30,32 Q18,36 12,28 Q4,26 6,12 Z", fill, stroke=OUT, sw=2.5),
            highlight(16, 14, 4, 2.5, 0.5, -20)]


def grass_bit(index):
    d = ["M18,38 Q14,20 22,2 Q26,20 24,38 Z", "M14,38 Q20,22 32,8 Q28,26 22,38 Z"][index]
    return [path(d, "#FFFFFF", stroke=OUT, sw=2.2)]


def fire():
    return [path("M20,38 Q4,34 6,20 Q8,10 16,4 Q16,14 22,14 Q22,6 30,2 Q40,18 34,30 Q30,38 20,38 Z", P["orange"],
                 stroke=OUT, sw=2.5),
            path("M20,34 Q12,32 13,24 Q14,18 19,14 Q20,22 25,20 Q30,26 27,31 Q25,34 20,34 Z", P["yellow"], stroke=None)]


def confetti(index):
    colours = [P["red"], P["blue"], P["yellow"], P["green"], P["pink"]]
    return [path(rounded_poly_path([(4, 6), (16, 3), (17, 12), (5, 15)], 2), colours[index], stroke=OUT, sw=1.8)]


def main():
    for material in ("glass", "wood", "rock"):
        for i in range(2):
            write("particles/debris_%s_%d.svg" % (material, i), 40, 40, debris(material, i),
                  note="debris of %s blocks" % material)
    for index, (name, fill, vein) in enumerate(FEATHERS):
        write("particles/feather_%s.svg" % name, 40, 40, feather_picture(fill, vein, name == "zebra"),
              note="burst sprite of character type %d" % index)
    write("particles/splash.svg", 30, 40, splash(), note="water drop")
    write("particles/smoke.svg", 64, 44, smoke(), note="white: tinted by the system")
    write("particles/leaf_green.svg", 40, 40, leaf_picture(P["green"], P["darkgreen"]), note="ambient leaves")
    write("particles/leaf_autumn.svg", 40, 40, leaf_picture(P["orange"], "#B8342A"), note="ambient leaves")
    write("particles/leaf_blossom.svg", 40, 40, blossom(), note="ambient petals")
    write("particles/ember.svg", 40, 40, ember(), note="ambient embers (leaves system of a volcanic map)")
    write("particles/firefly.svg", 40, 40, firefly(), note="ambient fireflies (leaves system of a night map)")
    write("particles/sand_grain.svg", 32, 28, sand_grain(), note="ambient blown sand (leaves system of the dunes)")
    write("particles/salt_crystal.svg", 40, 40, salt_crystal(), note="ambient salt (leaves system of a salt flat)")
    write("particles/dust.svg", 40, 40, dust(), note="ambient canyon dust (leaves system)")
    write("particles/rain.svg", 16, 40, rain(), note="ambient rain streak")
    write("particles/snowflake.svg", 40, 40, snowflake(), note="ambient snow")
    write("particles/snow_dot.svg", 20, 20, snow_dot(), note="ambient snow, far")
    write("particles/sparkle.svg", 40, 40, sparkle(), note="white: tinted by the system (pick-ups, defeats)")
    write("particles/star.svg", 40, 40, star_particle(), note="pick-up of a sweet")
    from props import BALLOONS
    for name, fill, _ in BALLOONS:
        write("particles/balloon_scrap_%s.svg" % name, 40, 40, scrap(fill), note="burst of a %s balloon" % name)
    for i in range(2):
        write("particles/grass_bit_%d.svg" % i, 40, 40, grass_bit(i), note="white: tinted with the tuft's colour")
    write("particles/fire.svg", 40, 40, fire(), note="explosions")
    for i in range(5):
        write("particles/confetti_%d.svg" % i, 20, 18, confetti(i), note="celebration")


if __name__ == "__main__":
    main()

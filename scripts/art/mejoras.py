"""The upgrades screen's own pictures: the glow that breathes behind the character and the slingshot,
and the glyph of the main menu's upgrades button. In the look of the other menu screens (menus.py):
thick outlines, one highlight, soft light behind what is shown.

Canvas units of the 1920 x 1080 reference screen.
"""
from common import P, OUT, arc_pt, circle, path, polygon, rgrad, rounded_poly_path, star_points, write

GLOW = 500


def glow(s=GLOW):
    """Rays of warm light round a soft halo; no outline, it sits behind the picture."""
    c = s / 2.0
    defs = rgrad("gl", [(0, "#FFF6C8", 0.95), (0.55, "#FFE27A", 0.55), (1, "#FFD23F", 0)], c, c, c)
    rays = []
    for i in range(16):
        a = i * 22.5
        rays.append(polygon([(c, c), arc_pt(c, c, s * 0.5, a - 5.5), arc_pt(c, c, s * 0.5, a + 5.5)],
                            "#FFF1A8", stroke=None, opacity=0.45))
    sparks = [path(rounded_poly_path(star_points(x, y, r, r * 0.4, 4, 90), 1), "#FFFFFF", stroke=None, opacity=0.9)
              for x, y, r in ((s * 0.2, s * 0.26, 12), (s * 0.8, s * 0.3, 9), (s * 0.74, s * 0.78, 11))]
    return rays + [circle(c, c, c * 0.86, "url(#gl)", stroke=None)] + sparks, defs


def glyph_upgrades(s=100):
    """The upgrades: a green arrow going up out of a gold star."""
    star = star_points(36, 62, 30, 14, 5, 90)
    arrow = [(66, 10), (92, 42), (76, 42), (76, 88), (56, 88), (56, 42), (40, 42)]
    return [path(rounded_poly_path(star, 3), P["yellow"], stroke=OUT, sw=5),
            path(rounded_poly_path(arrow, 3), P["green"], stroke=OUT, sw=5),
            path("M62,48 L62,80", "none", stroke="#FFFFFF", sw=4, opacity=0.5)]


def main():
    body, defs = glow()
    write("ui/upgrade_glow.svg", GLOW, GLOW, body, defs=defs,
          note="upgrades screen: the light behind the character and the slingshot")
    write("ui/icon_upgrades.svg", 100, 100, glyph_upgrades(), note="main menu: the upgrades")


if __name__ == "__main__":
    main()

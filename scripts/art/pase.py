"""The battle pass's and the missions' pictures: the reward pictures (a pile of coins, a heap of
diamonds, a gift box for a pack of each power), the reward boxes of the two tracks, the mission
cards, and the glyphs of the main menu's two buttons. In the look of the other menu screens
(menus.py, tienda.py): thick outlines, one highlight, the HUD's coins and power glyphs.

Canvas units of the 1920 x 1080 reference screen.
"""
from common import P, OUT, circle, highlight, lgrad, path, polygon, polyline, rect, rounded_poly_path, star_points, write
from ui import UI_SW, card, coin, diamond, placed, power_gravity, power_laser, power_strength

REWARD = 160
BOX_W, BOX_H = 190, 240
CARD_W, CARD_H = 1160, 150
CARD_R = 34  # corner radius; the sliced border keeps it round at any width


def coins_reward(s=REWARD):
    """Six coins in three rows, the top one a little proud."""
    body, defs = [], None
    size = 62
    for level, n in enumerate([3, 2, 1]):
        y = s - size - 8 - level * size * 0.6
        x0 = s / 2.0 - n * size * 0.84 / 2.0
        for i in range(n):
            shape, defs = coin(100)
            body.append(placed(shape, x0 + i * size * 0.84, y, size / 100.0))
    return body, defs


def diamonds_reward(s=REWARD):
    """Three diamonds leaning together."""
    body = []
    for x, y, k, rot in ((8, 56, 0.72, -14), (80, 58, 0.72, 14), (34, 14, 0.9, 0)):
        shape, _ = diamond(100)
        body.append(placed(shape, x, y, k, rot))
    return body, None


def gift(colour, dark, glyph, s=REWARD):
    """A gift box in the power's colour with its glyph on the front and a ribbon over the lid."""
    body = [rect(18, 62, s - 36, s - 74, colour, stroke=OUT, sw=6, rx=12),
            rect(10, 40, s - 20, 30, dark, stroke=OUT, sw=6, rx=10),
            rect(s / 2 - 11, 40, 22, s - 52, P["gold"], stroke=OUT, sw=5),
            path("M%s,40 Q40,6 58,18 Q70,28 %s,40 Z" % (s / 2 - 4, s / 2 - 4), P["gold"], stroke=OUT, sw=5),
            path("M%s,40 Q120,6 102,18 Q90,28 %s,40 Z" % (s / 2 + 4, s / 2 + 4), P["gold"], stroke=OUT, sw=5),
            circle(s / 2, 104, 34, P["cream"], stroke=OUT, sw=5)]
    shape, _ = glyph(100)
    body.append(placed(shape, s / 2 - 29, 104 - 29, 0.58))
    body.append(highlight(40, 80, 10, 5, 0.5, -30))
    return body, None


def box(colour, dark, gid):
    """A reward box: the shop's card in the track's colours (the claim button sits on its band)."""
    body, defs = card(colour, dark, BOX_W, BOX_H)
    return body, defs.replace('id="cd"', 'id="%s"' % gid).replace("#cd", "#" + gid) if defs else defs


def mission_card(fill, border, gid):
    d = UI_SW / 2
    defs = lgrad(gid, [(0, "#FFFDF5"), (1, fill)], (0, 0, CARD_W, CARD_H))
    return [rect(d, d + 6, CARD_W - UI_SW, CARD_H - UI_SW - 6, border, stroke=OUT, sw=UI_SW, rx=CARD_R),
            rect(d, d, CARD_W - UI_SW, CARD_H - UI_SW - 8, "url(#%s)" % gid, stroke=OUT, sw=UI_SW, rx=CARD_R)], defs


def glyph_pass(s=100):
    """The battle pass: a gold medal on a ribbon."""
    return [polygon([(30, 8), (46, 8), (56, 44), (40, 44)], P["red"], stroke=OUT, sw=5),
            polygon([(70, 8), (54, 8), (44, 44), (60, 44)], P["blue"], stroke=OUT, sw=5),
            circle(50, 64, 28, P["gold"], stroke=OUT, sw=6),
            path(rounded_poly_path(star_points(50, 65, 16, 7, 5, 90), 2), "#FFF3B0", stroke="#C98A00", sw=3),
            highlight(40, 52, 6, 3, 0.7, -30)]


def glyph_missions(s=100):
    """The missions: a clipboard with two ticked lines."""
    out = [rect(16, 14, 68, 80, P["tan"], stroke=OUT, sw=6, rx=8),
           rect(24, 24, 52, 62, P["cream"], stroke=OUT, sw=4, rx=4),
           rect(36, 8, 28, 14, P["darkgrey"], stroke=OUT, sw=4, rx=4)]
    for y in (40, 64):
        out += [polyline([(30, y), (36, y + 6), (46, y - 6)], P["green"], sw=6),
                rect(52, y - 2, 18, 5, P["darkgrey"], stroke=None, rx=2.5)]
    return out


def main():
    body, defs = coins_reward()
    write("ui/reward_coins.svg", REWARD, REWARD, body, defs=defs, note="battle pass and missions: a coins reward")
    body, defs = diamonds_reward()
    write("ui/reward_diamonds.svg", REWARD, REWARD, body, defs=defs, note="battle pass and missions: a diamonds reward")
    for name, colour, dark, glyph in (("laser", P["sky"], P["blue"], power_laser),
                                      ("strength", P["orange"], "#C96A0E", power_strength),
                                      ("gravity", P["lilac"], P["purple"], power_gravity)):
        body, defs = gift(colour, dark, glyph)
        write("ui/reward_pack_%s.svg" % name, REWARD, REWARD, body, defs=defs,
              note="battle pass and missions: a pack of the %s power" % name)
    body, defs = box(P["ice"], P["blue"], "bx")
    write("ui/pass_box.svg", BOX_W, BOX_H, body, defs=defs, note="battle pass: a reward box of the first track")
    body, defs = box(P["gold"], "#C98A00", "bg")
    write("ui/pass_box_gold.svg", BOX_W, BOX_H, body, defs=defs, note="battle pass: a reward box of the second track")
    border = (CARD_R + 8, 40, CARD_R + 8, 40)
    body, defs = mission_card(P["cream"], "#E8C9A0", "mc")
    write("ui/mission_card.svg", CARD_W, CARD_H, body, defs=defs, note="missions: a mission in progress; sliced",
          border=border)
    body, defs = mission_card("#FFE27A", "#E8A400", "mr")
    write("ui/mission_card_ready.svg", CARD_W, CARD_H, body, defs=defs,
          note="missions: a finished mission to claim; sliced", border=border)
    write("ui/icon_pass.svg", 100, 100, glyph_pass(), note="main menu: the battle pass")
    write("ui/icon_missions.svg", 100, 100, glyph_missions(), note="main menu: the missions")


if __name__ == "__main__":
    main()

"""The currency shop's pictures and the local advertisement's card: coin piles for the six
exchange packs (bigger packs, taller piles), the glyph of the rewarded-advertisement button, and
the card of the studio's other game that the local advertisement shows. In the look of the play
screen's HUD (ui.py).

Canvas units of the 1920 x 1080 reference screen.
"""
import math

from common import P, OUT, circle, fmt, lgrad, path, polygon, rect, write
from ui import UI_SW, coin, dotted_path, flying_bird, placed

# Coins in the pile of each pack, bottom row first.
PILES = [[1], [2], [2, 1], [3, 2], [3, 2, 1], [4, 3, 2, 1]]
PILE_W, PILE_H = 220, 200


def pile(rows):
    """Coins side by side in rows, each row half a coin higher and centred on the one below."""
    body, defs = [], None
    size = 52
    for level, n in enumerate(rows):
        y = PILE_H - size - 6 - level * size * 0.62
        x0 = PILE_W / 2.0 - n * size * 0.86 / 2.0
        for i in range(n):
            shape, defs = coin(100)
            body.append(placed(shape, x0 + i * size * 0.86, y, size / 100.0))
    return body, defs


def glyph_video(s=100):
    """The rewarded advertisement: a little screen with a play sign."""
    return [rect(10, 20, 80, 58, P["darkblue"], stroke=OUT, sw=6, rx=10),
            polygon([(40, 34), (40, 64), (64, 49)], P["white"], stroke=OUT, sw=4),
            rect(34, 80, 32, 8, OUT, stroke=None, rx=4)]


def ad_card(w=1500, h=800):
    """The other game: a desert under a hot sky, a bird in flight over a tower of crates."""
    d = UI_SW / 2
    defs = lgrad("ad", [(0, "#FF9E5E"), (1, "#FFE0A3")], (0, 0, w, h))

    def dune(base, amp, phase):
        pts = ["%s,%s" % (fmt(d + (w - UI_SW) * i / 60.0), fmt(base + amp * math.sin(i / 60.0 * 5.0 + phase)))
               for i in range(61)]
        return "M" + " L".join(pts) + " L%s,%s L%s,%s Z" % (fmt(w - d), fmt(h - d), fmt(d), fmt(h - d))

    crates = []
    for row, n in enumerate([3, 2, 1]):
        for i in range(n):
            x = w * 0.68 + (i + row * 0.5) * 96
            y = h * 0.74 - (row + 1) * 96
            crates += [rect(x, y, 92, 92, P["tan"], stroke=OUT, sw=6, rx=8),
                       path("M%s,%s L%s,%s" % (fmt(x + 12), fmt(y + 12), fmt(x + 80), fmt(y + 80)), "none",
                            stroke="#B8844E", sw=6)]
    trail = dotted_path([(w * 0.12 + i * 70, h * 0.62 - 220 * math.sin(i / 9.0 * math.pi)) for i in range(8)], 8)
    return [rect(d, d, w - UI_SW, h - UI_SW, "url(#ad)", stroke=None, rx=48),
            circle(w * 0.2, h * 0.22, 90, "#FFF6D8", stroke=None, opacity=0.9),
            path(dune(h * 0.66, 26, 0.3), "#E9B15F", stroke=None),
            path(dune(h * 0.76, 18, 2.2), P["sand"], stroke=None)] + crates + trail + \
        flying_bird(w * 0.12 + 8 * 70, h * 0.62 - 220 * math.sin(8 / 9.0 * math.pi), 70, P["red"]) + \
        [rect(d, d, w - UI_SW, h - UI_SW, "none", stroke=OUT, sw=UI_SW, rx=48)], defs


def main():
    for i, rows in enumerate(PILES):
        body, defs = pile(rows)
        write("ui/coins_pack_%d.svg" % i, PILE_W, PILE_H, body, defs=defs, note="currency shop: the coins of pack %d" % i)
    write("ui/icon_video.svg", 100, 100, glyph_video(), note="currency shop: watch an advertisement")
    body, defs = ad_card()
    write("ui/ad_card.svg", 1500, 800, body, defs=defs, note="the local advertisement: the other game")


if __name__ == "__main__":
    main()

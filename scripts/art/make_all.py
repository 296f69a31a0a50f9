#!/usr/bin/env python3
"""Regenerates every scripted picture under assets/sprites/ and the sprite table of docs/art.md.

Run from anywhere: python3 scripts/art/make_all.py. The output is deterministic, so a clean run
over committed files changes nothing; commit the scripts and their output together.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402

KINDS = ["characters", "enemies", "blocks", "props", "particles", "terrain", "backgrounds", "ui"]
DOC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "art.md")
BEGIN = "<!-- sprite table: written by scripts/art/make_all.py -->"
END = "<!-- end of sprite table -->"


def table():
    rows = ["| Sprite | World size (w × h) | Pivot | Notes |", "|---|---|---|---|"]
    for s in sorted(common.WRITTEN, key=lambda s: s["name"]):
        if s["pivot"] is None:
            pivot = "centre"
        else:
            fx, fy = s["pivot"][0] / s["w"], 1 - s["pivot"][1] / s["h"]
            pivot = "(%s, %s)" % (("%.4f" % fx).rstrip("0").rstrip("."), ("%.4f" % fy).rstrip("0").rstrip("."))
        rows.append("| `%s` | %s × %s | %s | %s |" % (s["name"], "%.2f" % (s["w"] / 100.0), "%.2f" % (s["h"] / 100.0),
                                                   pivot, s["note"]))
    return "\n".join(rows)


def update_doc():
    text = open(DOC).read() if os.path.exists(DOC) else ""
    block = BEGIN + "\n\n" + table() + "\n\n" + END
    if BEGIN in text and END in text:
        text = text[:text.index(BEGIN)] + block + text[text.index(END) + len(END):]
    else:
        text = text.rstrip("\n") + "\n\n" + block + "\n"
    with open(DOC, "w") as f:
        f.write(text)


def main():
    for kind in KINDS:
        folder = os.path.join(common.ROOT, kind)
        if os.path.isdir(folder):
            shutil.rmtree(folder)  # a picture dropped from a script must not linger
    for kind in KINDS:
        module_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), kind + ".py")
        if os.path.exists(module_path):
            __import__(kind).main()
    update_doc()
    print("%d sprites written" % len(common.WRITTEN))


if __name__ == "__main__":
    main()

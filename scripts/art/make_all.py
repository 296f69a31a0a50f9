#!/usr/bin/env python3
"""Regenerates every scripted picture under assets/sprites/ and the sprite table of docs/art.md.

Run from anywhere: python3 scripts/art/make_all.py. The output is deterministic, so a clean run
over committed files changes nothing; commit the scripts and their output together.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# Every file the last run wrote, so a picture dropped from a script is removed next time while
# hand-made pictures beside the generated ones are never touched.
MANIFEST = os.path.join(HERE, "generated.txt")
KINDS = ["characters", "enemies", "blocks", "props", "particles", "terrain", "backgrounds", "ui"]
DOC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "art.md")
BEGIN = "<!-- sprite table: written by scripts/art/make_all.py -->"
END = "<!-- end of sprite table -->"


def hand_made_rows(text):
    """Rows of the current table for pictures that exist but that no script writes: kept as they are."""
    generated = {s["name"] for s in common.WRITTEN}
    rows = {}
    if BEGIN in text and END in text:
        for line in text[text.index(BEGIN):text.index(END)].splitlines():
            if line.startswith("| `"):
                name = line.split("`")[1]
                if name not in generated and os.path.exists(os.path.join(common.ROOT, name + ".svg")):
                    rows[name] = line
    return rows


def table(kept):
    rows = ["| Sprite | World size (w × h) | Pivot | Notes |", "|---|---|---|---|"]
    lines = {}
    for s in common.WRITTEN:
        if s["pivot"] is None:
            pivot = "centre"
        else:
            fx, fy = s["pivot"][0] / s["w"], 1 - s["pivot"][1] / s["h"]
            pivot = "(%s, %s)" % (("%.4f" % fx).rstrip("0").rstrip("."), ("%.4f" % fy).rstrip("0").rstrip("."))
        lines[s["name"]] = "| `%s` | %s × %s | %s | %s |" % (
            s["name"], "%.2f" % (s["w"] / 100.0), "%.2f" % (s["h"] / 100.0), pivot, s["note"])
    lines.update(kept)
    return "\n".join(rows + [lines[name] for name in sorted(lines)])


def update_doc():
    text = open(DOC).read() if os.path.exists(DOC) else ""
    block = BEGIN + "\n\n" + table(hand_made_rows(text)) + "\n\n" + END
    if BEGIN in text and END in text:
        text = text[:text.index(BEGIN)] + block + text[text.index(END) + len(END):]
    else:
        text = text.rstrip("\n") + "\n\n" + block + "\n"
    with open(DOC, "w") as f:
        f.write(text)


def written_files():
    files = []
    for s in common.WRITTEN:
        files.append(s["name"] + ".svg")
        if s["pivot"] is not None:
            files.append(s["name"] + ".sprite.json")
    return sorted(files)


def remove_stale(previous, current):
    for rel in sorted(set(previous) - set(current)):
        full = os.path.join(common.ROOT, rel)
        if os.path.exists(full):
            os.remove(full)
            print("removed %s (no script writes it any more)" % rel)


def main():
    previous = open(MANIFEST).read().split() if os.path.exists(MANIFEST) else []
    for kind in KINDS:
        module_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), kind + ".py")
        if os.path.exists(module_path):
            __import__(kind).main()
    current = written_files()
    remove_stale(previous, current)
    with open(MANIFEST, "w") as f:
        f.write("\n".join(current) + "\n")
    update_doc()
    print("%d sprites written" % len(common.WRITTEN))


if __name__ == "__main__":
    main()

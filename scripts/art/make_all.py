#!/usr/bin/env python3
"""Regenerates every scripted picture under assets/sprites/ and the sprite table of docs/art.md.

Run from anywhere: python3 scripts/art/make_all.py. The output is deterministic, so a clean run
over committed files changes nothing; commit the scripts and their output together.

With --check nothing in the tree is written: the pictures are generated into a temporary folder
and compared with the committed ones, and the exit status is 1 when a script and its output
disagree (a script changed without running it, or a generated file edited by hand).
"""
import filecmp
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# Every file the last run wrote, so a picture dropped from a script is removed next time while
# hand-made pictures beside the generated ones are never touched.
MANIFEST = os.path.join(HERE, "generated.txt")
KINDS = ["characters", "enemies", "blocks", "props", "particles", "terrain", "backgrounds", "ui", "menus", "maps", "tienda",
         "mejoras", "pase"]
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


def updated_doc(text):
    block = BEGIN + "\n\n" + table(hand_made_rows(text)) + "\n\n" + END
    if BEGIN in text and END in text:
        return text[:text.index(BEGIN)] + block + text[text.index(END) + len(END):]
    return text.rstrip("\n") + "\n\n" + block + "\n"


def update_doc():
    text = open(DOC).read() if os.path.exists(DOC) else ""
    with open(DOC, "w") as f:
        f.write(updated_doc(text))


def written_files():
    files = []
    for s in common.WRITTEN:
        files.append(s["name"] + ".svg")
        if s["pivot"] is not None or s.get("border"):
            files.append(s["name"] + ".sprite.json")
    return sorted(files)


def remove_stale(previous, current):
    for rel in sorted(set(previous) - set(current)):
        full = os.path.join(common.ROOT, rel)
        if os.path.exists(full):
            os.remove(full)
            print("removed %s (no script writes it any more)" % rel)


def generate():
    for kind in KINDS:
        if os.path.exists(os.path.join(HERE, kind + ".py")):
            __import__(kind).main()


def check():
    """Generates into a temporary folder and lists what differs from the tree; writes nothing here."""
    committed_root = common.ROOT
    with tempfile.TemporaryDirectory() as out:
        common.ROOT = out
        # The table's hand-made rows are looked up in the committed tree.
        generate()
        common.ROOT = committed_root
        problems = []
        current = written_files()
        for rel in current:
            mine, theirs = os.path.join(out, rel), os.path.join(committed_root, rel)
            if not os.path.exists(theirs):
                problems.append("missing: assets/sprites/%s" % rel)
            elif not filecmp.cmp(mine, theirs, shallow=False):
                problems.append("differs from its script: assets/sprites/%s" % rel)
        previous = open(MANIFEST).read().split() if os.path.exists(MANIFEST) else []
        if previous != current:
            problems.append("scripts/art/generated.txt is not the list the scripts write")
        text = open(DOC).read() if os.path.exists(DOC) else ""
        if updated_doc(text) != text:
            problems.append("the sprite table of docs/art.md is not the one the scripts write")
    for p in problems:
        print(p)
    if problems:
        print("run python3 scripts/art/make_all.py and commit the result")
        return 1
    print("%d generated files match their scripts" % len(current))
    return 0


def main():
    if "--check" in sys.argv[1:]:
        sys.exit(check())
    previous = open(MANIFEST).read().split() if os.path.exists(MANIFEST) else []
    generate()
    current = written_files()
    remove_stale(previous, current)
    with open(MANIFEST, "w") as f:
        f.write("\n".join(current) + "\n")
    update_doc()
    print("%d sprites written" % len(common.WRITTEN))


if __name__ == "__main__":
    main()

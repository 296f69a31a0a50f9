#!/usr/bin/env python3
"""Writes assets/data/ContenedorDatos.json: the ready-made number texts and shield sprites the menus
look up instead of formatting numbers.

Run from anywhere: python3 scripts/data/contenedor_datos.py. The output is deterministic; commit the
script and its output together. With --check nothing is written, and the exit status is 1 when the
committed file is not what the script writes.

The game checks the tables at load against what the content needs (the level numbers of a map, the
battle pass, the 21 amounts, the level with the most collectibles), so raise the bounds below when
the content grows past them.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "data", "ContenedorDatos.json")

NUMEROS = 100            # texts of 0..100: level numbers within a map (1..42), pass and upgrade levels
EXPERIENCIA = 200        # the battle pass's experience read-outs, 0..200 out of 200
MAX_COLECCIONABLES = 5   # collectibles per level at most (the HUD has five slots)
CANTIDADES = [1, 2, 3, 5, 10, 15, 20, 25, 30, 50, 70, 75, 100, 125, 150, 200, 250, 300, 350, 400, 500]


def contenedor():
    return {
        "type": "ContenedorDatos",
        "spritesEscudos": ["ui/shield_on", "ui/shield_off"],
        "spritesEscudosNiveles": ["ui/shield_on", "ui/shield_off"],
        "spritesFill": ["ui/gauge_fill"],
        "numeros": [str(n) for n in range(NUMEROS + 1)],
        "numerosExpPaseDeBatalla": ["%d/%d" % (x, EXPERIENCIA) for x in range(EXPERIENCIA + 1)],
        "_textoCantidad": ["x%d" % c for c in CANTIDADES],
        "numerosTextosColeccionables": [
            {"numerosTextosCollecionables": ["%d/%d" % (k, c) for k in range(c + 1)]}
            for c in range(MAX_COLECCIONABLES + 1)
        ],
    }


def text():
    return json.dumps(contenedor(), ensure_ascii=False, indent=1) + "\n"


def main():
    wanted = text()
    if "--check" in sys.argv[1:]:
        current = open(OUT, encoding="utf-8").read() if os.path.exists(OUT) else ""
        if current != wanted:
            print("assets/data/ContenedorDatos.json is not what scripts/data/contenedor_datos.py writes; run it and commit")
            return 1
        print("assets/data/ContenedorDatos.json matches its script")
        return 0
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(wanted)
    print("wrote assets/data/ContenedorDatos.json")
    return 0


if __name__ == "__main__":
    sys.exit(main())

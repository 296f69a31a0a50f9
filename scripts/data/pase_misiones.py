#!/usr/bin/env python3
"""Writes each game's battle pass and missions: assets/data/juego<N>/PaseDeBatallaSo.json and
assets/data/juego<N>/MisionesSo.json.

Run from anywhere: python3 scripts/data/pase_misiones.py. The output is deterministic; commit the
script and its output together. With --check nothing is written, and the exit status is 1 when a
committed file is not what the script writes.

Both games share the five mission kinds (the counted blocks, balloons and tanks carry one index and
id for both), in the order the saved progress keeps them: never reorder them, only add at the end.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "assets", "data")
CANTIDADES = {1, 2, 3, 5, 10, 15, 20, 25, 30, 50, 70, 75, 100, 125, 150, 200, 250, 300, 350, 400, 500}

# The reward kinds, in the index order the lists use.
MONEDAS, DIAMANTES, LASER, FUERZA, GRAVEDAD = range(5)
RECOMPENSAS = [
    {"nombreRecompensa": "Monedas", "spriteRecompensa": "ui/reward_coins",
     "eventosRecompensas": [{"operacion": "RecompensaCoins"}]},
    {"nombreRecompensa": "Diamantes", "spriteRecompensa": "ui/reward_diamonds",
     "eventosRecompensas": [{"operacion": "RecompensaDiamantes"}]},
    {"nombreRecompensa": "Pack láser", "spriteRecompensa": "ui/reward_pack_laser",
     "eventosRecompensas": [{"operacion": "RecompensaPack", "index": 0}]},
    {"nombreRecompensa": "Pack fuerza", "spriteRecompensa": "ui/reward_pack_strength",
     "eventosRecompensas": [{"operacion": "RecompensaPack", "index": 1}]},
    {"nombreRecompensa": "Pack gravedad", "spriteRecompensa": "ui/reward_pack_gravity",
     "eventosRecompensas": [{"operacion": "RecompensaPack", "index": 2}]},
]
TIPOS = [r["nombreRecompensa"] for r in RECOMPENSAS]

# The mission kinds: the saved progress keeps one counter per entry, in this order.
VIDRIO, MADERA, PIEDRA, GLOBOS, TANQUES = range(5)
REQUISITOS = [
    {"objecto": "kinds/bloques/VidrioCuadrado", "spriteRequisito": "blocks/glass/square", "id": 1,
     "textoTituloRequisito": "Vidrio"},
    {"objecto": "kinds/bloques/MaderaCuadrado", "spriteRequisito": "blocks/wood/square", "id": 2,
     "textoTituloRequisito": "Madera"},
    {"objecto": "kinds/bloques/PiedraCuadrado", "spriteRequisito": "blocks/rock/square", "id": 3,
     "textoTituloRequisito": "Piedra"},
    {"objecto": "kinds/globos/GloboRojo", "spriteRequisito": "props/balloon_red", "id": 4,
     "textoTituloRequisito": "Globos"},
    {"spriteRequisito": "props/tank", "id": 5, "textoTituloRequisito": "Tanques"},
]
TITULOS = {VIDRIO: "Rompe %d bloques de vidrio", MADERA: "Rompe %d bloques de madera",
           PIEDRA: "Rompe %d bloques de piedra", GLOBOS: "Revienta %d globos", TANQUES: "Haz estallar %d tanques"}

# Per game: the two tracks, one (kind, amount) per battle-pass level, rising along the pass; and
# the missions, (mission kind, target, reward kind, amount), from a first level's worth to a long
# goal. The screen shows missions of equal progress by descending list position, so they are
# written long goal first: a new player sees the easy ones at the top.
JUEGOS = {
    "juego1": {
        "gratis": [(MONEDAS, 25), (MONEDAS, 30), (LASER, 1), (MONEDAS, 50), (DIAMANTES, 1),
                   (MONEDAS, 70), (MONEDAS, 75), (FUERZA, 2), (MONEDAS, 100), (DIAMANTES, 2),
                   (MONEDAS, 125), (MONEDAS, 150), (GRAVEDAD, 3), (MONEDAS, 200), (DIAMANTES, 3),
                   (MONEDAS, 250), (MONEDAS, 300), (LASER, 5), (MONEDAS, 350), (DIAMANTES, 5),
                   (MONEDAS, 400), (MONEDAS, 500), (FUERZA, 10), (GRAVEDAD, 10), (DIAMANTES, 10)],
        "pago": [(DIAMANTES, 1), (FUERZA, 1), (MONEDAS, 50), (GRAVEDAD, 2), (MONEDAS, 100),
                 (DIAMANTES, 2), (LASER, 3), (MONEDAS, 150), (FUERZA, 3), (MONEDAS, 200),
                 (DIAMANTES, 3), (GRAVEDAD, 5), (MONEDAS, 250), (LASER, 5), (MONEDAS, 300),
                 (DIAMANTES, 5), (FUERZA, 10), (MONEDAS, 350), (GRAVEDAD, 10), (MONEDAS, 400),
                 (DIAMANTES, 10), (LASER, 15), (MONEDAS, 500), (FUERZA, 20), (DIAMANTES, 25)],
        "misiones": [(VIDRIO, 10, MONEDAS, 50), (MADERA, 10, MONEDAS, 50), (GLOBOS, 3, MONEDAS, 70),
                     (TANQUES, 2, LASER, 2), (PIEDRA, 10, MONEDAS, 100), (VIDRIO, 50, DIAMANTES, 1),
                     (MADERA, 50, MONEDAS, 150), (GLOBOS, 10, FUERZA, 3), (TANQUES, 10, DIAMANTES, 2),
                     (PIEDRA, 50, MONEDAS, 200), (VIDRIO, 150, GRAVEDAD, 5), (MADERA, 150, MONEDAS, 300),
                     (GLOBOS, 50, DIAMANTES, 3), (TANQUES, 50, MONEDAS, 400), (PIEDRA, 200, DIAMANTES, 5),
                     (VIDRIO, 500, DIAMANTES, 10)],
    },
    "juego2": {
        "gratis": [(MONEDAS, 25), (GRAVEDAD, 1), (MONEDAS, 30), (MONEDAS, 50), (DIAMANTES, 1),
                   (MONEDAS, 70), (LASER, 2), (MONEDAS, 75), (MONEDAS, 100), (DIAMANTES, 2),
                   (MONEDAS, 125), (FUERZA, 3), (MONEDAS, 150), (MONEDAS, 200), (DIAMANTES, 3),
                   (MONEDAS, 250), (GRAVEDAD, 5), (MONEDAS, 300), (MONEDAS, 350), (DIAMANTES, 5),
                   (LASER, 10), (MONEDAS, 400), (MONEDAS, 500), (FUERZA, 10), (DIAMANTES, 10)],
        "pago": [(LASER, 1), (DIAMANTES, 1), (MONEDAS, 50), (MONEDAS, 75), (FUERZA, 2),
                 (DIAMANTES, 2), (MONEDAS, 100), (GRAVEDAD, 3), (MONEDAS, 150), (MONEDAS, 200),
                 (DIAMANTES, 3), (LASER, 5), (MONEDAS, 250), (FUERZA, 5), (MONEDAS, 300),
                 (DIAMANTES, 5), (GRAVEDAD, 10), (MONEDAS, 350), (LASER, 10), (MONEDAS, 400),
                 (DIAMANTES, 10), (FUERZA, 15), (MONEDAS, 500), (GRAVEDAD, 20), (DIAMANTES, 25)],
        "misiones": [(MADERA, 10, MONEDAS, 50), (PIEDRA, 10, MONEDAS, 50), (TANQUES, 2, MONEDAS, 70),
                     (GLOBOS, 3, GRAVEDAD, 2), (VIDRIO, 10, MONEDAS, 100), (MADERA, 50, DIAMANTES, 1),
                     (PIEDRA, 50, MONEDAS, 150), (TANQUES, 10, LASER, 3), (GLOBOS, 10, DIAMANTES, 2),
                     (VIDRIO, 50, MONEDAS, 200), (MADERA, 150, FUERZA, 5), (PIEDRA, 150, MONEDAS, 300),
                     (TANQUES, 50, DIAMANTES, 3), (GLOBOS, 50, MONEDAS, 400), (VIDRIO, 200, DIAMANTES, 5),
                     (MADERA, 500, DIAMANTES, 10)],
    },
}


def pista(lista):
    for _, cantidad in lista:
        assert cantidad in CANTIDADES, cantidad
    return [{"_tipoDeRecompensa": tipo, "_cantidad": cantidad} for tipo, cantidad in lista]


def pase(juego, contenido):
    assert len(contenido["gratis"]) == len(contenido["pago"]) and len(contenido["gratis"]) % 5 == 0
    return {"type": "PaseDeBatallaSo", "listaPaseDeBatallaGratis": pista(contenido["gratis"]),
            "listaPaseDeBatallaComprada": pista(contenido["pago"]), "tiposDeRecompensas": TIPOS,
            "eventosRecompensas": RECOMPENSAS, "_menuUIPoderesJuegosSO": juego + "/MenuUIPoderesSoJuego"}


def misiones(juego, contenido):
    lista = []
    assert len(contenido["misiones"]) % 4 == 0
    for kind, objetivo, tipo, cantidad in reversed(contenido["misiones"]):
        assert objetivo in CANTIDADES and cantidad in CANTIDADES, (objetivo, cantidad)
        lista.append({"_tipoDeRecompensa": tipo, "_cantidadRecompensa": cantidad, "_tipoDeMision": kind,
                      "_cantidadAlcanzar": objetivo, "textoRequisito": TITULOS[kind] % objetivo})
    return {"type": "MisionesSo", "listaMisionesSo": lista, "eventosRecompensas": RECOMPENSAS,
            "misionesRequisitos": REQUISITOS, "_menuUIPoderesJuegosSO": juego + "/MenuUIPoderesSoJuego"}


def archivos():
    out = {}
    for juego, contenido in JUEGOS.items():
        out[os.path.join(DATA, juego, "PaseDeBatallaSo.json")] = pase(juego, contenido)
        out[os.path.join(DATA, juego, "MisionesSo.json")] = misiones(juego, contenido)
    return {path: json.dumps(data, indent=1, ensure_ascii=False) + "\n" for path, data in out.items()}


def main():
    check = "--check" in sys.argv[1:]
    distintos = 0
    for path, text in archivos().items():
        if check:
            actual = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if actual != text:
                print("%s is not what scripts/data/pase_misiones.py writes" % os.path.relpath(path))
                distintos += 1
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    return 1 if distintos else 0


if __name__ == "__main__":
    sys.exit(main())

#pragma once

// A dynamic block falls, is knocked about and breaks; a static one is a fixed, unbreakable piece.
enum class EstadoBloque {
    BloqueDinamico = 0,
    BloqueEstatico = 1,
};

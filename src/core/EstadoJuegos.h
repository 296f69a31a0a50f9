#pragma once

// Whether gameplay reacts (input, contacts, damage, score) or is logically frozen.
enum class Estado : int {
    EnJuego = 0,
    EnPausa = 1,
};

// The play state, process-wide; starts EnJuego. The level flow and the in-level shop write it;
// everything in a level that reacts reads it first.
class EstadoJuegos {
public:
    static Estado EstadoJuego() { return _estadoJuego; }
    // Logs a `state` event when the value changes.
    static void EstadoJuego(Estado value);
    static bool ModoEnJuego() { return _estadoJuego == Estado::EnJuego; }
    static bool ModoEnPausa() { return _estadoJuego == Estado::EnPausa; }

    // Tests: back to the value of a fresh process.
    static void ResetStatics() { _estadoJuego = Estado::EnJuego; }

private:
    static inline Estado _estadoJuego = Estado::EnJuego;
};

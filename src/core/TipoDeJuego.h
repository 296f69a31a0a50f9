#pragma once

// The game variants; the value indexes every per-variant array (save holders, menu assets).
enum class TipoDeJuegoEnum : int {
    Juego1 = 0,
    Juego2 = 1,
};

// The selected game variant, process-wide. Juego1 from start-up until a game button chooses.
class TipoDeJuego {
public:
    static TipoDeJuegoEnum TipoDeJuegoSet() { return _tipoDeJuego; }
    // Logs a `variant` event with the new index.
    static void TipoDeJuegoSet(TipoDeJuegoEnum value);
    static int TipoDeJuegoIndex() { return static_cast<int>(_tipoDeJuego); }

    // Tests: back to the value of a fresh process.
    static void ResetStatics() { _tipoDeJuego = TipoDeJuegoEnum::Juego1; }

private:
    static inline TipoDeJuegoEnum _tipoDeJuego = TipoDeJuegoEnum::Juego1;
};

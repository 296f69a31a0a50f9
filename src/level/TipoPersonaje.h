#pragma once

// The character types; the number is also the index of the type's looks in the roster.
enum class TipoPersonaje {
    PajaroAmarillo = 0,
    PajaroMarronCaballo = 1,
    PajaroBlancoGallina = 2,
    PajaroNegroGorilla = 3,
    PajaroVerde = 4,
    PajaroRosadoCerdo = 5,
    PajaroCebra = 6,
};

inline constexpr int kTiposDePersonaje = 7;

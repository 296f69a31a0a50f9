#pragma once

#include <array>
#include <cstddef>
#include <string>

// The allowed mission targets and reward amounts; the enumerator's name is x and its value.
enum class Cantidades : int {
    x1 = 1,
    x2 = 2,
    x3 = 3,
    x5 = 5,
    x10 = 10,
    x15 = 15,
    x20 = 20,
    x25 = 25,
    x30 = 30,
    x50 = 50,
    x70 = 70,
    x75 = 75,
    x100 = 100,
    x125 = 125,
    x150 = 150,
    x200 = 200,
    x250 = 250,
    x300 = 300,
    x350 = 350,
    x400 = 400,
    x500 = 500,
};

// Every value in ascending order: position 0 is x1, position 20 is x500.
inline constexpr std::array<Cantidades, 21> kCantidades{
    Cantidades::x1,   Cantidades::x2,   Cantidades::x3,   Cantidades::x5,   Cantidades::x10,  Cantidades::x15,
    Cantidades::x20,  Cantidades::x25,  Cantidades::x30,  Cantidades::x50,  Cantidades::x70,  Cantidades::x75,
    Cantidades::x100, Cantidades::x125, Cantidades::x150, Cantidades::x200, Cantidades::x250, Cantidades::x300,
    Cantidades::x350, Cantidades::x400, Cantidades::x500,
};

// "x" and the number: the name an amount has.
inline std::string NombreDeValor(int valor) {
    std::string nombre(1, 'x');
    nombre.append(std::to_string(valor));
    return nombre;
}

// The name of every value ("x1" .. "x500"), in the same order.
inline const std::array<std::string, 21>& NombresCantidades() {
    static const std::array<std::string, 21> nombres = [] {
        std::array<std::string, 21> n;
        for (std::size_t i = 0; i < kCantidades.size(); ++i) n[i] = NombreDeValor(static_cast<int>(kCantidades[i]));
        return n;
    }();
    return nombres;
}

// The name of `cantidad` ("x50"); for a number that is not a value, the name it would have.
inline std::string NombreCantidad(Cantidades cantidad) {
    for (std::size_t i = 0; i < kCantidades.size(); ++i)
        if (kCantidades[i] == cantidad) return NombresCantidades()[i];
    return NombreDeValor(static_cast<int>(cantidad));
}

#include "menus/ContenedorDatos.h"

#include <cstddef>
#include <utility>

#include "platform/assets/AssetReader.h"
#include "platform/core/ErrorReport.h"
#include "platform/render/Sprite.h"
#include "progression/Cantidades.h"

namespace {

// The entry `index` of `tabla`, or null when the table does not reach it.
const std::string* EntradaDe(const std::vector<std::string>& tabla, int index) {
    // Negative indexes stop here, before the cast below could turn -1 into a huge position.
    if (index < 0 || index >= static_cast<int>(tabla.size())) return nullptr;
    return &tabla[static_cast<std::size_t>(index)];
}

}  // namespace

void NumerosTextosCollecionables::Load(engine::AssetReader& reader) {
    reader.Optional("numerosTextosCollecionables", numerosTextosCollecionables);
}

void ContenedorDatos::Load(engine::AssetReader& reader) {
    reader.Optional("spritesEscudos", spritesEscudos);
    reader.Optional("spritesEscudosNiveles", spritesEscudosNiveles);
    reader.Optional("spritesFill", spritesFill);
    reader.Optional("numeros", numeros);
    reader.Optional("numerosExpPaseDeBatalla", numerosExpPaseDeBatalla);
    reader.Optional("_textoCantidad", _textoCantidad);
    reader.Optional("numerosTextosColeccionables", numerosTextosColeccionables);
}

void ContenedorDatos::Validate(std::vector<std::string>& problems) const {
    if (_textoCantidad.size() != kCantidades.size())
        problems.push_back("_textoCantidad: " + std::to_string(kCantidades.size()) + " texts, one per amount (has " +
                           std::to_string(_textoCantidad.size()) + ")");
    // Table c covers 0 to c eaten, hence c + 1 entries: table 3 needs four texts, for 0, 1, 2 and
    // 3.
    for (std::size_t c = 0; c < numerosTextosColeccionables.size(); ++c) {
        const std::size_t n = numerosTextosColeccionables[c].numerosTextosCollecionables.size();
        if (n != c + 1)
            problems.push_back("numerosTextosColeccionables[" + std::to_string(c) + "]: " + std::to_string(c + 1) +
                               " texts, for 0.." + std::to_string(c) + " eaten (has " + std::to_string(n) + ")");
    }
    // The size test comes first because the two entries are read right after it.
    if (spritesEscudosNiveles.size() < 2 || !spritesEscudosNiveles[0] || !spritesEscudosNiveles[1])
        problems.push_back("spritesEscudosNiveles: two shields, reached and ahead");
}

void ContenedorDatos::Validar(const Requisitos& r, std::vector<std::string>& problems) const {
    // `hasta` is an index that must exist, so a table of n texts passes when n is greater than it:
    // for level numbers up to 42, 42 texts fail (they end at 41) and 43 pass.
    auto cubre = [&](const char* campo, std::size_t tiene, int hasta, const char* para) {
        if (static_cast<int>(tiene) > hasta) return;
        problems.push_back(std::string(campo) + ": " + std::to_string(tiene) + " texts, but " + para + " needs 0.." +
                           std::to_string(hasta));
    };
    cubre("numeros", numeros.size(), r.nivelesPorMapa, "a map's level numbers");
    cubre("numeros", numeros.size(), r.largoPase, "the battle pass");
    cubre("numerosExpPaseDeBatalla", numerosExpPaseDeBatalla.size(), r.experienciaPase, "the experience read-out");
    // Compared as a count, not as a highest index, so 21 texts are enough for 21 amounts.
    if (static_cast<int>(_textoCantidad.size()) < r.cantidades)
        problems.push_back("_textoCantidad: " + std::to_string(_textoCantidad.size()) + " texts, but there are " +
                           std::to_string(r.cantidades) + " amounts");
    // Looks at the outer list alone; the length of each inner table is Validate's concern.
    cubre("numerosTextosColeccionables", numerosTextosColeccionables.size(), r.maxColeccionables,
          "the level with the most collectibles");
}

const std::string& ContenedorDatos::Respaldo(const char* tabla, int a, int b, std::string texto) const {
    // try_emplace leaves an existing entry alone, so `nuevo` is true just the first time a table
    // and index pair is asked for. Map nodes do not move when others are added, which keeps
    // references handed out earlier valid.
    auto [it, nuevo] = _respaldos.try_emplace({tabla, a, b}, std::move(texto));
    if (nuevo)
        engine::ReportError("number texts", Name(),
                            std::string(tabla) + ": no entry for " + std::to_string(a) +
                                (b >= 0 ? ", " + std::to_string(b) : std::string()) + "; showing \"" + it->second +
                                "\"");
    return it->second;
}

const std::string& ContenedorDatos::Numero(int n) const {
    if (const std::string* texto = EntradaDe(numeros, n)) return *texto;
    // The -1 marks a table with a single index; Respaldo leaves it out of the message.
    return Respaldo("numeros", n, -1, std::to_string(n));
}

const std::string& ContenedorDatos::ExpPaseDeBatalla(int x) const {
    if (const std::string* texto = EntradaDe(numerosExpPaseDeBatalla, x)) return *texto;
    return Respaldo("numerosExpPaseDeBatalla", x, -1, std::to_string(x) + "/200");
}

const std::string& ContenedorDatos::TextoCantidad(int index) const {
    if (const std::string* texto = EntradaDe(_textoCantidad, index)) return *texto;
    // A missing text for a real amount shows that amount, so position 20 gives "x500". Past the
    // end of the amounts there is no value to look up and the index is shown instead: 25 gives
    // "x25".
    const bool enRango = index >= 0 && index < static_cast<int>(kCantidades.size());
    const int valor = enRango ? static_cast<int>(kCantidades[static_cast<std::size_t>(index)]) : index;
    // Appended, not "x" + ...: GCC 12 warns falsely (-Wrestrict) on a literal before a string.
    std::string texto = "x";
    texto += std::to_string(valor);
    return Respaldo("_textoCantidad", index, -1, std::move(texto));
}

const std::string& ContenedorDatos::Coleccionables(int c, int k) const {
    if (c >= 0 && c < static_cast<int>(numerosTextosColeccionables.size()))
        if (const std::string* texto =
                EntradaDe(numerosTextosColeccionables[static_cast<std::size_t>(c)].numerosTextosCollecionables, k))
            return *texto;
    // The key holds c before k, but the text reads eaten first: c = 5 and k = 2 give "2/5".
    return Respaldo("numerosTextosColeccionables", c, k, std::to_string(k) + "/" + std::to_string(c));
}

const engine::Sprite* ContenedorDatos::EscudoNivel(int index) const {
    if (index >= 0 && index < static_cast<int>(spritesEscudosNiveles.size()))
        return spritesEscudosNiveles[static_cast<std::size_t>(index)];
    // No sprite can be made up here as a text can, so callers must be ready for null.
    engine::ReportError("number texts", Name(), "spritesEscudosNiveles: no shield " + std::to_string(index));
    return nullptr;
}

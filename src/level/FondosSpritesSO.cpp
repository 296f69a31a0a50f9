/*
 * Reads the scenery of a map and checks that its shader values and particle type lie within the
 * accepted ranges.
 */
#include "level/FondosSpritesSO.h"

#include "platform/render/Sprite.h"

void FondosSpritesSO::Load(engine::AssetReader& r) {
    r.Field("fondos", fondos);
    r.Optional("alturaOffset", alturaOffset);
    r.Field("grass", grass);
    r.Optional("posicionY", posicionY);
    r.Optional("velocidadGrass", velocidadGrass);
    r.Optional("alturaGrass", alturaGrass);
    r.Optional("tipoDeParticulas", tipoDeParticulas);
    r.Optional("_spriteParticula", _spriteParticula);
    r.Optional("minMaxCurve", minMaxCurve);
}

namespace {

void Rango(const char* campo, float v, float min, float max, std::vector<std::string>& problems) {
    // Both limits are accepted: for 0..1, a value of 1.0 passes and 1.2 is reported. Because the
    // test asks whether the value is inside, NaN fails it and is reported as well.
    if (v >= min && v <= max) return;
    problems.push_back(std::string(campo) + ": " + std::to_string(v) + " is outside " + std::to_string(min) + ".." +
                       std::to_string(max));
}

}  // namespace

void FondosSpritesSO::Validate(std::vector<std::string>& problems) const {
    Rango("alturaOffset", alturaOffset, 0.0f, 1.0f, problems);
    Rango("velocidadGrass", velocidadGrass, 0.0f, 5.0f, problems);
    Rango("alturaGrass", alturaGrass, 0.0f, 1.0f, problems);
    // Compared as an integer, since the enum field can hold a number that matches no particle
    // type.
    const int tipo = static_cast<int>(tipoDeParticulas);
    if (tipo < 0 || tipo > 2) problems.push_back("tipoDeParticulas: " + std::to_string(tipo) + " is not 0, 1 or 2");
}

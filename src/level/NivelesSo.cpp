/*
 * Loads one level layout and finds the faults that can be seen from the layout alone. Validation
 * checks list sizes first, then the zoom, the ties between blocks, the terrain shapes, the ponds,
 * the collectibles and the character types. It never stops early and changes nothing; each fault
 * becomes one line of the form "field: what", which the catalogue check later splits at the colon.
 * Kind numbers are not judged here, because that needs the kind lists of the pools.
 */
#include "level/NivelesSo.h"

#include <cmath>
#include <sstream>

#include "platform/render/Sprite.h"

// Only the camera position, the zoom and the slingshot position are read as required fields.
// Everything else may be left out, so a level without ponds or tutorial simply does not mention
// them.
void NivelesSo::Load(engine::AssetReader& r) {
    r.Optional("posicionesBloques", posicionesBloques);
    r.Optional("posicionesEnemigos", posicionesEnemigos);
    r.Optional("posicionesTanques", posicionesTanques);
    r.Optional("posicionesGlobos", posicionesGlobos);
    r.Optional("posicionesObjectosExtras", posicionesObjectosExtras);
    r.Optional("posicionesGrassInteractives", posicionesGrassInteractives);
    r.Field("posicionCamara", posicionCamara);
    r.Field("sizeCamera", sizeCamera);
    r.Field("posicionHonda", posicionHonda);
    r.Optional("posicionesPersonajes", posicionesPersonajes);
    r.Optional("edgeCollider2DPoints", edgeCollider2DPoints);
    r.Optional("posicionesSplineShapes", posicionesSplineShapes);
    r.Optional("nivelMapa", nivelMapa);
    r.Optional("spriteTutorial", spriteTutorial);
    r.Optional("posicionTutorial", posicionTutorial);
    r.Optional("posicionTutorialMano", posicionTutorialMano);
    r.Optional("posicionesAgua", posicionesAgua);
}

namespace {

// As a person wrote it in the file: 6, 117.5.
std::string Numero(float v) {
    // A stream drops trailing zeros, where std::to_string would turn 117.5 into "117.500000". It
    // also keeps six significant digits by default, so two values that differ only beyond that
    // print alike.
    std::ostringstream out;
    out << v;
    return out.str();
}

// Builds the path of a field inside an array entry: "posicionesAgua", 3 and "rect" give
// "posicionesAgua[3].rect". The result must stay free of spaces, or the catalogue check no longer
// recognises it as a field.
std::string At(const char* array, size_t index, const char* field) {
    return std::string(array) + "[" + std::to_string(index) + "]." + field;
}

void ValidateHinges(const std::vector<PosicionesBloques>& bloques, std::vector<std::string>& problems) {
    const int n = static_cast<int>(bloques.size());
    for (size_t i = 0; i < bloques.size(); ++i) {
        // A negative index passes both tests and so names no block. In a level of 3 blocks, block
        // 1 may name 0 or 2; 3 is outside the level and 1 is the block itself.
        const int h = bloques[i].hingeFrictionRigibodyBloque;
        const std::string field = At("posicionesBloques", i, "hingeFrictionRigibodyBloque");
        if (h >= n) {
            problems.push_back(field + ": " + std::to_string(h) + " is not a block of this level (it has " +
                               std::to_string(n) + ")");
        } else if (h == static_cast<int>(i)) {
            problems.push_back(field + ": the block is tied to itself");
        }
    }
}

void ValidateShapes(const std::vector<PosicionesSplineShapes>& shapes, std::vector<std::string>& problems) {
    for (size_t i = 0; i < shapes.size(); ++i) {
        const PosicionesSplineShapes& s = shapes[i];
        const size_t points = s.posiciones.size();
        // The arrays of a shape run in parallel, entry k of each belonging to point k, so all must
        // be as long as `posiciones`. A shape of 4 points with 3 left tangents is reported as "3
        // entries for 4 points".
        auto check = [&](const char* name, size_t size) {
            if (size == points) return;
            problems.push_back(At("posicionesSplineShapes", i, name) + ": " + std::to_string(size) +
                               " entries for " + std::to_string(points) + " points");
        };
        check("shapeTangentMode", s.shapeTangentMode.size());
        check("leftTangent", s.leftTangent.size());
        check("rightTangent", s.rightTangent.size());
        check("indexSprite", s.indexSprite.size());
    }
}

// A pond must be a true rectangle: a reversed or empty one would place a sensor of no size or
// a shape drawn inside out, and a number too large for a float is no place at all.
void ValidateAgua(const std::vector<PosicionesAgua>& agua, std::vector<std::string>& problems) {
    for (size_t i = 0; i < agua.size(); ++i) {
        const PosicionesAgua& a = agua[i];
        const std::string field = At("posicionesAgua", i, "rect");
        bool finito = true;
        for (float v : a.rect) finito = finito && std::isfinite(v);
        if (!finito) {
            problems.push_back(field + ": every number must be finite");
            // The order tests are skipped for such a pond: they could say nothing useful about a
            // NaN, and an infinite x1 would even pass them.
            continue;
        }
        // Equal edges fail as well as reversed ones, so x0 5 with x1 5 is reported as a pond of no
        // width.
        if (!(a.X0() < a.X1()))
            problems.push_back(field + ": x0 " + Numero(a.X0()) + " is not left of x1 " + Numero(a.X1()));
        if (!(a.Y0() < a.Superficie()))
            problems.push_back(field + ": y0 " + Numero(a.Y0()) + " is not below the surface y1 " +
                               Numero(a.Superficie()));
    }
}

}  // namespace

// Collectibles are left out here because Validate holds them to their own, much smaller limit. The
// number of characters is not limited in this class at all; the catalogue check compares it with
// the roster.
void NivelesSo::ValidateCantidades(std::vector<std::string>& problems) const {
    auto limite = [&](const char* campo, size_t n, int maximo, const char* que) {
        // The maximum itself is allowed: 1000 blocks pass and 1001 are reported.
        if (n > static_cast<size_t>(maximo))
            problems.push_back(std::string(campo) + ": " + std::to_string(n) + " " + que + ", at most " +
                               std::to_string(maximo));
    };
    limite("posicionesBloques", posicionesBloques.size(), kMaxPorTipo, "blocks");
    limite("posicionesEnemigos", posicionesEnemigos.size(), kMaxPorTipo, "enemies");
    limite("posicionesTanques", posicionesTanques.size(), kMaxPorTipo, "tanks");
    limite("posicionesGlobos", posicionesGlobos.size(), kMaxPorTipo, "balloons");
    limite("posicionesGrassInteractives", posicionesGrassInteractives.size(), kMaxPorTipo, "grass pieces");
    limite("edgeCollider2DPoints", edgeCollider2DPoints.size(), kMaxPorTipo, "edges");
    limite("posicionesSplineShapes", posicionesSplineShapes.size(), kMaxPorTipo, "shapes");
    limite("posicionesAgua", posicionesAgua.size(), kMaxPorTipo, "ponds");
    // These limits apply to each edge separately, not to the points of all edges together. The
    // string made by At lives until the call returns, so `limite` may read its pointer but must
    // not keep it.
    for (size_t i = 0; i < edgeCollider2DPoints.size(); ++i)
        limite(At("edgeCollider2DPoints", i, "colliderEdges").c_str(), edgeCollider2DPoints[i].colliderEdges.size(),
               kMaxPuntos, "points");
    for (size_t i = 0; i < posicionesSplineShapes.size(); ++i)
        limite(At("posicionesSplineShapes", i, "posiciones").c_str(), posicionesSplineShapes[i].posiciones.size(),
               kMaxPuntos, "points");
}

void NivelesSo::Validate(std::vector<std::string>& problems) const {
    ValidateCantidades(problems);
    // The camera reads the zoom as 100 (narrowest view) to 118 (widest); anything else is a
    // level drawn for another camera.
    if (!(sizeCamera >= kSizeCameraMin && sizeCamera <= kSizeCameraMax))
        problems.push_back("sizeCamera: " + Numero(sizeCamera) + " is not a zoom of 100..118");
    ValidateHinges(posicionesBloques, problems);
    ValidateShapes(posicionesSplineShapes, problems);
    ValidateAgua(posicionesAgua, problems);
    if (posicionesObjectosExtras.size() > static_cast<size_t>(kMaxColeccionables)) {
        problems.push_back("posicionesObjectosExtras: " + std::to_string(posicionesObjectosExtras.size()) +
                           " collectibles, at most " + std::to_string(kMaxColeccionables));
    }
    for (size_t i = 0; i < posicionesPersonajes.size(); ++i) {
        // The type is compared as a number, since an enum variable can hold a value that matches
        // none of its names. Both ends are tested, so a negative type is reported too.
        const int tipo = static_cast<int>(posicionesPersonajes[i].tipoPersonaje);
        if (tipo < 0 || tipo >= kTiposDePersonaje)
            problems.push_back(At("posicionesPersonajes", i, "tipoPersonaje") + ": " + std::to_string(tipo) +
                               " is not a character type (0.." + std::to_string(kTiposDePersonaje - 1) + ")");
    }
}

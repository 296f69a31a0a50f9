#include "app/GameDataCheck.h"

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "actors/PoolPersonajeSO.h"
#include "ads/AjustesAnuncios.h"
#include "app/MapsCheck.h"
#include "content/SpritesInterfaz.h"
#include "level/ComprobadorNiveles.h"
#include "level/LevelManagerSO.h"
#include "persistence/Datos1Juegos.h"
#include "persistence/Datos2Juegos.h"
#include "persistence/Datos3Juegos.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/storage/Files.h"

namespace {

constexpr int kVariantes = 2;

std::string Carpeta(int variante) { return "juego" + std::to_string(variante + 1); }

// The roster's instance count, from the variant's roster (`_cantidadInstancias`, 8 when left
// out); -1 when the variant has no roster. Read from the loaded assets: scanning the folder's
// files again would parse every level a second time at each start.
int InstanciasRoster(const engine::AssetDatabase& database, const std::string& carpeta) {
    const std::string prefijo = carpeta + "/";
    int instancias = -1;
    database.ForEach([&](const engine::DataAsset& asset) {
        const auto* roster = dynamic_cast<const PoolPersonajeSO*>(&asset);
        if (roster && instancias < 0 && asset.Name().starts_with(prefijo)) instancias = roster->_cantidadInstancias;
    });
    return instancias;
}

// Each record's file name is plain (the records' own Validate) and no two records share one:
// a second record would overwrite the first's progress at its first save.
void NombresDeGuardado(const engine::AssetDatabase& database, std::vector<engine::AssetError>& faltas) {
    std::map<std::string, std::string> duenos{{Datos1Juegos::kNombreArchivo, "the shared record"},
                                              {"prefs.json", "the preferences"}};
    database.ForEach([&](const engine::DataAsset& asset) {
        std::string nombre;
        if (const auto* d2 = dynamic_cast<const Datos2Juegos*>(&asset))
            nombre = d2->NombreArchivo();
        else if (const auto* d3 = dynamic_cast<const Datos3Juegos*>(&asset))
            nombre = d3->NombreArchivo();
        else
            return;
        std::vector<std::string> propias;
        asset.Validate(propias);
        for (std::string& p : propias)
            if (p.starts_with("_nombreArchivo")) faltas.push_back({asset.File(), "", std::move(p)});
        if (nombre.empty()) return;
        auto [it, nuevo] = duenos.emplace(nombre, asset.File());
        if (!nuevo)
            faltas.push_back(
                {asset.File(), "_nombreArchivo", "'" + nombre + "' is also the save file of " + it->second});
    });
}

// A picture cut short still states its size in its header and is taken, to fail only when it is
// first drawn; an SVG file ends with its closing tag.
void ImagenesCortadas(const std::filesystem::path& sprites, std::vector<engine::AssetError>& faltas) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(sprites, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        auto texto = engine::Files::ReadAll(it->path());
        const std::string archivo = "sprites/" + it->path().lexically_relative(sprites).generic_string();
        if (!texto) {
            faltas.push_back({archivo, "", texto.error()});
            continue;
        }
        const size_t fin = texto->find_last_not_of(" \t\r\n");
        if (fin == std::string::npos || fin < 5 || texto->compare(fin - 5, 6, "</svg>") != 0)
            faltas.push_back({archivo, "", "cut short: it does not end with </svg>"});
    }
}

// The advertisement's card is named by a setting, a plain string no loader resolves: a missing
// picture would show as an empty card.
void TarjetaDelAnuncio(const engine::AssetDatabase& database, const std::filesystem::path& sprites,
                       std::vector<engine::AssetError>& faltas) {
    database.ForEach([&](const engine::DataAsset& asset) {
        const auto* ajustes = dynamic_cast<const AjustesAnuncios*>(&asset);
        if (!ajustes || ajustes->_spriteTarjeta.empty()) return;
        const std::string& nombre = ajustes->_spriteTarjeta;
        std::error_code ec;
        if (std::filesystem::is_regular_file(sprites / (nombre + ".svg"), ec) ||
            std::filesystem::is_regular_file(sprites / (nombre + ".png"), ec))
            return;
        faltas.push_back({asset.File(), "_spriteTarjeta", "no picture '" + nombre + "' (.svg or .png) in the sprites folder"});
    });
}

}  // namespace

std::vector<engine::AssetError> CheckGameData(const engine::AssetDatabase& database,
                                              const std::filesystem::path& assets, int variant, int* levels) {
    std::vector<engine::AssetError> faltas;
    int niveles = 0;
    bool alguno = false;
    for (int v = 0; v < kVariantes; ++v) {
        if (variant >= 0 && v != variant) continue;
        const std::string nombre = Carpeta(v) + "/LevelManagerSO";
        const auto* catalogo = database.Get<LevelManagerSO>(nombre);
        if (!catalogo) {
            if (variant >= 0) faltas.push_back({"data/" + nombre + ".json", "", "no level catalogue for this variant"});
            continue;
        }
        alguno = true;
        niveles += static_cast<int>(catalogo->nivelesSo.size());
        auto propias =
            ComprobadorNiveles::Comprobar(database, *catalogo, InstanciasRoster(database, Carpeta(v)));
        faltas.insert(faltas.end(), propias.begin(), propias.end());
        CheckMaps(database, Carpeta(v), *catalogo, faltas);
    }
    if (!alguno && variant < 0) faltas.push_back({"data/", "", "no level catalogue (juego1/LevelManagerSO.json)"});
    NombresDeGuardado(database, faltas);
    ImagenesCortadas(assets / "sprites", faltas);
    TarjetaDelAnuncio(database, assets / "sprites", faltas);
    for (engine::AssetError& f : content::SpritesInterfaz::Comprobar(assets / "sprites")) faltas.push_back(std::move(f));
    if (levels) *levels = niveles;
    return faltas;
}

namespace {

// A fault as its Validate line read ("field: message" or the message alone), whichever check
// reported it.
std::pair<std::string, std::string> LineaDeFalta(const engine::AssetError& falta) {
    return {falta.file, falta.field.empty() ? falta.message : falta.field + ": " + falta.message};
}

}  // namespace

void AddAssetFaults(const engine::AssetDatabase& database, int variant, std::vector<engine::AssetError>& problems) {
    std::set<std::pair<std::string, std::string>> dichas;
    for (const engine::AssetError& p : problems) dichas.insert(LineaDeFalta(p));
    const std::string otra = variant >= 0 ? "data/" + Carpeta(1 - variant) + "/" : std::string();
    for (engine::AssetError& falta : database.Validate()) {
        if (!otra.empty() && falta.file.starts_with(otra)) continue;
        if (dichas.insert(LineaDeFalta(falta)).second) problems.push_back(std::move(falta));
    }
}

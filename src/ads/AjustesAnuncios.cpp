/*
 * Reads the advertising settings from an asset and reports an empty ad-unit id or unusable
 * durations as problems.
 */
#include "ads/AjustesAnuncios.h"

#include "platform/assets/AssetReader.h"

void AjustesAnuncios::Load(engine::AssetReader& reader) {
    reader.Field("_idBloqueRecompensa", _idBloqueRecompensa);
    reader.Field("_segundosCarga", _segundosCarga);
    reader.Field("_segundosCuentaAtras", _segundosCuentaAtras);
    reader.Field("_cargasFallan", _cargasFallan);
    reader.Field("_spriteTarjeta", _spriteTarjeta);
    reader.Field("_titulo", _titulo);
    reader.Field("_lema", _lema);
}

void AjustesAnuncios::Validate(std::vector<std::string>& problems) const {
    if (_idBloqueRecompensa.empty()) problems.push_back("_idBloqueRecompensa: the rewarded ad-unit id is empty");
    // The negated comparison also catches NaN, which a plain test for less than 0 would let
    // through. 0 passes and -1 is reported.
    if (!(_segundosCarga >= 0.0f)) problems.push_back("_segundosCarga: not a number of seconds (0 or more)");
    if (!(_segundosCuentaAtras >= 0.0f)) problems.push_back("_segundosCuentaAtras: not a number of seconds (0 or more)");
}

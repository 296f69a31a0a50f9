/*
 * Loads two web addresses and reports each one that fails a shared https format check.
 */
#include "menus/AjustesPrivacidad.h"

#include "platform/assets/AssetReader.h"

void AjustesPrivacidad::Load(engine::AssetReader& reader) {
    reader.Field("_terminosDeServicio", _terminosDeServicio);
    reader.Field("_politicaPrivacidad", _politicaPrivacidad);
}

void AjustesPrivacidad::Validate(std::vector<std::string>& problems) const {
    if (!DireccionSegura(_terminosDeServicio)) problems.push_back("_terminosDeServicio: an https address");
    if (!DireccionSegura(_politicaPrivacidad)) problems.push_back("_politicaPrivacidad: an https address");
}

bool AjustesPrivacidad::DireccionSegura(const std::string& url) {
    constexpr std::string_view kEsquema = "https://";
    if (!url.starts_with(kEsquema) || url.size() == kEsquema.size()) return false;
    // No spaces or control characters: the address goes to the desktop as it is.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ') return false;
    return url[kEsquema.size()] != '/';
}

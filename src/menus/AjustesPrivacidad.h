#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {
class AssetReader;
}

// The two pages the consent panel opens in the system browser. Settings, not code: they change
// with the publisher's site. Only https addresses are accepted.
class AjustesPrivacidad : public engine::DataAsset {
public:
    std::string _terminosDeServicio;  // the terms of service
    std::string _politicaPrivacidad;  // the privacy policy

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // Whether `url` may be opened: an https address with a host.
    static bool DireccionSegura(const std::string& url);
};

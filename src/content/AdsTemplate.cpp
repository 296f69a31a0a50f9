/*
 * Adds the ads service to the engine and registers an "Ads" template; cloning it installs a local
 * rewarded-ad provider filled from the settings asset, then creates the object carrying AdsSo.
 */
#include "content/AdsTemplate.h"

#include <memory>

#include "ads/AdsSo.h"
#include "ads/AjustesAnuncios.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/LocalRewardedAds.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace content {
namespace {

engine::LocalRewardedAdsDef AnuncioLocal(const AjustesAnuncios* ajustes) {
    engine::LocalRewardedAdsDef def;
    // Without settings the definition keeps its own defaults, so a provider can still be built.
    if (!ajustes) return def;
    def.loadSeconds = ajustes->_segundosCarga;
    def.countdownSeconds = ajustes->_segundosCuentaAtras;
    def.loadsFail = ajustes->_cargasFallan;
    def.cardSprite = ajustes->_spriteTarjeta;
    def.title = ajustes->_titulo;
    def.tagline = ajustes->_lema;
    return def;
}

}  // namespace

void RegisterAdsTemplate(engine::Engine& engine) {
    engine.AddService<engine::AdsService>();
    // The engine is captured by reference and must outlive this template. A provider already set
    // is kept, so cloning again does not replace it.
    engine.GetTemplates().Register("Ads", [&engine](engine::Scene& scene, engine::Transform* parent) {
        const auto* ajustes = engine.GetAssets().Get<AjustesAnuncios>("AjustesAnuncios");
        // The settings have loaded by the time the start-up clones the template.
        if (auto* ads = engine::AdsService::Of(engine); ads && !ads->Provider())
            ads->SetProvider(std::make_unique<engine::LocalRewardedAds>(engine, AnuncioLocal(ajustes)));
        engine::GameObject* o = scene.CreateObject("Ads", parent);
        // Runs even when no provider was installed above.
        o->AddComponent<AdsSo>()->_ajustes = ajustes;
        return o;
    });
}

}  // namespace content

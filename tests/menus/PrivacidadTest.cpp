/*
 * Drives the consent component through a small scene built in memory: first without stored
 * consent, then accepting, then loading the scene again. A counting advertising provider shows
 * that its start follows the acceptance. One engine lives through both loads, so the preference
 * written by accepting is what the second load finds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdsSo.h"
#include "menus/UIMenuPrivacidad.h"
#include "platform/ads/AdsService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// A network that only counts its starts.
class AnunciosDePrueba : public engine::RewardedAds {
public:
    int iniciados = 0;
    void Initialize(Initialized) override { ++iniciados; }
    void Load(const std::string&, Loaded) override {}
    bool CanShow(engine::AdHandle) const override { return false; }
    void Show(engine::AdHandle, Rewarded, Closed) override {}
    void Destroy(engine::AdHandle) override {}
};

// The consent panel and the main panel, both built shown, under one UIMenuPrivacidad.
struct EscenaPrivacidad {
    // These pointers are borrowed from the scene and written afresh each time the scene builder
    // runs, so after the second load they mean the new objects.
    engine::GameObject* panel = nullptr;
    engine::GameObject* menu = nullptr;
    UIMenuPrivacidad* ui = nullptr;
};

TEST(UIMenuPrivacidadTest, ShowsExactlyOneOfThePanelsAndAcceptingStartsTheAdvertisingWhenThereIsOne) {
    engine::Engine engine;
    EscenaPrivacidad e;
    engine.GetScenes().Register(0, "S", [&](engine::Scene& s) {
        e.panel = s.CreateObject("PanelPrivacidad");
        e.menu = s.CreateObject("MenuPrincipal");
        engine::GameObject* o = s.CreateObject("UIMenuPrivacidad");
        // Kept inactive until both panels are assigned, so code that runs on activation does not
        // meet null pointers.
        o->SetActive(false);
        e.ui = o->AddComponent<UIMenuPrivacidad>();
        e.ui->_panelPrivacidad = e.panel;
        e.ui->_menuPrinciapl = e.menu;
        o->SetActive(true);
    });
    ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(e.panel->ActiveSelf());
    EXPECT_FALSE(e.menu->ActiveSelf()) << "the main panel is hidden, not left as built";

    auto owned = std::make_unique<AnunciosDePrueba>();
    // Taken before the provider is moved into the service; the count is read through this
    // reference afterwards.
    AnunciosDePrueba& anuncios = *owned;
    engine.AddService<engine::AdsService>().SetProvider(std::move(owned));
    AdsSo::ResetStatics();
    engine.GetScenes().Persistent().CreateObject("Ads")->AddComponent<AdsSo>();
    EXPECT_EQ(anuncios.iniciados, 0) << "nothing starts before consent";
    e.ui->BotonAceptarPrivacidad();
    EXPECT_EQ(anuncios.iniciados, 1);
    EXPECT_EQ(engine.GetPrefs().GetInt(UIMenuPrivacidad::privacidad), 1);
    EXPECT_FALSE(e.panel->ActiveSelf());
    EXPECT_TRUE(e.menu->ActiveSelf());
    AdsSo::ResetStatics();

    // The scene again: consent given, the consent panel is hidden whatever it was built as.
    ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
    // The panels were built anew and shown, so their state here comes from the stored preference.
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(e.panel->ActiveSelf());
    EXPECT_TRUE(e.menu->ActiveSelf());
}

}  // namespace

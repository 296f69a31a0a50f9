/*
 * Runs the local advertisement through the ads service: install it as provider, load, show, then
 * press its on-screen buttons. The callbacks add words to one log, which the tests compare in
 * order. Time moves only when a helper steps the engine by frames of 0.1 s. Instalar has to come
 * first, since it sets the pointers the tests and other helpers use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdsService.h"
#include "platform/ads/LocalRewardedAds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace {

// The local advertisement through the service, as the game uses it, with what it reported.
class LocalRewardedAdsTest : public ::testing::Test {
protected:
    // The service takes ownership of the provider, so the raw pointer is taken before the move
    // leaves the unique_ptr null.
    void Instalar(float carga, float cuenta, bool fallan = false) {
        engine::LocalRewardedAdsDef def;
        def.loadSeconds = carga;
        def.countdownSeconds = cuenta;
        def.loadsFail = fallan;
        auto owned = std::make_unique<engine::LocalRewardedAds>(engine, def);
        local = owned.get();
        ads = &engine.AddService<engine::AdsService>();
        ads->SetProvider(std::move(owned));
    }
    void Segundos(float s) {
        // Adding 0.5 rounds to the nearest frame: 0.6 s gives 6.5, cut to 6 frames, even if the
        // product falls just below 6.
        for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) engine.Frame(0.1f);
    }
    engine::AdHandle Cargar() {
        engine::AdHandle cargado = engine::kNoAd;
        // The callback writes to a local by reference, so it has to run before this helper
        // returns; the one second below outlasts the load times used here.
        ads->Load("bloque", [this, &cargado](engine::AdHandle ad, const std::string& error) {
            cargado = ad;
            log.push_back(error.empty() ? "loaded" : "failed");
        });
        Segundos(1.0f);
        return cargado;
    }
    void Mostrar(engine::AdHandle ad) {
        ads->Show(ad, [this] { log.push_back("reward"); }, [this] { log.push_back("closed"); });
    }
    void Pulsar(const char* nombre) {
        engine::GameObject* o = engine.GetScenes().Persistent().Find(std::string("AnuncioLocal/") + nombre);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(o && o->ActiveInHierarchy()) << nombre;
        o->GetComponent<engine::Button>()->Click();
        engine.Frame(0.1f);
    }

    engine::Engine engine;
    engine::AdsService* ads = nullptr;
    engine::LocalRewardedAds* local = nullptr;
    std::vector<std::string> log;
};

TEST_F(LocalRewardedAdsTest, TheRewardComesOnlyAfterTheCountdownOnUnscaledTimeAndOnce) {
    Instalar(0.5f, 3.0f);
    const engine::AdHandle ad = Cargar();
    ASSERT_NE(ad, engine::kNoAd);
    EXPECT_TRUE(ads->CanShow(ad));
    engine.GetTime().SetTimeScale(0.0f);  // a shop has stopped the game
    Mostrar(ad);
    EXPECT_TRUE(local->Showing());
    EXPECT_FALSE(ads->CanShow(ad)) << "an advertisement is shown once";
    // At 2.5 s of 3 there is no reward yet; 0.6 s more brings it to 3.1 s, just past the end.
    Segundos(2.5f);
    EXPECT_EQ(log, std::vector<std::string>{"loaded"});
    Segundos(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "reward"}));
    Pulsar("BotonCerrarAnuncio");
    EXPECT_FALSE(local->Showing());
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "reward", "closed"}));
    Mostrar(ad);
    EXPECT_FALSE(local->Showing());
}

TEST_F(LocalRewardedAdsTest, SkippingDuringTheCountdownClosesWithoutAReward) {
    Instalar(0.0f, 3.0f);
    Mostrar(Cargar());
    Segundos(1.0f);
    Pulsar("BotonSaltarAnuncio");
    // Runs well past the end of the 3 s countdown, so one still going after the skip would log a
    // reward.
    Segundos(4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(LocalRewardedAdsTest, LoadsSetToFailAnswerWithAnError) {
    Instalar(0.2f, 3.0f, true);
    EXPECT_EQ(Cargar(), engine::kNoAd);
    EXPECT_EQ(log, std::vector<std::string>{"failed"});
}

}  // namespace

/*
 * Loads a rewarded advertisement, shows it and pays its reward in coins. Initialize leads to the
 * service's ready callback, then to Reward, whose load callback stores the handle that ShowReward
 * uses. _mostrados numbers the showings and _recompensaPendiente says whether the current one may
 * still pay. The service's callbacks hold a Ref and check it first, because they can arrive after
 * this object is gone.
 */
#include "ads/AdsSo.h"

#include <nlohmann/json.hpp>

#include "ads/AjustesAnuncios.h"
#include "audio/AudioManagerSO.h"
#include "platform/storage/Preferences.h"
#include "persistence/DatosSO.h"
#include "persistence/SumaSaldo.h"
#include "platform/ads/AdsService.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HudCoins.h"

namespace {

void LogAd(const char* estado) { engine::LogEvent("ad", {{"state", estado}}); }

}  // namespace

void AdsSo::Awake() {
    // A duplicate leaves before it touches adsSo or starts the service, and OnDestroy likewise
    // ignores it, so the first instance keeps its pointer and its advertisement.
    if (adsSo && adsSo != this) {
        GetEngine().Destroy(&gameObject());
        return;
    }
    adsSo = this;
    GetEngine().GetScenes().DontDestroyOnLoad(gameObject());
    // A missing preference reads as 0, so nothing starts until Initialize is called on acceptance.
    if (GetEngine().GetPrefs().GetInt(kPrivacidad, 0) == 1) Initialize();
}

void AdsSo::OnDestroy() {
    if (adsSo != this) return;
    adsSo = nullptr;
    if (auto* ads = engine::AdsService::Of(gameObject())) ads->Destroy(_rewardedAd);
}

const std::string& AdsSo::IdBloque() const {
    // Static because the function returns a reference, which must stay valid after the call when
    // there are no settings.
    static const std::string kSinId;
    return _ajustes ? _ajustes->_idBloqueRecompensa : kSinId;
}

void AdsSo::Initialize() {
    auto* ads = engine::AdsService::Of(gameObject());
    // The flag is set only once a service is found, so a call made without one can be repeated
    // later.
    if (_iniciando || !ads) return;
    _iniciando = true;
    engine::Ref<AdsSo> self = this;
    ads->Initialize([self] {
        if (AdsSo* a = self.Get()) a->OnSdkInitializedEvent();
    });
}

void AdsSo::OnSdkInitializedEvent() {
    // A second ready report would otherwise throw away the held advertisement and load another.
    if (_iniciado) return;
    _iniciado = true;
    LogAd("initialized");
    Reward();
}

void AdsSo::Reward() {
    auto* ads = engine::AdsService::Of(gameObject());
    if (!ads || !_iniciado) return;
    ads->Destroy(_rewardedAd);
    // Cleared at once so that ShowReward, while the load is under way, sees no advertisement
    // instead of the handle just destroyed.
    _rewardedAd = engine::kNoAd;
    engine::Ref<AdsSo> self = this;
    ads->Load(IdBloque(), [self](engine::AdHandle ad, const std::string& error) {
        if (AdsSo* a = self.Get()) a->AdLoadCallbackReward(ad, error);
    });
}

void AdsSo::AdLoadCallbackReward(engine::AdHandle ad, const std::string& error) {
    // A failed load leaves the held handle alone and is not retried here; ShowReward asks again
    // when it has nothing to show.
    if (ad == engine::kNoAd || !error.empty()) {
        engine::LogEvent("ad", {{"state", "load_failed"}, {"error", error}});
        return;
    }
    // A load that ends after a newer one was asked for still gives the one to keep: the
    // newest arrival. The one it replaces is let go.
    if (auto* ads = engine::AdsService::Of(gameObject()); ads && _rewardedAd != ad) ads->Destroy(_rewardedAd);
    _rewardedAd = ad;
    LogAd("loaded");
}

void AdsSo::ShowReward() {
    auto* ads = engine::AdsService::Of(gameObject());
    // Before consent there is no service to ask.
    if (!ads || !_iniciado) return;
    if (_rewardedAd == engine::kNoAd || !ads->CanShow(_rewardedAd)) {
        Reward();
        return;
    }
    // Both callbacks carry this number. If showing 1 reports its reward after showing 2 has begun,
    // 1 no longer equals _mostrados and nothing is paid.
    const int mostrado = ++_mostrados;
    _recompensaPendiente = true;
    engine::Ref<AdsSo> self = this;
    LogAd("shown");
    ads->Show(
        _rewardedAd,
        [self, mostrado] {
            if (AdsSo* a = self.Get()) a->OnRewardedAdReceivedRewardEvent(mostrado);
        },
        [self, mostrado] {
            if (AdsSo* a = self.Get()) a->OnRewardedAdClosed(mostrado);
        });
}

void AdsSo::OnRewardedAdReceivedRewardEvent(int mostrado) {
    // Once per shown advertisement, and only while it is the one on screen.
    if (mostrado != _mostrados || !_recompensaPendiente) return;
    // Cleared before paying, so a repeated report for the same showing stops at the check above.
    _recompensaPendiente = false;
    GetEngine().GetTime().SetTimeScale(1.0f);
    // A reference, so the sum below changes the stored balance itself; that has to happen before
    // the HUD refresh and GuardarDatos1.
    std::int32_t& coins = DatosSO::Datos1Juegos().Data1().Coins();
    coins = SumaSaldo(coins, kRecompensaCoins);
    if (HudCoins* hud = HudCoins::hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionCoins();
    }
    DatosSO::GuardarDatos1();
    AudioManagerSO::AudiosUI(2);
    engine::LogEvent("ad", {{"state", "reward"}, {"coins", coins}});
}

void AdsSo::OnRewardedAdClosed(int mostrado) {
    // A late close from an earlier showing must not cancel the reward of the current one.
    if (mostrado == _mostrados) _recompensaPendiente = false;
    LogAd("closed");
}

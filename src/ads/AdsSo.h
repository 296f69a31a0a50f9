#pragma once

#include <cstdint>
#include <string>

#include "platform/ads/RewardedAds.h"
#include "platform/core/Behaviour.h"

class AjustesAnuncios;

// The rewarded advertising of the run. It sits on the "Ads" template, cloned once at start-up;
// the first instance publishes itself in `adsSo` and survives every scene change, a later one
// removes itself. Nothing is loaded or shown before the player accepts the privacy terms: then
// the service starts, one advertisement is kept loaded, the shop's button shows it, and the
// player gets 50 coins, saved at once, when the service reports the reward earned.
//
// It speaks to the advertising network only through engine::AdsService, whose callbacks arrive
// on the frame loop. It trusts no more of them than it must: a reward reported twice, late or
// after the close grants once per shown advertisement at most.
class AdsSo : public engine::Behaviour {
public:
    static inline AdsSo* adsSo = nullptr;
    static constexpr std::int32_t kRecompensaCoins = 50;
    // The preference the privacy screen sets to 1 once the terms are accepted.
    static constexpr const char* kPrivacidad = "Privacidad";

    // Authored.
    const AjustesAnuncios* _ajustes = nullptr;  // the rewarded ad-unit id

    // Starts the advertising service (at creation when consent is stored, and on acceptance).
    // Once per run; later calls do nothing.
    void Initialize();
    // The service is ready: loads the first advertisement.
    void OnSdkInitializedEvent();
    // Loads a fresh advertisement, letting go of the one held.
    void Reward();
    // A load ended: keeps `ad` when it arrived.
    void AdLoadCallbackReward(engine::AdHandle ad, const std::string& error);
    // The shop's button: shows the held advertisement when it can be shown, else starts a load.
    void ShowReward();
    // The player earned the reward of the advertisement shown `mostrado`-th this run.
    void OnRewardedAdReceivedRewardEvent(int mostrado);
    // The advertisement shown `mostrado`-th was dismissed.
    void OnRewardedAdClosed(int mostrado);

    engine::AdHandle RewardedAd() const { return _rewardedAd; }
    bool Iniciado() const { return _iniciado; }

    static void ResetStatics() { adsSo = nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const std::string& IdBloque() const;

    engine::AdHandle _rewardedAd = engine::kNoAd;
    bool _iniciando = false;  // Initialize has been called
    bool _iniciado = false;   // the service said it is ready
    int _mostrados = 0;       // advertisements shown this run
    bool _recompensaPendiente = false;  // the one on screen may still grant
};

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/RewardedAds.h"
#include "platform/core/Object.h"

namespace engine {

class Button;
class Engine;
class GameObject;
class Text;

// What the local advertisement shows and how long it takes. Settings of the game's data, so
// that a script can try a quick load, a slow one, or loads that fail.
struct LocalRewardedAdsDef {
    float loadSeconds = 0.5f;       // from Load to the advertisement being ready
    float countdownSeconds = 5.0f;  // shown for this long before the reward is earned
    bool loadsFail = false;         // every load ends in an error instead
    std::string cardSprite;         // the picture of the advertised game (empty: none)
    std::string title;              // its name, over the picture
    std::string tagline;            // a line under the picture
};

// The provider of a build with no advertising network: it advertises the studio's own other
// game. A load is ready after `loadSeconds`; a shown advertisement covers the whole screen,
// over every interface and the scene curtain, and counts down on unscaled time (a shop may have
// stopped the game's time) with a skip control that closes it at once, reward lost. At zero the
// reward is earned and the skip control gives way to a close control. Closing calls `closed`.
// An advertisement can be shown once. Everything happens on the frame loop, in Tick.
class LocalRewardedAds : public RewardedAds {
public:
    // The pictures the card's own screen draws besides the advertised game's: the countdown's
    // badge, the skip button's pill and the close button. The game checks them at start.
    static constexpr std::array<std::string_view, 3> kSprites{"ui/badge", "ui/counter", "ui/button_close"};

    LocalRewardedAds(Engine& engine, LocalRewardedAdsDef def);
    ~LocalRewardedAds() override;

    void Initialize(Initialized done) override;
    void Load(const std::string& adUnitId, Loaded done) override;
    bool CanShow(AdHandle ad) const override;
    void Show(AdHandle ad, Rewarded rewarded, Closed closed) override;
    void Destroy(AdHandle ad) override;
    void Tick(float unscaledSeconds) override;

    const LocalRewardedAdsDef& Def() const { return def_; }
    // Whether an advertisement covers the screen now.
    bool Showing() const { return showing_ != kNoAd; }

private:
    enum class Estado { Loading, Ready, Shown };
    struct Anuncio {
        AdHandle handle = kNoAd;
        Estado estado = Estado::Loading;
        float restante = 0.0f;  // seconds of loading left
        Loaded loaded;
    };

    Anuncio* Find(AdHandle ad);
    const Anuncio* Find(AdHandle ad) const;
    void BuildScreen();
    void ShowCountdown();
    void Close();

    Engine& engine_;
    LocalRewardedAdsDef def_;
    std::vector<Anuncio> anuncios_;
    AdHandle next_ = 1;
    Initialized initialized_;

    // The advertisement on screen, and what it owes.
    AdHandle showing_ = kNoAd;
    float countdown_ = 0.0f;
    int shownSecond_ = -1;
    bool earned_ = false;
    Rewarded rewarded_;
    Closed closed_;

    // The screen, built at the first show and kept.
    Ref<GameObject> screen_;
    Text* countdownText_ = nullptr;
    Button* skip_ = nullptr;
    Button* close_ = nullptr;
};

}  // namespace engine

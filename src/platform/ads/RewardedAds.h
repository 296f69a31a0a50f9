#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// One advertisement of a provider; 0 is none.
using AdHandle = std::uint32_t;
inline constexpr AdHandle kNoAd = 0;

// What the game needs of a rewarded-advertising network, and all it needs: a phone build puts
// the network's own library behind this interface and nothing above it changes.
//
// The callbacks may be called from any thread, at any time after the call that passed them,
// and a provider may call them more than once or out of order (a reward after the close).
// AdsService hands them to the game on the frame loop only; the game tolerates the rest.
class RewardedAds {
public:
    using Initialized = std::function<void()>;
    // `ad` is kNoAd when the load failed; `error` then says why.
    using Loaded = std::function<void(AdHandle ad, const std::string& error)>;
    using Rewarded = std::function<void()>;
    using Closed = std::function<void()>;

    virtual ~RewardedAds() = default;

    // Starts the network; done once the player has consented. `done` when it is ready.
    virtual void Initialize(Initialized done) = 0;
    // Fetches one rewarded advertisement of the placement `adUnitId`.
    virtual void Load(const std::string& adUnitId, Loaded done) = 0;
    // Whether `ad` can be shown now: loaded, not shown yet, not expired.
    virtual bool CanShow(AdHandle ad) const = 0;
    // Shows `ad` over everything. `rewarded` when the player has earned the reward, `closed`
    // when the advertisement has been dismissed (after a reward or early).
    virtual void Show(AdHandle ad, Rewarded rewarded, Closed closed) = 0;
    // Lets `ad` go; its handle means nothing afterwards.
    virtual void Destroy(AdHandle ad) = 0;

    // Called on the frame loop every frame, with the frame's unscaled seconds: a provider that
    // draws or times its advertisements itself does it here.
    virtual void Tick(float unscaledSeconds) {}
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/RewardedAds.h"
#include "platform/core/Service.h"

namespace engine {

class Engine;
class GameObject;

// The run's rewarded-advertising provider, and the door its callbacks come in by. Every
// callback the provider is given is posted here and run at the start of the next frame, on
// the frame loop: a provider whose network answers on a thread of its own reaches the game
// only there. Without a provider every call does nothing and no callback ever comes.
class AdsService : public Service {
public:
    AdsService() = default;

    static AdsService* Of(const GameObject& object);
    static AdsService* Of(const Engine& engine);

    // Installs the provider (a phone build's network, or the local one). Replaces any before.
    void SetProvider(std::unique_ptr<RewardedAds> provider);
    RewardedAds* Provider() const { return provider_.get(); }

    // The provider's calls, with each callback marshalled onto the frame loop.
    void Initialize(RewardedAds::Initialized done);
    void Load(const std::string& adUnitId, RewardedAds::Loaded done);
    bool CanShow(AdHandle ad) const;
    void Show(AdHandle ad, RewardedAds::Rewarded rewarded, RewardedAds::Closed closed);
    void Destroy(AdHandle ad);

    // Queues `fn` to run on the frame loop. Safe from any thread.
    void Post(std::function<void()> fn);
    // Runs what has been posted, in order; what those calls post waits for the next frame.
    void RunPosted();

    void OnFrameStart(const Time& time) override;

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;
    // Last, so it goes first: a provider's threads stop before the queue they post to.
    std::unique_ptr<RewardedAds> provider_;
};

}  // namespace engine

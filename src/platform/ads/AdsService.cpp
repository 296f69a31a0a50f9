/*
 * Forwards calls to the installed provider and brings its callbacks back to the frame loop. The
 * provider gets wrappers that only queue the real callback. OnFrameStart ticks the provider before
 * it runs the queue, so an answer given inside Tick is run in that same frame.
 */
#include "platform/ads/AdsService.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

AdsService* AdsService::Of(const GameObject& object) { return object.GetEngine().GetService<AdsService>(); }
AdsService* AdsService::Of(const Engine& engine) { return engine.GetService<AdsService>(); }

void AdsService::SetProvider(std::unique_ptr<RewardedAds> provider) { provider_ = std::move(provider); }

void AdsService::Initialize(RewardedAds::Initialized done) {
    if (!provider_) return;
    provider_->Initialize([this, done = std::move(done)] { Post(done); });
}

void AdsService::Load(const std::string& adUnitId, RewardedAds::Loaded done) {
    if (!provider_) return;
    provider_->Load(adUnitId, [this, done = std::move(done)](AdHandle ad, const std::string& error) {
        // The queued call holds its own copy of the error text, since the reference need not
        // outlive the provider's callback.
        Post([done, ad, error] { done(ad, error); });
    });
}

bool AdsService::CanShow(AdHandle ad) const { return provider_ && ad != kNoAd && provider_->CanShow(ad); }

void AdsService::Show(AdHandle ad, RewardedAds::Rewarded rewarded, RewardedAds::Closed closed) {
    if (!provider_) return;
    provider_->Show(
        ad, [this, rewarded = std::move(rewarded)] { Post(rewarded); },
        [this, closed = std::move(closed)] { Post(closed); });
}

void AdsService::Destroy(AdHandle ad) {
    if (provider_ && ad != kNoAd) provider_->Destroy(ad);
}

void AdsService::Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(fn));
}

void AdsService::RunPosted() {
    {
        std::lock_guard lock(mutex_);
        if (posted_.empty()) return;
        running_.swap(posted_);
    }
    // Run outside the lock: a callback may call Post, which takes the same mutex, and a std::mutex
    // cannot be locked twice by one thread.
    for (auto& fn : running_) fn();
    running_.clear();
}

void AdsService::OnFrameStart(const Time& time) {
    if (provider_) provider_->Tick(time.unscaledDeltaTime);
    RunPosted();
}

}  // namespace engine

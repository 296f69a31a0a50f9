#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/tween/TweenService.h"

namespace engine {

Sequence& Sequence::Append(Tween tween) {
    if (TweenService* s = Service()) s->Add(*this, tween, TweenService::Placement::Append, 0.0f);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenService* s = Service()) s->Add(*this, tween, TweenService::Placement::Join, 0.0f);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (TweenService* s = Service()) s->Add(*this, tween, TweenService::Placement::Insert, time);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenService* s = Service()) s->AddInterval(*this, seconds);
    return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    if (TweenService* s = Service()) s->AddCallback(*this, std::max(time, 0.0f), std::move(callback));
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (TweenService* s = Service()) s->AddCallback(*this, -1.0f, std::move(callback));
    return *this;
}

}  // namespace engine

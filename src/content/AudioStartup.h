#pragma once

#include "platform/core/Behaviour.h"

namespace content {

// Starts the game's audio in the first scene: publishes the "AudioManagerSO" asset in
// Awake and starts it before the first frame, once per run. It stands in for the audio
// steps of the game's start-up behaviour until that behaviour is part of the first scene;
// a start-up that has already started the audio finds nothing left to do here.
class AudioStartup : public engine::Behaviour {
public:
    static constexpr int kExecutionOrder = -100;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace content

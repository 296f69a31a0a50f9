#pragma once

// What the start-up needs of the audio manager asset: publishing it as the one audio manager
// of the run, and starting its music and volumes before the first frame. The audio manager
// implements it; the start-up holds the asset by this interface so that it needs nothing else
// of the audio.
class IAudioManagerSo {
public:
    virtual ~IAudioManagerSo() = default;
    // Makes this asset the audio manager every static play call goes to.
    virtual void PublicarAudioManager() = 0;
    // Music and stored volumes; called once per run, before the first frame.
    virtual void IniciarAudioManagerSo() = 0;
};

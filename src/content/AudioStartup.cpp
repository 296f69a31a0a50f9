/*
 * Passes audio start-up through AudioManagerSO's static pointers: Awake looks the asset up and
 * publishes it, and Start relies on that result.
 */
#include "content/AudioStartup.h"

#include "audio/AudioManagerSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace content {

void AudioStartup::Awake() {
    if (AudioManagerSO::audioManagerSO != nullptr) return;
    auto* manager = gameObject().GetScene().GetEngine().GetAssets().Get<AudioManagerSO>("AudioManagerSO");
    if (manager != nullptr) manager->PublicarAudioManager();
}

void AudioStartup::Start() {
    // The manager is still null here if Awake found no asset, so it is tested before the call
    // below.
    if (AudioManagerSO::audioManagerSO == nullptr || AudioManagerSO::audioSourceMusicaFondo != nullptr) return;
    AudioManagerSO::audioManagerSO->IniciarAudioManagerSo();
}

}  // namespace content

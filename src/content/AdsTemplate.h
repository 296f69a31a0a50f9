#pragma once

namespace engine {
class Engine;
}

namespace content {

// The advertising service (with the local provider unless a build installed its own) and the
// "Ads" template the start-up clones: the object of AdsSo, with the settings of
// "AjustesAnuncios".
void RegisterAdsTemplate(engine::Engine& engine);

}  // namespace content

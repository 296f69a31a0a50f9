#include "platform/render/Sprite.h"

#include "platform/render/SpriteLibrary.h"

namespace engine {

void Sprite::Rasterise() const {
    SpriteLibrary* library = library_;
    if (large_) {
        library->DrawLarge(*this);
        return;
    }
    // Cleared first: whatever the library answers, a failed picture is not tried again every frame.
    library_ = nullptr;
    texture_ = library->Rasterise(*this);
}

}  // namespace engine

#include "platform/render/Sprite.h"

#include "platform/render/SpriteLibrary.h"

namespace engine {

void Sprite::Rasterise() const {
    // Cleared first: whatever the library answers, a failed picture is not tried again every frame.
    SpriteLibrary* library = library_;
    library_ = nullptr;
    texture_ = library->Rasterise(*this);
}

}  // namespace engine

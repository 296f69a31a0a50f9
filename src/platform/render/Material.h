#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

// Named float and vector properties that the renderers' effects read (see docs/rendering.md).
// Several renderers share one material, so writing a property changes all of them at once:
// that is how a whole level fades, or all the grass sways together.
//
// A property is addressed by an id, found once by name (PropertyId) and used every frame.
// The built-in properties below have fixed ids; any other name gets a new one on first use.
class Material {
public:
    using Vector4 = std::array<float, 4>;

    // Built-in properties and their defaults.
    static constexpr int kFade = 0;           // "Fade": 0..1, multiplies the alpha; 1
    static constexpr int kTime = 1;           // "Time": the looping time the effects run on; 0
    static constexpr int kHeightOffset = 2;   // "HeightOffset": world units the picture moves up; 0
    static constexpr int kSwayAmount = 3;     // "SwayAmount": world units the top edge swings; 0
    static constexpr int kSwaySpeed = 4;      // "SwaySpeed": swings per unit of Time; 1
    static constexpr int kTextureOffset = 5;  // "TextureOffset": vector; x scrolls along a line, in texture lengths

    explicit Material(std::string name);

    const std::string& Name() const { return name_; }
    // The id of a property, creating it (value 0) when the material does not have it yet.
    int PropertyId(std::string_view property);

    float GetFloat(int id) const { return Valid(id) ? values_[static_cast<size_t>(id)][0] : 0.0f; }
    void SetFloat(int id, float value);
    Vector4 GetVector(int id) const { return Valid(id) ? values_[static_cast<size_t>(id)] : Vector4{}; }
    void SetVector(int id, Vector4 value);
    void SetVector(int id, Vector2 value) { SetVector(id, Vector4{value.x, value.y, 0.0f, 0.0f}); }
    // By name: a lookup, for set-up code.
    float GetFloat(std::string_view property) { return GetFloat(PropertyId(property)); }
    void SetFloat(std::string_view property, float value) { SetFloat(PropertyId(property), value); }

    // The fade clamped to 0..1, as the renderers apply it.
    float Fade() const;

private:
    bool Valid(int id) const { return id >= 0 && static_cast<size_t>(id) < values_.size(); }

    std::string name_;
    std::vector<std::string> names_;
    std::vector<Vector4> values_;
};

}  // namespace engine

/*
 * Stores properties in two parallel lists, where an id is the index into both. Writes to an id
 * outside them are ignored.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) {
    // The order must match the fixed ids in the header, and the defaults below follow the same
    // order.
    names_ = {"Fade", "Time", "HeightOffset", "SwayAmount", "SwaySpeed", "TextureOffset"};
    values_ = {{1, 0, 0, 0}, {}, {}, {}, {1, 0, 0, 0}, {}};
}

int Material::PropertyId(std::string_view property) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == property) return static_cast<int>(i);
    // Both lists grow together, which keeps existing ids valid.
    names_.emplace_back(property);
    values_.push_back({});
    return static_cast<int>(names_.size() - 1);
}

void Material::SetFloat(int id, float value) {
    if (Valid(id)) values_[static_cast<size_t>(id)] = {value, 0.0f, 0.0f, 0.0f};
}

void Material::SetVector(int id, Vector4 value) {
    if (Valid(id)) values_[static_cast<size_t>(id)] = value;
}

float Material::Fade() const { return std::clamp(GetFloat(kFade), 0.0f, 1.0f); }

}  // namespace engine

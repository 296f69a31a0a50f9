#pragma once

#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// What a pool hands out is either a bare scene object or one component of it; these give the
// pool the other side of the pair.
template <class T>
T* InstanceOf(engine::GameObject& object) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return &object;
    else return object.GetComponent<T>();
}

template <class T>
engine::GameObject& GameObjectOf(T& instance) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return instance;
    else return instance.gameObject();
}

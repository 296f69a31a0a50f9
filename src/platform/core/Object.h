#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Base of everything that lives in a scene (objects and their components). It carries a name
// and a life token: a Ref<T> taken from it turns null the moment the object is destroyed, so
// tweens, routines and data assets can hold on to scene things without dangling.
class Object {
public:
    explicit Object(std::string name = {}) : name_(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // False from the end of the frame in which the object was destroyed; a destroyed object is
    // freed right after, so only a Ref may be asked about it later.
    bool IsAlive() const { return static_cast<bool>(life_); }
    const std::shared_ptr<const void>& LifeToken() const { return life_; }

protected:
    // Called by the engine just before the object is freed.
    void EndLife() { life_.reset(); }

private:
    std::string name_;
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

// A weak reference to an Object: Get() is null once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : ptr_(object) {  // NOLINT: implicit on purpose, like a pointer
        if (object) life_ = object->LifeToken();
    }
    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { ptr_ = nullptr; life_.reset(); }
    // True when this refers to the given object, alive or not.
    bool Is(const void* object) const { return ptr_ == object; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine

/*
 * Stores a callable of any fitting type in a fixed buffer and reaches it through a table of
 * function pointers made for that type. The constructor builds the callable and then sets ops_;
 * from then on, calls, copies, moves and destruction go through ops_. The rule throughout is that
 * ops_ is non-null exactly while storage_ holds a live callable.
 */
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// A callable kept inside the object itself, never on the heap: tweens are created and
// recycled during play, so their callbacks must not allocate. A callable whose captures do
// not fit is a compile error; capture a pointer to a larger struct instead.
template <class Signature, std::size_t Capacity = 48>
class InplaceFunction;

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}  // NOLINT: like std::function

    // Its own type is excluded, or copying a non-const InplaceFunction would pick this template
    // and try to wrap the object inside itself.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InplaceFunction(F&& f) {  // NOLINT: implicit on purpose, like std::function
        static_assert(sizeof(D) <= Capacity, "the callable's captures are too large for a tween; capture a pointer");
        static_assert(alignof(D) <= alignof(std::max_align_t), "over-aligned callable");
        // The move constructor and move assignment are noexcept, so a throwing move would end the
        // program.
        static_assert(std::is_nothrow_move_constructible_v<D>, "callables must move without throwing");
        ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
        ops_ = &OpsFor<D>::kOps;
    }

    InplaceFunction(const InplaceFunction& other) { CopyFrom(other); }
    InplaceFunction(InplaceFunction&& other) noexcept { MoveFrom(other); }
    InplaceFunction& operator=(const InplaceFunction& other) {
        // Without this test, self-assignment would destroy the callable before copying it.
        if (this != &other) {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Must hold a callable, since ops_ is not tested here. The const_cast lets a mutable lambda
    // change its captures through a const object.
    R operator()(Args... args) const {
        return ops_->invoke(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from);
        void (*destroy)(void*);
    };
    template <class D>
    struct OpsFor {
        static R Invoke(void* p, Args&&... args) { return (*static_cast<D*>(p))(std::forward<Args>(args)...); }
        static void Copy(void* to, const void* from) { ::new (to) D(*static_cast<const D*>(from)); }
        static void Move(void* to, void* from) { ::new (to) D(std::move(*static_cast<D*>(from))); }
        static void Destroy(void* p) { static_cast<D*>(p)->~D(); }
        // One table for each callable type, shared by its instances, so an object carries a single
        // pointer besides the buffer.
        static constexpr Ops kOps{&Invoke, &Copy, &Move, &Destroy};
    };

    void CopyFrom(const InplaceFunction& other) {
        // Copied before ops_ is set: if the copy throws, ops_ stays null and no destructor runs on
        // an unbuilt callable.
        if (other.ops_) other.ops_->copy(storage_, other.storage_);
        ops_ = other.ops_;
    }
    void MoveFrom(InplaceFunction& other) {
        // Kept in a local because other.Reset() clears other.ops_. The source ends up empty, its
        // moved-from callable destroyed.
        const Ops* ops = other.ops_;
        if (ops) {
            ops->move(storage_, other.storage_);
            other.Reset();
        }
        ops_ = ops;
    }

    alignas(std::max_align_t) unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine

#pragma once

#include "platform/core/Coroutine.h"
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// Waits a routine can co_await. They hold only their duration, so one object can be cached and
// shared by every routine that waits as long.
struct WaitForSeconds {  // scaled game time: stands still while the time scale is 0
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {  // unscaled time
    float seconds = 0.0f;
};
struct NextFrame {};  // resumes in the routine phase of the next frame

using RoutineId = std::uint32_t;  // 0 means no routine

// The return type of a routine (a C++20 coroutine):
//
//     engine::Routine Blink() { co_await engine::WaitForSeconds{0.2f}; ... }
//     behaviour.StartRoutine(Blink());
//
// A routine may co_await another Routine: the inner one runs at once and the outer one goes on
// when it has returned. Coroutine frames come from a free-list pool, so starting routines in
// play does not reach the general heap once the pool is warm.
class Routine {
public:
    enum class WaitKind : std::uint8_t { None, Scaled, Unscaled, Frame };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0.0f;
        co::coroutine_handle<promise_type> child{};       // the routine this one awaits
        co::coroutine_handle<promise_type> continuation{};  // the routine awaiting this one
        std::exception_ptr exception{};

        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept {
                if (auto parent = h.promise().continuation) return parent;
                return co::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* self;
            WaitKind kind;
            float seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(co::coroutine_handle<promise_type>) noexcept {
                self->wait = kind;
                self->seconds = seconds;
            }
            void await_resume() noexcept { self->wait = WaitKind::None; }
        };
        WaitAwaiter await_transform(const WaitForSeconds& w) { return {this, WaitKind::Scaled, w.seconds}; }
        WaitAwaiter await_transform(const WaitForSecondsRealtime& w) { return {this, WaitKind::Unscaled, w.seconds}; }
        WaitAwaiter await_transform(NextFrame) { return {this, WaitKind::Frame, 0.0f}; }

        struct ChildAwaiter {
            promise_type* self;
            co::coroutine_handle<promise_type> inner;
            bool await_ready() const noexcept { return !inner || inner.done(); }
            co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept {
                self->child = inner;
                inner.promise().continuation = h;
                return inner;
            }
            void await_resume() {
                self->child = {};
                std::exception_ptr e = inner ? inner.promise().exception : nullptr;
                if (inner) inner.destroy();
                if (e) std::rethrow_exception(e);
            }
        };
        ChildAwaiter await_transform(Routine&& inner) { return {this, inner.Release()}; }

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

}  // namespace engine

#pragma once
// The coroutine library names, in one place. Older standard libraries (the one the WebAssembly
// compiler ships among them) carry them only as std::experimental; the compiler finds the
// promise machinery there by itself, so the rest of the code only needs these aliases.

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::co
#endif

#pragma once
// The one place that names the coroutine header. The web toolchain only ships the experimental
// header, so everything else spells coroutine types as engine::coro::...

#if __has_include(<coroutine>) && !defined(LUMORA_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#else
#error "No coroutine support in this toolchain"
#endif

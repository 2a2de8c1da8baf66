#pragma once
// The coroutine types the routines are built on. A standard library that has them only
// as the coroutines TS (libc++ 14, which the browser build compiles against) gives them from
// <experimental/coroutine>; the language feature is the same.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace engine::co
#endif

// ZARVEL_ASSERT: invariants below the point where a call has validated and
// clipped its arguments (a span inside its surface, a blit row inside both
// bitmaps). A failure is a fault in the platform, never in its caller, so
// it stops the program with where it happened. On in debug and sanitizer
// builds; in release builds the condition is not even evaluated.
#pragma once

#if !defined(NDEBUG) || defined(ZARVEL_ASSERTIONS)
#define ZARVEL_ASSERTIONS_ON 1
#else
#define ZARVEL_ASSERTIONS_ON 0
#endif

namespace win::detail {
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);
}  // namespace win::detail

#if ZARVEL_ASSERTIONS_ON
#define ZARVEL_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::win::detail::AssertionFailed(#condition, __FILE__, __LINE__))
#else
#define ZARVEL_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif

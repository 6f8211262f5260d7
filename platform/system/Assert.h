// Checks of our own code's invariants: a broken assumption stops the program at once with its
// place, instead of passing silently. On where SYS_ASSERTS is 1: Debug and the sanitized builds
// (or a file that sets it before its first include). Errors a caller can cause are exceptions.
#pragma once

#if !defined(SYS_ASSERTS)
#if defined(NDEBUG)
#define SYS_ASSERTS 0
#else
#define SYS_ASSERTS 1
#endif
#endif

namespace sys::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line) noexcept;
} // namespace sys::detail

#if SYS_ASSERTS
#define SYS_ASSERT(condition)                                                                                \
    ((condition) ? static_cast<void>(0) : ::sys::detail::AssertFailed(#condition, __FILE__, __LINE__))
#else
// Not evaluated, but still compiled, so a check cannot rot in builds that leave it out.
#define SYS_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif

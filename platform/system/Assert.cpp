#include "system/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace sys::detail {

void AssertFailed(const char* condition, const char* file, int line) noexcept {
    // Straight to stderr: the log's sinks may be what is broken.
    std::fprintf(stderr, "%s:%d: internal check failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace sys::detail

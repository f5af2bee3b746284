// Reporting a broken invariant.
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace win::detail {

void AssertionFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant failed: %s\n", file, line, condition);
  // Flushed first, because abort need not flush open streams and runs no destructors or atexit
  // handlers.
  std::fflush(stderr);
  std::abort();
}

}  // namespace win::detail

// An allocator that keeps freed blocks for the next object of the same type,
// so that pens and brushes, made and deleted many times a paint, are made
// without going to the heap. It hands out one object at a time; anything
// else, and blocks beyond what the pool keeps, go to the heap as usual.
// Under the address sanitizer a kept block is poisoned, so a use after
// deletion is still caught.
#pragma once

#include <cstddef>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#define ZARVEL_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARVEL_POOL_ASAN 1
#endif
#endif

#if defined(ZARVEL_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#define ZARVEL_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZARVEL_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ZARVEL_POOL_POISON(p, n) ((void)(p), (void)(n))
#define ZARVEL_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace win {

template <class T>
class PoolAllocator {
 public:
  using value_type = T;

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}  // NOLINT: rebinding is implicit

  T* allocate(std::size_t n) {
    if (n == 1 && kept_ != 0) {
      void* block = blocks_[--kept_];
      ZARVEL_POOL_UNPOISON(block, sizeof(T));
      return static_cast<T*>(block);
    }
    return std::allocator<T>().allocate(n);
  }

  void deallocate(T* p, std::size_t n) {
    if (n == 1 && kept_ < kKept) {
      ZARVEL_POOL_POISON(p, sizeof(T));
      blocks_[kept_++] = p;
      return;
    }
    std::allocator<T>().deallocate(p, n);
  }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const { return true; }

 private:
  static constexpr std::size_t kKept = 1024;

  // Trivially destructible and constant-initialised, so objects that go
  // late at exit can still give their blocks back.
  static constinit inline void* blocks_[kKept] = {};
  static constinit inline std::size_t kept_ = 0;
};

}  // namespace win

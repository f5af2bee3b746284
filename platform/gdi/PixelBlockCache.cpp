// The per-thread cache of small pixel stores.
#include "platform/gdi/PixelBlockCache.h"

#include "platform/gdi/ObjectPool.h"

namespace win {

namespace {

struct Slot {
  void* block = nullptr;
  std::size_t bytes = 0;
  std::align_val_t alignment{};
};

struct Slots {
  Slot slots[PixelBlockCache::kSlots];
  ~Slots() {
    for (Slot& s : slots) {
      if (!s.block) continue;
      ZARVEL_POOL_UNPOISON(s.block, s.bytes);
      ::operator delete(s.block, s.alignment);
    }
  }
};

Slots& ThreadSlots() {
  thread_local Slots slots;
  return slots;
}

}  // namespace

void* PixelBlockCache::Allocate(std::size_t bytes, std::align_val_t alignment) {
  if (bytes <= kMaxBytes) {
    for (Slot& s : ThreadSlots().slots) {
      if (s.block && s.bytes == bytes && s.alignment == alignment) {
        void* block = s.block;
        s.block = nullptr;
        ZARVEL_POOL_UNPOISON(block, bytes);
        return block;
      }
    }
  }
  return ::operator new(bytes, alignment);
}

void PixelBlockCache::Release(void* block, std::size_t bytes, std::align_val_t alignment) {
  if (!block) return;
  if (bytes <= kMaxBytes) {
    for (Slot& s : ThreadSlots().slots) {
      if (!s.block) {
        ZARVEL_POOL_POISON(block, bytes);  // a use after freeing is still caught
        s = Slot{block, bytes, alignment};
        return;
      }
    }
  }
  ::operator delete(block, alignment);
}

}  // namespace win

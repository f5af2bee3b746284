// Keeps the pixel stores of small bitmaps that were freed, for the next
// bitmap of the same size. A repaint makes and frees the same few small
// bitmaps (masks, work copies) every time; taking their stores from here
// saves the allocator's work, and the heap upkeep that freeing blocks of a
// kilobyte or more sets off.
//
// Each thread keeps its own few blocks, so there is no lock; a block freed
// on another thread than the one that made it simply stays there.
#pragma once

#include <cstddef>
#include <new>

namespace win {

class PixelBlockCache {
 public:
  // Blocks up to this size are kept.
  static constexpr std::size_t kMaxBytes = 64 * 1024;
  // How many each thread keeps.
  static constexpr int kSlots = 8;

  // A block of `bytes` aligned to `alignment`: a kept one of that size, or a
  // new one.
  static void* Allocate(std::size_t bytes, std::align_val_t alignment);
  // Keeps the block for reuse, or frees it when it is large or the cache is
  // full. `bytes` and `alignment` are those it was allocated with.
  static void Release(void* block, std::size_t bytes, std::align_val_t alignment);
};

}  // namespace win

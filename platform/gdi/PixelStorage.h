// Where a bitmap's pixels live and how runs of them are filled.
//
// Large pixel stores start on a page boundary. Two surfaces whose starts
// differ by a few bytes modulo the page size make a row copy from one to
// the other stall: each store looks to the processor as if it might alias a
// load still to come. With every large surface on a page boundary a copy
// between them runs at memcpy speed, wherever the allocator put them. Small
// stores keep a cache-line alignment and waste nothing, and are reused
// through PixelBlockCache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <new>

#include "platform/gdi/PixelBlockCache.h"
#include "platform/gdi/PixelFormat.h"

namespace win {

template <class T>
struct PixelAllocator {
  using value_type = T;
  static constexpr std::size_t kPage = 4096;

  PixelAllocator() = default;
  template <class U>
  PixelAllocator(const PixelAllocator<U>&) {}

  static std::align_val_t AlignmentFor(std::size_t n) {
    return std::align_val_t{n * sizeof(T) >= 4 * kPage ? kPage : 64};
  }
  T* allocate(std::size_t n) { return static_cast<T*>(PixelBlockCache::Allocate(n * sizeof(T), AlignmentFor(n))); }
  void deallocate(T* p, std::size_t n) { PixelBlockCache::Release(p, n * sizeof(T), AlignmentFor(n)); }
  template <class U>
  bool operator==(const PixelAllocator<U>&) const {
    return true;
  }
};

// Sets n pixels to one value with the C library's wide fill, which writes
// whole vector registers (a plain loop of 32-bit stores is several times
// slower on a large surface).
// A run of a few pixels is written here: the call would cost more than the
// stores.
inline void FillPixels(Pixel* out, std::size_t n, Pixel value) {
  constexpr std::size_t kFewPixels = 8;
  if (sizeof(wchar_t) == sizeof(Pixel) && n > kFewPixels) {
    std::wmemset(reinterpret_cast<wchar_t*>(out), static_cast<wchar_t>(value), n);
  } else {
    for (std::size_t i = 0; i < n; ++i) out[i] = value;
  }
}

// Sets n pixels down a column, `stride` pixels apart, four a step: an
// upright edge is most of a frame's pixels that cannot be written a row at
// a time.
inline void FillColumn(Pixel* out, std::ptrdiff_t stride, std::size_t n, Pixel value) {
  for (; n >= 4; n -= 4, out += 4 * stride) {
    out[0] = value;
    out[stride] = value;
    out[2 * stride] = value;
    out[3 * stride] = value;
  }
  for (; n > 0; --n, out += stride) *out = value;
}

}  // namespace win

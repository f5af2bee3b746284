// Copying blocks of stored pixels.
//
// Implementation notes
// - Rows that follow each other with no gap on both sides are one run,
//   copied as one row.
// - A repaint copies short rows (a button face to its window, a small
//   picture in and out of work surfaces). The library memcpy spends more on
//   choosing its method than on moving a row of a few hundred bytes, so
//   rows up to kShortRowBytes are copied here in 32-byte blocks, the last
//   block ending at the row's end (overlapping the one before it rather
//   than finishing byte by byte). Longer rows, and rows under one block, go
//   to memcpy.
// - Where the compiler can make one, the copy has a version for processors
//   with 256-bit registers, picked once when the program loads; elsewhere
//   the same code moves each block as two 128-bit halves.
#include "platform/gdi/PixelCopy.h"

#include <cstring>

#include "platform/Assert.h"

namespace win {

namespace {

constexpr std::size_t kBlockBytes = 32;
constexpr std::size_t kShortRowBytes = 1024;

#if defined(__GNUC__)
// 32 bytes at any address, allowed to alias the pixels it copies.
typedef unsigned char Block __attribute__((vector_size(kBlockBytes), aligned(1), may_alias));

inline void CopyBlockAt(unsigned char* to, const unsigned char* from, std::size_t at) {
  *reinterpret_cast<Block*>(to + at) = *reinterpret_cast<const Block*>(from + at);
}

// One row of [kBlockBytes, kShortRowBytes] bytes.
inline void CopyShortRow(unsigned char* to, const unsigned char* from, std::size_t bytes) {
  if (bytes <= 2 * kBlockBytes) {
    CopyBlockAt(to, from, 0);
    CopyBlockAt(to, from, bytes - kBlockBytes);
    return;
  }
  if (bytes <= 4 * kBlockBytes) {
    CopyBlockAt(to, from, 0);
    CopyBlockAt(to, from, kBlockBytes);
    CopyBlockAt(to, from, bytes - 2 * kBlockBytes);
    CopyBlockAt(to, from, bytes - kBlockBytes);
    return;
  }
  for (std::size_t i = 0; i + 4 * kBlockBytes < bytes; i += 4 * kBlockBytes) {
    CopyBlockAt(to, from, i);
    CopyBlockAt(to, from, i + kBlockBytes);
    CopyBlockAt(to, from, i + 2 * kBlockBytes);
    CopyBlockAt(to, from, i + 3 * kBlockBytes);
  }
  CopyBlockAt(to, from, bytes - 4 * kBlockBytes);
  CopyBlockAt(to, from, bytes - 3 * kBlockBytes);
  CopyBlockAt(to, from, bytes - 2 * kBlockBytes);
  CopyBlockAt(to, from, bytes - kBlockBytes);
}

ZARVEL_WIDE_VECTOR_CLONES
void CopyShortRows(Pixel* to, std::ptrdiff_t toStride, const Pixel* from, std::ptrdiff_t fromStride, std::size_t bytes,
                   int rows) {
  for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
    CopyShortRow(reinterpret_cast<unsigned char*>(to), reinterpret_cast<const unsigned char*>(from), bytes);
}
#define ZARVEL_HAS_SHORT_ROWS 1
#endif

}  // namespace

void CopyPixelRows(Pixel* to, std::ptrdiff_t toStride, const Pixel* from, std::ptrdiff_t fromStride, int n, int rows) {
  ZARVEL_ASSERT(n > 0 && rows > 0);
  std::size_t bytes = static_cast<std::size_t>(n) * sizeof(Pixel);
  if (toStride == n && fromStride == n) {  // one run
    bytes *= static_cast<std::size_t>(rows);
    rows = 1;
  }
#if defined(ZARVEL_HAS_SHORT_ROWS)
  if (bytes >= kBlockBytes && bytes <= kShortRowBytes) {
    CopyShortRows(to, toStride, from, fromStride, bytes, rows);
    return;
  }
#endif
  for (int y = 0; y < rows; ++y, to += toStride, from += fromStride) std::memcpy(to, from, bytes);
}

}  // namespace win

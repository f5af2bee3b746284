// Copying blocks of stored pixels: the rows a verbatim blit moves from one
// surface to another.
#pragma once

#include <cstddef>

#include "platform/gdi/PixelFormat.h"

// Marks a function whose loops move whole vector registers: where the
// compiler can, it is built twice, for processors with 256-bit registers
// and for the rest, and the version is picked once when the program loads.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define ZARVEL_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef ZARVEL_WIDE_VECTOR_CLONES
#define ZARVEL_WIDE_VECTOR_CLONES
#endif

namespace win {

// Copies `rows` rows of n pixels from `from` to `to`, each side stepping by
// its own stride (in pixels) from one row to the next. The two blocks must
// not overlap.
void CopyPixelRows(Pixel* to, std::ptrdiff_t toStride, const Pixel* from, std::ptrdiff_t fromStride, int n, int rows);

}  // namespace win

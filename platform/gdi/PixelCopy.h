// Copying blocks of stored pixels: the rows a verbatim blit moves from one
// surface to another.
#pragma once

#include <cstddef>

#include "platform/gdi/PixelFormat.h"

namespace win {

// Copies `rows` rows of n pixels from `from` to `to`, each side stepping by
// its own stride (in pixels) from one row to the next. The two blocks must
// not overlap.
void CopyPixelRows(Pixel* to, std::ptrdiff_t toStride, const Pixel* from, std::ptrdiff_t fromStride, int n, int rows);

}  // namespace win

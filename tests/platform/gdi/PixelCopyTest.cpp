// Copying blocks of stored pixels: every row length on both sides of the
// block sizes and of the longest row copied in blocks, rows that follow each
// other (one run) and rows with gaps, against a pixel-by-pixel copy, with
// nothing outside the block touched.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/PixelCopy.h"

namespace win {
namespace {

constexpr Pixel kUntouched = 0xA5A5A5;

TEST(CopyPixelRows, MatchesAPixelByPixelCopy) {
  const int lengths[] = {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 75, 255, 256, 257, 300};
  int n = 0;
  for (int length : lengths) {
    for (int gapped = 0; gapped < 2; ++gapped, ++n) {
      std::mt19937 rng(static_cast<unsigned>(n));  // seeded by the case: replayable one by one
      const int rows = 1 + static_cast<int>(rng() % 5);
      const int fromStride = length + (gapped ? 1 + static_cast<int>(rng() % 9) : 0);
      const int toStride = length + (gapped ? static_cast<int>(rng() % 9) : 0);
      const int offset = static_cast<int>(rng() % 3);  // the block need not start on a block boundary
      std::vector<Pixel> from(static_cast<std::size_t>(fromStride * rows + offset));
      for (Pixel& p : from) p = static_cast<Pixel>(rng()) & kPixelMask;
      std::vector<Pixel> to(static_cast<std::size_t>(toStride * rows + offset + 1), kUntouched);
      std::vector<Pixel> expected = to;
      for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < length; ++x)
          expected[static_cast<std::size_t>(offset + y * toStride + x)] = from[static_cast<std::size_t>(offset + y * fromStride + x)];
      }
      CopyPixelRows(to.data() + offset, toStride, from.data() + offset, fromStride, length, rows);
      EXPECT_EQ(to, expected) << "case " << n << ": " << rows << " rows of " << length << ", strides " << fromStride
                              << " -> " << toStride;
    }
  }
}

}  // namespace
}  // namespace win

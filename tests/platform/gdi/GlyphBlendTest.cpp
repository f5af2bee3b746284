// The coverage blend: the branch-free form against BlendText, and whole
// rows against one pixel at a time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/gdi/GlyphBlend.h"

namespace win::text {
namespace {

// The blend without branches agrees with BlendText at every coverage
// (BlendText's result less the top byte, which no surface keeps).
TEST(GlyphBlend, BranchFreeBlendMatchesBlendText) {
  std::mt19937 rng(7);
  for (int n = 0; n < 64; ++n) {
    const Pixel ink = rng() & kPixelMask, under = rng();
    for (int c = 0; c <= 255; ++c) {
      ASSERT_EQ(BlendTextChannels(ink, under, c), BlendText(ink, under, c) & kPixelMask)
          << std::hex << ink << " over " << under << std::dec << " at " << c;
    }
  }
}

// Rows blended at once equal each pixel blended on its own, and a pixel
// with no coverage keeps every bit (its top byte too): blocks of every
// short width (the several-at-a-time part and what is left over) and a few
// rows, strided inside larger buffers, with coverage that has gaps, full
// runs and every value between. Seeded by case number; ZARVEL_CASE=<n>
// replays one.
TEST(GlyphBlend, RowsBlendAsEachPixelOnItsOwn) {
  const char* only = std::getenv("ZARVEL_CASE");
  for (int n = only ? std::atoi(only) : 0; n < (only ? std::atoi(only) + 1 : 500); ++n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    const std::size_t width = rng() % 20, rows = 1 + rng() % 4;
    const std::size_t pixelStride = width + rng() % 3, coverageStride = width + rng() % 3;
    std::vector<std::uint8_t> coverage(coverageStride * rows);
    std::vector<Pixel> pixels(pixelStride * rows + 2), expected;
    for (auto& c : coverage) {
      const unsigned pick = rng() % 4;
      c = static_cast<std::uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : rng() % 256);
    }
    for (Pixel& p : pixels) p = rng();
    const Pixel ink = rng() & kPixelMask;
    expected = pixels;
    for (std::size_t y = 0; y < rows; ++y) {
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t c = coverage[y * coverageStride + x];
        Pixel& p = expected[1 + y * pixelStride + x];
        if (c != 0) p = BlendTextChannels(ink, p, c);
      }
    }
    BlendCoverageRows({pixels.data() + 1, static_cast<std::ptrdiff_t>(pixelStride), coverage.data(),
                       static_cast<std::ptrdiff_t>(coverageStride), width, rows},
                      ink);
    ASSERT_EQ(pixels, expected) << "case " << n;  // what lies between and around the rows untouched too
  }
}

}  // namespace
}  // namespace win::text

// The coverage blend: the branch-free form against BlendText, and whole
// rows against one pixel at a time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/gdi/GlyphBlend.h"
#include "platform/gdi/GlyphTint.h"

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

// Pixels over a known colour taken from the glyph's tint blend exactly as
// the general blend does: a background of one colour with stray pixels of
// others (a neighbouring glyph's ink, a top byte set), blocks cut from any
// part of a glyph, and rows whose last pixels go four at a time past the
// block on the surface, where nothing may change. Seeded by case number;
// ZARVEL_CASE=<n> replays one.
TEST(GlyphBlend, TintedPixelsBlendAsTheGeneralBlendDoes) {
  const char* only = std::getenv("ZARVEL_CASE");
  for (int n = only ? std::atoi(only) : 0; n < (only ? std::atoi(only) + 1 : 500); ++n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    const std::size_t width = 1 + rng() % 14, height = 1 + rng() % 5;
    std::vector<std::uint8_t> coverage(width * height);
    for (auto& c : coverage) {
      const unsigned pick = rng() % 4;
      c = static_cast<std::uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : rng() % 256);
    }
    const Pixel ink = rng() & kPixelMask, under = rng() % 3 == 0 ? rng() : rng() & kPixelMask;
    GlyphTint tint;
    ASSERT_EQ(tint.Over(coverage.data(), width, height, ink, under), nullptr);  // asked once: not yet kept
    const Pixel* tinted = tint.Over(coverage.data(), width, height, ink, under);
    ASSERT_NE(tinted, nullptr);
    // The block: any part of the glyph.
    const std::size_t column = rng() % width, row = rng() % height;
    const std::size_t cut = rng() % 2 ? 0 : rng() % (width - column);
    const std::size_t blockWidth = width - column - cut, rows = height - row;
    const bool roomPast = rng() % 3 != 0;
    const std::size_t surfaceStride = blockWidth + GlyphTint::kPadding + rng() % 3;
    std::vector<Pixel> pixels(surfaceStride * rows + 1, under);
    for (Pixel& p : pixels) {
      if (rng() % 6 == 0) p = rng() % 2 ? rng() : ink;
    }
    std::vector<Pixel> expected = pixels;
    const std::uint8_t* first = coverage.data() + row * width + column;
    const CoverageRows block{expected.data(), static_cast<std::ptrdiff_t>(surfaceStride), first,
                             static_cast<std::ptrdiff_t>(width), blockWidth, rows};
    BlendCoverageRows(block, ink);
    CoverageRows over = block;
    over.pixels = pixels.data();
    const std::ptrdiff_t tintedStride = static_cast<std::ptrdiff_t>(GlyphTint::Stride(width));
    BlendCoverageRowsOver(over, ink, {tinted + static_cast<std::ptrdiff_t>(row) * tintedStride +
                                          static_cast<std::ptrdiff_t>(column),
                                      tintedStride, under, roomPast});
    ASSERT_EQ(pixels, expected) << "case " << n;
  }
}

// A tint is kept for the colours asked for twice running, so alternating
// colours never rebuild it, and a copy of a glyph starts without one.
TEST(GlyphBlend, TintIsKeptOnlyForColoursAskedForTwiceRunning) {
  const std::vector<std::uint8_t> coverage{0, 128, 255, 7};
  GlyphTint tint;
  EXPECT_EQ(tint.Over(coverage.data(), 2, 2, 0x000000, 0xFFFFFF), nullptr);
  EXPECT_EQ(tint.Over(coverage.data(), 2, 2, 0x808080, 0xFFFFFF), nullptr);
  EXPECT_EQ(tint.Over(coverage.data(), 2, 2, 0x000000, 0xFFFFFF), nullptr);
  const Pixel* kept = tint.Over(coverage.data(), 2, 2, 0x000000, 0xFFFFFF);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept[0], 0xFFFFFFu);  // no coverage: the background itself
  EXPECT_EQ(kept[1], BlendTextChannels(0x000000, 0xFFFFFF, 128));
  EXPECT_EQ(kept[GlyphTint::Stride(2) - 1], 0xFFFFFFu);  // padding
  GlyphTint copy = tint;
  EXPECT_EQ(copy.Over(coverage.data(), 2, 2, 0x000000, 0xFFFFFF), nullptr);
  EXPECT_EQ(tint.Over(coverage.data(), 1, GlyphTint::kMostPixels + 1, 0, 0), nullptr);  // too large to keep
}

}  // namespace
}  // namespace win::text

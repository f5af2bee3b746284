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

// A row blended at once equals each pixel blended on its own, and a pixel
// with no coverage keeps every bit (its top byte too): rows of every short
// length (the several-at-a-time part and what is left over), coverage with
// gaps, full runs and every value between. Seeded by case number;
// ZARVEL_CASE=<n> replays one.
TEST(GlyphBlend, RowsBlendAsEachPixelOnItsOwn) {
  const char* only = std::getenv("ZARVEL_CASE");
  for (int n = only ? std::atoi(only) : 0; n < (only ? std::atoi(only) + 1 : 500); ++n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    const std::size_t length = rng() % 20;
    std::vector<std::uint8_t> coverage(length);
    std::vector<Pixel> row(length + 2), expected;
    for (auto& c : coverage) {
      const unsigned pick = rng() % 4;
      c = static_cast<std::uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : rng() % 256);
    }
    for (Pixel& p : row) p = rng();
    const Pixel ink = rng() & kPixelMask;
    expected = row;
    for (std::size_t i = 0; i < length; ++i) {
      if (coverage[i] != 0) expected[i + 1] = BlendTextChannels(ink, row[i + 1], coverage[i]);
    }
    BlendCoverageRow(row.data() + 1, coverage.data(), length, ink);
    ASSERT_EQ(row, expected) << "case " << n;  // the pixels either side untouched too
  }
}

}  // namespace
}  // namespace win::text

// Glyph phase: moving an oversampled glyph onto whole pixels, and the
// columns it may ink.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/gdi/GlyphPhase.h"

namespace win::text {
namespace {

// One row of sub-pixel coverage: full in [from, to) and at each of `dots`.
std::vector<std::uint8_t> Steps(int width, int from, int to, std::vector<int> dots = {}) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width), 0);
  for (int k = from; k < to; ++k) row[static_cast<std::size_t>(k)] = 255;
  for (int k : dots) row[static_cast<std::size_t>(k)] = 255;
  return row;
}

WideCoverage Wide(const std::vector<std::uint8_t>& row) {
  return WideCoverage{0, -1, static_cast<int>(row.size()), 1, static_cast<int>(row.size()), row.data()};
}

// Coverage by pixel column, from `first` to `last`.
std::vector<int> Columns(const GlyphImage& img, int first, int last) {
  std::vector<int> out;
  for (int x = first; x <= last; ++x) {
    const int i = x - img.left;
    out.push_back(i >= 0 && i < img.width ? img.coverage[static_cast<std::size_t>(i)] : 0);
  }
  return out;
}

struct PhaseCase {
  const char* name;
  std::vector<std::uint8_t> row;
  int advance;
  std::vector<int> columns;  // coverage of columns 0..2 after the move
};

class Phase : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(Phase, LandsOnWholeColumnsKeepingTheInk) {
  const PhaseCase& c = GetParam();
  const WideCoverage wide = Wide(c.row);
  const GlyphImage img = OnWholePixels(wide, AllowedColumns(wide, c.advance));
  EXPECT_EQ(Columns(img, 0, 2), c.columns);
  EXPECT_EQ(img.top, -1);
  // Moving shares the ink out differently and never adds or loses any.
  const int steps = std::accumulate(c.row.begin(), c.row.end(), 0);
  const int pixels = std::accumulate(img.coverage.begin(), img.coverage.end(), 0);
  EXPECT_NEAR(pixels * kPhaseSteps, steps, kPhaseSteps * img.width);
}

INSTANTIATE_TEST_SUITE_P(
    Stems, Phase,
    ::testing::Values(
        // A one-pixel stem half way across two columns goes wholly into one.
        PhaseCase{"straddling", Steps(24, 4, 12), 3, {0, 255, 0}},
        // A stem on a column already stays there.
        PhaseCase{"aligned", Steps(24, 8, 16), 3, {0, 255, 0}},
        // A three-eighths move would be sharper, but would ink column 2,
        // outside both the advance and where the glyph reaches unmoved;
        // the moves left are no sharper, so it stays.
        PhaseCase{"keepsToItsColumns", Steps(24, 5, 14, {15}), 2, {96, 223, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(GlyphPhase, AllowedColumnsAreTheAdvanceAndTheUnmovedInk) {
  // Ink inside the advance: the advance itself.
  std::vector<std::uint8_t> inside = Steps(24, 2, 10);
  ColumnRange r = AllowedColumns(Wide(inside), 3);
  EXPECT_EQ(r.first, 0);
  EXPECT_EQ(r.last, 2);
  // An overhang on either side stays allowed, no further.
  std::vector<std::uint8_t> overhang = Steps(32, 0, 30);
  WideCoverage w = Wide(overhang);
  w.left = -4;  // from half a pixel left of the pen to 3.25 pixels right of it
  r = AllowedColumns(w, 2);
  EXPECT_EQ(r.first, -1);
  EXPECT_EQ(r.last, 3);
  GlyphImage img;
  img.left = -1, img.width = 5, img.height = 1;
  img.coverage = {0, 9, 9, 9, 9};
  EXPECT_TRUE(InkWithin(img, r));
  img.left = 0;
  EXPECT_FALSE(InkWithin(img, r));  // column 4 is beyond both
  // A blank glyph (a space) may ink its advance and no more.
  std::vector<std::uint8_t> blank(16, 0);
  r = AllowedColumns(Wide(blank), 2);
  EXPECT_EQ(r.first, 0);
  EXPECT_EQ(r.last, 1);
}

}  // namespace
}  // namespace win::text

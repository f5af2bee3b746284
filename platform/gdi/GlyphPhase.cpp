// Glyph phase: moving an oversampled glyph image onto whole pixels.
//
// Implementation notes: a pixel's coverage is the mean of its kPhaseSteps
// sub-pixel columns, so moving the image by whole steps keeps its ink
// exactly and only changes how it is shared out between columns. The
// sharpness of a phase is the sum of the squared pixel coverages: for the
// same total ink it is largest when the ink sits in few, fully covered
// pixels, which is where upright stems lie on whole columns. Moves are
// tried nearest first, and a move is taken only when it is strictly
// sharper, so a glyph that is already on the grid stays where it is.
#include "platform/gdi/GlyphPhase.h"

#include <algorithm>
#include <vector>

namespace win::text {

namespace {

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The pixel column a sub-pixel column lands in after a move (in steps).
int Column(const WideCoverage& w, int step, int move) { return FloorDiv(w.left + step + move, kPhaseSteps); }

// The first and last sub-pixel columns with any ink; false when none has.
bool InkedSteps(const WideCoverage& w, int* first, int* last) {
  *first = w.width, *last = -1;
  for (int y = 0; y < w.height; ++y) {
    const std::uint8_t* row = w.rows + static_cast<std::ptrdiff_t>(y) * w.pitch;
    for (int k = 0; k < w.width; ++k) {
      if (row[k] != 0) *first = std::min(*first, k), *last = std::max(*last, k);
    }
  }
  return *last >= 0;
}

// Pixel coverage sums (0..255 * kPhaseSteps) of one row after a move.
void SumRow(const WideCoverage& w, int y, int move, std::vector<int>& sums) {
  const int first = Column(w, 0, move);
  sums.assign(static_cast<std::size_t>(Column(w, w.width - 1, move) - first + 1), 0);
  const std::uint8_t* row = w.rows + static_cast<std::ptrdiff_t>(y) * w.pitch;
  for (int k = 0; k < w.width; ++k) sums[static_cast<std::size_t>(Column(w, k, move) - first)] += row[k];
}

long long Sharpness(const WideCoverage& w, int move, std::vector<int>& sums) {
  long long total = 0;
  for (int y = 0; y < w.height; ++y) {
    SumRow(w, y, move, sums);
    for (int s : sums) total += static_cast<long long>(s) * s;
  }
  return total;
}

GlyphImage Resampled(const WideCoverage& w, int move) {
  GlyphImage img;
  img.top = w.top;
  if (w.width <= 0 || w.height <= 0) return img;
  img.left = Column(w, 0, move);
  img.width = Column(w, w.width - 1, move) - img.left + 1;
  img.height = w.height;
  img.coverage.reserve(static_cast<std::size_t>(img.width) * img.height);
  bool solid = true;
  std::vector<int> sums;
  for (int y = 0; y < w.height; ++y) {
    SumRow(w, y, move, sums);
    for (int s : sums) {
      const auto c = static_cast<std::uint8_t>(std::min(255, (s + kPhaseSteps / 2) / kPhaseSteps));
      img.coverage.push_back(c);
      solid = solid && (c == 0 || c == 255);
    }
  }
  img.solid = solid;
  return img;
}

}  // namespace

ColumnRange AllowedColumns(const WideCoverage& w, int advance) {
  ColumnRange columns{0, advance - 1};
  int firstStep = 0, lastStep = 0;
  if (InkedSteps(w, &firstStep, &lastStep)) {
    columns.first = std::min(columns.first, Column(w, firstStep, 0));
    columns.last = std::max(columns.last, Column(w, lastStep, 0));
  }
  return columns;
}

bool InkWithin(const GlyphImage& image, ColumnRange columns) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int column = image.left + x;
      if (image.coverage[static_cast<std::size_t>(y) * image.width + x] != 0 &&
          (column < columns.first || column > columns.last)) {
        return false;
      }
    }
  }
  return true;
}

GlyphImage OnWholePixels(const WideCoverage& w, ColumnRange allowed) {
  int firstStep = 0, lastStep = 0;
  if (!InkedSteps(w, &firstStep, &lastStep)) return Resampled(w, 0);
  std::vector<int> sums;
  int best = 0;
  long long sharpest = Sharpness(w, 0, sums);
  for (int distance = 1; distance <= kPhaseSteps / 2; ++distance) {
    for (int move : {distance, -distance}) {
      if (Column(w, firstStep, move) < allowed.first || Column(w, lastStep, move) > allowed.last) continue;
      const long long sharpness = Sharpness(w, move, sums);
      if (sharpness > sharpest) best = move, sharpest = sharpness;
    }
  }
  return Resampled(w, best);
}

}  // namespace win::text

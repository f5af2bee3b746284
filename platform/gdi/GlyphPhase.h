// Where a glyph image falls across the pixel grid: the columns a glyph may
// ink, and from its coverage rendered at several sub-pixel steps per pixel
// across, the image moved by less than half a pixel so that its upright
// stems land on whole columns.
#pragma once

#include <cstdint>

#include "platform/gdi/GlyphCache.h"

namespace win::text {

// Sub-pixel steps per pixel across an oversampled image.
constexpr int kPhaseSteps = 8;

// Coverage of a glyph rendered kPhaseSteps times wider than it is drawn.
// `left` is in sub-pixel steps from the pen; `top`, like GlyphImage's, in
// pixels from the baseline, y downward.
struct WideCoverage {
  int left = 0;
  int top = 0;
  int width = 0;  // steps
  int height = 0;
  int pitch = 0;  // bytes from one row to the next
  const std::uint8_t* rows = nullptr;
};

// Pixel columns (from the pen, both inclusive) a glyph's ink may take.
struct ColumnRange {
  int first = 0;
  int last = -1;
};

// The columns of the advance, and any the glyph inks beyond them as
// rendered (an overhang stays an overhang, no larger): a glyph that keeps
// to them comes no nearer its neighbours than before.
ColumnRange AllowedColumns(const WideCoverage& wide, int advance);

// True when every inked pixel of the image lies in the columns.
bool InkWithin(const GlyphImage& image, ColumnRange columns);

// The image at the phase (a move of at most half a pixel either way) whose
// coverage is most nearly all full or empty pixels, among the moves that
// keep its ink in `allowed`; unmoved when no phase is sharper.
GlyphImage OnWholePixels(const WideCoverage& wide, ColumnRange allowed);

}  // namespace win::text

// Paints spans with a brush: solid, hatched, pattern (tiled from the brush
// origin) or, for the null brush, nothing. Every pixel goes through the
// target's mix mode; PatBlt sets that mode from its raster operation.
//
// Implementation notes:
// - Patterns are aligned to the brush origin in device coordinates: the
//   pattern pixel for device point (x, y) is ((x - org.x) mod w,
//   (y - org.y) mod h), for any pattern size.
// - A one-bit pattern takes its colours from the context: set (1, white)
//   bits in the text colour, clear (0, black) bits in the background colour;
//   the dithered boxes and lines are drawn in that phase.
// - Hatches are 8 x 8: the lines in the brush colour, the gaps in the
//   background colour in OPAQUE mode and left alone in TRANSPARENT mode.
#pragma once

#include "platform/gdi/Brush.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/TileFiller.h"

namespace win {

class BrushPainter {
 public:
  BrushPainter(const DeviceContext& dc, const Brush& brush, RasterTarget& target);

  bool IsNull() const { return kind_ == Kind::Null; }
  // Paints [x0, x1) of row y (logical coordinates; the target clips).
  void Span(int y, int x0, int x1);
  // Paints the rectangle [x0, x1) x [y0, y1) the same way. Every fill with
  // a brush comes here, so the choice is made where the caller inlines it.
  void Fill(int x0, int y0, int x1, int y1) {
    switch (kind_) {
      case Kind::Null: return;
      case Kind::Solid: target_.Fill(x0, y0, x1, y1, colour_); return;
      case Kind::Pattern: TileFiller(target_, tile_, surfaceOrigin_).Fill(x0, y0, x1, y1); return;
      case Kind::Hatch: FillHatch(x0, y0, x1, y1); return;
    }
  }

  // The 8 rows of a hatch style (bit 7 is the leftmost pixel); 0 rows for
  // an unknown style.
  static const BYTE* HatchRows(int style);

 private:
  enum class Kind { Null, Solid, Hatch, Pattern };

  void HatchSpan(int y, int x0, int x1);
  void FillHatch(int x0, int y0, int x1, int y1);
  // Works out a one-bit pattern in two colours and keeps it with the brush.
  static void KeepColouredTile(const Brush& brush, Pixel text, Pixel background);

  RasterTarget& target_;
  Kind kind_ = Kind::Null;
  Pixel colour_ = 0;      // solid and hatch lines
  Pixel background_ = 0;  // hatch gaps
  bool opaque_ = true;
  const BYTE* hatch_ = nullptr;
  Tile tile_;              // patterns
  POINT surfaceOrigin_{};  // the brush origin in surface coordinates
};

}  // namespace win

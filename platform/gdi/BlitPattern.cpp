// The pattern of a blit.
#include "platform/gdi/BlitPattern.h"

#include <algorithm>

#include "platform/gdi/BrushPainter.h"
#include "platform/gdi/PixelStorage.h"

namespace win {

BlitPattern::BlitPattern(const DeviceContext& dc, const Bitmap& surface) {
  const Brush* brush = dc.Selected().brush;
  if (!brush) return;
  origin_ = POINT{dc.state.brushOrigin.x + dc.origin.x, dc.state.brushOrigin.y + dc.origin.y};
  colour_ = surface.Quantize(ToPixel(brush->logical.lbColor));
  background_ = surface.Quantize(ToPixel(dc.state.bkColor));
  text_ = surface.Quantize(ToPixel(dc.state.textColor));
  switch (brush->logical.lbStyle) {
    case BS_SOLID: kind_ = Kind::Solid; break;
    case BS_HATCHED:
      hatch_ = BrushPainter::HatchRows(static_cast<int>(brush->logical.lbHatch));
      kind_ = hatch_ ? Kind::Hatch : Kind::Null;
      break;
    case BS_PATTERN:
    case BS_DIBPATTERN:
      pattern_ = brush->pattern;
      kind_ = pattern_ && pattern_->Width() > 0 && pattern_->Height() > 0 ? Kind::Pattern : Kind::Null;
      break;
    default: break;
  }
}

void BlitPattern::Row(int sy, int sx, int n, Pixel* out) const {
  switch (kind_) {
    case Kind::Null: FillPixels(out, static_cast<std::size_t>(n), kBlackPixel); return;
    case Kind::Solid: FillPixels(out, static_cast<std::size_t>(n), colour_); return;
    case Kind::Hatch: {
      const BYTE bits = hatch_[TileIndex(static_cast<long long>(sy) - origin_.y, 8)];
      for (int i = 0; i < n; ++i) {
        const int column = TileIndex(static_cast<long long>(sx) + i - origin_.x, 8);
        out[i] = ((bits >> (7 - column)) & 1) ? colour_ : background_;
      }
      return;
    }
    case Kind::Pattern: {
      const Bitmap& p = *pattern_;
      const Pixel* row = p.Row(TileIndex(static_cast<long long>(sy) - origin_.y, p.Height()));
      for (int i = 0; i < n; ++i) {
        const Pixel v = row[TileIndex(static_cast<long long>(sx) + i - origin_.x, p.Width())];
        out[i] = p.IsMonochrome() ? (v == kBlackPixel ? background_ : text_) : v;  // set bits: text colour
      }
      return;
    }
  }
}

}  // namespace win

// Brush painting.
#include "platform/gdi/BrushPainter.h"

namespace win {

namespace {

// Hatch rows, bit 7 the leftmost pixel of the 8 x 8 cell.
constexpr BYTE kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // HS_HORIZONTAL  ----- (y == 3)
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL    ||||| (x == 4)
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL   \\\\\ (x == y)
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL   ///// (x == 7 - y)
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // HS_CROSS       +++++ (x == 4, y == 3)
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS   xxxxx
};

}  // namespace

const BYTE* BrushPainter::HatchRows(int style) {
  if (style < HS_HORIZONTAL || style > HS_DIAGCROSS) return nullptr;
  return kHatches[style];
}

BrushPainter::BrushPainter(const DeviceContext& dc, const Brush& brush, RasterTarget& target)
    : target_(target), brush_(brush) {
  const POINT org = dc.state.brushOrigin;
  surfaceOrigin_ = POINT{org.x + dc.origin.x, org.y + dc.origin.y};
  opaque_ = dc.state.bkMode != TRANSPARENT;
  background_ = target.Convert(dc.state.bkColor);
  text_ = target.Convert(dc.state.textColor);
  colour_ = target.Convert(brush.logical.lbColor);
  switch (brush.logical.lbStyle) {
    case BS_SOLID: kind_ = Kind::Solid; break;
    case BS_HATCHED:
      hatch_ = HatchRows(static_cast<int>(brush.logical.lbHatch));
      kind_ = hatch_ ? Kind::Hatch : Kind::Null;
      break;
    case BS_PATTERN:
    case BS_DIBPATTERN:
      pattern_ = brush.pattern.get();
      kind_ = pattern_ && pattern_->Width() > 0 && pattern_->Height() > 0 ? Kind::Pattern : Kind::Null;
      break;
    default: kind_ = Kind::Null; break;
  }
}

void BrushPainter::Fill(int x0, int y0, int x1, int y1) {
  if (kind_ == Kind::Solid) {
    target_.Fill(x0, y0, x1, y1, colour_);
    return;
  }
  if (kind_ == Kind::Pattern) {
    PatternFill(x0, y0, x1, y1);
    return;
  }
  for (int y = y0; y < y1; ++y) Span(y, x0, x1);
}

void BrushPainter::Span(int y, int x0, int x1) {
  if (x1 <= x0) return;
  switch (kind_) {
    case Kind::Null: return;
    case Kind::Solid: target_.Span(y, x0, x1, colour_); return;
    case Kind::Hatch: HatchSpan(y, x0, x1); return;
    case Kind::Pattern: PatternFill(x0, y, x1, y + 1); return;
  }
}

void BrushPainter::PatternFill(int x0, int y0, int x1, int y1) {
  const Bitmap& tile = pattern_->IsMonochrome() ? ColouredTile() : *pattern_;
  target_.TiledFill(x0, y0, x1, y1, tile, surfaceOrigin_, [](Pixel v) { return v; });
}

const Bitmap& BrushPainter::ColouredTile() {
  Brush::ColouredPattern& c = brush_.coloured;
  if (c.tile && c.text == text_ && c.background == background_) return *c.tile;
  const int w = pattern_->Width(), h = pattern_->Height();
  if (!c.tile) c.tile = std::make_unique<Bitmap>(w, h, 32);
  for (int y = 0; y < h; ++y) {
    const Pixel* bits = pattern_->Row(y);
    Pixel* out = c.tile->Row(y);
    // Set bits take the text colour and clear bits the background colour:
    // the dither brushes built on this rely on that phase.
    for (int x = 0; x < w; ++x) out[x] = bits[x] == kBlackPixel ? background_ : text_;
  }
  c.text = text_;
  c.background = background_;
  return *c.tile;
}

void BrushPainter::HatchSpan(int y, int x0, int x1) {
  // Work out the cell row from the device row, then write runs of line and
  // gap pixels; in TRANSPARENT mode the gap runs are skipped.
  const POINT off = target_.Offset();
  const long long sy = static_cast<long long>(y) + off.y;
  const BYTE row = hatch_[TileIndex(sy - surfaceOrigin_.y, 8)];
  int runStart = x0;
  bool runSet = false;
  for (int x = x0; x <= x1; ++x) {
    bool set = false;
    if (x < x1) {
      const int column = TileIndex(static_cast<long long>(x) + off.x - surfaceOrigin_.x, 8);
      set = (row >> (7 - column)) & 1;
    }
    if (x == x0) {
      runSet = set;
      continue;
    }
    if (x < x1 && set == runSet) continue;
    if (runSet) {
      target_.Span(y, runStart, x, colour_);
    } else if (opaque_) {
      target_.Span(y, runStart, x, background_);
    }
    runStart = x;
    runSet = set;
  }
}

}  // namespace win

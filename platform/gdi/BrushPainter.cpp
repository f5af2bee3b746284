// Brush painting.
#include "platform/gdi/BrushPainter.h"

#include <algorithm>

#include "platform/gdi/TileFiller.h"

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

// Only what the brush's kind paints with is worked out: a solid brush, the
// most frequent, needs its one colour and nothing of the context.
BrushPainter::BrushPainter(const DeviceContext& dc, const Brush& brush, RasterTarget& target)
    : target_(target) {
  switch (brush.logical.lbStyle) {
    case BS_SOLID:
      kind_ = Kind::Solid;
      colour_ = target.Convert(brush.logical.lbColor);
      return;
    case BS_HATCHED:
      hatch_ = HatchRows(static_cast<int>(brush.logical.lbHatch));
      if (!hatch_) return;
      kind_ = Kind::Hatch;
      colour_ = target.Convert(brush.logical.lbColor);
      background_ = target.Convert(dc.state.bkColor);
      opaque_ = dc.state.bkMode != TRANSPARENT;
      break;
    case BS_PATTERN:
    case BS_DIBPATTERN: {
      const Bitmap* pattern = brush.pattern.get();
      if (!pattern || pattern->Width() <= 0 || pattern->Height() <= 0) return;
      kind_ = Kind::Pattern;
      if (!pattern->IsMonochrome()) {
        tile_ = Tile{pattern, pattern->Width(), false};
        break;
      }
      // A one-bit pattern in the context's colours, as kept with the brush:
      // worked out again only when the colours differ from the last ones.
      const Pixel text = target.Convert(dc.state.textColor), background = target.Convert(dc.state.bkColor);
      const Brush::ColouredPattern& kept = brush.coloured;
      if (!kept.tile || kept.text != text || kept.background != background) KeepColouredTile(brush, text, background);
      tile_ = Tile{kept.tile.get(), pattern->Width(), true};
      break;
    }
    default: return;
  }
  const POINT org = dc.state.brushOrigin;
  surfaceOrigin_ = POINT{org.x + dc.origin.x, org.y + dc.origin.y};
}

void BrushPainter::FillHatch(int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) HatchSpan(y, x0, x1);
}

void BrushPainter::Span(int y, int x0, int x1) {
  if (x1 <= x0) return;
  switch (kind_) {
    case Kind::Null: return;
    case Kind::Solid: target_.Span(y, x0, x1, colour_); return;
    case Kind::Hatch: HatchSpan(y, x0, x1); return;
    case Kind::Pattern: TileFiller(target_, tile_, surfaceOrigin_).Fill(x0, y, x1, y + 1); return;
  }
}

// The kept tile holds enough periods side by side for a run of kKeptRun
// pixels to start anywhere in its first one, unless that would make it
// more than kKeptWidth wide; its pixels are what the surface keeps of the
// two colours, so a fill copies them as they are.
void BrushPainter::KeepColouredTile(const Brush& brush, Pixel text, Pixel background) {
  constexpr int kKeptRun = 64, kKeptWidth = 1024;
  Brush::ColouredPattern& c = brush.coloured;
  const Bitmap& pattern = *brush.pattern;
  const int w = pattern.Width(), h = pattern.Height();
  const int wide = (kKeptRun + w - 1) / w + 1;
  const int repeats = static_cast<long long>(w) * wide <= kKeptWidth ? wide : 1;
  if (!c.tile || c.tile->Width() != w * repeats) c.tile = std::make_unique<Bitmap>(w * repeats, h, 32);
  for (int y = 0; y < h; ++y) {
    const Pixel* bits = pattern.Row(y);
    Pixel* out = c.tile->Row(y);
    // Set bits take the text colour and clear bits the background colour:
    // the dither brushes built on this rely on that phase.
    for (int x = 0; x < w; ++x) out[x] = bits[x] == kBlackPixel ? background : text;
    // Repeated by doubling: a few copies however many periods.
    for (int done = w, all = w * repeats; done < all;) {
      const int n = std::min(done, all - done);
      std::copy(out, out + n, out + done);
      done += n;
    }
  }
  c.text = text;
  c.background = background;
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

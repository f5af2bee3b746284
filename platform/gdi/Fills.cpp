// Rectangle and region fills with brushes: FillRect, FrameRect, InvertRect,
// FillRgn, FrameRgn, PaintRgn and PatBlt.
//
// Implementation notes:
// - FillRect, FrameRect and InvertRect are pattern blits: they copy the
//   brush (or invert) whatever the mix mode. A rectangle whose right is not
//   beyond its left, or bottom not below its top, draws nothing and the
//   call still succeeds.
// - FillRgn, PaintRgn and FrameRgn paint through the context's mix mode.
// - PatBlt's operation is any of the 256 ternary codes that do not read a
//   source. Such a code is a truth table over pattern and destination
//   alone, which is exactly one of the sixteen mix modes, so the pattern is
//   applied per pixel through the target with that mode. A negative width
//   or height extends the rectangle left of x or above y.
#include <algorithm>
#include <vector>

#include "platform/gdi/BrushPainter.h"
#include "platform/gdi/Coordinates.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/RopTable.h"
#include "platform/gdi/SpanMath.h"

namespace win {

namespace {

DeviceContext* FindDC(HDC h) { return HandleTable::Instance().Lookup<DeviceContext>(h); }
const Brush* FindBrush(HBRUSH h) { return HandleTable::Instance().Lookup<Brush>(h); }

// The mix mode with the same truth table as a source-free ternary code:
// mix mode m applies table m - 1, whose bit (P << 1 | D) is the result.
int MixModeOf(BYTE rop) { return 1 + ((rop & 0x03) | ((rop >> 2) & 0x0C)); }

// Paints the visible part of a logical rectangle with the brush, or with
// one value through the mix mode when there is no brush.
void PaintBox(RasterTarget& target, const Box64& box, BrushPainter* painter) {
  const Box64 b = Intersect(box, VisibleBox(target));
  if (b.Empty()) return;
  const int x0 = static_cast<int>(b.left), y0 = static_cast<int>(b.top);
  const int x1 = static_cast<int>(b.right), y1 = static_cast<int>(b.bottom);
  if (painter) {
    painter->Fill(x0, y0, x1, y1);
  } else {
    target.Fill(x0, y0, x1, y1, 0);
  }
}

Box64 BoxOf(const RECT& r) { return Box64{r.left, r.top, r.right, r.bottom}; }


// Fills a box with the brush, copying it regardless of the mix mode.
void CopyBrush(const DeviceContext& dc, const Brush& brush, const Box64& box) {
  RasterTarget target(dc);
  target.SetRop2(R2_COPYPEN);
  BrushPainter painter(dc, brush, target);
  if (painter.IsNull()) return;
  PaintBox(target, box, &painter);
}

void PaintRegion(const DeviceContext& dc, const Region& region, const Brush& brush) {
  RasterTarget target(dc);
  BrushPainter painter(dc, brush, target);
  if (painter.IsNull()) return;
  for (const RECT& r : region.Rects()) {
    PaintBox(target, BoxOf(r), &painter);
  }
}

// The frame of a region: its pixels that have a pixel outside it within w
// columns in the same row or h rows in the same column. Every piece of the
// outside is grown by w sideways and by h up and down; where that meets the
// region is the frame. Only the outside next to the region matters, so it
// is taken within the region's box grown by one pixel (a region reaching
// the end of the coordinate range has no edge there). The work follows the
// region's rectangles, not its pixels, so any size and frame width is cheap.
Region FrameOf(const Region& region, i64 w, i64 h) {
  const RECT box = region.Box();
  const Region outside = Region::Combine(Region(GrownRect(box, 1, 1)), region, RGN_DIFF);
  std::vector<RECT> reach;
  reach.reserve(outside.Rects().size() * 2);
  for (const RECT& r : outside.Rects()) {
    reach.push_back(GrownRect(r, w, 0));
    reach.push_back(GrownRect(r, 0, h));
  }
  return Region::Combine(region, Region(std::move(reach)), RGN_AND);
}

}  // namespace

int FillRect(HDC h, const RECT* r, HBRUSH b) {
  auto dc = FindDC(h);
  auto brush = FindBrush(b);
  if (!dc || !brush || !r) return 0;
  CopyBrush(*dc, *brush, BoxOf(*r));
  return 1;
}

int FrameRect(HDC h, const RECT* r, HBRUSH b) {
  auto dc = FindDC(h);
  auto brush = FindBrush(b);
  if (!dc || !brush || !r) return 0;
  const Box64 box = BoxOf(*r);
  if (box.Empty()) return 1;
  // Top and bottom rows across the full width, then the sides between them.
  CopyBrush(*dc, *brush, Box64{box.left, box.top, box.right, box.top + 1});
  if (box.bottom - box.top > 1) CopyBrush(*dc, *brush, Box64{box.left, box.bottom - 1, box.right, box.bottom});
  const Box64 sides{box.left, box.top + 1, box.right, box.bottom - 1};
  if (sides.Empty()) return 1;
  CopyBrush(*dc, *brush, Box64{sides.left, sides.top, sides.left + 1, sides.bottom});
  if (box.right - box.left > 1) CopyBrush(*dc, *brush, Box64{sides.right - 1, sides.top, sides.right, sides.bottom});
  return 1;
}

BOOL InvertRect(HDC h, const RECT* r) {
  auto dc = FindDC(h);
  if (!dc || !r) return FALSE;
  RasterTarget target(*dc);
  target.SetRop2(R2_NOT);
  PaintBox(target, BoxOf(*r), nullptr);
  return TRUE;
}

BOOL FillRgn(HDC h, HRGN rgn, HBRUSH b) {
  auto dc = FindDC(h);
  const Region* region = HandleTable::Instance().Lookup<Region>(rgn);
  auto brush = FindBrush(b);
  if (!dc || !region || !brush) return FALSE;
  PaintRegion(*dc, *region, *brush);
  return TRUE;
}

BOOL PaintRgn(HDC h, HRGN rgn) {
  auto dc = FindDC(h);
  if (!dc) return FALSE;
  return FillRgn(h, rgn, dc->state.brush);
}

BOOL FrameRgn(HDC h, HRGN rgn, HBRUSH b, int w, int hgt) {
  auto dc = FindDC(h);
  const Region* region = HandleTable::Instance().Lookup<Region>(rgn);
  auto brush = FindBrush(b);
  if (!dc || !region || !brush || w < 0 || hgt < 0) return FALSE;
  if (region->IsEmpty()) return TRUE;
  PaintRegion(*dc, FrameOf(*region, w, hgt), *brush);
  return TRUE;
}

BOOL PatBlt(HDC h, int x, int y, int w, int hgt, DWORD rop) {
  auto dc = FindDC(h);
  if (!dc) return FALSE;
  const BYTE index = RopIndex(rop);
  if (RopUsesSource(index)) return FALSE;  // PatBlt has no source
  Box64 box{x, y, i64{x} + w, i64{y} + hgt};
  if (box.right < box.left) std::swap(box.left, box.right);
  if (box.bottom < box.top) std::swap(box.top, box.bottom);
  RasterTarget target(*dc);
  target.SetRop2(MixModeOf(index));
  if (!RopUsesPattern(index)) {
    // Black, white, inversion and the like: no brush needed.
    PaintBox(target, box, nullptr);
    return TRUE;
  }
  const Brush* brush = dc->Selected().brush;
  if (!brush) return FALSE;
  BrushPainter painter(*dc, *brush, target);
  if (painter.IsNull()) return TRUE;
  PaintBox(target, box, &painter);
  return TRUE;
}

}  // namespace win

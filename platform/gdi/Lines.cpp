// Lines: MoveToEx, LineTo, GetCurrentPositionEx and Polyline. The pixels
// are worked out by PenStroker and written once each by ShapeCanvas, so a
// line drawn with R2_XORPEN or R2_NOT inverts each of its pixels exactly
// once. A single one-pixel segment meets each pixel once by itself, so it
// is written straight to the surface.
#include <algorithm>
#include <climits>
#include <span>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/PenStroker.h"

namespace win {

namespace {

DeviceContext* FindDC(HDC h) { return HandleTable::Instance().Lookup<DeviceContext>(h); }

// True for a pen that draws every pixel of its walk in its own colour:
// one pixel wide, solid (an inside-frame pen of that width is solid too).
bool IsThinSolid(const Pen& pen) {
  return pen.Width() <= 1 && (pen.Style() == PS_SOLID || pen.Style() == PS_INSIDEFRAME);
}

// A thin solid level or upright segment is one run, from the start up to,
// not including, the end point. It is cut to the clip's bounds here, which
// keeps it within int; the run clips itself exactly.
void StraightRun(RasterTarget& target, const Pen& pen, const Point64& a, const Point64& b) {
  const RECT& bounds = target.ClipBounds();
  const POINT offset = target.Offset();
  const bool level = a.y == b.y;
  const i64 across = level ? a.y : a.x;
  const i64 acrossLo = level ? i64{bounds.top} - offset.y : i64{bounds.left} - offset.x;
  const i64 acrossHi = level ? i64{bounds.bottom} - offset.y : i64{bounds.right} - offset.x;
  if (across < acrossLo || across >= acrossHi) return;
  const i64 from = level ? a.x : a.y, to = level ? b.x : b.y;
  const i64 lo = from < to ? from : to + 1, hi = from < to ? to : from + 1;
  const i64 alongLo = level ? i64{bounds.left} - offset.x : i64{bounds.top} - offset.y;
  const i64 alongHi = level ? i64{bounds.right} - offset.x : i64{bounds.bottom} - offset.y;
  const i64 x0 = std::max({lo, alongLo, i64{INT_MIN}}), x1 = std::min({hi, alongHi, i64{INT_MAX}});
  if (x0 >= x1) return;
  const Pixel colour = target.Convert(pen.logical.lopnColor);
  if (level) {
    target.Span(static_cast<int>(across), static_cast<int>(x0), static_cast<int>(x1), colour);
  } else {
    target.Column(static_cast<int>(across), static_cast<int>(x0), static_cast<int>(x1), colour);
  }
}

void StrokePath(const DeviceContext& dc, std::span<const Point64> points) {
  const Pen* pen = dc.Selected().pen;
  if (!pen) return;
  RasterTarget target(dc);
  if (!target.Valid()) return;
  if (points.size() == 2 && IsThinSolid(*pen)) {
    const Point64& a = points[0];
    const Point64& b = points[1];
    if ((a.x == b.x) != (a.y == b.y)) {
      StraightRun(target, *pen, a, b);
      return;
    }
  }
  PenStroker stroker(dc, *pen, target);
  if (stroker.IsNull()) return;
  if (!stroker.IsWide() && points.size() == 2) {
    stroker.ThinSegmentDirect(target, points[0], points[1]);
    return;
  }
  ShapeCanvas canvas(target);
  stroker.Stroke(canvas, std::vector<Point64>(points.begin(), points.end()), false);
  canvas.Paint(stroker.Colour());
}

}  // namespace

BOOL MoveToEx(HDC h, int x, int y, POINT* old) {
  auto dc = FindDC(h);
  if (!dc) return FALSE;
  if (old) *old = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC h, POINT* out) {
  auto dc = FindDC(h);
  if (!dc || !out) return FALSE;
  *out = dc->state.position;
  return TRUE;
}

BOOL LineTo(HDC h, int x, int y) {
  auto dc = FindDC(h);
  if (!dc) return FALSE;
  const POINT from = dc->state.position;
  const Point64 segment[] = {Point64{from.x, from.y}, Point64{x, y}};
  StrokePath(*dc, segment);
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC h, const POINT* points, int count) {
  auto dc = FindDC(h);
  if (!dc || !points || count < 2) return FALSE;
  std::vector<Point64> path;
  path.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) path.push_back(Point64{points[i].x, points[i].y});
  StrokePath(*dc, path);
  return TRUE;
}

}  // namespace win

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
// not including, the end point; the run clips itself. One that ends at the
// edge of the int range stops a pixel short of it. Most of a frame's lines
// are such runs, so they are written here, without a path or a stroker,
// and inside LineTo: a call of its own would cost a tenth of the line.
// False, drawing nothing, for any other segment or pen.
[[gnu::always_inline]] inline bool StraightRun(const DeviceContext& dc, const Pen& pen, POINT a, POINT b) {
  const bool level = a.y == b.y;
  if (level == (a.x == b.x) || !IsThinSolid(pen)) return false;
  RasterTarget target(dc);
  if (!target.Valid()) return true;
  const int from = level ? a.x : a.y, to = level ? b.x : b.y;
  // from != to, so to + 1 cannot overflow when the run goes backwards.
  const int lo = from < to ? from : to + 1;
  const int hi = from < to ? to : static_cast<int>(std::min(i64{from} + 1, i64{INT_MAX}));
  const Pixel colour = target.Convert(pen.logical.lopnColor);
  if (level) {
    target.Span(a.y, lo, hi, colour);
  } else {
    target.Column(a.x, lo, hi, colour);
  }
  return true;
}

// Any path with any pen. Kept out of line: LineTo's straight runs would
// otherwise pay for setting up a stroker and a canvas.
[[gnu::noinline]] void StrokeWithPen(const DeviceContext& dc, const Pen& pen, std::span<const Point64> points) {
  RasterTarget target(dc);
  if (!target.Valid()) return;
  PenStroker stroker(dc, pen, target);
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
  const Pen* pen = dc->Selected().pen;
  if (pen && !StraightRun(*dc, *pen, from, POINT{x, y})) {
    const Point64 segment[] = {Point64{from.x, from.y}, Point64{x, y}};
    StrokeWithPen(*dc, *pen, segment);
  }
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC h, const POINT* points, int count) {
  auto dc = FindDC(h);
  if (!dc || !points || count < 2) return FALSE;
  const Pen* pen = dc->Selected().pen;
  if (!pen || (count == 2 && StraightRun(*dc, *pen, points[0], points[1]))) return TRUE;
  std::vector<Point64> path;
  path.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) path.push_back(Point64{points[i].x, points[i].y});
  StrokeWithPen(*dc, *pen, path);
  return TRUE;
}

}  // namespace win

// Lines: MoveToEx, LineTo, GetCurrentPositionEx and Polyline. The pixels
// are worked out by PenStroker and written once each by ShapeCanvas, so a
// line drawn with R2_XORPEN or R2_NOT inverts each of its pixels exactly
// once. A single one-pixel segment meets each pixel once by itself, so it
// is written straight to the surface.
#include <span>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/PenStroker.h"

namespace win {

namespace {

DeviceContext* FindDC(HDC h) { return HandleTable::Instance().Lookup<DeviceContext>(h); }

void StrokePath(const DeviceContext& dc, std::span<const Point64> points) {
  const Pen* pen = dc.Selected().pen;
  if (!pen) return;
  RasterTarget target(dc);
  if (!target.Valid()) return;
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

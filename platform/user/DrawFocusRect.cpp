// DrawFocusRect: the dotted focus outline, drawn by inverting pixels.
//
// Implementation notes: the outline is the rectangle's outermost ring of
// pixels (right and bottom exclusive). Of those, the pixels whose surface
// coordinates add up to an even number are inverted, a checkerboard fixed
// to the surface, so neighbouring outlines dot alike. Every ring pixel is
// visited exactly once (the corners too), so a second call undoes the first.
#include <algorithm>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/user/UiDrawing.h"

namespace win {

namespace {

void InvertIfDotted(RasterTarget& target, int x, int y) {
  const POINT o = target.Offset();
  if (((static_cast<long long>(x) + o.x + y + o.y) & 1) == 0) target.Plot(x, y, 0);
}

}  // namespace

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  const DeviceContext* context = HandleTable::Instance().Lookup<DeviceContext>(dc);
  if (!context || !rect) return FALSE;
  const RECT r = *rect;
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  RasterTarget target(*context);
  if (!target.Valid()) return TRUE;
  target.SetRop2(R2_NOT);
  // Only the part of each run that can reach the surface is walked.
  const POINT o = target.Offset();
  const long long x0 = std::max<long long>(r.left, -o.x);
  const long long x1 = std::min<long long>(r.right, target.Surface()->Width() - o.x);
  const long long y0 = std::max<long long>(r.top + 1, -o.y);
  const long long y1 = std::min<long long>(r.bottom - 1, target.Surface()->Height() - o.y);
  for (long long x = x0; x < x1; ++x) InvertIfDotted(target, int(x), r.top);  // top
  if (r.bottom - 1 > r.top) {
    for (long long x = x0; x < x1; ++x) InvertIfDotted(target, int(x), r.bottom - 1);  // bottom
  }
  for (long long y = y0; y < y1; ++y) {
    InvertIfDotted(target, r.left, int(y));                                 // left
    if (r.right - 1 > r.left) InvertIfDotted(target, r.right - 1, int(y));  // right
  }
  return TRUE;
}

}  // namespace win

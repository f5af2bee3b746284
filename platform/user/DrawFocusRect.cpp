// DrawFocusRect: the dotted focus outline, drawn by inverting pixels.
//
// Implementation notes: the outline is the rectangle's outermost ring of
// pixels (right and bottom exclusive). Of those, the pixels whose surface
// coordinates add up to an even number are inverted, a checkerboard fixed
// to the surface, so neighbouring outlines dot alike. Every ring pixel is
// visited exactly once (the corners too), so a second call undoes the first.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/user/UiDrawing.h"

namespace win {

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  const DeviceContext* context = HandleTable::Instance().Lookup<DeviceContext>(dc);
  if (!context || !rect) return FALSE;
  const RECT r = *rect;
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  RasterTarget target(*context);
  if (!target.Valid()) return TRUE;
  target.SetRop2(R2_NOT);
  // Each side is one dotted run; the target clips it and keeps the dots'
  // phase to the surface.
  target.DottedSpan(r.top, r.left, r.right, 0);                                     // top
  if (r.bottom - 1 > r.top) target.DottedSpan(r.bottom - 1, r.left, r.right, 0);    // bottom
  if (r.bottom - 1 > r.top + 1) {
    target.DottedColumn(r.left, r.top + 1, r.bottom - 1, 0);                        // left
    if (r.right - 1 > r.left) target.DottedColumn(r.right - 1, r.top + 1, r.bottom - 1, 0);  // right
  }
  return TRUE;
}

}  // namespace win

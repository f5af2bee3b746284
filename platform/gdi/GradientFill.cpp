// Gradient fill of rectangles, horizontal or vertical.
//
// Implementation notes
// - Each rectangle runs between its two vertices, in either order; right and
//   bottom are exclusive. The vertex nearer the left (horizontal) or the top
//   (vertical) gives the starting colour.
// - Over n columns (or rows) pixel i has, per 16-bit channel,
//   start + (end - start) * i / n, of which the top 8 bits are kept: the first
//   pixel is the starting colour and the last stops one step short of the
//   end colour.
// - The mix mode does not apply; the fill is clipped like any drawing.
#include <algorithm>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RasterTarget.h"

namespace win {

namespace {

constexpr ULONG kGradientFillTriangle = 2;

Pixel ColourAt(const TRIVERTEX& a, const TRIVERTEX& b, std::int64_t i, std::int64_t n) {
  auto channel = [i, n](USHORT from, USHORT to) {
    const std::int64_t v = from + (std::int64_t{to} - from) * i / n;
    return static_cast<int>(v >> 8);
  };
  return MakePixel(channel(a.Red, b.Red), channel(a.Green, b.Green), channel(a.Blue, b.Blue));
}

// The logical range [from, to) on one axis that the clip can show.
void VisibleRange(std::span<const RECT> clip, bool horizontal, std::int64_t offset, std::int64_t* from, std::int64_t* to) {
  *from = INT64_MAX;
  *to = INT64_MIN;
  for (const RECT& c : clip) {
    *from = std::min<std::int64_t>(*from, (horizontal ? c.left : c.top) - offset);
    *to = std::max<std::int64_t>(*to, (horizontal ? c.right : c.bottom) - offset);
  }
}

void FillRectangle(RasterTarget& target, const TRIVERTEX& v1, const TRIVERTEX& v2, bool horizontal) {
  const std::int64_t left = std::min(v1.x, v2.x), right = std::max(v1.x, v2.x);
  const std::int64_t top = std::min(v1.y, v2.y), bottom = std::max(v1.y, v2.y);
  if (left == right || top == bottom) return;
  const bool firstStarts = horizontal ? v1.x <= v2.x : v1.y <= v2.y;
  const TRIVERTEX& start = firstStarts ? v1 : v2;
  const TRIVERTEX& end = firstStarts ? v2 : v1;
  const POINT off = target.Offset();

  std::int64_t from, to;
  VisibleRange(target.Clip(), true, off.x, &from, &to);
  const std::int64_t x0 = std::max(left, from), x1 = std::min(right, to);
  VisibleRange(target.Clip(), false, off.y, &from, &to);
  const std::int64_t y0 = std::max(top, from), y1 = std::min(bottom, to);
  if (x0 >= x1 || y0 >= y1) return;

  if (!horizontal) {
    for (std::int64_t y = y0; y < y1; ++y) {
      target.Span(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1), ColourAt(start, end, y - top, bottom - top));
    }
    return;
  }
  std::vector<Pixel> row(static_cast<std::size_t>(x1 - x0));
  for (std::int64_t x = x0; x < x1; ++x) row[static_cast<std::size_t>(x - x0)] = ColourAt(start, end, x - left, right - left);
  const std::int64_t base = x0 + off.x;  // surface column of row[0]
  for (std::int64_t y = y0; y < y1; ++y) {
    target.SpanFrom(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1),
                    [&](int sx, int) { return row[static_cast<std::size_t>(sx - base)]; });
  }
}

}  // namespace

BOOL GradientFill(HDC h, const TRIVERTEX* vertices, ULONG nVertices, const void* mesh, ULONG nMesh, ULONG mode) {
  DeviceContext* dc = HandleTable::Instance().Lookup<DeviceContext>(h);
  if (!dc || !vertices || !mesh || nVertices == 0 || nMesh == 0) return FALSE;
  if (mode == kGradientFillTriangle || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)) return FALSE;
  const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
  for (ULONG i = 0; i < nMesh; ++i) {
    if (rects[i].UpperLeft >= nVertices || rects[i].LowerRight >= nVertices) return FALSE;
  }
  RasterTarget target(*dc);
  if (!target.Valid()) return FALSE;
  target.SetRop2(R2_COPYPEN);
  for (ULONG i = 0; i < nMesh; ++i) {
    FillRectangle(target, vertices[rects[i].UpperLeft], vertices[rects[i].LowerRight], mode == GRADIENT_FILL_RECT_H);
  }
  return TRUE;
}

}  // namespace win

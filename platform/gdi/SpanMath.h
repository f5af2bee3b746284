// Spans and boxes in 64-bit logical coordinates, shared by the line, shape,
// fill and region rasterizers. Shapes are worked out in 64 bits so that
// coordinates near the ends of the 32-bit range never overflow, and only
// the rows and columns of the visible box are ever visited, so a huge shape
// costs what is seen of it.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/gdi/RasterTarget.h"

namespace win {

using i64 = std::int64_t;

struct Span64 {
  i64 x0 = 0;  // first pixel
  i64 x1 = 0;  // one past the last
};

struct Box64 {
  i64 left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(i64 x, i64 y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Every fill goes through these two, so they are kept where they inline.
inline Box64 Intersect(const Box64& a, const Box64& b) {
  const Box64 r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
  return r.Empty() ? Box64{} : r;
}
// Grows a box by d on every side.
Box64 Inflate(const Box64& b, i64 d);

// The bounding box of the target's clip in logical coordinates; empty when
// nothing can be drawn. It never leaves the 32-bit range.
inline Box64 VisibleBox(const RasterTarget& target) {
  if (!target.Valid() || target.Clip().empty()) return Box64{};
  const RECT& b = target.ClipBounds();
  const POINT off = target.Offset();
  const Box64 logical{i64{b.left} - off.x, i64{b.top} - off.y, i64{b.right} - off.x, i64{b.bottom} - off.y};
  // Logical coordinates are 32-bit: whatever lies beyond cannot be named.
  return Intersect(logical, Box64{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
}

// Sorts spans and merges those that overlap or touch; drops empty ones.
void MergeSpans(std::vector<Span64>& spans);
// `spans` minus `holes`; both sorted and merged.
std::vector<Span64> SubtractSpans(const std::vector<Span64>& spans, const std::vector<Span64>& holes);

// Floor and ceiling of a / b for b > 0.
constexpr i64 FloorDiv(i64 a, i64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
constexpr i64 CeilDiv(i64 a, i64 b) { return -FloorDiv(-a, b); }

// Writes [x0, x1) of row y of the target clipped to the box (no-op when
// outside); lets callers work in 64 bits and hand over 32-bit spans.
template <class Write>
void ForClippedSpan(const Box64& visible, i64 y, i64 x0, i64 x1, Write write) {
  if (y < visible.top || y >= visible.bottom) return;
  const i64 from = x0 > visible.left ? x0 : visible.left;
  const i64 to = x1 < visible.right ? x1 : visible.right;
  if (from < to) write(static_cast<int>(y), static_cast<int>(from), static_cast<int>(to));
}

}  // namespace win

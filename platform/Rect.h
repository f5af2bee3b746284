// Rectangle helpers of the platform: SetRect, IntersectRect and friends, with
// the platform's rule that a rectangle whose right is not beyond its left (or
// bottom not below top) is empty.
#pragma once

#include <span>

#include "platform/Types.h"

namespace win {

BOOL SetRect(RECT* r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* r);
BOOL IsRectEmpty(const RECT* r);
BOOL OffsetRect(RECT* r, int dx, int dy);
BOOL InflateRect(RECT* r, int dx, int dy);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* r, POINT p);
BOOL CopyRect(RECT* out, const RECT* in);
BOOL EqualRect(const RECT* a, const RECT* b);

// Value forms used inside the platform.
inline bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline LONG Width(const RECT& r) { return r.right - r.left; }
inline LONG Height(const RECT& r) { return r.bottom - r.top; }
RECT Intersection(const RECT& a, const RECT& b);  // an empty result is {0,0,0,0}
RECT Normalized(const RECT& r);                    // swaps reversed edges
// The smallest rectangle holding every rectangle of the list, each taken as
// it is; {0,0,0,0} for an empty list.
RECT BoundingBox(std::span<const RECT> rects);

}  // namespace win

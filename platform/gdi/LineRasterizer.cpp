// One-pixel line stepping.
#include "platform/gdi/LineRasterizer.h"

#include <algorithm>

namespace win {

LineRasterizer::LineRasterizer(i64 x0, i64 y0, i64 x1, i64 y1) : x0_(x0), y0_(y0) {
  const i64 dx = x1 - x0;
  const i64 dy = y1 - y0;
  sx_ = dx < 0 ? -1 : 1;
  sy_ = dy < 0 ? -1 : 1;
  const i64 adx = dx < 0 ? -dx : dx;
  const i64 ady = dy < 0 ? -dy : dy;
  xMajor_ = adx >= ady;
  dmajor_ = xMajor_ ? adx : ady;
  dminor_ = xMajor_ ? ady : adx;
  steps_ = dmajor_;
  const bool minorGrows = xMajor_ ? dy >= 0 : dx >= 0;
  bias_ = minorGrows ? dmajor_ - 1 : dmajor_;
}

i64 LineRasterizer::FirstStepReaching(i64 target) const {
  // m(i) >= target  <=>  2 i dminor + bias >= 2 dmajor target.
  if (target <= 0) return 0;
  if (dminor_ == 0) return steps_;  // never leaves the first row
  const i128 need = i128{2} * dmajor_ * target - bias_;
  const i128 per = i128{2} * dminor_;
  const i128 i = (need + per - 1) / per;
  return i > steps_ ? steps_ : static_cast<i64>(i);
}

void LineRasterizer::MajorRange(i64 start, int dir, i64 from, i64 to, i64* lo, i64* hi) const {
  // start + dir * i in [from, to)
  i64 a, b;  // inclusive range of i
  if (dir > 0) {
    a = from - start;
    b = to - 1 - start;
  } else {
    a = start - (to - 1);
    b = start - from;
  }
  *lo = std::max<i64>(*lo, a);
  *hi = std::min<i64>(*hi, b + 1);
}

}  // namespace win

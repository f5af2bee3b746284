// The pixels of a one-pixel line, as the platform plots them: a Bresenham
// walk from the start point that leaves out the end point.
//
// Implementation notes: with n = max(|dx|, |dy|) steps, step i (0 <= i < n)
// lights major = start + i and minor = start + m(i), where m(i) is i * (minor
// delta) / (major delta) rounded to nearest. A step exactly half-way between
// two pixels lights the upper one (the left one for a steep line) whichever
// way the line runs, so a line and its reverse cover the same pixels: halves
// round back toward the start when the minor coordinate grows and away from
// it when it shrinks, m(i) = floor((2 i dminor + bias) / (2 dmajor)) with
// bias = dmajor - 1 or dmajor. The closed form lets the walk start at the
// first step inside the visible box and stop after the last, so a line to
// 2^30 costs only what can be seen; it is evaluated in 128 bits, so no
// 32-bit coordinate pair can overflow it.
#pragma once

#include "platform/gdi/SpanMath.h"

namespace win {

class LineRasterizer {
 public:
  LineRasterizer(i64 x0, i64 y0, i64 x1, i64 y1);

  // The number of pixels the whole line has (the end point left out).
  i64 Steps() const { return steps_; }

  // Calls visit(i, x, y) for every step whose pixel lies in the box, in
  // order of i.
  template <class Visit>
  void Walk(const Box64& box, Visit visit) const;

 private:
  using i128 = __int128;

  // The first step i >= 0 at which m(i) >= target (target >= 0).
  i64 FirstStepReaching(i64 target) const;
  // The step range [lo, hi) in which major lies in [from, to).
  void MajorRange(i64 start, int dir, i64 from, i64 to, i64* lo, i64* hi) const;

  i64 x0_, y0_;
  i64 dmajor_ = 0, dminor_ = 0;  // absolute deltas
  i64 bias_ = 0;                 // where halves round, see above
  int sx_ = 1, sy_ = 1;
  bool xMajor_ = true;
  i64 steps_ = 0;
};

template <class Visit>
void LineRasterizer::Walk(const Box64& box, Visit visit) const {
  if (steps_ == 0 || box.Empty()) return;
  // Steps for which the major coordinate is inside the box.
  i64 lo = 0, hi = steps_;
  if (xMajor_) {
    MajorRange(x0_, sx_, box.left, box.right, &lo, &hi);
  } else {
    MajorRange(y0_, sy_, box.top, box.bottom, &lo, &hi);
  }
  // ... and for which the minor one is: m(i) is monotone, so its window is
  // a range of steps too.
  const i64 minorStart = xMajor_ ? y0_ : x0_;
  const int minorDir = xMajor_ ? sy_ : sx_;
  const i64 minFrom = xMajor_ ? box.top : box.left;
  const i64 minTo = xMajor_ ? box.bottom : box.right;
  // Offsets m with minorStart + dir * m inside [minFrom, minTo).
  i64 mLo, mHi;  // inclusive
  if (minorDir > 0) {
    mLo = minFrom - minorStart;
    mHi = minTo - 1 - minorStart;
  } else {
    mLo = minorStart - (minTo - 1);
    mHi = minorStart - minFrom;
  }
  if (mHi < 0) return;
  if (mLo < 0) mLo = 0;
  if (mLo > mHi) return;
  lo = std::max(lo, FirstStepReaching(mLo));
  hi = std::min(hi, FirstStepReaching(mHi + 1));
  if (lo >= hi) return;

  // Walk incrementally from step lo.
  const i64 den = 2 * dmajor_;
  const i128 start = i128{2} * lo * dminor_ + bias_;
  i64 m = static_cast<i64>(start / den);
  i64 rem = static_cast<i64>(start % den);
  for (i64 i = lo; i < hi; ++i) {
    const i64 major = (xMajor_ ? x0_ : y0_) + (xMajor_ ? sx_ : sy_) * i;
    const i64 minor = minorStart + minorDir * m;
    if (xMajor_) {
      visit(i, major, minor);
    } else {
      visit(i, minor, major);
    }
    rem += 2 * dminor_;
    if (rem >= den) {
      rem -= den;
      ++m;
    }
  }
}

}  // namespace win

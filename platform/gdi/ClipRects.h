// The effective clip of a context as the raster routines use it: disjoint,
// non-empty rectangles in surface coordinates and their bounding box. One
// rectangle, the usual case (no clip region, or a window's own area), is
// held without allocating.
#pragma once

#include <span>
#include <vector>

#include "platform/Types.h"

namespace win {

class ClipRects {
 public:
  void Clear();
  void Assign(const RECT& r);                 // a non-empty rectangle
  void Assign(std::vector<RECT> rects);       // disjoint, non-empty

  std::span<const RECT> Rects() const {
    return count_ <= 1 ? std::span<const RECT>(&one_, count_) : std::span<const RECT>(many_);
  }
  bool Empty() const { return count_ == 0; }
  // The smallest rectangle holding them all; {} when there are none.
  const RECT& Bounds() const { return bounds_; }

 private:
  RECT one_{};
  std::vector<RECT> many_;
  std::size_t count_ = 0;
  RECT bounds_{};
};

}  // namespace win

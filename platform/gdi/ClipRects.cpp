// The effective clip's rectangles.
#include "platform/gdi/ClipRects.h"

#include <algorithm>

namespace win {

void ClipRects::Clear() {
  count_ = 0;
  many_.clear();
  bounds_ = RECT{};
}

void ClipRects::Assign(const RECT& r) {
  one_ = r;
  bounds_ = r;
  count_ = 1;
  many_.clear();
}

void ClipRects::Assign(std::vector<RECT> rects) {
  if (rects.size() <= 1) {
    if (rects.empty()) {
      Clear();
    } else {
      Assign(rects.front());
    }
    return;
  }
  bounds_ = rects.front();
  for (const RECT& r : rects) {
    bounds_.left = std::min(bounds_.left, r.left);
    bounds_.top = std::min(bounds_.top, r.top);
    bounds_.right = std::max(bounds_.right, r.right);
    bounds_.bottom = std::max(bounds_.bottom, r.bottom);
  }
  many_ = std::move(rects);
  count_ = many_.size();
}

}  // namespace win

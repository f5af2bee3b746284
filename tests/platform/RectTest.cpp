// The bounding box of a rectangle list.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Rect.h"

namespace {

using win::RECT;

// Runs a table of rectangle lists through win::BoundingBox and compares all four edges, printing
// the case and the box found on a mismatch.
bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct BoxCase {
  const char* what;
  std::vector<RECT> rects;
  RECT box;
};

// In the disjoint case left 0 and bottom 6 come from the second rectangle, top -3 from the third
// and right 12 from the first.
TEST(RectTest, TheBoundingBoxHoldsEveryRectangleOfTheList) {
  const BoxCase cases[] = {
      {"none", {}, {0, 0, 0, 0}},
      {"one, kept as it is", {{3, 4, 5, 6}}, {3, 4, 5, 6}},
      {"disjoint, each edge from another", {{10, 0, 12, 2}, {0, 5, 1, 6}, {4, -3, 6, 1}}, {0, -3, 12, 6}},
      {"one inside another", {{0, 0, 10, 10}, {2, 2, 3, 3}}, {0, 0, 10, 10}},
      {"extreme coordinates", {{INT32_MIN, 0, 0, 1}, {0, 0, INT32_MAX, INT32_MAX}}, {INT32_MIN, 0, INT32_MAX, INT32_MAX}},
  };
  for (const BoxCase& c : cases) {
    const RECT box = win::BoundingBox(c.rects);
    EXPECT_TRUE(Same(box, c.box)) << c.what << ": " << box.left << "," << box.top << "," << box.right << ","
                                  << box.bottom;
  }
}

}  // namespace

// What the platform and the host hold alive at one moment: the handle
// table's objects by kind, the timers set, and the host's objects. Two
// snapshots compare equal when a piece of work let go of all it made.
#pragma once

#include <cstddef>
#include <ostream>

namespace zarvel::test {

struct LiveObjects {
  std::size_t gdiObjects = 0;  // pens, brushes, fonts, bitmaps, regions, palettes, device contexts
  std::size_t fonts = 0;       // of the drawing objects, the fonts alone
  std::size_t windows = 0;
  std::size_t menus = 0;
  std::size_t themes = 0;
  std::size_t timers = 0;
  std::size_t otherHandles = 0;  // icons, cursors, registry keys, modules
  std::size_t hostObjects = 0;   // forms, controls, fonts, pictures, collections, items

  static LiveObjects Now();
  bool operator==(const LiveObjects&) const = default;
};

// How a snapshot reads in a failed expectation.
std::ostream& operator<<(std::ostream& out, const LiveObjects& live);

}  // namespace zarvel::test
